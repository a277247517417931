/*
 * Checks that ParseFtpListing reads Unix and DOS directory lines into FtpItem entries while
 * dropping lines it cannot read. It also checks that ParseWholeFtpListing returns nothing when any
 * line fails, and that JoinRemotePath resolves a second path against a first one.
 */
#include "platform/FtpListing.h"

#include <gtest/gtest.h>

TEST(FtpListing, ReadsUnixAndDosLinesAndSkipsTheRest)
{
    // Nine lines in all: the "total" line, the "." entry and "garbage line" give no item, and the
    // symlink is kept under its link name "www" with its size of 9.
    const QString listing = "total 12\r\n"
                            "drwxr-xr-x   2 web  web      4096 Dec 11 10:00 images\r\n"
                            "-rw-r--r--   1 web  web     20000 Dec 11  2025 my ticker.swf\r\n"
                            "-rw-r--r--   1 0    0           6 11 Dec 11:34 sftp.txt\n"
                            "lrwxrwxrwx   1 web  web         9 Jan  2 09:05 www -> public_html\n"
                            "drwxr-xr-x   2 web  web      4096 Dec 11 10:00 .\n"
                            "12-11-26  10:00AM       <DIR>          Old Files\r\n"
                            "12-11-26  10:01PM                 1234 news.xml\r\n"
                            "garbage line\n";
    const QList<FtpItem> items = ParseFtpListing(listing);
    // Nine lines minus the three skipped ones leaves six, in listing order.
    ASSERT_EQ(items.size(), 6);
    const struct {
        const char* name;
        qint64 size;
        bool folder;
    } expected[] = {{"images", 4096, true}, {"my ticker.swf", 20000, false}, {"sftp.txt", 6, false},
                    {"www", 9, false},      {"Old Files", 0, true},          {"news.xml", 1234, false}};
    for (int i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].name, expected[i].name);
        EXPECT_EQ(items[i].size, expected[i].size) << expected[i].name;
        EXPECT_EQ(items[i].isFolder, expected[i].folder) << expected[i].name;
    }
    // The two spaces between "11" and "2025" come out as one.
    EXPECT_EQ(items[1].date, "Dec 11 2025");

    // Read whole, or not at all: one line that fits no form spoils it.
    EXPECT_FALSE(ParseWholeFtpListing(listing).has_value());
    // Without its one unreadable line, the whole listing parses to the same six items.
    const auto whole = ParseWholeFtpListing(QString(listing).remove("garbage line\n"));
    ASSERT_TRUE(whole.has_value());
    EXPECT_EQ(whole->size(), items.size());
    // value_or(items) would give 6 for an absent result, so a size of 0 shows that a blank listing
    // is a present, empty list.
    EXPECT_EQ(ParseWholeFtpListing(" \r\n").value_or(items).size(), 0) << "an empty folder";
}

TEST(FtpListing, JoinsRemotePaths)
{
    // Each case pairs a base and a second path with the result: ".." stops at the root, an
    // absolute second path replaces the base and loses its trailing slash, "." and doubled slashes
    // drop out, and two empty paths give "/".
    const std::pair<std::pair<const char*, const char*>, const char*> cases[] = {
        {{"/www", "sub"}, "/www/sub"},   {{"/www/sub", ".."}, "/www"}, {{"/", ".."}, "/"},
        {{"/www", "/other/"}, "/other"}, {{"/a", "./b//c"}, "/a/b/c"}, {{"", ""}, "/"},
    };
    for (const auto& [args, result] : cases)
        EXPECT_EQ(JoinRemotePath(args.first, args.second), result) << args.first << " + " << args.second;
}
