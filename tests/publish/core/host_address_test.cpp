/*
 * Checks ParseHostAddress against addresses written the way hosting providers hand them out, and
 * against inputs it must refuse; DefaultPort is checked for three protocols. Each accepted case
 * expects an empty error and an exact host, protocol, port and folder. In the table, protocol -1
 * means no scheme was typed and port 0 means none was given. Brackets around an IPv6 host are
 * removed from the host.
 */
#include "platform/FtpComponent.h"
#include "publish/core/HostAddress.h"

#include <gtest/gtest.h>

// What hosting providers hand out as the server's address fills type, port and folder;
// anything else is refused with a message of our own naming what was typed.
TEST(HostAddress, ReadsTheAddressesProvidersHandOut)
{
    const struct {
        const char* typed;
        const char* host;
        int protocol;
        int port;
        const char* folder;
    } cases[] = {
        {"ftp.example.com", "ftp.example.com", -1, 0, ""},
        {"  ftp.example.com  ", "ftp.example.com", -1, 0, ""},
        {"ftp.example.com:2121", "ftp.example.com", -1, 2121, ""},
        {"ftp://ftp.example.com", "ftp.example.com", FtpComponent::ProtocolFtp, 0, ""},
        {"FTP://ftp.example.com:2121/www/news", "ftp.example.com", FtpComponent::ProtocolFtp, 2121,
         "/www/news"},
        {"ftps://secure.example.com", "secure.example.com", FtpComponent::ProtocolFtpsImplicit, 0, ""},
        {"ftpes://secure.example.com/", "secure.example.com", FtpComponent::ProtocolFtpsControl, 0, ""},
        {"sftp://example.com:2222/home/site", "example.com", FtpComponent::ProtocolSftp, 2222, "/home/site"},
        {"127.0.0.1:21/www", "127.0.0.1", -1, 21, "/www"},
        {"my_host-1.example.com", "my_host-1.example.com", -1, 0, ""},
        {"x", "x", -1, 0, ""},
        {"[::1]:2121", "::1", -1, 2121, ""},
    };
    // Every field is compared for each case, so a default filled in where none was typed, such as
    // port 21, fails here.
    for (const auto& c : cases) {
        const HostAddress address = ParseHostAddress(c.typed);
        EXPECT_EQ(address.error, QString()) << c.typed;
        EXPECT_EQ(address.host, c.host) << c.typed;
        EXPECT_EQ(address.protocol, c.protocol) << c.typed;
        EXPECT_EQ(address.port, c.port) << c.typed;
        EXPECT_EQ(address.folder, c.folder) << c.typed;
    }
    // The refused inputs cover another scheme, credentials inside the address, a non-numeric port,
    // a space, a query string, a stray character, a leading or trailing hyphen, a trailing dot and
    // a scheme with no host.
    for (const char* typed :
         {"", "http://example.com", "ftp://user:pw@example.com", "example.com:port", "my server", "ftp://",
          "example.com/?a=1", "exa$mple.com", "-ftp.example.com", "ftp.example.com-", "ftp.example.com."}) {
        const HostAddress address = ParseHostAddress(typed);
        EXPECT_FALSE(address.error.isEmpty()) << typed;
        EXPECT_FALSE(address.error.contains("URL")) << typed; // never libcurl's words
        // The empty input has no text to quote back, so it is skipped. Every other refusal must
        // name the typed text with its surrounding spaces trimmed.
        if (*typed) {
            EXPECT_TRUE(address.error.contains(QString(typed).trimmed())) << typed;
        }
    }
    EXPECT_EQ(DefaultPort(FtpComponent::ProtocolSftp), 22);
    EXPECT_EQ(DefaultPort(FtpComponent::ProtocolFtpsImplicit), 990);
    EXPECT_EQ(DefaultPort(FtpComponent::ProtocolFtp), 21);
}
