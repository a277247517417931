/*
 * Drives drag-and-drop through synthetic drag-enter and drop events: ticker settings files onto
 * the main window, OPML files onto the feed list and pictures onto the Designer's image panel.
 * dropOn sends the enter event, sends the drop only when the enter was accepted, then processes
 * events and waits until the window's "loading" property clears. Each test starts a main window at
 * 831 x 666 over its own program folder with a "files" folder for the dropped files, answers
 * dialogs from the queue, and closes the window in TearDown without the save question.
 */
#include "app/AppTestWorld.h"
#include "app/TickerHistory.h"
#include "app/TwMain.h"
#include "common/AppState.h"
#include "platform/UserStore.h"
#include "platform/gui/Dialogs.h"
#include "sources/TnewsSourcePanel.h"
#include "support/TestPaths.h"
#include "ticker/Fblog.h"
#include "ticker/Fmovie.h"
#include "ticker/draw/Drawing.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QImage>
#include <QListView>
#include <QMimeData>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <QUrl>

#include <memory>

namespace {

// A path containing "://" becomes a URL as it stands, any other a local-file URL, so a test can
// offer a remote address and see it refused.
std::unique_ptr<QMimeData> filesData(const QStringList& paths)
{
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls << (path.contains("://") ? QUrl(path) : QUrl::fromLocalFile(path));
    data->setUrls(urls);
    return data;
}

// Drags the files onto the widget's middle: whether the widget took the drag, and then the drop.
struct DropResult {
    bool entered = false;
    bool dropped = false;
};

// The same mime data serves both events and lives until the function returns; a refused enter
// leaves both flags false and sends no drop.
DropResult dropOn(QWidget* target, const QStringList& paths)
{
    const auto data = filesData(paths);
    const QPoint middle = target->rect().center();
    QDragEnterEvent enter(middle, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    DropResult result;
    result.entered = enter.isAccepted();
    if (!result.entered)
        return result;
    QDropEvent drop(middle, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    result.dropped = drop.isAccepted();
    QApplication::processEvents(); // what the drop started once the drag has ended
    // A failed wait is recorded on the test but the result is still returned.
    EXPECT_TRUE(testsupport::WaitForLoads(*target->window()));
    return result;
}

// An 8 x 8 picture of one colour, saved in the format the path's extension names; returns whether
// the save worked.
bool writePicture(const QString& path, const QColor& color)
{
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(color);
    return picture.save(path);
}

class DropTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        QDir(m_dir.path()).mkpath("files");
        testsupport::UseOwnProgramFolder(m_dir.path());
        m_main = std::make_unique<TwMain>();
        m_main->resize(831, 666);
        m_main->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_main.get()));
    }
    void TearDown() override { testsupport::CloseMainWindow(m_main); }
    QString file(const QString& name) const { return m_dir.path() + "/files/" + name; }
    Fmovie* movie() const { return testsupport::Ticker(*m_main); }
    TnewsSourcePanel* feeds() const { return m_main->findChild<TnewsSourcePanel*>("newsSourcePanel"); }
    // A settings file of a ticker 468 pixels wide.
    QString wideSettingsFile() const
    {
        // A throwaway ticker exists only to write its settings XML as UTF-8 into files/wide.xml;
        // the window's own ticker is untouched.
        Fmovie ticker;
        ticker.Document().IntSetting("mainwidth")->SetInt(468);
        const QString path = file("wide.xml");
        EXPECT_TRUE(testsupport::writeFile(path, ticker.Document().WriteSettingsXml().toUtf8()));
        return path;
    }
    QWidget* imagePanel() const
    {
        // The image panel is reached through the main tab at index 1 and the style choice at index
        // 2; processEvents lets the switch take effect before the panel is looked up.
        m_main->findChild<QTabWidget*>("mainTabWidget")->setCurrentIndex(1);
        m_main->findChild<QComboBox*>("styleComboBox")->setCurrentIndex(2);
        QApplication::processEvents();
        return m_main->findChild<QWidget*>("imagePanel");
    }
    int questions() const { return testsupport::QuestionsAsked(); }

    QTemporaryDir m_dir;
    std::unique_ptr<TwMain> m_main;
};

TEST_F(DropTest, SettingsFileDroppedOnTheWindowOpensIt)
{
    const QString wide = wideSettingsFile();
    ASSERT_TRUE(testsupport::writeFile(file("notes.txt"), "not a ticker"));
    // A text file and a remote address are both refused at the drag-enter, so nothing is dropped.
    EXPECT_FALSE(dropOn(m_main.get(), {file("notes.txt")}).entered);
    EXPECT_FALSE(dropOn(m_main.get(), {"https://example.com/wide.xml"}).entered);

    // A modified ticker asks first; Cancel keeps it.
    testsupport::DesignerControl<QSpinBox>(*m_main, "widthSpinEdit")->setValue(300);
    // Cancel is queued before the drop; the drop is still accepted, one question is shown, and the
    // 300 typed into the width stays.
    Dialogs::queueButton(QMessageBox::Cancel);
    EXPECT_TRUE(dropOn(m_main.get(), {wide}).dropped);
    ASSERT_EQ(questions(), 1);
    EXPECT_EQ(Dialogs::shown().last().text, "Save changes to current file?");
    EXPECT_EQ(movie()->width(), 300);

    // No answers the save question without saving, so the dropped file is opened: its width 468,
    // its name without the folder, unmodified and with an empty history.
    Dialogs::queueButton(QMessageBox::No);
    EXPECT_TRUE(dropOn(m_main.get(), {wide}).dropped);
    EXPECT_EQ(questions(), 2);
    EXPECT_EQ(movie()->Document().IntSetting("mainwidth")->GetInt(), 468);
    EXPECT_EQ(movie()->Document().SettingsFileName, "wide.xml");
    EXPECT_FALSE(movie()->Document().Modified());
    EXPECT_EQ(m_main->findChild<TickerHistory*>("tickerHistory")->Stack().count(), 0);

    // An unmodified ticker is replaced without a question.
    EXPECT_TRUE(dropOn(m_main.get(), {wide}).dropped);
    // The freshly opened ticker is unmodified, so the count stays at two.
    EXPECT_EQ(questions(), 2);
}

TEST_F(DropTest, OpmlFileDroppedOnTheFeedListImportsIt)
{
    const QString opml = file("mine.opml");
    ASSERT_TRUE(testsupport::writeFile(opml, "<?xml version=\"1.0\"?><opml version=\"1.0\"><body>"
                                             "<outline text=\"Mine\" title=\"Mine\" type=\"rss\" "
                                             "xmlUrl=\"http://mine.example/rss\"/></body></opml>"));
    QListView* list = feeds()->siteListBox();
    ASSERT_TRUE(testsupport::writeFile(file("other.txt"), "not a feed list"));
    // Drops go to the list's viewport, the widget a scroll area's drag and drop events reach.
    EXPECT_FALSE(dropOn(list->viewport(), {file("other.txt")}).entered);
    // Ok answers the "Import Complete." message shown after the import.
    Dialogs::queueButton(QMessageBox::Ok);
    EXPECT_TRUE(dropOn(list->viewport(), {opml}).dropped);
    EXPECT_EQ(Dialogs::shown().last().text, "Import Complete.");
    const FeedListModel& rows = feeds()->Rows();
    bool found = false;
    for (int i = 0; i < rows.size(); ++i)
        found = found || rows.row(i).xmlUrl == "http://mine.example/rss";
    EXPECT_TRUE(found);
    // The imported file is also copied into the OPML folder under its own name.
    EXPECT_TRUE(QFileInfo::exists(Folders().OpmlFolder + "mine.opml"));
}

TEST_F(DropTest, PictureDroppedOnTheImageChoiceIsCopiedUnderAUniqueName)
{
    QWidget* panel = imagePanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(testsupport::writeFile(file("notes.txt"), "not a picture"));
    EXPECT_FALSE(dropOn(panel, {file("notes.txt")}).entered);

    const QString backgrounds = Folders().BackgroundsFolder;
    // A blue sky.png already in the backgrounds folder forces the dropped red one under another
    // name, which must still start with "sky" and end with ".png".
    ASSERT_TRUE(writePicture(backgrounds + "sky.png", Qt::blue)); // a different picture of that name
    ASSERT_TRUE(writePicture(file("sky.png"), Qt::red));
    EXPECT_TRUE(dropOn(panel, {file("sky.png")}).dropped);

    const Fblog& entry = movie()->EntryStyle();
    const QString name = entry.StringSetting("entrybkimage")->GetText();
    EXPECT_NE(name, "sky.png");
    EXPECT_TRUE(name.startsWith("sky") && name.endsWith(".png")) << name.toStdString();
    EXPECT_EQ(QDir::cleanPath(entry.Model().ImageFolder), QDir::cleanPath(backgrounds));
    // The copy holds the dropped red picture while the blue one of the old name is untouched, and
    // the entry draws the red one.
    EXPECT_EQ(QImage(backgrounds + name).pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(QImage(backgrounds + "sky.png").pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_EQ(ImageOf(entry.Model().BackgroundPicture).pixelColor(0, 0), QColor(Qt::red));
    EXPECT_TRUE(movie()->Document().Modified());
    // The drop marks the ticker modified and is one undo step named after the background image.
    EXPECT_EQ(m_main->findChild<QAction*>("undoAction")->text().remove('&'), "Undo Background Image");

    // A picture from the folder itself is used where it is.
    EXPECT_TRUE(dropOn(panel, {backgrounds + "sky.png"}).dropped);
    // No copy is made for a picture already in the folder: its name is used and the folder still
    // holds two files.
    EXPECT_EQ(entry.StringSetting("entrybkimage")->GetText(), "sky.png");
    EXPECT_EQ(QDir(backgrounds).entryList(QDir::Files).size(), 2);
}

} // namespace
