/*
 * Checks where the program keeps its folders when run from an installed prefix, with the program
 * in bin/ and its data in share/tickerine/. Each test builds such a prefix inside a temporary
 * folder, points the XDG variables at a per-user home below it and calls InitFolders on bin/;
 * Folders() then holds the paths that call worked out. What a user may change goes below the XDG
 * data and cache folders, copied there on a user's first start, while folders the program only
 * reads keep pointing into the prefix. EnvGuard limits each variable change to one test or one
 * start.
 */
#include "common/AppState.h"
#include "platform/Errors.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

using testsupport::readFile;
using testsupport::writeFile;

// Sets an environment variable for one test and restores it after.
class EnvGuard {
public:
    // The old value and whether the variable was set at all are taken before the new one is
    // written, so the destructor can restore either case.
    EnvGuard(const char* name, const QString& value)
        : m_name(name), m_old(qgetenv(name)), m_had(qEnvironmentVariableIsSet(name))
    {
        qputenv(name, value.toLocal8Bit());
    }
    ~EnvGuard()
    {
        // An unset variable is removed again instead of being left set to an empty value, which is
        // a different state.
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }
    // Copies are forbidden: two guards for one variable would each restore it on destruction.
    EnvGuard(const EnvGuard&) = delete;
    EnvGuard& operator=(const EnvGuard&) = delete;

private:
    const char* m_name;
    QByteArray m_old;
    bool m_had;
};

// A prefix as `cmake --install` lays it out: the program in bin/, the data in share/tickerine/.
class InstalledLayoutTest : public ::testing::Test {
protected:
    // bin/ stays empty, so the program folder has no data of its own and the installed layout
    // applies.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QDir().mkpath(bin()));
        for (const char* folder : {"buttons", "backgrounds"})
            ASSERT_TRUE(QDir().mkpath(shared() + folder));
        ASSERT_TRUE(writeFile(shared() + "newssources.xml", "<shipped catalogue/>"));
        ASSERT_TRUE(writeFile(shared() + "tips.txt", "shipped tips"));
        ASSERT_TRUE(writeFile(shared() + "help.html", "manual"));
        ASSERT_TRUE(writeFile(shared() + "help/create.png", "picture"));
        ASSERT_TRUE(writeFile(shared() + "php/loader.php", "<?php"));
        ASSERT_TRUE(writeFile(shared() + "swf/rovanel.js", "player"));
    }
    QString prefix() const { return m_dir.filePath("usr"); }
    QString bin() const { return prefix() + "/bin/"; }
    QString shared() const { return prefix() + "/share/tickerine/"; }
    // Each user's home lies inside the temporary folder, so nothing outside it is written.
    QString home(const QString& user) const { return m_dir.filePath("home/" + user); }
    // Starts as the given user: a home of their own with the XDG folders below it.
    void initAs(const QString& user)
    {
        // The guards end with this call, so the variables are back as they were once InitFolders
        // returns; Folders() keeps what that call worked out.
        EnvGuard data("XDG_DATA_HOME", home(user) + "/.local/share");
        EnvGuard cache("XDG_CACHE_HOME", home(user) + "/.cache");
        InitFolders(bin());
    }
    // Only the top level of bin/ and share/tickerine/ is listed, hidden entries included;
    // comparing before and after shows nothing was added there.
    QStringList prefixEntries() const
    {
        QStringList entries;
        for (const QString& folder : {bin(), shared()})
            entries += QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        return entries;
    }

    QTemporaryDir m_dir;
};

TEST_F(InstalledLayoutTest, UserFoldersHoldWhatChangesAndTheShippedDataIsReadWhereItLies)
{
    const QStringList before = prefixEntries();
    initAs("ann");
    const AppFolders& f = Folders();
    const QString data = home("ann") + "/.local/share/tickerine/";
    // The program folder becomes the user's data folder, temp moves below the cache folder, and
    // the folders only read from stay in the prefix.
    EXPECT_EQ(f.ProgramFolder, data);
    EXPECT_EQ(f.TempFolder, home("ann") + "/.cache/tickerine/temp/");
    EXPECT_EQ(f.OpmlFolder, data + "opml/");
    EXPECT_EQ(f.PhpFolder, shared() + "php/");
    EXPECT_EQ(f.SwfFolder, shared() + "swf/");
    EXPECT_EQ(f.ButtonsFolder, shared() + "buttons/");
    EXPECT_EQ(f.BackgroundsFolder, shared() + "backgrounds/");
    for (const QString& folder : {f.TempFolder, f.OpmlFolder})
        EXPECT_TRUE(QFileInfo(folder).isDir()) << folder.toStdString();

    // Shipped files are copied into the user's folder, and the copy is writable; the help's
    // picture keeps its help/ sub-folder beside the copied page.
    EXPECT_EQ(readFile(data + "newssources.xml"), "<shipped catalogue/>");
    EXPECT_EQ(readFile(data + "tips.txt"), "shipped tips");
    EXPECT_TRUE(QFileInfo(data + "newssources.xml").isWritable()) << "the user's copy can be replaced";
    EXPECT_EQ(readFile(data + "help.html"), "manual");
    EXPECT_EQ(readFile(data + "help/create.png"), "picture") << "the manual finds its pictures";
    EXPECT_EQ(prefixEntries(), before) << "nothing is written into the prefix";
}

TEST_F(InstalledLayoutTest, ALaterStartKeepsTheUsersFilesAndEmptiesTemp)
{
    initAs("ann");
    const QString data = Folders().ProgramFolder;
    // Each file is changed as a user would change it, to show the next start copies nothing over
    // it.
    ASSERT_TRUE(writeFile(data + "newssources.xml", "<downloaded/>"));
    ASSERT_TRUE(writeFile(data + "my custom news sources.xml", "<mine/>"));
    ASSERT_TRUE(QFile::rename(data + "tips.txt", data + "tips2.txt")); // tips switched off
    ASSERT_TRUE(writeFile(Folders().TempFolder + "temp.html", "old preview"));
    ASSERT_TRUE(writeFile(Folders().OpmlFolder + "imported.opml", "<opml/>"));

    // The second start neither overwrites nor restores shipped files: tips.txt, renamed away,
    // stays gone; temp is emptied while opml keeps its files.
    initAs("ann");
    EXPECT_EQ(readFile(data + "newssources.xml"), "<downloaded/>");
    EXPECT_EQ(readFile(data + "my custom news sources.xml"), "<mine/>");
    EXPECT_FALSE(QFile::exists(data + "tips.txt")) << "the tips stay switched off";
    EXPECT_TRUE(QFile::exists(data + "tips2.txt"));
    EXPECT_FALSE(QFile::exists(Folders().TempFolder + "temp.html"));
    EXPECT_TRUE(QFile::exists(Folders().OpmlFolder + "imported.opml"));
}

TEST_F(InstalledLayoutTest, ASecondUserHasTheirOwnCatalogueTempAndTipsChoice)
{
    initAs("ann");
    // Taken by value: Folders() changes once bob starts.
    const AppFolders ann = Folders();
    ASSERT_TRUE(writeFile(ann.ProgramFolder + "my custom news sources.xml", "<ann's/>"));
    ASSERT_TRUE(QFile::rename(ann.ProgramFolder + "tips.txt", ann.ProgramFolder + "tips2.txt"));
    ASSERT_TRUE(writeFile(ann.TempFolder + "temp.html", "ann's preview"));

    initAs("bob");
    const AppFolders& bob = Folders();
    EXPECT_NE(bob.ProgramFolder, ann.ProgramFolder);
    EXPECT_NE(bob.TempFolder, ann.TempFolder);
    // Bob gets his own fresh copies of the shipped files, none of ann's changes, and his start
    // leaves ann's temp and tips choice alone.
    EXPECT_FALSE(QFile::exists(bob.ProgramFolder + "my custom news sources.xml"));
    EXPECT_TRUE(QFile::exists(bob.ProgramFolder + "tips.txt"));
    EXPECT_EQ(readFile(ann.TempFolder + "temp.html"), "ann's preview")
        << "bob's start leaves ann's temp alone";
    EXPECT_TRUE(QFile::exists(ann.ProgramFolder + "tips2.txt"));
}

TEST_F(InstalledLayoutTest, WithoutXdgVariablesTheFoldersLieBelowHome)
{
    // Relative values count as unset.
    EnvGuard homeVar("HOME", home("cy"));
    // A relative XDG_DATA_HOME and an empty XDG_CACHE_HOME both fall back to .local/share and
    // .cache below HOME.
    EnvGuard data("XDG_DATA_HOME", "relative/share");
    EnvGuard cache("XDG_CACHE_HOME", "");
    InitFolders(bin());
    EXPECT_EQ(Folders().ProgramFolder, home("cy") + "/.local/share/tickerine/");
    EXPECT_EQ(Folders().TempFolder, home("cy") + "/.cache/tickerine/temp/");
}

TEST_F(InstalledLayoutTest, AUserFolderThatCannotBeMadeIsNamedInTheError)
{
    // A file where the folder belongs fails for every user, root included.
    ASSERT_TRUE(writeFile(home("dee") + "/.local/share/tickerine", "not a folder"));
    // The failing path is given in full in the error message.
    try {
        initAs("dee");
        ADD_FAILURE() << "expected IoError";
    } catch (const IoError& e) {
        EXPECT_TRUE(e.message().contains(home("dee") + "/.local/share/tickerine"))
            << e.message().toStdString();
    }
}

TEST_F(InstalledLayoutTest, AProgramFolderWithItsOwnDataKeepsUsingIt)
{
    // A build's program folder: the data beside the program, even next to a share/ folder.
    ASSERT_TRUE(writeFile(bin() + "swf/rovanel.js", "player"));
    initAs("ann");
    EXPECT_EQ(Folders().ProgramFolder, bin());
    EXPECT_EQ(Folders().TempFolder, bin() + "temp/");
    EXPECT_EQ(Folders().SwfFolder, bin() + "swf/");
    EXPECT_FALSE(QFileInfo::exists(home("ann"))) << "no per-user folder is made";
}

} // namespace
