#include "platform/Errors.h"
#include "platform/StagedFileSet.h"
#include "support/TestPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using testsupport::readFile;
using testsupport::writeFile;

namespace {

QStringList everything(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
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
