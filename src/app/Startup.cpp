#include "app/Startup.h"

#include "app/TApplication.h"
#include "app/TwMain.h"
#include "app/TwTips.h"
#include "app/UiLanguage.h"
#include "common/AppState.h"
#include "common/Helpers.h"
#include "mynews/TlinkWindow.h"
#include "platform/Errors.h"
#include "platform/gui/Dialogs.h"
#include "platform/gui/SingleInstance.h"
#include "sources/TaddFeedWin.h"
#include "sources/Tfeedinfowin.h"
#include "sources/TnewsSourcePanel.h"
#include "ticker/doc/WebFonts.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QIcon>

#include <cstdio>
#include <memory>
#include <thread>

#include <fontconfig/fontconfig.h>

#include <unistd.h>

namespace {

// The name of the desktop entry, the AppStream component and the icon of an installed program.
const char* const desktopId = "com.velmora.Tickerine";

// Start-up measurement: with the variable set, each phase prints its time since the epoch.
void phase(const char* name)
{
    static const bool on = qEnvironmentVariableIsSet("TICKERINE_STARTUP_TIMESTAMP");
    if (on)
        std::fprintf(stderr, "startup-phase %s %lld\n", name,
                     static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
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

void ConfigureApplication(QApplication& app, const QString& programPath)
{
    // No display name: Qt would append it to every window's title ("Preview — ...").
    app.setApplicationName(SingleInstance::defaultTitle(programPath));
    // Ties the windows to the installed desktop entry and its icon (found once installed).
    app.setDesktopFileName(desktopId);
    app.setWindowIcon(QIcon::fromTheme(desktopId));
    // The main window may sit in the tray while no window shows; closing it ends the run.
    app.setQuitOnLastWindowClosed(false);
    // The Designer draws the web-safe faces as visitors' browsers do.
    webfonts::InstallSubstitutes();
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
    // display, it is ready by then.
    std::jthread fontConfiguration([] { FcInit(); });
    const QString note = PrepareBrowserSandbox(geteuid() == 0);
    if (!note.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(note));
    TApplication app(argc, argv);
    ConfigureApplication(app, QString::fromLocal8Bit(argv[0]));
    UiLanguage::install(app);

    phase("application");
    // Checked before the folders: a second start must not empty the running one's preview.
    SingleInstance guard(SingleInstance::defaultTitle(QString::fromLocal8Bit(argv[0])));
    if (!guard.tryToRun())
        return 0;
    if (!initFolders())
        return 1;

    phase("folders");
    TwMain main;
    phase("main-window");
    guard.setMainWindow(&main);
    main.setQuitOnClose(true);
    // The preview and the HTML windows are made by the main window when first asked for.
    auto link = std::make_unique<TlinkWindow>(&main);
    auto tips = std::make_unique<TwTips>(Folders().ProgramFolder);
    QObject::connect(tips.get(), &TwTips::showTipsChanged, main.showTipsAction(), &QAction::setChecked);
    // The files window ("Files") is made for the current ticker each time it shows, since
    // each New replaces the ticker it lists.
    auto feedInfo = std::make_unique<Tfeedinfowin>(&main);
    auto addFeed = std::make_unique<TaddFeedWin>(&main);
    main.newsSourcePanel()->setFeedWindows(addFeed.get(), feedInfo.get());

    phase("windows");
    main.show();
    if (tips->isVisible())
        tips->raise();
    return app.exec();
}
