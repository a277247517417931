#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <optional>

struct sockaddr;

// An IPv4 or IPv6 address as bytes in network order, with the interface (scope) a link-local
// IPv6 address was given with. Text is read and written as inet_pton and inet_ntop do: dotted
// quads for IPv4, RFC 4291 text for IPv6 (an IPv4 tail included), no shorthand like "127.1".
class IpAddress {
public:
    enum class Family { None, V4, V6 };

    IpAddress() = default;
    // An address from its text, with "%scope" allowed after an IPv6 address; nullopt for
    // anything that is not an address.
    static std::optional<IpAddress> parse(QStringView text);
    // The address a socket address holds; a null address for families other than IPv4 and IPv6.
    static IpAddress fromSockaddr(const sockaddr* address);
    static IpAddress v4(std::uint32_t hostOrder);
    static IpAddress v6(const std::array<std::uint8_t, 16>& bytes, const QString& scopeId = QString());

    Family family() const { return m_family; }
    bool isNull() const { return m_family == Family::None; }
    // 4 bytes for IPv4, 16 for IPv6, 0 for a null address.
    int size() const { return m_family == Family::V4 ? 4 : m_family == Family::V6 ? 16 : 0; }
    const std::uint8_t* bytes() const { return m_bytes.data(); }
    QString scopeId() const { return m_scopeId; }

    // "127.0.0.1", "::ffff:127.0.0.1", "fe80::1%2"; empty for a null address.
    QString toString() const;

    friend bool operator==(const IpAddress&, const IpAddress&) = default;

private:
    Family m_family = Family::None;
    std::array<std::uint8_t, 16> m_bytes{};
    QString m_scopeId;
};
