/*
 * Tests the main window through its actions, tool buttons and Designer controls. Every message box
 * and file dialog is answered from the Dialogs queue, and each one shown is recorded in
 * Dialogs::shown(). The MainWindowTest fixture points each test at a temporary program folder,
 * builds a TwMain in SetUp and closes it in TearDown. Its helpers change the ticker, save it under
 * a name, read the Reopen menu and report the folder a file dialog would start in. Answers are
 * queued before the action that shows their dialog. Tests of what survives a restart replace
 * m_main with a new window, which reads back what the old one stored.
 */
#include "app/AppTestWorld.h"
#include "app/ThtmlWindow.h"
#include "app/TpreviewWindow.h"
#include "app/TwMain.h"
#include "common/AppState.h"
#include "mynews/TnewsEditor.h"
#include "platform/UserStore.h"
#include "platform/gui/Dialogs.h"
#include "publish/TwFTP.h"
#include "sources/TnewsSourcePanel.h"
#include "support/FtpServers.h"
#include "support/TestPaths.h"
#include "ticker/Fblog.h"
#include "ticker/Fmovie.h"
#include "ticker/designer/TDesignerPanel.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include <memory>

namespace {

// A main window on a program folder and a per-user store of its own.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // UseOwnProgramFolder is called before the window is made, so the new window is built on
        // the temporary folder.
        ASSERT_TRUE(m_dir.isValid());
        testsupport::UseOwnProgramFolder(m_dir.path());
        m_main = std::make_unique<TwMain>();
    }
    // The window is handed over as the unique_ptr itself, so the helper can close it and release
    // it.
    void TearDown() override { testsupport::CloseMainWindow(m_main); }
    // m_dir.path() has no trailing slash, so the separator is added here.
    QString path(const QString& name) const { return m_dir.path() + "/" + name; }
    // New and Open replace the ticker object, so tests hold a QPointer to tell whether the old
    // ticker was deleted.
    Fmovie* movie() const { return testsupport::Ticker(*m_main); }
    void modify()
    {
        auto* width = control<QSpinBox>("widthSpinEdit");
        // Raising the width by 10 marks the document modified. The Reopen test relies on that
        // step: the saved width is the current width minus 10.
        width->setValue(width->value() + 10);
        ASSERT_TRUE(movie()->Document().Modified());
    }
    ::testing::AssertionResult trigger(const char* action)
    {
        // trigger and click return an AssertionResult, so a failed lookup explains itself inside
        // ASSERT_TRUE.
        return testsupport::TriggerAction(*m_main, action);
    }
    ::testing::AssertionResult click(const char* button)
    {
        return testsupport::ClickToolButton(*m_main, button);
    }
    ::testing::AssertionResult newTicker() { return testsupport::NewTicker(*m_main); }
    // Saves the current ticker under name; the Save dialog is answered with that path.
    void saveAs(const QString& name)
    {
        // The order matters. The file name is queued, and the closing of the modal files window is
        // scheduled before Save is triggered, because the save ends inside that window's own event
        // loop.
        Dialogs::queueFileName(path(name));
        closeFilesWindow();
        ASSERT_TRUE(trigger("saveAction"));
        ASSERT_EQ(recentFiles().value(0), path(name)) << "saved and listed first";
    }
    QMenu* reopenMenu() const { return control<QMenu>("reopenMenu"); }
    // The files of File > Reopen, the latest first.
    QStringList recentFiles() const
    {
        QStringList paths;
        // Each Reopen item keeps the full path in its data. Its text holds only a numbered short
        // name, such as "&1 first.xml".
        for (const QAction* item : reopenMenu()->actions())
            paths << item->data().toString();
        return paths;
    }
    // The folder the next file dialog of this command starts in (the dialog is cancelled).
    QString dialogFolder(const char* action)
    {
        // An empty file name cancels the dialog. The folder is read from the last dialog recorded.
        Dialogs::queueFileName("");
        EXPECT_TRUE(trigger(action));
        return Dialogs::shown().last().folder;
    }
    // Where the window saves a new ticker: the folder of the last save.
    QString saveFolder()
    {
        // A new ticker has no file of its own, so its Save dialog shows the folder remembered from
        // the last save.
        EXPECT_TRUE(newTicker());
        return dialogFolder("saveAction");
    }
    void showWindow()
    {
        m_main->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_main.get()));
    }
    // The files window that a save ends with is modal: close it once it shows.
    static void closeFilesWindow()
    {
        // Checks every 20 ms and schedules itself again until a modal widget is active, then
        // closes that widget.
        QTimer::singleShot(20, [] {
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
            else
                closeFilesWindow();
        });
    }
    int messageBoxesShown() const
    {
        int count = 0;
        // Counts only message boxes; open and save dialogs are recorded with other kinds and are
        // not counted.
        for (const auto& shown : Dialogs::shown())
            count += shown.kind == "information" || shown.kind == "warning" || shown.kind == "error" ||
                     shown.kind == "question";
        return count;
    }
    template <class T> T* control(const char* name) const
    {
        // A missing control records a failure that names it, but null is still returned to the
        // caller.
        T* widget = testsupport::DesignerControl<T>(*m_main, name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    void showDesigner()
    {
        // Index 1 of the main tab widget is the Designer page. processEvents lets the switch
        // create and lay out that page before the test reads sizes from it.
        m_main->resize(831, 666);
        showWindow();
        control<QTabWidget>("mainTabWidget")->setCurrentIndex(1);
        QApplication::processEvents();
    }
    int questionsAsked() const { return testsupport::QuestionsAsked(); }

    QTemporaryDir m_dir;
    std::unique_ptr<TwMain> m_main;
};

TEST_F(MainWindowTest, NewAsksOnlyForAModifiedTickerAndCancelKeepsIt)
{
    // A ticker with no changes is replaced without a question. After modify(), Cancel keeps the
    // same ticker object and its modified flag, and No discards it.
    ASSERT_TRUE(newTicker());
    EXPECT_EQ(questionsAsked(), 0);

    modify();
    const QPointer<Fmovie> modified = movie();
    Dialogs::queueButton(QMessageBox::Cancel);
    ASSERT_TRUE(trigger("newAction"));
    EXPECT_EQ(movie(), modified);
    EXPECT_TRUE(modified->Document().Modified());
    ASSERT_EQ(Dialogs::shown().last().text, "Save changes to current file?");

    Dialogs::queueButton(QMessageBox::No);
    EXPECT_TRUE(newTicker());
    EXPECT_FALSE(movie()->Document().Modified());
}

// New while the ticker is being uploaded asks first: No keeps the ticker and its upload; Yes
// stops the upload (the server keeps its old set) before the ticker goes.
TEST_F(MainWindowTest, NewDuringAnUploadAsksFirst)
{
    // The 200000-byte script gives the upload enough data that it is still running when New is
    // triggered.
    ASSERT_TRUE(testsupport::writeFile(Folders().SwfFolder + "rovanel.js", QByteArray(200000, 'J')));
    ASSERT_TRUE(testsupport::writeFile(Folders().PhpFolder + "loader.php", "<?php // loader"));
    using testsupport::TestFtpServer;
    TestFtpServer server(TestFtpServer::Options{TestFtpServer::Ftp, "user", "secret", false, 16 * 1024});
    ASSERT_TRUE(server.start()) << server.error().toStdString();
    QDir(server.root()).mkdir("www");
    const QPointer<Fmovie> ticker = movie();
    ASSERT_TRUE(QDir(m_dir.path()).mkpath("out"));
    // The output files are written and the modified flag is cleared, so the only question New asks
    // is about the running upload.
    ticker->Document().SetOutputNames(path("out/News.xml"));
    ticker->SaveAllFiles(QString(), QString(), false);
    ticker->Document().SetModified(false);

    auto* ftp = new TwFTP(&ticker->Document(), m_main.get());
    ServerProfileData site;
    site.ItemName = "My Site";
    site.HostName = "127.0.0.1";
    site.Username = "user";
    site.Password = "secret";
    site.Port = server.port();
    site.HostDirName = "www";
    site.PassiveMode = true;
    ftp->show();
    ftp->connectToProfile(site.HostName, site.Username, site.Password, site.Port, site);
    // Connecting to the local FTP server may take up to 20 seconds before the upload starts.
    QTRY_VERIFY_WITH_TIMEOUT(ftp->Session().connected(), 20000);
    ftp->btnUploadClick();
    ASSERT_TRUE(ftp->uploading());

    // No keeps both the ticker and its upload.
    Dialogs::queueButton(QMessageBox::No);
    ASSERT_TRUE(trigger("newAction"));
    EXPECT_EQ(Dialogs::shown().last().title, "Upload Running");
    EXPECT_EQ(movie(), ticker.data());
    EXPECT_TRUE(ftp->uploading());

    // Yes stops the upload and deletes the old ticker, as the null QPointer shows, and a new one
    // takes its place. The empty queue shows that no second question was asked. No news.html
    // reached the server.
    Dialogs::queueButton(QMessageBox::Yes);
    ASSERT_TRUE(trigger("newAction"));
    EXPECT_FALSE(ftp->uploading());
    EXPECT_TRUE(ticker.isNull());
    EXPECT_NE(movie(), nullptr);
    EXPECT_EQ(Dialogs::queuedAnswers(), 0);
    EXPECT_FALSE(QFileInfo::exists(server.root() + "/www/news.html")) << "nothing of the run went live";
}

TEST_F(MainWindowTest, SaveProposesMyNewsThenClearsModifiedAndListsTheFile)
{
    modify();
    saveAs("first.xml");
    // The Save dialog proposes "mynews.xml". After the save, the file is the only Reopen item, and
    // the next Save of a new ticker starts in its folder.
    EXPECT_EQ(Dialogs::shown().last().kind, "save");
    EXPECT_EQ(Dialogs::shown().last().text, "mynews.xml");
    EXPECT_FALSE(movie()->Document().Modified());
    EXPECT_TRUE(QFile::exists(path("first.xml")));
    EXPECT_EQ(recentFiles(), QStringList{path("first.xml")});
    ASSERT_EQ(reopenMenu()->actions().size(), 1);
    EXPECT_EQ(reopenMenu()->actions().first()->text(), "&1 first.xml");
    EXPECT_EQ(saveFolder(), m_dir.path() + "/");
}

TEST_F(MainWindowTest, AFailedSaveIsShownAndLeavesTheTickerModified)
{
    modify();
    // The folder in the chosen path does not exist, so the save fails. The Ok answers the error
    // box, the ticker stays modified and no Reopen item is added.
    Dialogs::queueFileName(path("missing folder/ticker.xml"));
    Dialogs::queueButton(QMessageBox::Ok);
    ASSERT_TRUE(trigger("saveAction"));
    EXPECT_TRUE(movie()->Document().Modified());
    ASSERT_EQ(Dialogs::shown().last().kind, "error");
    EXPECT_TRUE(Dialogs::shown().last().text.startsWith("Save failed."));
    EXPECT_TRUE(recentFiles().isEmpty());
}

TEST_F(MainWindowTest, OpenCancelledAtTheSaveQuestionReadsNothing)
{
    saveAs("other.xml");
    modify();
    const int width = movie()->width();
    // The file name is taken first and the save question second. Cancel at the question reads
    // nothing, and the open folder is not remembered either, so the next Open starts elsewhere.
    Dialogs::queueFileName(path("other.xml"));
    Dialogs::queueButton(QMessageBox::Cancel);
    ASSERT_TRUE(trigger("openAction"));
    EXPECT_EQ(movie()->width(), width);
    EXPECT_TRUE(movie()->Document().Modified());
    EXPECT_NE(dialogFolder("openAction"), m_dir.path() + "/");
}

TEST_F(MainWindowTest, OpenReadsTheFileIntoAFreshTicker)
{
    control<QSpinBox>("widthSpinEdit")->setValue(321);
    saveAs("wide.xml");
    ASSERT_TRUE(newTicker());
    // A new ticker starts 200 wide. Opening the saved file brings back 321, leaves the ticker
    // unmodified and remembers the folder for the next Open.
    ASSERT_EQ(movie()->width(), 200);
    Dialogs::queueFileName(path("wide.xml"));
    ASSERT_TRUE(trigger("openAction"));
    EXPECT_EQ(movie()->width(), 321);
    EXPECT_FALSE(movie()->Document().Modified());
    EXPECT_EQ(dialogFolder("openAction"), m_dir.path() + "/");
}

TEST_F(MainWindowTest, OpenShowsTheViewTheTickerWasSavedIn)
{
    showWindow();
    // The ticker is saved while the My News view is shown. Opening it again hides the feeds panel
    // that a new ticker shows, and its "external" setting is false.
    ASSERT_TRUE(click("myNewsButton"));
    saveAs("mine.xml");
    ASSERT_TRUE(newTicker());
    auto* feeds = m_main->findChild<QWidget*>("newsSourcePanel");
    EXPECT_FALSE(feeds->isHidden()) << "a new ticker shows the feeds";
    Dialogs::queueFileName(path("mine.xml"));
    ASSERT_TRUE(trigger("openAction"));
    EXPECT_TRUE(feeds->isHidden());
    EXPECT_FALSE(movie()->Document().BoolSetting("external")->GetBool());
    EXPECT_FALSE(movie()->Document().Modified());
}

// A ticker file is read in the background; a later Open or New is the user's latest choice,
// and the ticker of the read it replaced never shows.
TEST_F(MainWindowTest, ALaterOpenOrNewGivesUpTheReadThatRuns)
{
    auto* width = control<QSpinBox>("widthSpinEdit");
    width->setValue(321);
    saveAs("wide.xml");
    width->setValue(333);
    saveAs("wider.xml");
    ASSERT_TRUE(newTicker());
    // settle waits for the background reads in the global pool and then delivers their queued
    // results. A stale read that was not given up would show its ticker at this point.
    const auto settle = [] {
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
    };

    // The second Open replaces the first while it is still reading, so the ticker ends up as
    // wider.xml, 333 wide.
    m_main->openFile(path("wide.xml"));
    EXPECT_TRUE(m_main->loading());
    m_main->openFile(path("wider.xml"));
    ASSERT_TRUE(testsupport::WaitForLoads(*m_main));
    settle();
    EXPECT_EQ(movie()->Document().SettingsFileName, "wider.xml");
    EXPECT_EQ(movie()->width(), 333);

    // New during a read ends the loading at once and leaves an untitled ticker 200 wide, even
    // after the read's thread is done.
    m_main->openFile(path("wide.xml"));
    ASSERT_TRUE(newTicker());
    EXPECT_FALSE(m_main->loading());
    settle();
    EXPECT_TRUE(movie()->Document().SettingsFileName.isEmpty());
    EXPECT_EQ(movie()->width(), 200);
}

TEST_F(MainWindowTest, PreviewWithoutATickedFeedWarnsAndWritesNothing)
{
    showWindow();
    // With no feed ticked, Preview shows a single message, writes no temp.html into the temporary
    // folder and creates no browser.
    Dialogs::queueButton(QMessageBox::Ok);
    ASSERT_TRUE(click("previewButton"));
    ASSERT_EQ(Dialogs::shown().size(), 1);
    EXPECT_EQ(Dialogs::shown().first().text, "You must check a News Feed or Tickerine wont work!");
    EXPECT_FALSE(QFile::exists(Folders().TempFolder + "temp.html"));
    const auto* preview = m_main->findChild<TpreviewWindow*>();
    EXPECT_FALSE(preview && preview->browserCreated());
}

TEST_F(MainWindowTest, GetCodeAsksForANameFirstAndShowsNoCodeWhenCancelled)
{
    showWindow();
    // Get Code of a ticker never saved first shows a Save dialog. Cancelling it shows no code
    // window and leaves no published folder.
    Dialogs::queueFileName("");
    ASSERT_TRUE(click("getCodeButton"));
    EXPECT_EQ(Dialogs::shown().last().kind, "save");
    const auto* html = m_main->findChild<ThtmlWindow*>();
    EXPECT_FALSE(html && html->isVisible());
    EXPECT_TRUE(movie()->Document().PublishedFolder.isEmpty());
}

TEST_F(MainWindowTest, GetCodeOfATickerJustOpenedShowsItsCodeWithoutAsking)
{
    showWindow();
    saveAs("opened.xml");
    ASSERT_TRUE(newTicker());
    Dialogs::queueFileName(path("opened.xml"));
    ASSERT_TRUE(trigger("openAction"));
    const int dialogs = Dialogs::shown().size();
    QString code;
    // The single shot runs inside the code window's modal loop: it copies the code and accepts the
    // window so that the click returns. The code names opened.js, taken from the opened file's
    // name, and the dialog count shows no Save dialog came first.
    QTimer::singleShot(0, [&] {
        if (auto* html = m_main->findChild<ThtmlWindow*>()) {
            code = html->code();
            html->accept();
        }
    });
    ASSERT_TRUE(click("getCodeButton"));
    EXPECT_EQ(Dialogs::shown().size(), dialogs) << "no Save dialog";
    EXPECT_TRUE(code.contains("opened.js")) << qPrintable(code);
}

TEST_F(MainWindowTest, GetCodeOfASavedTickerShowsItsCodeWithoutSavingAgain)
{
    showWindow();
    saveAs("my.xml");
    modify();
    // The saved file is removed and the ticker is changed. Get Code still uses the saved name,
    // does not save again (the file stays missing) and leaves the ticker modified.
    QFile::remove(path("my.xml"));
    QString code;
    QTimer::singleShot(0, [&] {
        if (auto* html = m_main->findChild<ThtmlWindow*>()) {
            code = html->code();
            html->accept();
        }
    });
    ASSERT_TRUE(click("getCodeButton"));
    EXPECT_TRUE(code.contains("my.js"));
    EXPECT_FALSE(QFile::exists(path("my.xml")));
    EXPECT_TRUE(movie()->Document().Modified());
}

// Yes asks to keep the changes: a Save dialog cancelled then cancels the close or the New,
// or the changes would be thrown away.
TEST_F(MainWindowTest, ClosingOrNewWithYesAndACancelledSaveKeepsTheTicker)
{
    m_main->show();
    modify();
    const QPointer<Fmovie> modified = movie();
    // Yes followed by a cancelled Save dialog makes close() return false and keeps the window
    // shown and the ticker modified. The same answers keep the same ticker through New, and Cancel
    // at the question also refuses the close.
    Dialogs::queueButton(QMessageBox::Yes);
    Dialogs::queueFileName("");
    EXPECT_FALSE(m_main->close());
    EXPECT_TRUE(m_main->isVisible());
    EXPECT_TRUE(movie()->Document().Modified());

    Dialogs::queueButton(QMessageBox::Yes);
    Dialogs::queueFileName("");
    ASSERT_TRUE(trigger("newAction"));
    EXPECT_EQ(movie(), modified);
    EXPECT_TRUE(movie()->Document().Modified());

    Dialogs::queueButton(QMessageBox::Cancel);
    EXPECT_FALSE(m_main->close());
    EXPECT_TRUE(m_main->isVisible());
}

// The Publish of a ticker never saved asks for a name in the one Save dialog; a Cancel there
// publishes nothing.
TEST_F(MainWindowTest, PublishOfANewTickerAsksForItsNameFirst)
{
    // Publish of a ticker never saved proposes "mynews.xml" in a Save dialog. Cancelling it
    // publishes nothing and adds nothing to Reopen.
    Dialogs::queueFileName("");
    ASSERT_TRUE(trigger("publishKeyAction"));
    ASSERT_EQ(Dialogs::shown().last().kind, "save");
    EXPECT_EQ(Dialogs::shown().last().text, "mynews.xml");
    EXPECT_TRUE(movie()->Document().PublishedFolder.isEmpty());
    EXPECT_TRUE(recentFiles().isEmpty());
}

// The list keeps the file that was written, whose name is in lower case, so that Reopen finds
// it; a file that cannot be opened is named and the current ticker stays as it was.
TEST_F(MainWindowTest, ReopenFindsACapitalisedNameAndAFailedOpenKeepsTheTicker)
{
    // The name given has capitals, but the file is written and listed in lower case, as "sports
    // ticker.xml".
    Dialogs::queueFileName(path("Sports Ticker.xml"));
    closeFilesWindow();
    ASSERT_TRUE(trigger("saveAction"));
    ASSERT_EQ(recentFiles(), QStringList{path("sports ticker.xml")});
    EXPECT_TRUE(QFile::exists(path("sports ticker.xml")));

    modify();
    const int width = movie()->width();
    const QPointer<Fmovie> current = movie();
    // A plain RSS file is not a ticker file. Opening it is refused before the save question, the
    // error names the path, and the modified ticker stays as it was.
    QFile feed(path("feed.xml"));
    ASSERT_TRUE(feed.open(QIODevice::WriteOnly));
    feed.write("<rss version=\"2.0\"><channel><title>t</title></channel></rss>");
    feed.close();
    Dialogs::queueFileName(path("feed.xml"));
    Dialogs::queueButton(QMessageBox::Ok);
    ASSERT_TRUE(trigger("openAction"));
    EXPECT_EQ(questionsAsked(), 0) << "refused before the save question";
    ASSERT_EQ(Dialogs::shown().last().kind, "error");
    EXPECT_TRUE(Dialogs::shown().last().text.contains(path("feed.xml")));
    EXPECT_EQ(movie(), current);
    EXPECT_EQ(movie()->width(), width);
    EXPECT_TRUE(movie()->Document().Modified());
    EXPECT_EQ(movie()->Document().SettingsFileName, "sports ticker.xml");

    // No answers the save question. Reopen then loads the saved file, whose width is 10 less than
    // the current one because modify() ran after the save.
    Dialogs::queueButton(QMessageBox::No);
    QAction* reopen = reopenMenu()->actions().value(0);
    ASSERT_NE(reopen, nullptr);
    reopen->trigger();
    ASSERT_TRUE(testsupport::WaitForLoads(*m_main));
    EXPECT_EQ(movie()->Document().SettingsFileName, "sports ticker.xml");
    EXPECT_EQ(movie()->width(), width - 10);
    EXPECT_FALSE(movie()->Document().Modified());
}

TEST_F(MainWindowTest, RecentFilesKeepFiveAndDropDeletedFiles)
{
    // After six saves, the list holds t6 down to t2. Saving t4 again moves it to the front and
    // keeps five items. After t5 is deleted, the next change of the list drops it, leaving four.
    for (int i = 1; i <= 6; ++i)
        saveAs(QString("t%1.xml").arg(i));
    QStringList expected;
    for (int i = 6; i >= 2; --i)
        expected << path(QString("t%1.xml").arg(i));
    EXPECT_EQ(recentFiles(), expected);

    saveAs("t4.xml");
    EXPECT_EQ(recentFiles().first(), path("t4.xml"));
    EXPECT_EQ(recentFiles().size(), 5);

    QFile::remove(path("t5.xml"));
    saveAs("t6.xml");
    EXPECT_FALSE(recentFiles().contains(path("t5.xml")));
    EXPECT_EQ(reopenMenu()->actions().size(), 4);
}

TEST_F(MainWindowTest, WindowSettingsComeBackInTheNextWindow)
{
    m_main->show();
    m_main->setGeometry(40, 50, 900, 700);
    saveAs("kept.xml");
    // Closing the window writes the user store in a single replacement of its file. The next
    // window restores the list, the size and the position, and the save folder.
    const int replacements = UserStore::instance().fileReplacements();
    ASSERT_TRUE(m_main->close());
    EXPECT_EQ(UserStore::instance().fileReplacements() - replacements, 1) << "one change of the store";
    m_main.reset();

    m_main = std::make_unique<TwMain>();
    EXPECT_EQ(recentFiles(), QStringList{path("kept.xml")});
    EXPECT_EQ(m_main->size(), QSize(900, 700));
    EXPECT_EQ(m_main->pos(), QPoint(40, 50));
    EXPECT_EQ(saveFolder(), m_dir.path() + "/");
}

TEST_F(MainWindowTest, APlacementOffEveryScreenMovesOntoAVisibleOne)
{
    UserStore& store = UserStore::instance();
    // The stored position is far off every screen. The new window must place at least a 100 x 40
    // patch of itself, at its top-left corner, on the primary screen's available area.
    for (const auto& [name, value] :
         {std::pair{"Left", "-30000"}, {"Top", "-30000"}, {"Width", "900"}, {"Height", "700"}})
        store.writeValue(TwMain::SettingsKey, name, value);
    m_main = std::make_unique<TwMain>();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.intersects(QRect(m_main->pos(), QSize(100, 40))));
}

TEST_F(MainWindowTest, TheTipsSwitchRenamesTheTipsFileBackAndForth)
{
    // The tips window finds its file whatever the letter case; so does the switch.
    for (const char* name : {"tips.txt", "TIPS.TXT", "Tips.Txt"}) {
        // Each pass writes the tips file in a different letter case and builds a new window, which
        // must see it and show the switch checked. The first toggle renames the file to tips2.txt,
        // and the second brings it back as lower-case tips.txt, which is removed for the next
        // pass.
        const QString tips = Folders().ProgramFolder + "tips.txt";
        QFile file(Folders().ProgramFolder + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        m_main = std::make_unique<TwMain>();
        auto* toggle = control<QAction>("showTipsAction");
        ASSERT_TRUE(toggle->isChecked()) << name;
        ASSERT_TRUE(trigger("showTipsAction"));
        EXPECT_FALSE(QFile::exists(Folders().ProgramFolder + name)) << name;
        EXPECT_TRUE(QFile::exists(Folders().ProgramFolder + "tips2.txt")) << name;
        ASSERT_TRUE(trigger("showTipsAction"));
        EXPECT_TRUE(QFile::exists(tips)) << name;
        EXPECT_TRUE(toggle->isChecked()) << name;
        ASSERT_TRUE(QFile::remove(tips));
    }
}

TEST_F(MainWindowTest, KeyboardShortcutsRunTheirCommands)
{
    m_main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_main.get()));
    // Ctrl+P runs Preview and shows the no-feed message, Ctrl+B shows an open dialog and Ctrl+D a
    // save dialog. Each dialog is answered in advance.
    Dialogs::queueButton(QMessageBox::Ok);
    QTest::keyClick(m_main.get(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(Dialogs::shown().last().text, "You must check a News Feed or Tickerine wont work!");
    Dialogs::queueFileName("");
    QTest::keyClick(m_main.get(), Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(Dialogs::shown().last().kind, "open");
    Dialogs::queueFileName("");
    QTest::keyClick(m_main.get(), Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(Dialogs::shown().last().kind, "save");
}

// The My News view is made on its first switch, from the document: an opened ticker's entries
// with the News History in front, and Ctrl+E's new entry by the ticker's default author.
TEST_F(MainWindowTest, TheMyNewsViewMadeLateShowsTheTickerOpenedBefore)
{
    // The settings file's feed 1 is a local RSS file with one item. The view, made on the first
    // switch, must show that item on the News History page.
    ASSERT_TRUE(testsupport::writeFile(
        path("my.txt"),
        "<?xml version=\"1.0\"?>\r\n<rss version=\"2.0\">\r\n<channel>\r\n<item>\r\n"
        "<title>Hello</title>\r\n<author>Me</author>\r\n<pubDate>09 Dec 2026  3:05 pm"
        "</pubDate>\r\n<description>Line1</description>\r\n</item>\r\n</channel>\r\n</rss>\r\n"));
    ASSERT_TRUE(testsupport::writeFile(path("t.xml"),
                                       "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                                       "<velmoranews\r\n newsurl1=\"my.txt\"\r\n></velmoranews>"));
    ASSERT_EQ(m_main->findChild<TnewsEditor*>(), nullptr) << "not made at start";
    m_main->openFile(path("t.xml"));
    ASSERT_TRUE(testsupport::WaitForLoads(*m_main));
    m_main->show();
    ASSERT_TRUE(click("myNewsButton"));
    auto* pages = control<QTabWidget>("newsPageControl");
    EXPECT_EQ(pages->currentWidget()->objectName(), "newsHistoryTabSheet");
    auto* history = control<QTreeView>("newsHistoryListView");
    ASSERT_EQ(history->model()->rowCount(), 1);
    EXPECT_EQ(history->model()->index(0, 0).data().toString(), "Hello");

    // Ctrl+E on a fresh window makes the view hidden, for the current ticker.
    testsupport::CloseMainWindow(m_main);
    // A fresh window has no My News view. Ctrl+E must create it for the current ticker and fill in
    // the author set on the document just before.
    m_main = std::make_unique<TwMain>();
    movie()->Document().NewsDocument().SetDefaultAuthor("Ann");
    ASSERT_TRUE(trigger("newEntryKeyAction"));
    EXPECT_EQ(control<QLineEdit>("authorEdit")->text(), "Ann");
}

// The Designer's panel is made when first wanted; a ticker opened before then shows in its
// controls, the selected sample's font in the font panel, and the controls edit that ticker.
TEST_F(MainWindowTest, TheDesignerMadeLateShowsAndEditsTheTickerOpenedBefore)
{
    {
        // The settings file is written from a ticker that only lives in this block, with width 468
        // and font 1 at 24 points, so that ticker is gone before the window opens the file.
        Fmovie ticker;
        ticker.Document().IntSetting("mainwidth")->SetInt(468);
        ticker.EntryStyle().Font(1).Font.setPointSize(24);
        ASSERT_TRUE(testsupport::writeFile(path("wide.xml"), ticker.Document().WriteSettingsXml().toUtf8()));
    }
    ASSERT_EQ(m_main->findChild<TDesignerPanel*>(), nullptr) << "not made at start";
    m_main->openFile(path("wide.xml"));
    ASSERT_TRUE(testsupport::WaitForLoads(*m_main));
    showWindow();
    m_main->findChild<QTabWidget*>("mainTabWidget")->setCurrentIndex(1); // as the user goes there
    QApplication::processEvents();
    ASSERT_NE(m_main->findChild<TDesignerPanel*>(), nullptr);
    auto* width = control<QSpinBox>("widthSpinEdit");
    EXPECT_EQ(width->value(), 468);
    EXPECT_TRUE(control<QWidget>("fontPanel")->isVisible());
    EXPECT_EQ(control<QComboBox>("fontSizeComboBox")->currentText(), "24");
    EXPECT_FALSE(movie()->Document().Modified());

    width->setValue(300);
    EXPECT_EQ(movie()->Document().IntSetting("mainwidth")->GetInt(), 300);
    EXPECT_TRUE(movie()->Document().Modified());
}

// Sets an environment variable for a test's length.
class ScopedEnv {
public:
    // Saves the old value and whether the variable was set at all, so the destructor can restore
    // the value or unset the variable. The name is kept as a pointer, so it must outlive the
    // object; string literals do.
    ScopedEnv(const char* name, const QByteArray& value)
        : m_name(name), m_old(qgetenv(name)), m_had(qEnvironmentVariableIsSet(name))
    {
        qputenv(name, value);
    }
    ~ScopedEnv()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char* m_name;
    QByteArray m_old;
    bool m_had;
};

TEST_F(MainWindowTest, TheFontPanelShowsTheSelectedSamplesFontAtFirstStartAndAfterOpen)
{
    auto* face = control<QComboBox>("fontFaceComboBox");
    auto* size = control<QComboBox>("fontSizeComboBox");
    auto* style = control<QComboBox>("fontStyleComboBox");
    // The headline sample is selected; its face is Arial, installed here or not.
    EXPECT_EQ(face->currentText().toLower(), "arial");
    EXPECT_EQ(size->currentText(), "10");
    EXPECT_EQ(style->currentText(), "Bold ");

    size->setCurrentIndex(size->findText("24"));
    const EntryFont& title = movie()->EntryStyle().Font(1);
    EXPECT_EQ(title.Font.pointSize(), 24);
    EXPECT_EQ(title.Font.family().toLower(), "arial");
    EXPECT_TRUE(movie()->Document().Modified());
    EXPECT_TRUE(Dialogs::shown().isEmpty());

    saveAs("big.xml");
    ASSERT_TRUE(newTicker());
    EXPECT_EQ(size->currentText(), "10");
    Dialogs::queueFileName(path("big.xml"));
    ASSERT_TRUE(trigger("openAction"));
    EXPECT_EQ(size->currentText(), "24");
    EXPECT_EQ(style->currentText(), "Bold ");
}

TEST_F(MainWindowTest, ASettingsFileThatCannotBeReadIsReportedOnce)
{
    QFile bad(path("broken.xml"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // The file breaks off inside its root tag. Two Oks are queued, but exactly one message box
    // must name the file, and the ticker keeps the default width of 200.
    bad.write("<velmoranews mainwidth=\"300\"");
    bad.close();
    Dialogs::queueFileName(path("broken.xml"));
    Dialogs::queueButton(QMessageBox::Ok);
    Dialogs::queueButton(QMessageBox::Ok);
    ASSERT_TRUE(trigger("openAction"));
    EXPECT_EQ(messageBoxesShown(), 1);
    EXPECT_TRUE(Dialogs::shown().last().text.contains("broken.xml"));
    EXPECT_EQ(movie()->width(), 200);
}

TEST_F(MainWindowTest, TheFeedListStartsWithBothCataloguesAndReportsOneThatCannotBeRead)
{
    // Builds a catalogue with one channel holding one feed. lines() lists the site list's rows in
    // order, and restart() makes a new window, which reads the catalogues when it is built.
    const auto catalogue = [](const char* group, const char* feed) {
        return QByteArray("<?xml version=\"1.0\"?>\r\n<newssources><channel name=\"") + group +
               "\"><outline title=\"" + feed + "\" xmlUrl=\"http://feeds.example/" + feed +
               "\"/></channel></newssources>\r\n";
    };
    const auto lines = [this] {
        QStringList titles;
        const QAbstractItemModel* rows = m_main->newsSourcePanel()->siteListBox()->model();
        for (int row = 0; row < rows->rowCount(); ++row)
            titles << rows->index(row, 0).data().toString();
        return titles;
    };
    const auto restart = [this] {
        testsupport::CloseMainWindow(m_main);
        m_main = std::make_unique<TwMain>();
    };
    ASSERT_TRUE(testsupport::writeFile(path("program/newssources.xml"), catalogue("World", "BBC")));
    ASSERT_TRUE(
        testsupport::writeFile(path("program/my custom news sources.xml"), catalogue("Mine", "Blog")));
    restart();
    // The user's custom catalogue is listed before the shipped one. When the custom file is
    // broken, only the shipped feeds appear, and one message reports the failure.
    EXPECT_EQ(lines(), QStringList({"Mine", "Blog", "World", "BBC"})) << "the user's own feeds first";
    EXPECT_EQ(messageBoxesShown(), 0);

    ASSERT_TRUE(testsupport::writeFile(path("program/my custom news sources.xml"), "<newssources><channel"));
    Dialogs::queueButton(QMessageBox::Ok);
    restart();
    EXPECT_EQ(lines(), QStringList({"World", "BBC"}));
    ASSERT_EQ(messageBoxesShown(), 1);
    EXPECT_TRUE(Dialogs::shown().last().text.startsWith("Loading the news sources failed."))
        << Dialogs::shown().last().text.toStdString();
}

TEST_F(MainWindowTest, SaveAfterOpenProposesTheTickersOwnFolderAndName)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkpath("sites"));
    saveAs("sites/own.xml");
    saveAs("elsewhere.xml");
    ASSERT_TRUE(newTicker());
    // After opening sites/own.xml, Save proposes that file's own name and folder, not the folder
    // of the last save. Cancelling leaves elsewhere.xml first in Reopen.
    Dialogs::queueFileName(path("sites/own.xml"));
    ASSERT_TRUE(trigger("openAction"));
    Dialogs::queueFileName("");
    ASSERT_TRUE(trigger("saveAction"));
    EXPECT_EQ(recentFiles().value(0), path("elsewhere.xml")) << "nothing saved";
    const Dialogs::Shown save = Dialogs::shown().last();
    EXPECT_EQ(save.kind, "save");
    EXPECT_EQ(save.text, "own.xml");
    EXPECT_EQ(save.folder, path("sites/"));
}

TEST_F(MainWindowTest, FileDialogsStartInTheDocumentsFolderElseInTheHomeFolder)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkpath("home"));
    // HOME and XDG_CONFIG_HOME point inside the temporary folder, so the real user's folders and
    // settings do not decide where the dialogs start.
    const ScopedEnv home("HOME", path("home").toLocal8Bit());
    const ScopedEnv config("XDG_CONFIG_HOME", path("home/.config").toLocal8Bit());
    const struct {
        bool documents;
        QString folder;
    } cases[] = {{false, path("home/")}, {true, path("home/Documents/")}};
    for (const auto& each : cases) {
        if (each.documents) {
            ASSERT_TRUE(QDir(path("home")).mkpath("Documents"));
        }
        // Each pass uses a new store file, so no folder remembered by the first pass's window
        // carries over into the second.
        UserStore::setInstanceFile(path(each.documents ? "store2.json" : "store1.json"));
        m_main = std::make_unique<TwMain>();
        Dialogs::clearQueue();
        Dialogs::queueFileName("");
        ASSERT_TRUE(trigger("openAction"));
        Dialogs::queueFileName("");
        ASSERT_TRUE(trigger("saveAction"));
        ASSERT_EQ(Dialogs::shown().size(), 2);
        EXPECT_EQ(Dialogs::shown()[0].folder, each.folder) << "open";
        EXPECT_EQ(Dialogs::shown()[1].folder, each.folder) << "save";
    }
}

TEST_F(MainWindowTest, TheWindowComesBackWhereItWasAtEveryStart)
{
    // The placement must come back unchanged through two restarts in a row, so a restored
    // placement, saved again, is still the same.
    const QRect placement(40, 50, 900, 700);
    m_main->show();
    m_main->setGeometry(placement);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_main.get()));
    for (int start = 1; start <= 2; ++start) {
        ASSERT_TRUE(m_main->close());
        m_main = std::make_unique<TwMain>();
        m_main->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_main.get()));
        EXPECT_EQ(m_main->geometry(), placement) << "start " << start;
    }
}

TEST_F(MainWindowTest, TheWindowAndTheDesignerFitASmallScreen)
{
    // 1366 x 768 at 150 % leaves 910 x 512 logical pixels, less a panel.
    const QSize small(910, 480);
    // The height follows the room given while the width stays at 686: 910 x 480 gives 686 x 480,
    // and 1920 x 1080 caps the height at 666.
    EXPECT_EQ(TwMain::MinimumSizeFor(small), QSize(686, 480));
    EXPECT_EQ(TwMain::MinimumSizeFor(QSize(1920, 1080)), QSize(686, 666));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(m_main->minimumWidth(), screen.width());
    EXPECT_LE(m_main->minimumHeight(), screen.height());

    m_main->setMinimumSize(TwMain::MinimumSizeFor(small));
    m_main->show();
    m_main->setGeometry(QRect(screen.topLeft(), small));
    control<QTabWidget>("mainTabWidget")->setCurrentIndex(1);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_main.get()));
    QApplication::processEvents();
    EXPECT_LE(m_main->minimumSizeHint().height(), small.height());
    // Every control of the side panel can be scrolled into view, inside the window.
    auto* scroll = control<QScrollArea>("settingsScrollArea");
    ASSERT_NE(scroll, nullptr);
    // The side panel's viewport must lie inside the window. Each control named below must fit
    // inside that viewport once it is scrolled into view.
    const QRect viewport(scroll->viewport()->mapTo(m_main.get(), QPoint(0, 0)), scroll->viewport()->size());
    EXPECT_TRUE(m_main->rect().contains(viewport));
    for (const char* name :
         {"widthSpinEdit", "headlinePauseTrackBar", "playerComboBox", "fontSizeComboBox"}) {
        auto* widget = control<QWidget>(name);
        scroll->ensureWidgetVisible(widget, 0, 0);
        const QRect shown(widget->mapTo(scroll->viewport(), QPoint(0, 0)), widget->size());
        EXPECT_TRUE(scroll->viewport()->rect().contains(shown)) << name;
    }
}

// Maximised, the window takes the desktop's size, which may be less than the screen's room
// that Qt knows (a Wayland panel), and even less than its controls would like: it asks for no
// size of its own, neither the usual one nor its layout's.
TEST_F(MainWindowTest, AMaximisedWindowAsksForNoSizeOfItsOwn)
{
    // Maximised, the minimum size falls below both the normal minimum and the layout's hint.
    // showNormal restores the normal minimum.
    const QSize normal = m_main->minimumSize();
    m_main->showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_main.get()));
    EXPECT_LT(m_main->minimumHeight(), normal.height());
    EXPECT_LT(m_main->minimumWidth(), m_main->minimumSizeHint().width());
    EXPECT_LT(m_main->minimumHeight(), m_main->minimumSizeHint().height());
    m_main->showNormal();
    EXPECT_EQ(m_main->minimumSize(), normal) << "restored, the usual smallest size is back";
}

TEST_F(MainWindowTest, ATypedSizeCentresTheTickerAndALargerOneScrolls)
{
    showDesigner();
    auto* area = control<QScrollArea>("canvasScrollBox");
    const QSize room = area->viewport()->size();
    // A ticker smaller than the viewport is centred. With a viewport 600 wide, width 350 gives x =
    // (600 - 350) / 2 = 125, and the default height of 200 is centred the same way.
    control<QSpinBox>("widthSpinEdit")->setValue(350);
    EXPECT_EQ(movie()->x(), (area->viewport()->width() - 350) / 2);
    EXPECT_EQ(movie()->y(), (area->viewport()->height() - 200) / 2);

    // A height 500 more than the viewport puts the ticker at y = 0 and makes the vertical scroll
    // bar appear. A height of 100 removes the scroll bar and centres the ticker again.
    control<QSpinBox>("heightSpinEdit")->setValue(room.height() + 500);
    EXPECT_TRUE(QTest::qWaitFor([&] { return area->verticalScrollBar()->maximum() > 0; }, 2000));
    EXPECT_EQ(movie()->y(), 0);
    EXPECT_GE(area->widget()->height(), room.height() + 500);

    control<QSpinBox>("heightSpinEdit")->setValue(100);
    EXPECT_TRUE(QTest::qWaitFor([&] { return area->verticalScrollBar()->maximum() == 0; }, 2000));
    EXPECT_EQ(movie()->y(), (area->viewport()->height() - 100) / 2);
}

// Each tool button and menu command runs its own command, told by the first dialog it shows:
// a button or an item wired to another command fails here.
TEST_F(MainWindowTest, EveryToolButtonAndFileCommandRunsItsOwnCommand)
{
    showWindow();
    // The ticker is modified first, so New and its buttons ask the save question. Cancel keeps the
    // ticker, and the last check shows it is still modified.
    modify();
    const QString settingsFiles = "Tickerine Files (*.xml)";
    const QString noFeed = "You must check a News Feed or Tickerine wont work!";
    const struct {
        int tab; // the tab a tool button is on; -1 for a menu command
        const char* name;
        QString kind;
        QString detail; // a message's text, a file dialog's filter
    } cases[] = {
        {0, "newButton", "question", "Save changes to current file?"},
        {0, "openButton", "open", "Tickerine Files (*.settings *.xml)"},
        {0, "saveButton", "save", settingsFiles},
        {0, "publishButton", "save", settingsFiles},
        {0, "previewButton", "information", noFeed},
        {0, "getCodeButton", "save", settingsFiles},
        {1, "designerSaveButton", "save", settingsFiles},
        {1, "designerPublishButton", "save", settingsFiles},
        {1, "designerPreviewButton", "information", noFeed},
        {1, "designerGetCodeButton", "save", settingsFiles},
        {-1, "newAction", "question", "Save changes to current file?"},
        {-1, "openAction", "open", "Tickerine Files (*.settings *.xml)"},
        {-1, "saveAction", "save", settingsFiles},
        {-1, "importOpmlAction", "open", "OPML Files (*.opml)"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // Each case clears the queue and queues the answer that its expected dialog needs. Exactly
        // one dialog must then show, checked by its filter for file dialogs and by its text
        // otherwise.
        Dialogs::clearQueue();
        if (each.kind == "question")
            Dialogs::queueButton(QMessageBox::Cancel);
        else if (each.kind == "information")
            Dialogs::queueButton(QMessageBox::Ok);
        else
            Dialogs::queueFileName("");
        if (each.tab >= 0) {
            control<QTabWidget>("mainTabWidget")->setCurrentIndex(each.tab);
            ASSERT_TRUE(click(each.name));
        } else {
            ASSERT_TRUE(trigger(each.name));
        }
        ASSERT_EQ(Dialogs::shown().size(), 1);
        const Dialogs::Shown& shown = Dialogs::shown().first();
        EXPECT_EQ(shown.kind, each.kind);
        EXPECT_EQ(shown.kind == "open" || shown.kind == "save" ? shown.filter : shown.text, each.detail);
    }
    EXPECT_TRUE(movie()->Document().Modified());
}

TEST_F(MainWindowTest, TheRecentFilesListIsStoredWhenItChanges)
{
    saveAs("kept.xml");
    // The list is written to the store as soon as the save changes it, without waiting for the
    // window to close.
    const auto stored = UserStore::instance().readValue(TwMain::SettingsKey, "MRUList");
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(*stored, path("kept.xml"));
}

TEST_F(MainWindowTest, EveryToolButtonHasAnImageAndACaption)
{
    // Only buttons whose parent is one of the two toolbars are checked, and exactly 12 must be
    // found, each with a caption and a 32 x 32 image drawn above it.
    const QList<QToolButton*> buttons = m_main->findChildren<QToolButton*>(QRegularExpression("Button$"));
    int onBars = 0;
    for (QToolButton* button : buttons) {
        const QString bar = button->parentWidget()->objectName();
        if (bar != "createToolBar" && bar != "designerToolBar")
            continue;
        ++onBars;
        EXPECT_FALSE(button->text().isEmpty()) << qPrintable(button->objectName());
        EXPECT_FALSE(button->icon().pixmap(32, 32).isNull()) << qPrintable(button->objectName());
        EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    }
    EXPECT_EQ(onBars, 12);
}

TEST_F(MainWindowTest, TheStatusLineNamesTheFileAndItsChangesAndTheCaptionStays)
{
    // The status line starts as "Untitled" and gets " — modified" after a change. Its update is
    // polled for up to two seconds. After a save, it shows the file name, while the window title
    // stays fixed throughout.
    auto* status = control<QLabel>("documentStatusLabel");
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->text(), "Untitled");
    modify();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return status->text() == QString::fromUtf8("Untitled \u2014 modified"); }, 2000))
        << qPrintable(status->text());
    saveAs("news.xml");
    EXPECT_EQ(status->text(), "news.xml");
    modify();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return status->text() == QString::fromUtf8("news.xml \u2014 modified"); }, 2000))
        << qPrintable(status->text());
    EXPECT_EQ(m_main->windowTitle(), "Velmora RSS Tickerine 4.5");
}

} // namespace
