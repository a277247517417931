// The address rule that feed copies share with the web loader: one table, both held to it.
#include "platform/PublicAddress.h"
#include "support/TestPaths.h"

#include <QHostAddress>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

TEST(PublicAddress, FollowsTheTableTheLoaderFollows)
{
    const QString text = QString::fromUtf8(
        testsupport::readFile(testsupport::testDataDir() + "/platform/public-addresses.txt"));
    int cases = 0;
    for (QString line : text.split(u'\n')) {
        line = line.section(u'#', 0, 0).trimmed();
        if (line.isEmpty())
            continue;
        const QStringList fields = line.split(QRegularExpression(QStringLiteral("\\s+")));
        ASSERT_EQ(fields.size(), 2) << line.toStdString();
        EXPECT_EQ(publicaddress::IsPublic(fields.at(0)), fields.at(1) == "public") << line.toStdString();
        ++cases;
    }
    EXPECT_GT(cases, 40);
}

TEST(PublicAddress, TheTestSwitchOpensOnly127001)
{
    const QHostAddress loopback(QStringLiteral("127.0.0.1"));
    qunsetenv("TK_LOADER_TEST_ALLOW_LOOPBACK");
    EXPECT_FALSE(publicaddress::IsAllowedTestLoopback(loopback));
    qputenv("TK_LOADER_TEST_ALLOW_LOOPBACK", "1");
    EXPECT_TRUE(publicaddress::IsAllowedTestLoopback(loopback));
    for (const char* other : {"127.0.0.2", "::1", "::ffff:127.0.0.1", "10.0.0.1"})
        EXPECT_FALSE(publicaddress::IsAllowedTestLoopback(QHostAddress(QString::fromLatin1(other)))) << other;
    qunsetenv("TK_LOADER_TEST_ALLOW_LOOPBACK");
}

} // namespace
