/*
 * Converts IpAddress between text, socket addresses and raw bytes, using the system's inet_pton
 * and inet_ntop for the text forms. parse tries IPv4 first, then IPv6 with an optional scope split
 * off at '%'. fromSockaddr copies the bytes out of the socket structures, v4 and v6 build an
 * address directly, and toString turns an address back into text that parse accepts.
 */
#include "platform/IpAddress.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstring>

std::optional<IpAddress> IpAddress::parse(QStringView text)
{
    // Longer than the longest address with a scope name: not an address.
    if (text.isEmpty() || text.size() > INET6_ADDRSTRLEN + 64)
        return std::nullopt;
    // Printable ASCII only: no space, control character or NUL that the C parser would stop at.
    for (const QChar c : text)
        if (c.unicode() <= 0x20 || c.unicode() >= 0x7F)
            return std::nullopt;
    // The ASCII check above makes this conversion lossless.
    QByteArray latin = text.toLatin1();
    IpAddress address;
    // inet_pton fills only the first 4 of the 16 bytes; the rest stay zero, which the defaulted
    // equality relies on.
    if (inet_pton(AF_INET, latin.constData(), address.m_bytes.data()) == 1) {
        address.m_family = Family::V4;
        return address;
    }
    // A '%' in IPv4 text has already failed above. For IPv6, "fe80::1%eth0" gives the scope "eth0"
    // and leaves "fe80::1" to parse; the scope text is kept as given, not checked against any
    // interface.
    const qsizetype percent = latin.indexOf('%');
    if (percent >= 0) {
        address.m_scopeId = QString::fromLatin1(latin.mid(percent + 1));
        // A trailing '%' with nothing after it, as in "fe80::1%", is not an address.
        if (address.m_scopeId.isEmpty())
            return std::nullopt;
        latin.truncate(percent);
    }
    if (inet_pton(AF_INET6, latin.constData(), address.m_bytes.data()) != 1)
        return std::nullopt;
    address.m_family = Family::V6;
    return address;
}

IpAddress IpAddress::fromSockaddr(const sockaddr* address)
{
    if (!address)
        return {};
    if (address->sa_family == AF_INET) {
        sockaddr_in in{};
        // Copying rather than casting avoids alignment and aliasing trouble; the caller's buffer
        // must be at least as large as the structure of its family.
        std::memcpy(&in, address, sizeof in);
        return v4(ntohl(in.sin_addr.s_addr));
    }
    if (address->sa_family == AF_INET6) {
        sockaddr_in6 in6{};
        std::memcpy(&in6, address, sizeof in6);
        std::array<std::uint8_t, 16> bytes{};
        std::memcpy(bytes.data(), in6.sin6_addr.s6_addr, 16);
        // A scope id of zero means no scope; any other is kept as its decimal text, so 2 prints as
        // "fe80::1%2".
        return v6(bytes, in6.sin6_scope_id ? QString::number(in6.sin6_scope_id) : QString());
    }
    return {};
}

IpAddress IpAddress::v4(std::uint32_t hostOrder)
{
    IpAddress address;
    address.m_family = Family::V4;
    for (int i = 0; i < 4; ++i)
        address.m_bytes[size_t(i)] = std::uint8_t(hostOrder >> (24 - 8 * i));
    return address;
}

IpAddress IpAddress::v6(const std::array<std::uint8_t, 16>& bytes, const QString& scopeId)
{
    IpAddress address;
    address.m_family = Family::V6;
    address.m_bytes = bytes;
    address.m_scopeId = scopeId;
    return address;
}

QString IpAddress::toString() const
{
    if (isNull())
        return {};
    char text[INET6_ADDRSTRLEN] = {};
    if (!inet_ntop(m_family == Family::V4 ? AF_INET : AF_INET6, m_bytes.data(), text, sizeof text))
        return {};
    QString result = QString::fromLatin1(text);
    if (!m_scopeId.isEmpty())
        result += u'%' + m_scopeId;
    return result;
}
