#include "platform/Errors.h"
#include "platform/StagedFileSet.h"
#include "support/TestPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using testsupport::readFile;
using testsupport::writeFile;

namespace {

QStringList everything(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

ino_t inode(const QString& path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

// What a killed save left is cleared or completed by the next one; nothing but our own
// temporaries is ever removed, whatever the ledger names.
TEST(StagedFileSet, TheNextSetClearsOrCompletesAKilledOne)
{
    for (const bool committed : {false, true}) {
        QTemporaryDir dir;
        const QString folder = dir.path() + "/";
        const struct {
            const char* name;
            bool ours;
        } files[] = {
            {"a.txt.tickerine-part-Ab12Cd", true},  // named in the ledger
            {"b.xml.tickerine-part-Zz99Yy", true},  // named in the ledger
            {"c.png.tickerine-part-Qq11Ww", true},  // a kill before its ledger line: found by its name
            {"d.txt.tickerine-part-short", false},  // not our form
            {"e.tickerine-part-Ab12Cd.txt", false}, // a user's file
            {"news.txt.backup", false},
            {"keep.txt", false}, // named in the ledger as a temporary: not our form, left alone
        };
        for (const auto& f : files)
            ASSERT_TRUE(writeFile(folder + f.name, f.name));
        ASSERT_TRUE(writeFile(folder + "a.txt", "OLD A"));
        ASSERT_TRUE(writeFile(dir.path() + "-outside.tickerine-part-Ab12Cd", "OUTSIDE"));
        QByteArray ledger = "T\ta.txt.tickerine-part-Ab12Cd\ta.txt\n"
                            "T\tb.xml.tickerine-part-Zz99Yy\tb.xml\n"
                            "T\tkeep.txt\tkeep\n"
                            "T\t..%2F" +
                            QFileInfo(dir.path()).fileName().toUtf8() +
                            "-outside.tickerine-part-Ab12Cd\t..%2Fx\n";
        if (committed)
            ledger += "C\n";
        ASSERT_TRUE(writeFile(folder + ".tickerine-save", ledger));

        StagedFileSet set(folder);
        QStringList expected = {"a.txt", "d.txt.tickerine-part-short", "e.tickerine-part-Ab12Cd.txt",
                                "keep.txt", "news.txt.backup"};
        if (committed)
            expected.append("b.xml");
        expected.append(".tickerine-save"); // this set's own ledger
        expected.append(".tickerine-save.lock");
        expected.sort();
        EXPECT_EQ(everything(folder), expected) << "committed " << committed;
        EXPECT_EQ(readFile(folder + "a.txt"), committed ? "a.txt.tickerine-part-Ab12Cd" : "OLD A");
        EXPECT_TRUE(QFileInfo::exists(dir.path() + "-outside.tickerine-part-Ab12Cd"));
        QFile::remove(dir.path() + "-outside.tickerine-part-Ab12Cd");
    }
}

// Staged files go live only at commit; a set dropped before that, or one whose commit finds a
// folder in a file's place, leaves the folder as it was.
TEST(StagedFileSet, GoesLiveWholeOrNotAtAll)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + "/";
    ASSERT_TRUE(writeFile(folder + "x.xml", "OLD X"));
    ASSERT_TRUE(writeFile(folder + "src.bin", QByteArray(3 << 20, 'S')));
    {
        StagedFileSet set(folder);
        set.write("x.xml", "NEW X");
        EXPECT_TRUE(set.copy(folder + "src.bin", "copy.bin"));
        EXPECT_FALSE(set.copy(folder + "missing.bin", "m.bin"));
        EXPECT_FALSE(set.copy(folder + "src.bin", "no/folder.bin"));
        EXPECT_TRUE(set.contains("copy.bin"));
        EXPECT_FALSE(set.contains("m.bin"));
        EXPECT_EQ(readFile(folder + "x.xml"), "OLD X");
    }
    EXPECT_EQ(everything(folder), QStringList({"src.bin", "x.xml"}));
    ASSERT_TRUE(QDir().mkpath(folder + "page.html"));
    {
        StagedFileSet set(folder);
        set.write("x.xml", "NEW X");
        set.write("page.html", "PAGE");
        EXPECT_THROW(set.commit(), IoError);
    }
    EXPECT_EQ(everything(folder), QStringList({"src.bin", "x.xml"}));
    EXPECT_EQ(readFile(folder + "x.xml"), "OLD X");
    ASSERT_TRUE(QDir().rmdir(folder + "page.html"));
    {
        StagedFileSet set(folder);
        set.write("x.xml", "NEW X");
        EXPECT_TRUE(set.copy(folder + "src.bin", "copy.bin"));
        set.commit();
    }
    EXPECT_EQ(everything(folder), QStringList({"copy.bin", "src.bin", "x.xml"}));
    EXPECT_EQ(readFile(folder + "x.xml"), "NEW X");
    EXPECT_EQ(readFile(folder + "copy.bin"), readFile(folder + "src.bin"));
}

} // namespace

// A file whose bytes are those already in its place stays as it is (the same file, not written
// again); a difference anywhere, in a piece or in the length, replaces it whole with the new
// bytes. A link is replaced by a file, as any write replaces it.
TEST(StagedFileSet, KeepsAFileThatIsTheSameAndReplacesOneThatIsNot)
{
    const QByteArray big(3 << 20, 'B'); // more than one piece of a copy
    QByteArray bigChangedLast = big;
    bigChangedLast.back() = 'X';
    const struct {
        const char* what;
        QByteArray there;
        QList<QByteArray> pieces; // written piece by piece; one piece of "COPY" copies a file
        bool link;
        bool kept;
    } cases[] = {
        {"the same", "ABCDEF", {"ABC", "DEF"}, false, true},
        {"the same, empty", "", {}, false, true},
        {"longer there", "ABCDEFG", {"ABC", "DEF"}, false, false},
        {"shorter there", "ABCDE", {"ABC", "DEF"}, false, false},
        {"differs in the second piece", "ABCDXF", {"ABC", "DEF"}, false, false},
        {"differs in the first byte", "XBCDEF", {"ABC", "DEF"}, false, false},
        {"a copy, the same", big, {"COPY"}, false, true},
        {"a copy, its last byte differs", bigChangedLast, {"COPY"}, false, false},
        {"a link to the same bytes", "ABCDEF", {"ABC", "DEF"}, true, false},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const QString folder = dir.path() + "/";
        ASSERT_TRUE(writeFile(dir.path() + "-source.bin", big));
        const QString there = c.link ? dir.path() + "-linked" : folder + "f.txt";
        ASSERT_TRUE(writeFile(there, c.there));
        if (c.link) {
            ASSERT_TRUE(QFile::link(there, folder + "f.txt"));
        }
        const ino_t before = inode(folder + "f.txt");
        QByteArray expected;
        {
            StagedFileSet set(folder);
            if (c.pieces == QList<QByteArray>{"COPY"}) {
                ASSERT_TRUE(set.copy(dir.path() + "-source.bin", "f.txt"));
                expected = big;
            } else {
                set.begin("f.txt");
                for (const QByteArray& piece : c.pieces)
                    set.append(piece);
                expected = c.pieces.isEmpty() ? QByteArray() : c.pieces.join();
            }
            set.commit();
        }
        EXPECT_EQ(readFile(folder + "f.txt"), expected) << c.what;
        EXPECT_EQ(inode(folder + "f.txt") == before, c.kept) << c.what;
        EXPECT_FALSE(QFileInfo(folder + "f.txt").isSymLink()) << c.what;
        EXPECT_EQ(everything(folder), QStringList{"f.txt"}) << c.what;
        QFile::remove(dir.path() + "-source.bin");
        QFile::remove(dir.path() + "-linked");
    }
}
