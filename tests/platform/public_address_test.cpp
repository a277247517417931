// The address rule that feed copies share with the web loader: one table, both held to it.
#include "platform/IpAddress.h"
#include "platform/PublicAddress.h"
#include "support/TestPaths.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

TEST(PublicAddress, FollowsTheTableTheLoaderFollows)
{
    // Each line of the table holds an address and a word, where "public" means the address must be
    // public. Text after '#' is a comment, and blank lines are skipped.
    const QString text = QString::fromUtf8(
        testsupport::readFile(testsupport::testDataDir() + "/platform/public-addresses.txt"));
    int cases = 0;
    for (QString line : text.split(u'\n')) {
        line = line.section(u'#', 0, 0).trimmed();
        if (line.isEmpty())
            continue;
        // Any run of whitespace separates the two fields, so aligned columns in the file are fine.
        // A line with more or fewer than two fields stops the test.
        const QStringList fields = line.split(QRegularExpression(QStringLiteral("\\s+")));
        ASSERT_EQ(fields.size(), 2) << line.toStdString();
        EXPECT_EQ(publicaddress::IsPublic(fields.at(0)), fields.at(1) == "public") << line.toStdString();
        ++cases;
    }
    // A table that failed to read or came back truncated would otherwise pass with zero checks.
    EXPECT_GT(cases, 40);
}

TEST(PublicAddress, TheTestSwitchOpensOnly127001)
{
    const IpAddress loopback = IpAddress::parse(u"127.0.0.1").value();
    // The variable is cleared first so that a value left in the environment cannot make this check
    // pass. It is cleared again at the end so that later tests in the process see no switch.
    qunsetenv("TK_LOADER_TEST_ALLOW_LOOPBACK");
    EXPECT_FALSE(publicaddress::IsAllowedTestLoopback(loopback));
    qputenv("TK_LOADER_TEST_ALLOW_LOOPBACK", "1");
    EXPECT_TRUE(publicaddress::IsAllowedTestLoopback(loopback));
    for (const char* other : {"127.0.0.2", "::1", "::ffff:127.0.0.1", "10.0.0.1"})
        EXPECT_FALSE(
            publicaddress::IsAllowedTestLoopback(IpAddress::parse(QString::fromLatin1(other)).value()))
            << other;
    qunsetenv("TK_LOADER_TEST_ALLOW_LOOPBACK");
}

// What the feed checks and their messages see of an address: only the strict notations are
// addresses, and each is written back in one canonical form.
TEST(IpAddress, ReadsStrictNotationsAndWritesTheCanonicalForm)
{
    const struct {
        const char* text;
        const char* written; // nullptr: not an address
    } cases[] = {
        {"127.0.0.1", "127.0.0.1"},
        {"0:0:0:0:0:0:0:1", "::1"},
        {"::ffff:7f00:1", "::ffff:127.0.0.1"},
        {"2001:DB8:0:0:1:0:0:1", "2001:db8::1:0:0:1"},
        {"fe80::1%eth0", "fe80::1%eth0"},
        {"127.1", nullptr},
        {"0x7f.0.0.1", nullptr},
        {"256.0.0.1", nullptr},
        {" 10.0.0.1", nullptr},
        {"10.0.0.1 ", nullptr},
        {"10.0.0.1%eth0", nullptr},
        {"fe80::1%", nullptr},
        {"[::1]", nullptr},
        {"1::2::3", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<IpAddress> parsed = IpAddress::parse(QString::fromLatin1(c.text));
        // A null written means parsing must fail. Otherwise the parsed value must print as
        // written: hex is lowercased, and the first longest run of zero groups becomes "::".
        EXPECT_EQ(parsed.has_value(), c.written != nullptr) << c.text;
        if (parsed && c.written) {
            EXPECT_EQ(parsed->toString(), QString::fromLatin1(c.written)) << c.text;
        }
    }
    EXPECT_EQ(IpAddress::parse(u"::1")->family(), IpAddress::Family::V6);
    // The IPv4-mapped IPv6 form compares unequal to the plain IPv4 value of the same address, so
    // equality depends on family as well as bits.
    EXPECT_NE(IpAddress::parse(u"::ffff:127.0.0.1"), IpAddress::v4(0x7F000001));
    EXPECT_EQ(IpAddress::parse(u"127.0.0.1"), IpAddress::v4(0x7F000001));
}

} // namespace
