#include "platform/PublicAddress.h"

#include "platform/IpAddress.h"

#include <QByteArray>
#include <QList>

#include <cstdint>
#include <cstring>

namespace publicaddress {

namespace {

struct Network {
    const char* address;
    int bits;
};

constexpr Network Ipv4NotPublic[] = {
    {"0.0.0.0", 8},     {"10.0.0.0", 8},      {"100.64.0.0", 10},  {"127.0.0.0", 8},    {"169.254.0.0", 16},
    {"172.16.0.0", 12}, {"192.0.0.0", 24},    {"192.0.2.0", 24},   {"192.88.99.0", 24}, {"192.168.0.0", 16},
    {"198.18.0.0", 15}, {"198.51.100.0", 24}, {"203.0.113.0", 24}, {"224.0.0.0", 4},    {"240.0.0.0", 4},
};
// IPv4 written as IPv6 (compatible, mapped, translated, NAT64 64:ff9b::/96 and 64:ff9b:1::/48)
// reaches no public server from here, and the IPv4 address inside could be any of the above,
// so those ranges are refused whole.
constexpr Network Ipv6NotPublic[] = {
    {"::", 96},       {"::ffff:0:0", 96}, {"::ffff:0:0:0", 96}, {"64:ff9b::", 32},  {"100::", 64},
    {"2001:2::", 48}, {"2001:10::", 28},  {"2001:20::", 28},    {"2001:db8::", 32}, {"3fff::", 20},
    {"fc00::", 7},    {"fe80::", 10},     {"fec0::", 10},       {"ff00::", 8},
};

using Bytes = QByteArray;

Bytes Packed(const IpAddress& address)
{
    return {reinterpret_cast<const char*>(address.bytes()), address.size()};
}

bool InNetwork(const Bytes& packed, const Network& network)
{
    const Bytes prefix = Packed(IpAddress::parse(QString::fromLatin1(network.address)).value_or(IpAddress()));
    if (prefix.size() != packed.size())
        return false;
    const int whole = network.bits / 8;
    if (std::memcmp(packed.constData(), prefix.constData(), size_t(whole)) != 0)
        return false;
    const int rest = network.bits % 8;
    if (rest == 0)
        return true;
    const auto mask = std::uint8_t(0xFF << (8 - rest));
    return (std::uint8_t(packed[whole]) & mask) == (std::uint8_t(prefix[whole]) & mask);
}

template <size_t N> bool InAny(const Bytes& packed, const Network (&networks)[N])
{
    for (const Network& network : networks)
        if (InNetwork(packed, network))
            return true;
    return false;
}

// The IPv4 addresses a tunnel address hands the packets on to: 6to4 (2002::/16) carries its
// relay in the next 32 bits, Teredo (2001::/32) its server in the next 32 bits and its client,
// bit-inverted, in the last 32.
QList<Bytes> TunnelledIpv4(const Bytes& packed)
{
    if (InNetwork(packed, {"2002::", 16}))
        return {packed.mid(2, 4)};
    if (InNetwork(packed, {"2001::", 32})) {
        Bytes client = packed.mid(12, 4);
        for (char& byte : client)
            byte = char(~byte);
        return {packed.mid(4, 4), client};
    }
    return {};
}

} // namespace

bool IsPublic(const IpAddress& address)
{
    if (address.isNull() || !address.scopeId().isEmpty())
        return false;
    const Bytes packed = Packed(address);
    if (packed.size() == 4)
        return !InAny(packed, Ipv4NotPublic);
    if (InAny(packed, Ipv6NotPublic))
        return false;
    for (const Bytes& inner : TunnelledIpv4(packed))
        if (InAny(inner, Ipv4NotPublic))
            return false;
    return true;
}

bool IsPublic(const QString& address)
{
    const std::optional<IpAddress> parsed = IpAddress::parse(address);
    return parsed && IsPublic(*parsed);
}

bool IsAllowedTestLoopback(const IpAddress& address)
{
    return qgetenv("TK_LOADER_TEST_ALLOW_LOOPBACK") == "1" && address == IpAddress::v4(0x7F000001);
}

bool MayFetchWithoutAsking(const IpAddress& address)
{
    return IsPublic(address) || IsAllowedTestLoopback(address);
}

} // namespace publicaddress
