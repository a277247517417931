#include "app/Startup.h"

#include "app/FirstPaint.h"
#include "app/ProgramStyle.h"
#include "app/RawIcon.h"
#include "app/StallProbe.h"
#include "app/TApplication.h"
#include "app/TwMain.h"
#include "app/TwTips.h"
#include "app/UiLanguage.h"
#include "common/AppState.h"
#include "common/Helpers.h"
#include "platform/Errors.h"
#include "platform/gui/Dialogs.h"
#include "platform/gui/ScreenFit.h"
#include "platform/gui/SingleInstance.h"
#include "ticker/draw/Drawing.h"
#include "ticker/draw/WebFonts.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <cstdio>
#include <future>
#include <memory>

#include <fontconfig/fontconfig.h>

#include <unistd.h>

namespace {

// The name of the desktop entry, the AppStream component and the icon of an installed program.
const char* const desktopId = "com.velmora.Tickerine";

// Start-up measurement: with the variable set, each phase prints its time since the epoch, in
// milliseconds to the microsecond.
void phase(const char* name)
{
    static const bool on = qEnvironmentVariableIsSet("TICKERINE_STARTUP_TIMESTAMP");
    if (on)
        std::fprintf(
            stderr, "startup-phase %s %.3f\n", name,
            std::chrono::duration<double, std::milli>(std::chrono::system_clock::now().time_since_epoch())
                .count());
}

bool startFailed(const QString& message)
{
    std::fprintf(stderr, "%s\n", qPrintable(message));
    if (!qEnvironmentVariableIsSet("TICKERINE_NO_DIALOGS"))
        Dialogs::error(nullptr, product::Title, message);
    return false;
}

bool initFolders()
{
    try {
        InitFolders(ExeFolder());
        return true;
    } catch (const TickerineError& error) {
        return startFailed(QCoreApplication::translate("Startup", "%1 cannot start.\n\n%2")
                               .arg(product::Title, error.message()));
    }
}

} // namespace

void OpenHandedOverFile(TwMain& main, const QString& path)
{
    if (!TwMain::DialogBlocksOpening(path))
        main.openFile(path);
}

QIcon ProgramIcon()
{
    // The picture the package installs into the icon theme, carried as raw pixels: looking it
    // up in the theme (a search through its folders) and drawing it from its SVG took longer
    // than the rest of the window's first steps after it first showed, and a plain window
    // manager, a program folder or a theme without it need this copy anyway. Every size goes to
    // the window system with each window, up to the 128 pixels a task switcher shows.
    return RawPixelIcon(QStringLiteral("program"), {16, 32, 48, 64, 128});
}

QString FileToOpen(const QStringList& arguments, const QString& workingFolder)
{
    bool optionsEnded = false;
    for (const QString& argument : arguments.mid(1)) {
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
            continue;
        }
        if (argument.isEmpty() || (!optionsEnded && argument.startsWith('-')))
            continue;
        QString path = argument;
        if (!optionsEnded && argument.contains("://")) {
            // Only a file: URL names a file here; the ticker is not fetched from elsewhere.
            const QUrl url(argument);
            if (!url.isLocalFile())
                return QString();
            path = url.toLocalFile();
        }
        return QDir::cleanPath(QDir(workingFolder).absoluteFilePath(path));
    }
    return QString();
}

void ConfigureApplication(QApplication& app, const QString& programPath)
{
    // No display name: Qt would append it to every window's title ("Preview — ...").
    app.setApplicationName(SingleInstance::defaultTitle(programPath));
    // Ties the windows to the installed desktop entry and its icon (found once installed).
    app.setDesktopFileName(desktopId);
    // The main window may sit in the tray while no window shows; closing it ends the run.
    app.setQuitOnLastWindowClosed(false);
}

void SetProgramIcon(QApplication& app)
{
    app.setWindowIcon(ProgramIcon());
}

// The embedded browser refuses to start as root while its sandbox is on, and it ends the
// whole process when it does, unsaved work included.
QString PrepareBrowserSandbox(bool runningAsRoot)
{
    if (!runningAsRoot || qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX") ||
        qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS").contains("--no-sandbox"))
        return QString();
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    return "tickerine: running as root, so the preview's browser runs without its sandbox.";
}

int RunTickerine(int argc, char** argv)
{
    // The preview's browser and its libraries are loaded on the first preview, which is also
    // when its scheme is registered and its shared OpenGL context made (see PreviewBrowser.h).
    phase("main");
    // Qt reads the font configuration when it first lays out text, halfway through making the
    // main window. Read on the second core while the application object connects to the
    // display, it is ready by then, and so are the faces the Designer draws the web-safe
    // families in as visitors' browsers do.
    auto substitutes = std::async(std::launch::async, [] {
        FcInit();
        return webfonts::BrowserSubstitutes();
    });
    const QString note = PrepareBrowserSandbox(geteuid() == 0);
    if (!note.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(note));
    TApplication app(argc, argv);
    drawing::Install();
    ConfigureApplication(app, QString::fromLocal8Bit(argv[0]));
    UiLanguage::install(app);
    ScreenFit::installOn(app);

    // Before any window is made: a menu bar reads its picture as it is made (see ProgramStyle).
    app.setStyle(new ProgramStyle(QApplication::style()->name()));

    // Qt makes the accessibility bridge with the first widget, and making it waits for the
    // session bus: where there is none, the bus library forks the process to start one. That
    // fork took 3.5 ms while another thread filled the font database, 0.6 ms alone: the bridge
    // is made here, before the next thread starts.
    QAccessible::isActive();

    phase("application");
    // Made ready on the second core while the main window is made: the font database, which
    // Qt fills from fontconfig when it first lays out text.
    auto warmUp = std::async(std::launch::async, [] { QFontDatabase::families(); });
    const QString file = FileToOpen(QCoreApplication::arguments(), QDir::currentPath());
    // Checked before the folders: a second start must not empty the running one's preview.
    // A second start hands its file to the running one, which opens it.
    SingleInstance guard(SingleInstance::defaultTitle(QString::fromLocal8Bit(argv[0])));
    if (!guard.tryToRun(file))
        return 0;
    if (!initFolders())
        return 1;

    webfonts::InstallSubstitutes(substitutes.get());

    phase("folders");
    TwMain main;
    phase("main-window");
    guard.setMainWindow(&main);
    main.setQuitOnClose(true);
    // The windows of the run stand in front of the main window (Wayland keeps a window in front
    // of another only as its child): they take its native window as their parent when they
    // are made, so it must exist by then. The preview and the HTML windows are made by the
    // main window when first asked for, the feed windows by the feed list; the files window
    // ("Files") is made for the current ticker each time it shows, since each New replaces
    // the ticker it lists.
    main.winId();
    std::unique_ptr<TwTips> tips;

    phase("windows");
    main.show();
    // The icon (looked up in the icon theme, drawn at each size the window manager keeps) and
    // the tips wait until the main window is on the screen.
    FirstPaint::then(main, [&app, &main, &tips] {
        SetProgramIcon(app);
        tips = std::make_unique<TwTips>(Folders().ProgramFolder, &main);
        QObject::connect(tips.get(), &TwTips::showTipsChanged, main.showTipsAction(), &QAction::setChecked);
        // The tips come first: they take the focus, so that Escape closes them.
        if (tips->isVisible()) {
            tips->raise();
            tips->activateWindow();
        }
        // Ready before anyone can go to the Designer, and out of the way of the first paint.
        main.designerPanel();
    });
    QObject::connect(&guard, &SingleInstance::openRequested, &main,
                     [&main](const QString& path) { OpenHandedOverFile(main, path); });
    // Read once the window shows, so that a message about the file has a window to stand on.
    if (!file.isEmpty())
        QTimer::singleShot(0, &main, [&main, file] { main.openFile(file); });
    const std::unique_ptr<StallProbe> probe =
        StallProbe::Wanted() ? std::make_unique<StallProbe>(main) : nullptr;
    return app.exec();
}
