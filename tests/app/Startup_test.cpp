#include "app/Startup.h"

#include "app/FirstPaint.h"

#include "AppTestWorld.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace {

// Qt appends an application display name, when one is set, to the title of every window
// that does not already end in it: "Preview" would show as "Preview — <display name>".
TEST(StartupTest, TheApplicationSetsNoDisplayNameSoTitlesStayAsSet)
{
    ConfigureApplication(*qApp, "/opt/velmora/tickerine");
    EXPECT_EQ(QGuiApplication::applicationName(), "Tickerine");
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QGuiApplication::applicationName());
    EXPECT_FALSE(QGuiApplication::quitOnLastWindowClosed());
}

// A file handed over by a later start while a dialog of the running program is open (a
// publish, a save) must not replace the ticker that dialog works on; without one, it opens.
TEST(StartupTest, AHandedOverFileWaitsForAnOpenDialogAndOpensOtherwise)
{
    QTemporaryDir dir;
    testsupport::UseOwnProgramFolder(dir.path());
    const QString file = dir.filePath("harbour.xml");
    ASSERT_TRUE(testsupport::writeFile(
        file, testsupport::readFile(testsupport::testDataDir() + "/ticker/default.xml")));
    auto main = std::make_unique<TwMain>();
    const QPointer<Fmovie> before = testsupport::Ticker(*main);

    bool kept = false;
    {
        QDialog dialog(main.get());
        dialog.setWindowTitle("My Sites");
        QTimer::singleShot(0, &dialog, [&] {
            Dialogs::queueButton(QMessageBox::Ok);
            OpenHandedOverFile(*main, file);
            kept = !before.isNull() && testsupport::Ticker(*main) == before;
            dialog.reject();
        });
        dialog.exec();
    }
    EXPECT_TRUE(kept) << "the ticker under the dialog stays";
    ASSERT_EQ(Dialogs::shown().size(), 1);
    EXPECT_TRUE(Dialogs::shown().at(0).text.contains("My Sites")) << qPrintable(Dialogs::shown().at(0).text);
    EXPECT_TRUE(Dialogs::shown().at(0).text.contains(file));

    OpenHandedOverFile(*main, file);
    ASSERT_TRUE(testsupport::WaitForLoads(*main));
    EXPECT_TRUE(before.isNull()) << "with no dialog open, the file replaces the ticker";
    EXPECT_EQ(main->documentStatus(), "harbour.xml");
    testsupport::CloseMainWindow(main);
}

// Under a plain window manager no icon theme has the program's icon: the windows still
// carry one, the icon the program ships.
TEST(StartupTest, TheWindowIconFallsBackToTheShippedIconWhereTheThemeHasNone)
{
    const QString theme = QIcon::themeName();
    QIcon::setThemeName("no-such-theme");
    const QIcon icon = ProgramIcon();
    EXPECT_FALSE(icon.isNull());
    EXPECT_FALSE(icon.pixmap(48, 48).isNull());
    // Every size a window manager asks for is there as it is drawn, none scaled from another.
    for (const int size : {16, 32, 48, 64, 128})
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
    const QImage drawn = icon.pixmap(48, 48).toImage();
    EXPECT_NE(drawn.pixelColor(24, 24).alpha(), 0) << "something is drawn in the middle";
    SetProgramIcon(*qApp);
    EXPECT_FALSE(QApplication::windowIcon().pixmap(48, 48).isNull());
    QWidget window;
    EXPECT_FALSE(window.windowIcon().pixmap(48, 48).isNull()) << "every window has it";
    QIcon::setThemeName(theme);
}

// Counts the paints a widget gets.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

// What waits for the main window's first picture runs once, after it, and never for a window
// that is gone first.
TEST(StartupTest, WorkAfterTheFirstPaintRunsOnceAfterItAndNotForAWindowGoneFirst)
{
    QWidget window;
    window.resize(200, 100);
    PaintCounter counter;
    window.installEventFilter(&counter);
    int runs = 0;
    int paintsBefore = 0;
    FirstPaint::then(window, [&] {
        ++runs;
        paintsBefore = counter.paints;
    });
    QApplication::processEvents();
    EXPECT_EQ(runs, 0) << "not before the window shows";
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(runs, 1);
    EXPECT_GE(paintsBefore, 1);
    window.update();
    QTest::qWait(50);
    EXPECT_EQ(runs, 1) << "once only";

    int gone = 0;
    {
        QWidget other;
        FirstPaint::then(
            other, [&] { ++gone; }, 10);
    }
    QTest::qWait(50);
    EXPECT_EQ(gone, 0);
}

TEST(StartupTest, AsRootTheBrowserRunsWithoutItsSandboxAndSaysSoOnce)
{
    const QByteArray saved = qgetenv("QTWEBENGINE_DISABLE_SANDBOX");
    const bool wasSet = qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX");
    const struct {
        bool root;
        const char* presetSandbox; // nullptr: not set
        bool note;
        bool disabled;
    } cases[] = {
        {false, nullptr, false, false},
        {true, nullptr, true, true},
        {true, "1", false, true}, // the user turned it off already
    };
    for (const auto& each : cases) {
        if (each.presetSandbox)
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", each.presetSandbox);
        else
            qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
        const QString note = PrepareBrowserSandbox(each.root);
        EXPECT_EQ(!note.isEmpty(), each.note) << each.root;
        EXPECT_FALSE(note.contains('\n'));
        EXPECT_EQ(qEnvironmentVariable("QTWEBENGINE_DISABLE_SANDBOX") == "1", each.disabled) << each.root;
    }
    if (wasSet)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", saved);
    else
        qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
}

// "Open with" runs `tickerine FILE`; a desktop may also hand over a file: URL. Options are
// passed over, and the path is made absolute in the folder the program started in, since the
// running instance that may get it has a working folder of its own.
TEST(StartupTest, TheFileToOpenIsTheFirstArgumentThatIsNoOptionMadeAbsolute)
{
    const struct {
        QStringList arguments;
        const char* file;
    } cases[] = {
        {{"tickerine"}, ""},
        {{"tickerine", "/home/u/news.xml"}, "/home/u/news.xml"},
        {{"tickerine", "news.xml"}, "/work/here/news.xml"},
        {{"tickerine", "../Sites/./news.xml", "second.xml"}, "/work/Sites/news.xml"},
        {{"tickerine", "--verbose", "-x", "news.xml"}, "/work/here/news.xml"},
        {{"tickerine", "--", "-news.xml"}, "/work/here/-news.xml"},
        {{"tickerine", "", "a b.xml"}, "/work/here/a b.xml"},
        {{"tickerine", "file:///home/u/My%20Sites/news.xml"}, "/home/u/My Sites/news.xml"},
        {{"tickerine", "https://example.com/news.xml"}, ""},
        {{"/usr/bin/tickerine", "--only-options"}, ""},
    };
    for (const auto& each : cases)
        EXPECT_EQ(FileToOpen(each.arguments, "/work/here"), QString(each.file))
            << qPrintable(each.arguments.join(' '));
}

} // namespace
