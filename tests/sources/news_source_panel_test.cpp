/*
 * Exercises TnewsSourcePanel as a user would, in a temporary program folder that holds a shipped
 * catalogue and a custom one. The fixture points the folders at that directory and queues dialog
 * answers through Dialogs, so no message box waits for a person. It also records every address the
 * panel asks the shell to open. Start builds the ticker, gives its document to the panel and loads
 * both catalogues. Simulated clicks then drive ticks, adds, edits, deletes, OPML imports and
 * downloads, and the tests check the list, the ticker's FeedUrls and the bytes of the custom file.
 * Windows opened by a click are filled from zero-delay timers that run while that click is still
 * being handled.
 */
#include "common/AppState.h"
#include "platform/Shell.h"
#include "platform/gui/Dialogs.h"
#include "sources/FeedLineDelegate.h"
#include "sources/LocalHttpServer.h"
#include "sources/TaddFeedWin.h"
#include "sources/Tfeedinfowin.h"
#include "sources/TnewsSourcePanel.h"
#include "sources/core/Catalogue.h"
#include "sources/core/CatalogueDownload.h"
#include "support/TestPaths.h"
#include "ticker/Fmovie.h"

#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

namespace {

// Two channels. "BBC again" has BBC's address apart from the host's letter case, for the
// duplicate-tick tests; only BBC carries a site address and a description, for the information
// window.
const QByteArray Shipped =
    "<?xml version=\"1.0\"?>\r\n<newssources>\r\n"
    "<channel name=\"World\">\r\n"
    "<outline title=\"BBC\" xmlUrl=\"http://bbc.example/rss\" htmlUrl=\"http://bbc.example/\""
    " description=\"British news\"/>\r\n"
    "<outline title=\"CNN\" xmlUrl=\"http://cnn.example/rss\"/>\r\n"
    "<outline title=\"BBC again\" xmlUrl=\"http://BBC.example/rss\"/>\r\n"
    "</channel>\r\n<channel name=\"Sports\">\r\n"
    "<outline title=\"ESPN\" xmlUrl=\"http://espn.example/rss\"/>\r\n"
    "</channel>\r\n</newssources>\r\n";

// Builds exactly the bytes the writer gives for custom feeds that have only a title and an
// address, so saved files can be compared byte for byte. Titles and addresses are put in
// unescaped, so they must hold no XML special characters.
QByteArray CustomFile(const QList<QPair<QByteArray, QByteArray>>& feeds)
{
    QByteArray bytes =
        "<?xml version=\"1.0\"?>\r\n<newssources>\r\n<channel name=\"Custom News Sources\">\r\n\r\n";
    for (const auto& [title, url] : feeds)
        bytes += "<outline text=\"\" title=\"" + title + "\" type=\"\" version=\"\" xmlUrl=\"" + url +
                 "\" htmlUrl=\"\" description=\"\" custom=\"true\"/>\r\n";
    return bytes + "</channel>\r\n</newssources>\r\n";
}

// The custom feeds every test starts with, in title order.
const QList<QPair<QByteArray, QByteArray>> AlphaDelta = {{"Alpha", "http://alpha.example/rss"},
                                                         {"Delta", "http://delta.example/rss"}};

class NewsSourcePanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Points the program folders at the temporary directory, so ShippedPath and CustomPath
        // resolve inside it.
        InitFolders(dir.path());
        ASSERT_TRUE(testsupport::writeFile(ShippedPath(), Shipped));
        ASSERT_TRUE(testsupport::writeFile(CustomPath(), CustomFile(AlphaDelta)));
        // Clears answers left over from another test; expectQueued makes a dialog with no queued
        // answer abort the test instead of waiting.
        Dialogs::clearQueue();
        Dialogs::expectQueued(true);
        // Addresses the panel opens are collected in opened instead of reaching the desktop.
        Shell::setOpenHandler([this](const QString& target) { opened << target; });
    }

    void TearDown() override
    {
        // Puts back the default open handler and turns off the queue check so neither carries into
        // other suites.
        Shell::setOpenHandler({});
        Dialogs::expectQueued(false);
    }

    // Builds the panel the way the main window does: ticker first, then both catalogues.
    void Start()
    {
        ticker = std::make_unique<Fmovie>();
        panel = std::make_unique<TnewsSourcePanel>();
        // The panel is given a pointer to the document, so the ticker must outlive it; members are
        // destroyed in reverse order, which removes the panel first.
        panel->setDocument(&ticker->Document());
        panel->LoadCatalogues();
        panel->resize(420, 600);
        panel->show();
        // Mouse clicks need real geometry, so the test waits until the window is exposed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
    }

    QString ShippedPath() const { return Folders().ProgramFolder + "newssources.xml"; }
    QString CustomPath() const { return Folders().ProgramFolder + "my custom news sources.xml"; }

    QStringList Titles() const
    {
        QStringList titles;
        for (int i = 0; i < panel->Rows().size(); ++i)
            titles << panel->Rows().row(i).title;
        return titles;
    }
    // Gives -1 for a title that is not in the list, as indexOf does.
    int Line(const QString& title) const { return int(Titles().indexOf(title)); }

    QListView* List() const { return panel->siteListBox(); }
    QPoint LineCentre(int line) const { return List()->visualRect(panel->Rows().index(line)).center(); }

    // A tick needs a click inside the check box, so this works out the box rectangle the way the
    // style lays it out for a line with a check indicator and text, then clicks its centre.
    void ClickCheckBox(int line)
    {
        const QModelIndex index = panel->Rows().index(line);
        // Scrolls first so the line, and the point computed from its rectangle, are inside the
        // viewport.
        List()->scrollTo(index);
        QStyleOptionViewItem option;
        option.initFrom(List());
        option.rect = List()->visualRect(index);
        option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
        const QRect box =
            List()->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, List());
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, box.center());
    }
    void ClickLine(int line)
    {
        List()->scrollTo(panel->Rows().index(line));
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, LineCentre(line));
    }
    // A user's double click: a first click, then the second one that the system reports as double.
    void DoubleClickLine(int line)
    {
        ClickLine(line);
        QTest::mouseDClick(List()->viewport(), Qt::LeftButton, {}, LineCentre(line));
    }
    void Click(const char* buttonName)
    {
        // Finds the button by its object name among the panel's children.
        QTest::mouseClick(panel->findChild<QPushButton*>(buttonName), Qt::LeftButton);
    }

    // Fills the "Add News Feed" window once it is open and presses one of its buttons.
    void WhenFeedWindowOpens(const QString& title, const QString& url, const char* button = "okButton")
    {
        // The timer fires only once events are processed, which happens inside the window opened
        // by the Click that follows, so the fields are filled while that click is still in
        // progress.
        QTimer::singleShot(0, [this, title, url, button] {
            TaddFeedWin& window = panel->AddFeedWindow();
            // Gives up after five seconds if the window never appears, which leaves the test to
            // fail on its own checks.
            if (!WaitUntil([&] { return window.isVisible(); }, 5000))
                return;
            // The fields are cleared first because Edit opens the window with the feed's current
            // title and address already in them.
            window.titleEdit()->clear();
            QTest::keyClicks(window.titleEdit(), title);
            window.urlEdit()->clear();
            QTest::keyClicks(window.urlEdit(), url);
            // The button name is captured by value because the timer's function runs after this
            // call has returned.
            QTest::mouseClick(window.findChild<QPushButton*>(button), Qt::LeftButton);
        });
    }

    QStringList ShownTexts() const
    {
        QStringList texts;
        // Texts of every dialog that Dialogs recorded since SetUp, in the order they were shown.
        for (const Dialogs::Shown& shown : Dialogs::shown())
            texts << shown.text;
        return texts;
    }

    // Declared first so it is destroyed last, after the panel and the ticker that use files inside
    // it.
    QTemporaryDir dir;
    std::unique_ptr<Fmovie> ticker;
    std::unique_ptr<TnewsSourcePanel> panel;
    QStringList opened;
};

} // namespace

TEST_F(NewsSourcePanelTest, LoadsTheCustomCatalogueFirstAndGroupsHaveNoCheckBox)
{
    Start();
    // The custom group comes first, then the shipped groups in file order.
    EXPECT_EQ(Titles(), (QStringList{"Custom News Sources", "Alpha", "Delta", "World", "BBC", "CNN",
                                     "BBC again", "Sports", "ESPN"}));
    const FeedListModel& rows = panel->Rows();
    // Indexes 0, 3 and 7 are the three groups.
    for (int line : {0, 3, 7}) {
        EXPECT_TRUE(rows.row(line).isGroup);
        EXPECT_FALSE(rows.data(rows.index(line), Qt::CheckStateRole).isValid());
    }
    // Index 4 is BBC, a feed, so it has a check state and it is unticked.
    EXPECT_EQ(rows.data(rows.index(4), Qt::CheckStateRole), Qt::Unchecked);

    // The list must use the fast delegate; LineOptions shows the options it builds for a given
    // line.
    auto* delegate = qobject_cast<FeedLineDelegate*>(List()->itemDelegate());
    ASSERT_NE(delegate, nullptr);
    QStyleOptionViewItem base;
    base.initFrom(List());
    const QStyleOptionViewItem group = delegate->LineOptions(rows.index(3), base);
    const QStyleOptionViewItem feed = delegate->LineOptions(rows.index(4), base);
    EXPECT_TRUE(group.font.bold());
    // Group lines take the palette's button colour as their background.
    EXPECT_EQ(group.backgroundBrush.color(), List()->palette().button().color());
    EXPECT_FALSE(group.features.testFlag(QStyleOptionViewItem::HasCheckIndicator));
    EXPECT_FALSE(feed.font.bold());
    EXPECT_TRUE(feed.features.testFlag(QStyleOptionViewItem::HasCheckIndicator));
    EXPECT_EQ(feed.text, "BBC");

    // A click on a group line's box area ticks nothing.
    ClickCheckBox(0);
    EXPECT_TRUE(rows.tickedRows().empty());
    // Neither the list nor the ticker gained anything from the click.
    EXPECT_TRUE(ticker->Document().FeedUrls.isEmpty());
}

TEST_F(NewsSourcePanelTest, BrokenCustomCatalogueStillLetsTheShippedOneLoad)
{
    // The custom file stops inside its channel, so it fails to parse.
    ASSERT_TRUE(testsupport::writeFile(CustomPath(), "<newssources><channel name=\"Custom News Sources\">"));
    Start();
    // Only the shipped catalogue loads: no custom group, and six lines from World down to ESPN.
    EXPECT_EQ(Titles().first(), "World");
    EXPECT_EQ(panel->Rows().size(), 6);
}

// The feeds of a custom catalogue that could not be read are not in the list; the next Add
// must not destroy them with the file.
TEST_F(NewsSourcePanelTest, AddOverAnUnreadableCustomCatalogueKeepsItAndSaysWhereOnce)
{
    const QByteArray broken = "<newssources><channel name=\"Custom News Sources\"><outline title=\"Mine\"";
    ASSERT_TRUE(testsupport::writeFile(CustomPath(), broken));
    Start();
    // One Ok for the single message that says where the copy went.
    Dialogs::queueButton(QMessageBox::Ok);
    WhenFeedWindowOpens("charlie", "http://charlie.example/rss");
    Click("addButton");
    WhenFeedWindowOpens("zulu", "http://zulu.example/rss");
    // Two adds save the file twice, but the message must come only once.
    Click("addButton");

    ASSERT_EQ(ShownTexts().size(), 1);
    // The message names the kept file in quotes.
    EXPECT_TRUE(ShownTexts().first().contains("\"my custom news sources.unreadable-1.xml\""))
        << ShownTexts().first().toStdString();
    EXPECT_EQ(testsupport::readFile(Folders().ProgramFolder + "my custom news sources.unreadable-1.xml"),
              broken);
    // The new file holds only the two added feeds, because the broken file's feeds never entered
    // the list.
    EXPECT_EQ(testsupport::readFile(CustomPath()),
              CustomFile({{"charlie", "http://charlie.example/rss"}, {"zulu", "http://zulu.example/rss"}}));
}

TEST_F(NewsSourcePanelTest, TicksByTheUserChangeFeedUrlsInTickOrder)
{
    Start();
    ClickCheckBox(Line("BBC"));
    ClickCheckBox(Line("CNN"));
    ClickCheckBox(Line("ESPN"));
    ClickCheckBox(Line("CNN"));
    // BBC, CNN and ESPN were ticked and then CNN was unticked, so FeedUrls keeps tick order and
    // has lost CNN's address.
    EXPECT_EQ(ticker->Document().FeedUrls,
              (QStringList{"http://bbc.example/rss", "http://espn.example/rss"}));
    EXPECT_TRUE(ticker->Document().Modified());

    // The same address in another letter case adds nothing, so nothing needs saving.
    ticker->Document().SetModified(false);
    ClickCheckBox(Line("BBC again"));
    EXPECT_EQ(ticker->Document().FeedUrls.size(), 2);
    EXPECT_FALSE(ticker->Document().Modified());
}

TEST_F(NewsSourcePanelTest, TicksShownFromTheTickerFollowTheFirstMatch)
{
    Start();
    // Set directly, without the panel: one address in upper case and one that no row has.
    ticker->Document().FeedUrls = {"HTTP://BBC.EXAMPLE/RSS", "mynews.txt", "http://espn.example/rss"};
    // A user tick on CNN adds its address; taking it out of FeedUrls again leaves the list and the
    // document disagreeing until ShowTickedFeeds runs.
    ClickCheckBox(Line("CNN"));
    ticker->Document().SetModified(false);
    ticker->Document().FeedUrls.removeAll("http://cnn.example/rss");

    // ShowTickedFeeds re-ticks the list from FeedUrls, matching without regard to case, and of BBC
    // and "BBC again" it ticks only the first.
    panel->ShowTickedFeeds();
    EXPECT_EQ(panel->Rows().tickedRows(), (std::vector<int>{Line("BBC"), Line("ESPN")}));
    // Unknown addresses stay in the ticker, and showing ticks changes nothing there.
    EXPECT_EQ(ticker->Document().FeedUrls,
              (QStringList{"HTTP://BBC.EXAMPLE/RSS", "mynews.txt", "http://espn.example/rss"}));
    EXPECT_FALSE(ticker->Document().Modified());
}

TEST_F(NewsSourcePanelTest, ViewButtonsSwitchBetweenFeedsAndMyNews)
{
    Start();
    QWidget pages;
    QToolButton feedsButton;
    QToolButton myNewsButton;
    // The group makes the two buttons exclusive, so checking one unchecks the other.
    QButtonGroup group;
    for (QToolButton* button : {&feedsButton, &myNewsButton}) {
        button->setCheckable(true);
        group.addButton(button);
    }
    feedsButton.setChecked(true);
    // Gives the panel the My News page and both buttons; the panel and the page are shown one at a
    // time.
    panel->setViewControls(&pages, &feedsButton, &myNewsButton);

    // Choosing My News hides the panel, shows the page and sets the document's "external" setting
    // to false, which reaches the settings XML.
    QTest::mouseClick(&myNewsButton, Qt::LeftButton);
    EXPECT_EQ(panel->CurrentNewsView(), NewsView::MyNews);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(pages.isHidden());
    EXPECT_TRUE(myNewsButton.isChecked());
    EXPECT_FALSE(ticker->Document().BoolSetting("external")->GetBool());
    EXPECT_TRUE(ticker->Document().WriteSettingsXml().contains("external=\"false\""));

    QTest::mouseClick(&feedsButton, Qt::LeftButton);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(pages.isHidden());
    EXPECT_TRUE(feedsButton.isChecked());
    EXPECT_TRUE(ticker->Document().BoolSetting("external")->GetBool());
}

TEST_F(NewsSourcePanelTest, AddPutsTheFeedInTitleOrderAndWritesTheCustomFile)
{
    Start();
    WhenFeedWindowOpens("charlie", "http://charlie.example/rss");
    // Each add saves the custom file at once, and the file lists the feeds in list order, not in
    // the order they were added.
    Click("addButton");
    WhenFeedWindowOpens("zulu", "http://zulu.example/rss");
    Click("addButton");

    EXPECT_EQ(Titles().mid(0, 6),
              (QStringList{"Custom News Sources", "Alpha", "charlie", "Delta", "zulu", "World"}));
    // A newly added feed is not ticked.
    EXPECT_FALSE(panel->Rows().isTicked(Line("charlie")));
    EXPECT_EQ(testsupport::readFile(CustomPath()), CustomFile({AlphaDelta[0],
                                                               {"charlie", "http://charlie.example/rss"},
                                                               AlphaDelta[1],
                                                               {"zulu", "http://zulu.example/rss"}}));
    // OK closes the window once the save has worked.
    EXPECT_FALSE(panel->AddFeedWindow().isVisible());
}

TEST_F(NewsSourcePanelTest, AddWithoutCustomGroupMakesItAtTheTop)
{
    // With no custom file at start, the list has no custom group until the add creates one.
    QFile::remove(CustomPath());
    Start();
    WhenFeedWindowOpens("Mine", "http://mine.example/rss");
    Click("addButton");
    EXPECT_EQ(Titles().mid(0, 3), (QStringList{"Custom News Sources", "Mine", "World"}));
}

TEST_F(NewsSourcePanelTest, AddAsksForBothBoxesAndCancelChangesNothing)
{
    Start();
    const int before = panel->Rows().size();
    // One Ok for each of the two missing-field messages.
    Dialogs::queueButton(QMessageBox::Ok);
    Dialogs::queueButton(QMessageBox::Ok);
    // OK with both boxes empty complains about the name and focuses the title box; with a title
    // only, it complains about the address and focuses the URL box. The window stays open each
    // time, and Cancel finally closes it.
    QTimer::singleShot(0, [this] {
        TaddFeedWin& window = panel->AddFeedWindow();
        WaitUntil([&] { return window.isVisible(); }, 5000);
        QPushButton* ok = window.findChild<QPushButton*>("okButton");
        QTest::mouseClick(ok, Qt::LeftButton);
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.focusWidget(), window.titleEdit());
        QTest::keyClicks(window.titleEdit(), "Named");
        QTest::mouseClick(ok, Qt::LeftButton);
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.focusWidget(), window.urlEdit());
        QTest::keyClicks(window.urlEdit(), "http://named.example/");
        QTest::mouseClick(window.findChild<QPushButton*>("cancelButton"), Qt::LeftButton);
    });
    Click("addButton");
    EXPECT_EQ(ShownTexts(), (QStringList{"You must add a name to your News Feed.",
                                         "You must add a Feed URL to your News Feed."}));
    // Cancel adds no line and leaves the file as it was, byte for byte.
    EXPECT_EQ(panel->Rows().size(), before);
    EXPECT_EQ(testsupport::readFile(CustomPath()), CustomFile(AlphaDelta));
}

TEST_F(NewsSourcePanelTest, AddThatCannotBeSavedKeepsTheWindowOpenWithTheFeedAddedOnce)
{
    Start();
    QFile::remove(CustomPath());
    // A directory where the custom file should be makes every save fail.
    ASSERT_TRUE(QDir(Folders().ProgramFolder).mkdir("my custom news sources.xml"));
    QTimer::singleShot(0, [this] {
        TaddFeedWin& window = panel->AddFeedWindow();
        WaitUntil([&] { return window.isVisible(); }, 5000);
        QTest::keyClicks(window.titleEdit(), "Bravo");
        QTest::keyClicks(window.urlEdit(), "http://bravo.example/rss");
        QPushButton* ok = window.findChild<QPushButton*>("okButton");
        // OK is pressed twice and each save fails with the window left open, yet the feed may
        // appear in the list only once.
        QTest::mouseClick(ok, Qt::LeftButton);
        EXPECT_TRUE(window.isVisible());
        QTest::mouseClick(ok, Qt::LeftButton);
        EXPECT_TRUE(window.isVisible());
        // reject closes the window as Cancel would.
        window.reject();
    });
    Click("addButton");
    // The feed stays in the list, in title order, even though it was never saved.
    EXPECT_EQ(Titles().mid(0, 4), (QStringList{"Custom News Sources", "Alpha", "Bravo", "Delta"}));
    EXPECT_EQ(Titles().count("Bravo"), 1);
}

TEST_F(NewsSourcePanelTest, EditChangesACustomFeedInPlaceAndLeavesTheTickerAlone)
{
    Start();
    // Delta is ticked first so its address is already in FeedUrls before the edit.
    ClickCheckBox(Line("Delta"));
    // Selecting Delta makes Edit open the add window filled with Delta's values.
    ClickLine(Line("Delta"));
    QString shownTitle;
    QString shownUrl;
    // Queued before the timer that retypes the fields, so it reads them as Edit filled them.
    QTimer::singleShot(0, [this, &shownTitle, &shownUrl] {
        TaddFeedWin& window = panel->AddFeedWindow();
        WaitUntil([&] { return window.isVisible(); }, 5000);
        shownTitle = window.titleEdit()->text();
        shownUrl = window.urlEdit()->text();
    });
    WhenFeedWindowOpens("Aaron", "http://aaron.example/rss");
    Click("editButton");

    EXPECT_EQ(shownTitle, "Delta");
    EXPECT_EQ(shownUrl, "http://delta.example/rss");
    // The feed keeps its line and its tick; the ticker keeps the old address.
    EXPECT_EQ(Line("Aaron"), 2);
    EXPECT_EQ(panel->Rows().row(2).xmlUrl, "http://aaron.example/rss");
    EXPECT_TRUE(panel->Rows().isTicked(2));
    EXPECT_EQ(ticker->Document().FeedUrls, QStringList{"http://delta.example/rss"});
    // The line is not moved into title order ("Aaron" would sort before Alpha, yet it stays
    // second), and the file follows the list.
    EXPECT_EQ(testsupport::readFile(CustomPath()),
              CustomFile({AlphaDelta[0], {"Aaron", "http://aaron.example/rss"}}));
}

TEST_F(NewsSourcePanelTest, InformationWindowForShippedFeedsAndItsAddresses)
{
    Start();
    // "Edit" on a shipped feed shows its information; "Delete" does nothing and asks nothing.
    ClickLine(Line("BBC"));
    Click("editButton");
    Tfeedinfowin& info = panel->FeedInfoWindow();
    EXPECT_TRUE(info.isVisible());
    // The window is modeless, so the test goes on while it is open.
    EXPECT_FALSE(info.isModal());
    EXPECT_EQ(info.findChild<QLabel*>("titleValueLabel")->text(), "BBC");
    EXPECT_EQ(info.findChild<QLabel*>("descriptionValueLabel")->text(), "British news");
    // The addresses are shown as underlined labels that can be clicked.
    EXPECT_TRUE(info.feedUrlLabel()->font().underline());
    Click("deleteButton");
    // BBC is still at index 4 and no answer was queued, so Delete left the shipped feed alone and
    // asked nothing.
    EXPECT_EQ(Line("BBC"), 4);

    QTest::mouseClick(info.feedUrlLabel(), Qt::LeftButton);
    QTest::mouseClick(info.siteUrlLabel(), Qt::LeftButton);
    // The two label clicks open the feed address and then the site address, through the shell
    // handler.
    EXPECT_EQ(opened, (QStringList{"http://bbc.example/rss", "http://bbc.example/"}));

    // A double click refills the open window; one on a group line only says what to do.
    DoubleClickLine(Line("ESPN"));
    // The window that is already open now shows ESPN.
    EXPECT_EQ(info.Feed().title, "ESPN");
    Dialogs::queueButton(QMessageBox::Ok);
    DoubleClickLine(Line("Sports"));
    EXPECT_EQ(ShownTexts(), QStringList{"You must select a Feed to view its info."});
}

TEST_F(NewsSourcePanelTest, InformationWindowOpensOnlyWebAddresses)
{
    Start();
    FRSSsiteData row;
    row.title = "Odd";
    // A file URL and a bare path; neither is a web address, so clicking them must open nothing.
    row.xmlUrl = "file:///etc/passwd";
    row.htmlUrl = "/usr/bin/xterm";
    panel->FeedInfoWindow().ShowFeed(row);
    QTest::mouseClick(panel->FeedInfoWindow().feedUrlLabel(), Qt::LeftButton);
    QTest::mouseClick(panel->FeedInfoWindow().siteUrlLabel(), Qt::LeftButton);
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(NewsSourcePanelTest, DeleteAsksThenRemovesTheCustomFeedAndRewritesTheFile)
{
    Start();
    // Alpha is ticked so the ticker holds its address; deleting the feed must leave that address
    // in place.
    ClickCheckBox(Line("Alpha"));
    ClickLine(Line("Alpha"));
    // The No answer keeps the feed.
    Dialogs::queueButton(QMessageBox::No);
    Click("deleteButton");
    EXPECT_EQ(Line("Alpha"), 1);
    ASSERT_EQ(Dialogs::shown().size(), 1);
    EXPECT_EQ(Dialogs::shown()[0].title, "Delete?");
    EXPECT_EQ(Dialogs::shown()[0].text, "Are you sure you want to delete the selected News Feed?");

    // The Delete key does the same; the selection stays on the line's index.
    Dialogs::queueButton(QMessageBox::Yes);
    QTest::keyClick(List(), Qt::Key_Delete);
    EXPECT_EQ(Line("Alpha"), -1);
    EXPECT_EQ(panel->SelectedFeedLine(), 1);
    EXPECT_EQ(panel->Rows().row(1).title, "Delta");
    // The file is rewritten without Alpha.
    EXPECT_EQ(testsupport::readFile(CustomPath()), CustomFile({AlphaDelta[1]}));
    EXPECT_EQ(ticker->Document().FeedUrls, QStringList{"http://alpha.example/rss"});
}

TEST_F(NewsSourcePanelTest, DeletingTheLastLineSelectsTheNewLastLine)
{
    // An empty shipped catalogue leaves only the custom lines, which makes Delta the last line.
    ASSERT_TRUE(testsupport::writeFile(ShippedPath(), "<newssources/>"));
    Start();
    ClickLine(Line("Delta"));
    Dialogs::queueButton(QMessageBox::Yes);
    Click("deleteButton");
    EXPECT_EQ(Titles(), (QStringList{"Custom News Sources", "Alpha"}));
    // With Delta gone, the selection moves up to Alpha, now the last line.
    EXPECT_EQ(panel->SelectedFeedLine(), 1);
}

TEST_F(NewsSourcePanelTest, ImportOpmlAddsFeedsToTheCustomGroupFromACopy)
{
    // With no custom file, the import must create both the group and the file.
    QFile::remove(CustomPath());
    Start();
    // The name holds two dots and the folder is separate, so the name of the copy and the folder
    // the dialog remembers can both be checked.
    const QString chosen = dir.filePath("picked/my.feeds.opml");
    ASSERT_TRUE(testsupport::writeFile(
        chosen, testsupport::readFile(testsupport::testDataDir() + "/sources/feedreader_export.opml")));
    // Two runs of the same file, each with a file-dialog answer and an Ok for the completion
    // message.
    for (int run = 0; run < 2; ++run) {
        Dialogs::queueFileName(chosen);
        Dialogs::queueButton(QMessageBox::Ok);
        panel->ImportOpmlFileClick();
        // The import runs in the background; WaitUntil keeps processing events until Importing
        // turns false.
        ASSERT_TRUE(WaitUntil([&] { return !panel->Importing(); }));
    }
    EXPECT_EQ(Dialogs::shown()[0].kind, "open");
    EXPECT_EQ(ShownTexts().count("Import Complete."), 2);
    // Each run leaves its own copy, the second one numbered.
    EXPECT_EQ(QDir(Folders().OpmlFolder).entryList(QDir::Files), (QStringList{"my(2).opml", "my.opml"}));
    // No check for duplicates: every feed twice, in title order.
    EXPECT_EQ(Titles().mid(0, 10), (QStringList{"Custom News Sources", "Beta &amp; Co", "Beta &amp; Co",
                                                "Top Level Feed", "Top Level Feed", "Upper Case Element",
                                                "Upper Case Element", "Zeta Tech", "Zeta Tech", "World"}));
    // Nine rows: the group and the four imported feeds twice.
    EXPECT_EQ(ReadCatalogueFile(CustomPath()).size(), 9u);
    EXPECT_EQ(panel->OpmlDialogFolder(), dir.filePath("picked"));
}

TEST_F(NewsSourcePanelTest, ImportOpmlCancelBrokenAndTitleLessFiles)
{
    Start();
    // An empty file name stands for a cancelled dialog, and only the dialog itself is recorded.
    Dialogs::queueFileName("");
    panel->ImportOpmlFileClick();
    ASSERT_TRUE(WaitUntil([&] { return !panel->Importing(); }));
    EXPECT_EQ(Dialogs::shown().size(), 1);

    // Not well-formed: nothing imported, nothing said (an unqueued message would abort here).
    Dialogs::queueFileName(testsupport::testDataDir() + "/sources/broken.opml");
    panel->ImportOpmlFileClick();
    ASSERT_TRUE(WaitUntil([&] { return !panel->Importing(); }));
    EXPECT_EQ(Dialogs::shown().size(), 2);
    // The broken file is still copied into the OPML folder even though reading it fails.
    EXPECT_TRUE(QFileInfo::exists(Folders().OpmlFolder + "broken.opml"));

    // Feeds with only a "text": nothing imported, but the file is rewritten and the import ends.
    ASSERT_TRUE(testsupport::writeFile(CustomPath(), CustomFile(AlphaDelta).replace("\r\n\r\n", "\r\n")));
    Dialogs::queueFileName(testsupport::testDataDir() + "/sources/text_only.opml");
    Dialogs::queueButton(QMessageBox::Ok);
    panel->ImportOpmlFileClick();
    ASSERT_TRUE(WaitUntil([&] { return !panel->Importing(); }));
    EXPECT_EQ(ShownTexts().last(), "Import Complete.");
    EXPECT_EQ(testsupport::readFile(CustomPath()), CustomFile(AlphaDelta));
    // Nine lines as at start: nothing was added.
    EXPECT_EQ(panel->Rows().size(), 9);
}

// The import reads and writes in the background: meanwhile the commands that change the user's
// feeds wait, and a downloaded catalogue is read again only once the import has written them.
TEST_F(NewsSourcePanelTest, WhileAnImportRunsTheFeedCommandsWaitAndADownloadReloadsAfterIt)
{
    Start();
    const char* const buttons[] = {"addButton", "editButton", "deleteButton"};
    Dialogs::queueFileName(testsupport::testDataDir() + "/sources/feedreader_export.opml");
    // One Ok for the completion message and one for the download message.
    Dialogs::queueButton(QMessageBox::Ok);
    Dialogs::queueButton(QMessageBox::Ok);
    panel->ImportOpmlFileClick();
    // Just after the click the import is still running in the background.
    ASSERT_TRUE(panel->Importing());
    for (const char* name : buttons)
        EXPECT_FALSE(panel->findChild<QPushButton*>(name)->isEnabled()) << name;
    panel->ImportOpmlFileClick();
    // A second click during the import opens no file dialog.
    EXPECT_EQ(Dialogs::shown().size(), 1) << "no second import while one runs";
    // Emits the download's success signal directly; its message and the reload must wait for the
    // import to finish.
    Q_EMIT panel->Download().succeeded();
    EXPECT_TRUE(ShownTexts().filter("Successfully").isEmpty());

    ASSERT_TRUE(WaitUntil([&] { return !panel->Importing(); }));
    // The import's message comes first, then the download message that was held back.
    EXPECT_EQ(ShownTexts().mid(1), (QStringList{"Import Complete.", "Successfully Updated News Sources!"}));
    // After the reload from the files, the custom group is still at the top with Alpha.
    EXPECT_EQ(Titles().mid(0, 2), (QStringList{"Custom News Sources", "Alpha"}));
    for (const char* imported : {"Top Level Feed", "Zeta Tech"})
        EXPECT_EQ(Titles().count(imported), 1) << imported << ": read again from the file the import wrote";
    for (const char* name : buttons)
        EXPECT_TRUE(panel->findChild<QPushButton*>(name)->isEnabled()) << name;
}

TEST_F(NewsSourcePanelTest, DownloadReplacesAndReloadsTheCatalogueAndKeepsTheTicks)
{
    Start();
    // The ticker already holds an address that only the new catalogue lists.
    ticker->Document().FeedUrls = {"http://new.example/rss"};
    LocalHttpServer server;
    const QByteArray fresh =
        "<newssources><channel name=\"Fresh\">"
        "<outline title=\"New\" xmlUrl=\"http://new.example/rss\"/></channel></newssources>";
    // The server answers with status 200 and the new catalogue.
    server.setReply({200, fresh, LocalHttpServer::Mode::Complete, 200});
    panel->Download().setUrl(server.url());
    QSignalSpy finished(panel.get(), &TnewsSourcePanel::downloadFinished);

    Dialogs::queueButton(QMessageBox::Ok);
    panel->DownloadNewsSourcesClick();
    panel->DownloadNewsSourcesClick(); // ignored while the first runs
    ASSERT_TRUE(WaitUntil([&] { return finished.count() > 0; }));
    // Waits a little longer so that a second download, had one started, would also be counted.
    QTest::qWait(300);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(finished[0][0], true);
    // The server saw exactly one request.
    EXPECT_EQ(server.requests().size(), 1);
    EXPECT_EQ(ShownTexts(), QStringList{"Successfully Updated News Sources!"});
    // The shipped file now holds exactly the downloaded bytes.
    EXPECT_EQ(testsupport::readFile(ShippedPath()), fresh);
    EXPECT_EQ(Titles(), (QStringList{"Custom News Sources", "Alpha", "Delta", "Fresh", "New"}));
    // After the reload the ticks follow FeedUrls: New, at index 4, is ticked.
    EXPECT_EQ(panel->Rows().tickedRows(), std::vector<int>{4});
    EXPECT_EQ(panel->CurrentNewsView(), NewsView::NewsFeeds);
}

TEST_F(NewsSourcePanelTest, FailedDownloadSaysSoAndChangesNothing)
{
    Start();
    LocalHttpServer server;
    // A 404 whose HTML body is not a catalogue either.
    server.setReply({404, "<html>Not Found</html>"});
    panel->Download().setUrl(server.url());
    QSignalSpy finished(panel.get(), &TnewsSourcePanel::downloadFinished);
    const QStringList before = Titles();

    Dialogs::queueButton(QMessageBox::Ok);
    panel->DownloadNewsSourcesClick();
    ASSERT_TRUE(WaitUntil([&] { return finished.count() > 0; }));
    EXPECT_EQ(finished[0][0], false);
    EXPECT_EQ(ShownTexts(), QStringList{"Error: Could not download News Sources!"});
    // The list and the shipped file are both unchanged.
    EXPECT_EQ(Titles(), before);
    EXPECT_EQ(testsupport::readFile(ShippedPath()), Shipped);
}
