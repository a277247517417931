#pragma once

#include <QString>

class IpAddress;

// Which addresses a feed may be fetched from without asking: those on the public internet.
// Private, loopback, link-local, shared, documentation, multicast and reserved networks are
// not, nor are IPv6 forms that carry such an IPv4 address (mapped, compatible, translated,
// NAT64, 6to4, Teredo). The web loader (loader.php) keeps the same rule; the tests run one
// table of addresses against both.
namespace publicaddress {

bool IsPublic(const IpAddress& address);
// An address as IpAddress::parse reads it; false for anything that is not an address.
bool IsPublic(const QString& address);

// The tests' switch, TK_LOADER_TEST_ALLOW_LOOPBACK=1, which lets 127.0.0.1 (and only it) through
// so that they can serve feeds on loopback, as the loader's tests do.
bool IsAllowedTestLoopback(const IpAddress& address);

// The rule every feed fetch follows unless the user has said yes to a private address: public
// addresses, and the tests' 127.0.0.1 when their switch is on.
bool MayFetchWithoutAsking(const IpAddress& address);

} // namespace publicaddress
