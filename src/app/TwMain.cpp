#include "app/TwMain.h"

#include "app/RawIcon.h"
#include "app/ThtmlWindow.h"
#include "app/TickerHistory.h"
#include "app/TpreviewWindow.h"
#include "app/TwinAbout.h"
#include "common/AppState.h"
#include "common/Helpers.h"
#include "mynews/TnewsEditor.h"
#include "platform/Errors.h"
#include "platform/Shell.h"
#include "platform/UserStore.h"
#include "platform/gui/Dialogs.h"
#include "platform/gui/DroppedFiles.h"
#include "platform/gui/ScreenFit.h"
#include "platform/gui/TrayIcon.h"
#include "platform/gui/WindowPlacement.h"
#include "publish/PublishWindows.h"
#include "sources/TnewsSourcePanel.h"
#include "sources/core/Catalogue.h"
#include "ticker/Fblog.h"
#include "ticker/FeedSnapshotProgress.h"
#include "ticker/Fmovie.h"
#include "ticker/designer/FmovieDesigner.h"
#include "ticker/designer/TDesignerPanel.h"
#include "ticker/doc/TickerFileRead.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>
#include <QWindow>
#include <QtConcurrent/QtConcurrentRun>

#include <cstdio>
#include <exception>
#include <future>

const char* const TwMain::SettingsKey = "Software\\Velmora Software\\Velmora Tickerine\\wMain";

// The tool bar's pictures, at 32 pixels and at 64 for screens scaled to 200 %.
static QIcon ToolIcon(const QString& name)
{
    return RawPixelIcon(name, {32, 64});
}

namespace {

const char* const kSaveQuestion = QT_TRANSLATE_NOOP("TwMain", "Save changes to current file?");
const char* const kOpenFilter = QT_TRANSLATE_NOOP("TwMain", "Tickerine Files (*.settings *.xml)");
const char* const kSaveFilter = QT_TRANSLATE_NOOP("TwMain", "Tickerine Files (*.xml)");
const QStringList kSettingsSuffixes = {"settings", "xml"};
const QStringList kOpmlSuffixes = {"opml"};
const QSize kMinimumSize(686, 666);
// A read that ends sooner than this shows no note in the status line.
constexpr int kLoadingNoteDelayMs = 300;

QString folderOf(const QString& path)
{
    return WithTrailingBackslash(QFileInfo(path).absolutePath());
}

QString readValue(const QString& name)
{
    return UserStore::instance().readValue(TwMain::SettingsKey, name).value_or(QString());
}

void writeValue(const QString& name, const QString& value)
{
    UserStore::instance().writeValue(TwMain::SettingsKey, name, value);
}

// Where a file dialog starts when it has no folder of its own: the documents folder where
// there is one, else the home folder. An empty folder would start in the working folder,
// which is often the program folder.
QString defaultDialogFolder()
{
    const QString documents = MyDocumentsFolder();
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return WithTrailingBackslash(QDir::homePath());
}

QString existingFolderOr(const QString& folder, const QString& fallback)
{
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : fallback;
}

// One catalogue file as ReadCatalogueFile gives it, or why it could not.
struct CatalogueRead {
    std::vector<FRSSsiteData> rows;
    std::exception_ptr error;
};

// The catalogues the feed list starts with, in its order.
std::vector<CatalogueRead> ReadStartCatalogues(const QString& folder)
{
    std::vector<CatalogueRead> reads;
    for (const QString& path : CatalogueFiles(folder)) {
        CatalogueRead& read = reads.emplace_back();
        try {
            read.rows = ReadCatalogueFile(path);
        } catch (...) {
            read.error = std::current_exception();
        }
    }
    return reads;
}

} // namespace

TwMain::TwMain(QWidget* parent) : QMainWindow(parent)
{
    // Read on the second core while the window is made (where no thread can be started, here
    // when they are taken, as before).
    auto catalogues =
        std::async(std::launch::async | std::launch::deferred, ReadStartCatalogues, Folders().ProgramFolder);
    setObjectName("wMain");
    setWindowTitle(product::Title);
    resize(831, 666);
    fitMinimumSizeToScreen();
    m_tabs = new QTabWidget;
    m_tabs->setObjectName("mainTabWidget");
    m_tabs->addTab(buildCreateTab(), tr("Create and Upload"));
    m_tabs->addTab(buildDesignerTab(), tr("Designer"));
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
        // -1 as the tabs go with the window.
        const QWidget* page = m_tabs->widget(index);
        if (page && page->objectName() == QLatin1String("designerTab"))
            designerPanel();
    });
    setCentralWidget(m_tabs);
    m_history = new TickerHistory(this);
    m_history->setObjectName("tickerHistory");
    connectHistory();
    buildStatusLine();
    buildMenus();
    buildShortcuts();
    buildTrayIcon();
    restoreSettings();
    setAcceptDrops(true);
    m_feeds->siteListBox()->viewport()->setAcceptDrops(true);
    m_feeds->siteListBox()->viewport()->installEventFilter(this);
    FormCreate();
    for (CatalogueRead& read : catalogues.get()) {
        guarded(tr("Loading the news sources"), [this, &read] {
            if (read.error)
                std::rethrow_exception(read.error);
            m_feeds->AddCatalogueRows(std::move(read.rows));
        });
    }
    m_feeds->ShowTickedFeeds();
}

TwMain::~TwMain()
{
    cancelOpen(true);
    if (m_designer)
        m_designer->setDocument(nullptr);
    discardTicker();
}

// --- building ---------------------------------------------------------------------------

QToolButton* TwMain::addToolButton(QWidget* bar, const QString& name, const QString& icon,
                                   const QString& caption, const QString& hint, void (TwMain::*command)())
{
    auto* button = new QToolButton;
    button->setObjectName(name);
    // Both tabs' tool bars show Save, Publish, Preview and Get Code: each picture is read once.
    auto found = m_toolIcons.find(icon);
    if (found == m_toolIcons.end())
        found = m_toolIcons.insert(icon, ToolIcon(icon));
    button->setIcon(*found);
    button->setIconSize(QSize(32, 32));
    button->setText(caption);
    button->setToolTip(hint);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    button->setMinimumSize(64, 40);
    if (command)
        connect(button, &QToolButton::clicked, this, [this, command] { (this->*command)(); });
    bar->layout()->addWidget(button);
    return button;
}

// Both tabs' tool bars carry Save, Publish, Preview and Get Code.
void TwMain::addSaveButton(QWidget* bar, const QString& name)
{
    // Save returns whether it saved, so it is not a plain command.
    auto* save = addToolButton(bar, name, "save", tr("&Save..."), tr("Save Tickerine"), nullptr);
    connect(save, &QToolButton::clicked, this, [this] { Save(); });
}

void TwMain::addOutputButtons(QWidget* bar, const QString& publishName, const QString& previewName,
                              const QString& getCodeName)
{
    addToolButton(bar, publishName, "publish", tr("P&ublish"), tr("Publish to the Web"), &TwMain::Publish);
    addToolButton(bar, previewName, "preview", tr("&Preview"), tr("Preview your Tickerine"),
                  &TwMain::Preview);
    addToolButton(bar, getCodeName, "getcode", tr("Get Co&de"), tr("Get the HTML Code for this Tickerine"),
                  &TwMain::GetCode);
}

QWidget* TwMain::buildCreateTab()
{
    auto* tab = new QWidget;
    tab->setObjectName("createTab");
    auto* bar = new QWidget;
    bar->setObjectName("createToolBar");
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(4, 2, 4, 2);
    auto* newButton =
        addToolButton(bar, "newButton", "new", tr("&New"), tr("Create a New Tickerine"), nullptr);
    connect(newButton, &QToolButton::clicked, this, [this] { New(); });
    addToolButton(bar, "openButton", "open", tr("&Open ..."), tr("Open a Tickerine"), &TwMain::Open);
    addSaveButton(bar, "saveButton");
    m_newsFeedsButton = addToolButton(bar, "newsFeedsButton", "newsfeeds", tr("News Feeds"), "", nullptr);
    m_myNewsButton = addToolButton(bar, "myNewsButton", "mynews", tr("My News"), "", nullptr);
    auto* group = new QButtonGroup(tab);
    group->setExclusive(true);
    for (QToolButton* button : {m_newsFeedsButton, m_myNewsButton}) {
        button->setCheckable(true);
        group->addButton(button);
    }
    m_newsFeedsButton->setChecked(true);
    addOutputButtons(bar, "publishButton", "previewButton", "getCodeButton");
    barLayout->addStretch(1);

    m_feeds = new TnewsSourcePanel;
    m_feeds->setObjectName("newsSourcePanel");
    // The My News view is made when it is first switched to: most starts never open it.
    m_newsPages = new QWidget;
    m_newsPages->setObjectName("newsPages");
    auto* pagesLayout = new QVBoxLayout(m_newsPages);
    pagesLayout->setContentsMargins(0, 0, 0, 0);
    m_newsPages->hide();
    m_newsPages->installEventFilter(this);
    // The feed list switches the two views and the ticker's `external` on the buttons' clicks.
    m_feeds->setViewControls(m_newsPages, m_newsFeedsButton, m_myNewsButton);

    auto* layout = new QVBoxLayout(tab);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar);
    auto* views = new QHBoxLayout;
    views->setContentsMargins(8, 0, 8, 8);
    views->addWidget(m_feeds, 1);
    views->addWidget(m_newsPages, 1);
    layout->addLayout(views, 1);
    return tab;
}

QWidget* TwMain::buildDesignerTab()
{
    auto* tab = new QWidget;
    tab->setObjectName("designerTab");
    auto* bar = new QWidget;
    bar->setObjectName("designerToolBar");
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(4, 2, 4, 2);
    addSaveButton(bar, "designerSaveButton");
    addOutputButtons(bar, "designerPublishButton", "designerPreviewButton", "designerGetCodeButton");
    barLayout->addStretch(1);

    m_canvasArea = new QScrollArea;
    m_canvasArea->setAccessibleName(tr("Ticker"));
    m_canvasArea->setObjectName("canvasScrollBox");
    m_canvasArea->setFrameShape(QFrame::NoFrame);
    m_canvasArea->setWidgetResizable(false);
    m_canvas = new QWidget;
    m_canvas->setObjectName("canvas");
    m_canvasArea->setWidget(m_canvas);
    m_canvasArea->viewport()->installEventFilter(this);

    auto* left = new QVBoxLayout;
    left->setContentsMargins(0, 0, 0, 0);
    left->addWidget(bar);
    left->addWidget(m_canvasArea, 1);
    auto* layout = new QHBoxLayout(tab);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(left, 1);
    // The Designer's panel comes when it is first wanted (see designerPanel).
    m_designerSlot = layout;
    return tab;
}

QSize TwMain::MinimumSizeFor(const QSize& available)
{
    return kMinimumSize.boundedTo(available);
}

// On a small or scaled screen (1366 x 768 at 150 % leaves 910 x 512) the window may be no
// larger than the screen's room. Maximised or full screen, it takes the size the desktop gives
// it, and asks for nothing: the room Qt knows may be more than the
// desktop gives (a Wayland compositor keeps its panels to itself), and a compositor ends the
// connection of a window that is larger than the size it gave.
void TwMain::fitMinimumSizeToScreen()
{
    // The state asked of the window system counts as well: as a window first shows on Wayland,
    // the widget reports the normal state until the compositor has answered.
    Qt::WindowStates states = windowState();
    if (const QWindow* window = windowHandle())
        states |= window->windowStates();
    // One pixel, not zero: a zero minimum is no minimum, and the layout's own would take over.
    if (states & (Qt::WindowMaximized | Qt::WindowFullScreen))
        setMinimumSize(1, 1);
    else
        setMinimumSize(MinimumSizeFor(ScreenFit::roomFor(this)));
}

void TwMain::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        fitMinimumSizeToScreen();
}

void TwMain::buildStatusLine()
{
    m_documentStatus = new QLabel;
    m_documentStatus->setObjectName("documentStatusLabel");
    statusBar()->setObjectName("documentStatusBar");
    statusBar()->setSizeGripEnabled(false);
    statusBar()->addWidget(m_documentStatus, 1);
    m_loadingNote = new QLabel;
    m_loadingNote->setObjectName("loadingLabel");
    m_loadingNote->hide();
    statusBar()->addPermanentWidget(m_loadingNote);
    m_loadingDelay = new QTimer(this);
    m_loadingDelay->setSingleShot(true);
    m_loadingDelay->setInterval(kLoadingNoteDelayMs);
    connect(m_loadingDelay, &QTimer::timeout, this, &TwMain::refreshLoading);
    connect(m_feeds, &TnewsSourcePanel::importingChanged, this, &TwMain::refreshLoading);
}

bool TwMain::loading() const
{
    return m_opening || m_feeds->Importing();
}

void TwMain::refreshLoading()
{
    const bool now = loading();
    if (now && !m_wasLoading)
        m_loadingDelay->start();
    QString note;
    if (m_opening)
        note = tr("Opening %1\u2026").arg(QFileInfo(m_openingPath).fileName());
    else if (m_feeds->Importing())
        note = tr("Importing %1\u2026").arg(QFileInfo(m_feeds->ImportingPath()).fileName());
    m_loadingNote->setText(note);
    m_loadingNote->setVisible(now && !m_loadingDelay->isActive());
    if (now != m_wasLoading) {
        m_wasLoading = now;
        Q_EMIT loadingChanged(now);
    }
}

QString TwMain::documentStatus() const
{
    if (!m_movie)
        return QString();
    const QString name = m_movie->Document().SettingsFileName.isEmpty()
                             ? tr("Untitled")
                             : m_movie->Document().SettingsFileName;
    return m_movie->Document().Modified() ? tr("%1 \u2014 modified").arg(name) : name;
}

void TwMain::refreshDocumentStatus()
{
    const QString text = documentStatus();
    if (m_documentStatus->text() != text)
        m_documentStatus->setText(text);
    const QString path = m_movie && !m_movie->Document().SettingsFileName.isEmpty()
                             ? tickerFolder() + m_movie->Document().SettingsFileName
                             : QString();
    if (m_documentStatus->toolTip() != path)
        m_documentStatus->setToolTip(path);
}

void TwMain::buildMenus()
{
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->setObjectName("fileMenu");
    QAction* newAction =
        file->addAction(tr("&New"), QKeySequence(Qt::CTRL | Qt::Key_N), this, [this] { New(); });
    newAction->setObjectName("newAction");
    m_reopenMenu = file->addMenu(tr("Reopen"));
    m_reopenMenu->setObjectName("reopenMenu");
    file->addAction(tr("&Open..."), QKeySequence(Qt::CTRL | Qt::Key_O), this, &TwMain::Open)
        ->setObjectName("openAction");
    file->addAction(tr("&Save..."), QKeySequence(Qt::CTRL | Qt::Key_S), this, [this] { Save(); })
        ->setObjectName("saveAction");
    file->addSeparator();
    QAction* import =
        file->addAction(tr("Import OPML File..."), this, [this] { m_feeds->ImportOpmlFileClick(); });
    import->setObjectName("importOpmlAction");
    connect(m_feeds, &TnewsSourcePanel::importingChanged, import,
            [import](bool importing) { import->setEnabled(!importing); });
    file->addSeparator();
    file->addAction(tr("E&xit"), this, &TwMain::Exit)->setObjectName("exitAction");
    buildEditMenu();

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName("helpMenu");
    help->addAction(tr("&Help"), QKeySequence(Qt::Key_F1), this, &TwMain::Help)->setObjectName("helpAction");
    help->addAction(tr("Online Help"), this, &TwMain::OnlineHelp)->setObjectName("onlineHelpAction");
    help->addAction(tr("Contact Us"), this, &TwMain::ContactUs)->setObjectName("contactAction");
    m_showTipsAction = help->addAction(tr("Show Tips on Startup"), this, &TwMain::ShowTipsSwitch);
    m_showTipsAction->setObjectName("showTipsAction");
    m_showTipsAction->setCheckable(true);
    help->addAction(tr("Download Latest News Sources"), this, [this] { m_feeds->DownloadNewsSourcesClick(); })
        ->setObjectName("downloadSourcesAction");
    help->addSeparator();
    help->addAction(tr("About"), this, &TwMain::About)->setObjectName("aboutAction");
}

void TwMain::buildEditMenu()
{
    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    edit->setObjectName("editMenu");
    m_undoAction = m_history->Stack().createUndoAction(this, tr("&Undo"));
    m_undoAction->setObjectName("undoAction");
    m_undoAction->setShortcuts(QKeySequence::Undo);
    m_redoAction = m_history->Stack().createRedoAction(this, tr("&Redo"));
    m_redoAction->setObjectName("redoAction");
    m_redoAction->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    edit->addAction(m_undoAction);
    edit->addAction(m_redoAction);
}

// The history records the steps the ticker document announces (TickerHistory::Reset); the
// status line follows the document's modified state.
void TwMain::connectHistory()
{
    connect(&m_history->Stack(), &QUndoStack::indexChanged, this, &TwMain::refreshDocumentStatus);
}

void TwMain::buildShortcuts()
{
    struct Key {
        const char* name;
        QKeyCombination key;
        std::function<void()> command;
    };
    const std::initializer_list<Key> keys = {
        {"openKeyAction", Qt::CTRL | Qt::Key_B, [this] { Open(); }},
        {"previewKeyAction", Qt::CTRL | Qt::Key_P, [this] { Preview(); }},
        {"publishKeyAction", Qt::CTRL | Qt::Key_U, [this] { Publish(); }},
        {"getCodeKeyAction", Qt::CTRL | Qt::Key_D, [this] { GetCode(); }},
        {"newEntryKeyAction", Qt::CTRL | Qt::Key_E, [this] { newsEditor()->NewEntry(); }}};
    for (const auto& [name, key, command] : keys) {
        auto* action = new QAction(this);
        action->setObjectName(name);
        action->setShortcut(QKeySequence(key));
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, command);
        addAction(action);
    }
}

void TwMain::buildTrayIcon()
{
    m_tray = new TrayIcon(this, this);
    connect(m_tray, &TrayIcon::helpRequested, this, &TwMain::Help);
    connect(m_tray, &TrayIcon::exitRequested, this, &TwMain::Exit);
}

void TwMain::FormCreate()
{
    const QString start = defaultDialogFolder();
    for (QString* folder : {&m_openFolder, &m_saveFolder, &m_opmlFolder})
        *folder = existingFolderOr(*folder, start);
    New();
    m_tabs->setCurrentIndex(0);
    m_showTipsAction->setChecked(!FindFileIgnoringCase(Folders().ProgramFolder, "tips.txt").isEmpty());
    m_feeds->SetOpmlDialogFolder(m_opmlFolder);
}

// --- window settings --------------------------------------------------------------------

void TwMain::restoreSettings()
{
    m_recent.setPaths(readValue("MRUList").split('\n', Qt::SkipEmptyParts));
    m_openFolder = readValue("fileopen.InitialDir");
    m_saveFolder = readValue("saveBlogDialog.InitialDir");
    m_opmlFolder = readValue("openOPML.InitialDir");
    rebuildReopenMenu();

    // The placement as saveGeometry keeps it (ScreenFit keeps it on today's screen as the window
    // shows); a store of an earlier version has Left, Top, Width and Height only.
    if (placement::Restore(*this, QByteArray::fromBase64(readValue("Geometry").toLatin1())))
        return;

    bool ok = false;
    const QRect stored(readValue("Left").toInt(&ok), readValue("Top").toInt(), readValue("Width").toInt(),
                       readValue("Height").toInt());
    QScreen* primary = QGuiApplication::primaryScreen();
    const QRect available = primary ? primary->availableGeometry() : QRect(0, 0, 1024, 768);
    if (!ok || stored.width() <= 0 || stored.height() <= 0) {
        placeOnFirstStart(available);
        return;
    }
    // A placement on a monitor that is gone today would leave the window out of reach.
    bool visible = false;
    for (QScreen* screen : QGuiApplication::screens())
        visible = visible || screen->availableGeometry().intersects(QRect(stored.topLeft(), QSize(100, 40)));
    // The stored place is the client area's, as geometry() gave it: setGeometry takes it as
    // such, where move() would put the frame there and the window would creep down by the
    // height of its title bar at every start.
    const QPoint topLeft =
        visible ? stored.topLeft() : available.center() - QPoint(stored.width() / 2, stored.height() / 2);
    setGeometry(QRect(topLeft, stored.size()));
    if (readValue("State") == "maximized")
        setWindowState(windowState() | Qt::WindowMaximized);
}

// Centred on the screen, no larger than its room. A screen too small even for the window's
// usual smallest size (a laptop at 125 % or 150 %) gets it maximised, so that the frame fits
// as well.
void TwMain::placeOnFirstStart(const QRect& available)
{
    const QSize fitting = size().boundedTo(available.size());
    resize(fitting);
    move(available.center() - QPoint(fitting.width() / 2, fitting.height() / 2));
    if (MinimumSizeFor(available.size()) != kMinimumSize)
        setWindowState(windowState() | Qt::WindowMaximized);
}

void TwMain::storeSettings()
{
    UserStore::Batch batch(UserStore::instance());
    const QByteArray previous = QByteArray::fromBase64(readValue("Geometry").toLatin1());
    writeValue("Geometry", QString::fromLatin1(placement::Save(*this, previous).toBase64()));
    const QRect normal = isMaximized() ? normalGeometry() : geometry();
    // Under Wayland every window is at (0, 0): that is no place to keep.
    if (placement::PositionsKnown()) {
        writeValue("Left", QString::number(normal.x()));
        writeValue("Top", QString::number(normal.y()));
    }
    writeValue("Width", QString::number(normal.width()));
    writeValue("Height", QString::number(normal.height()));
    writeValue("State", isMaximized() ? "maximized" : "normal");
    writeValue("MainForm", "1");
    if (QScreen* screen = QGuiApplication::primaryScreen())
        writeValue("ScreenRes", QString("%1x%2").arg(screen->size().width()).arg(screen->size().height()));
    writeValue("MRUList", m_recent.paths().join('\n'));
    writeValue("fileopen.InitialDir", m_openFolder);
    writeValue("saveBlogDialog.InitialDir", m_saveFolder);
    writeValue("openOPML.InitialDir", m_feeds->OpmlDialogFolder());
    batch.commit();
}

void TwMain::rebuildReopenMenu()
{
    m_recent.dropMissing();
    m_reopenMenu->clear();
    const QStringList captions = m_recent.captions();
    for (int i = 0; i < captions.size(); ++i) {
        const QString path = m_recent.paths().at(i);
        QAction* item = m_reopenMenu->addAction(captions.at(i), this, [this, path] { Reopen(path); });
        item->setObjectName(QString("reopenAction%1").arg(i + 1));
        item->setData(path);
    }
    m_reopenMenu->setEnabled(!captions.isEmpty());
}

void TwMain::addRecentFile(const QString& path)
{
    m_recent.add(QFileInfo(path).absoluteFilePath());
    Shell::addToRecentDocuments(path);
    rebuildReopenMenu();
    // Kept at once: a run that ends without closing the window must not lose the list.
    writeValue("MRUList", m_recent.paths().join('\n'));
}

// --- the ticker -------------------------------------------------------------------------

void TwMain::discardTicker()
{
    if (!m_movie)
        return;
    if (m_designer)
        m_designer->setDocument(nullptr);
    m_feeds->setDocument(nullptr);
    if (m_newsEditor)
        m_newsEditor->SetDocument(nullptr);
    m_history->Reset(nullptr);
    delete m_movie;
    m_movie = nullptr;
    m_movieDesigner.reset();
}

void TwMain::createTicker(std::unique_ptr<TickerDocument> document)
{
    freezeDrawing(true);
    m_movie = new Fmovie(m_canvas, this, std::move(document));
    m_movie->setObjectName("movie");
    m_movie->installEventFilter(this);
    connect(&m_movie->Document(), &TickerDocument::modifiedChanged, this, &TwMain::refreshDocumentStatus);
    m_movieDesigner = std::make_unique<FmovieDesigner>(*m_movie);
    if (m_designer)
        m_designer->setDocument(m_movieDesigner.get());
    m_feeds->setDocument(&m_movie->Document());
    if (m_newsEditor)
        m_newsEditor->SetDocument(&m_movie->Document());
    m_movie->show();
    m_movie->SyncControls();
    m_movie->SelectObject(m_movie->EntryStyle().Label(1), 1);
    CenterTicker();
    freezeDrawing(false);
    m_movie->Document().SetModified(false);
    m_history->Reset(m_movie);
}

void TwMain::CenterTicker()
{
    if (!m_movie)
        return;
    freezeDrawing(true);
    const QSize area = m_canvasArea->viewport()->size();
    const int left = qMax(0, (area.width() - m_movie->width()) / 2);
    const int top = qMax(0, (area.height() - m_movie->height()) / 2);
    m_movie->move(left, top);
    fitCanvas();
    m_movie->lower();
    freezeDrawing(false);
}

bool TwMain::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == m_newsPages && type == QEvent::ShowToParent)
        newsEditor()->show();
    if (watched == m_feeds->siteListBox()->viewport() &&
        (type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop))
        return takeDrop(static_cast<QDropEvent*>(event), true);
    if (event->type() == QEvent::Resize) {
        if (m_canvasArea && watched == m_canvasArea->viewport())
            CenterTicker();
        else if (watched == m_movie)
            tickerResized();
    }
    return QMainWindow::eventFilter(watched, event);
}

// A size typed into the Designer centres the ticker again; while the user drags its edge
// it stays where the mouse has it, and only the canvas grows so that it can be scrolled to.
void TwMain::tickerResized()
{
    if (QGuiApplication::mouseButtons() & Qt::LeftButton)
        fitCanvas();
    else
        CenterTicker();
}

// The canvas is at least as large as the ticker, so a larger ticker gets scroll bars.
void TwMain::fitCanvas()
{
    const QSize area = m_canvasArea->viewport()->size();
    const QRect ticker = m_movie->geometry();
    m_canvas->resize(qMax(area.width(), ticker.right() + 1), qMax(area.height(), ticker.bottom() + 1));
}

bool TwMain::guarded(const QString& what, const std::function<void()>& command)
{
    try {
        command();
        return true;
    } catch (const TickerineError& error) {
        Dialogs::error(this, tr("Error"), tr("%1 failed.\n\n%2").arg(what, error.message()));
    } catch (const std::exception& error) {
        Dialogs::error(this, tr("Error"),
                       tr("%1 failed.\n\n%2").arg(what, QString::fromLocal8Bit(error.what())));
    }
    return false;
}

// --- commands ---------------------------------------------------------------------------

bool TwMain::confirmDiscard()
{
    if (!m_movie || !m_movie->Document().Modified())
        return true;
    const auto answer =
        Dialogs::question(this, tr("Save?"), tr(kSaveQuestion),
                          QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (answer == QMessageBox::Cancel)
        return false;
    // Yes asks to keep the changes: a Save dialog cancelled, or a save that failed, stops the
    // command, or the changes the user wanted kept would be thrown away.
    return answer != QMessageBox::Yes || SaveCommand() == SaveResult::Saved;
}

bool TwMain::New()
{
    if (!confirmStopUpload() || !confirmDiscard())
        return false;
    // The new ticker is the user's latest choice: a file still being read is not shown.
    cancelOpen();
    return guarded(tr("New"), [this] {
        discardTicker();
        createTicker();
        refreshDocumentStatus();
    });
}

// An upload sends this ticker's set and records where it went in the ticker: a new ticker in
// its place would lose that record, so the upload is stopped first, when the user agrees.
bool TwMain::confirmStopUpload()
{
    if (!PublishUploadRunning(this))
        return true;
    const auto answer =
        Dialogs::question(this, tr("Upload Running"),
                          tr("This ticker is being uploaded. Stop the upload and close the ticker? The "
                             "server keeps the set it had before."),
                          QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return false;
    StopPublishUpload(this);
    return true;
}

void TwMain::Open()
{
    Dialogs::FileDialogOptions options;
    options.title = tr("Open");
    options.folder = existingFolderOr(m_openFolder, defaultDialogFolder());
    options.filter = tr(kOpenFilter);
    const QString path = Dialogs::openFileName(this, options);
    if (!path.isEmpty())
        OpenFile(path);
}

void TwMain::OpenFile(const QString& path)
{
    openTicker(path, true);
}

void TwMain::Reopen(const QString& path)
{
    openTicker(path, false);
}

// The file is read into a ticker of its own, away from the window, so a ticker of any size
// opens without stopping it. One that cannot be opened as a ticker is named and refused
// before anything else happens: the current ticker stays as it was.
void TwMain::openTicker(const QString& path, bool rememberFolder)
{
    cancelOpen();
    const bool exists = guarded(tr("Open"), [&path] {
        if (!QFileInfo(path).isFile())
            throw IoError(tr("Could not open \"%1\": the file does not exist.").arg(path));
    });
    if (!exists)
        return;
    auto* watcher = new QFutureWatcher<std::shared_ptr<TickerFileRead>>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, path, rememberFolder] {
        const std::shared_ptr<TickerFileRead> read = watcher->result();
        watcher->deleteLater();
        if (m_opening != watcher)
            return;
        m_opening = nullptr;
        finishOpen(path, rememberFolder, std::move(*read));
        refreshLoading();
    });
    m_opening = watcher;
    m_openingPath = path;
    QThread* windows = thread();
    watcher->setFuture(QtConcurrent::run(
        [path, windows] { return std::make_shared<TickerFileRead>(ReadTickerFile(path, windows)); }));
    refreshLoading();
}

void TwMain::cancelOpen(bool waitForIt)
{
    if (!m_opening)
        return;
    // The read cannot stop halfway: it ends on its own and its ticker is dropped.
    QFutureWatcherBase* running = std::exchange(m_opening, nullptr);
    if (waitForIt)
        running->waitForFinished();
    else
        refreshLoading();
}

bool TwMain::DialogBlocksOpening(const QString& path)
{
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog)
        return false;
    Dialogs::information(
        dialog, product::Title,
        QCoreApplication::translate("Startup", "Close the \"%1\" window first, then open %2 again.")
            .arg(dialog->windowTitle(), QDir::toNativeSeparators(path)));
    return true;
}

// Reading the file into the ticker the user chose to keep would mix two tickers, so a
// readable one takes the place of the current one, whole.
void TwMain::finishOpen(const QString& path, bool rememberFolder, TickerFileRead read)
{
    if (!read.document) {
        Dialogs::error(this, tr("Error"), tr("%1 failed.\n\n%2").arg(tr("Open"), read.error));
        return;
    }
    if (DialogBlocksOpening(path))
        return;
    if (m_movie && (!confirmStopUpload() || !confirmDiscard()))
        return;
    const bool opened = guarded(tr("Open"), [this, &read] {
        discardTicker();
        createTicker(std::move(read.document));
    });
    if (!opened) {
        if (!m_movie)
            guarded(tr("New"), [this] { createTicker(); });
        refreshDocumentStatus();
        return;
    }
    if (m_newsEditor)
        m_newsEditor->bringNewsHistoryToFront();
    else
        m_newsHistoryInFront = true;
    // The selected sample keeps its selection, and its font is now the file's.
    if (m_designer && m_movie->SelectedFont() > 0)
        m_designer->FillFontPanel(m_movie->SelectedFont());
    refreshDocumentStatus();
    if (rememberFolder)
        m_openFolder = folderOf(path);
    for (const QString& problem : std::as_const(read.problems))
        reportProblem(problem);
}

QString TwMain::runSaveDialog(const QString& proposed)
{
    Dialogs::FileDialogOptions options;
    options.title = tr("Save");
    options.folder = existingFolderOr(tickerFolder(), existingFolderOr(m_saveFolder, defaultDialogFolder()));
    options.fileName = proposed;
    options.filter = tr(kSaveFilter);
    options.confirmOverwrite = true;
    return Dialogs::saveFileName(this, options);
}

// The folder of the ticker's own file: where it was saved, or else where it was opened from.
QString TwMain::tickerFolder() const
{
    if (!m_movie)
        return QString();
    if (!m_movie->Document().OutputFolder.isEmpty())
        return m_movie->Document().OutputFolder;
    return m_movie->Document().SettingsPath.isEmpty() ? QString()
                                                      : folderOf(m_movie->Document().SettingsPath);
}

bool TwMain::saveTickerAs()
{
    return SaveCommand(false) == SaveResult::Saved;
}

void TwMain::promptSaveEntry()
{
    // Without the view no entry was typed.
    if (m_newsEditor)
        m_newsEditor->PromptSaveEntry();
}

TnewsEditor* TwMain::newsEditor()
{
    if (m_newsEditor)
        return m_newsEditor;
    // Its date and time are now; its entries and session those of the current ticker.
    m_newsEditor = new TnewsEditor;
    m_newsEditor->setObjectName("newsEditor");
    m_newsPages->layout()->addWidget(m_newsEditor);
    if (m_movie)
        m_newsEditor->SetDocument(&m_movie->Document());
    if (m_newsHistoryInFront)
        m_newsEditor->bringNewsHistoryToFront();
    return m_newsEditor;
}

// The one place that asks for a file name and saves the ticker's whole set under it.
TwMain::SaveResult TwMain::SaveCommand(bool showFilesWindow)
{
    if (!m_movie)
        return SaveResult::Cancelled;
    promptSaveEntry();
    TickerDocument& document = m_movie->Document();
    const QString proposed =
        document.SettingsFileName.isEmpty() ? QString("mynews.xml") : document.SettingsFileName;
    const QString path = runSaveDialog(proposed);
    if (path.isEmpty())
        return SaveResult::Cancelled;
    const bool saved = guarded(tr("Save"), [this, &path, &document, showFilesWindow] {
        document.SetOutputNames(path);
        m_movie->SaveAllFiles(QString(), QString(), showFilesWindow);
    });
    if (!saved)
        return SaveResult::Failed;
    m_history->MarkSaved();
    document.SetModified(false);
    // The set's files are named in lower case: the list keeps the file that was written.
    addRecentFile(document.OutputFolder + document.SettingsFileName);
    m_saveFolder = folderOf(path);
    refreshDocumentStatus();
    return SaveResult::Saved;
}

bool TwMain::Save()
{
    return SaveCommand() == SaveResult::Saved;
}

bool TwMain::feedCheck()
{
    const auto* external = m_movie->Document().BoolSetting("external");
    if ((external && !external->GetBool()) || !m_movie->Document().FeedUrls.isEmpty())
        return true;
    Dialogs::information(this, product::Title, tr("You must check a News Feed or Tickerine wont work!"));
    return false;
}

void TwMain::setPreviewWindow(TpreviewWindow* window)
{
    m_preview = window;
}

void TwMain::setHtmlWindow(ThtmlWindow* window)
{
    m_html = window;
}

TpreviewWindow* TwMain::previewWindow()
{
    if (!m_preview)
        m_preview = new TpreviewWindow(Folders().TempFolder, this);
    return m_preview;
}

ThtmlWindow* TwMain::htmlWindow()
{
    if (!m_html)
        m_html = new ThtmlWindow(this);
    return m_html;
}

void TwMain::Preview()
{
    if (!m_movie || !feedCheck())
        return;
    promptSaveEntry();
    if (guarded(tr("Preview"), [this] { m_movie->Document().SavePreviewFiles(); }))
        previewWindow()->ShowPreview("temp.html", m_movie->width(), m_movie->height());
}

void TwMain::GetCode()
{
    if (!m_movie)
        return;
    QString playerFile = codePlayerFileName();
    if (playerFile.isEmpty()) {
        if (SaveCommand(false) != SaveResult::Saved)
            return;
        playerFile = m_movie->Document().PlayerFileName;
    }
    ThtmlWindow* window = htmlWindow();
    window->setCode(m_movie->Document().EmbedCode(playerFile),
                    m_movie->Document().Player() == PlayerKind::Flash);
    window->exec();
}

// The player file the embed code names: the saved set's, or for a ticker opened from a file
// and not changed since, the one beside that file. Empty when the ticker must be saved first.
QString TwMain::codePlayerFileName() const
{
    const TickerDocument& document = m_movie->Document();
    if (!document.PublishedFolder.isEmpty() && !document.PlayerFileName.isEmpty() &&
        document.PlayerFileName != ".swf")
        return document.PlayerFileName;
    if (!document.SettingsPath.isEmpty() && !document.Modified() && QFileInfo(document.SettingsPath).isFile())
        return document.OpenedPlayerFileName();
    return QString();
}

void TwMain::Publish()
{
    if (!m_movie)
        return;
    promptSaveEntry();
    guarded(tr("Publish"), [this] { m_movie->StartPublish(); });
}

void TwMain::Exit()
{
    close();
}

void TwMain::Help()
{
    OpenWithShell(Folders().ProgramFolder + "help.html");
}

void TwMain::OnlineHelp()
{
    OpenWithShell(product::OnlineHelpPage);
}

void TwMain::ContactUs()
{
    OpenWithShell(product::ContactPage);
}

void TwMain::About()
{
    auto* about = new TwinAbout(this);
    about->show();
}

void TwMain::ShowTipsSwitch()
{
    const QString folder = Folders().ProgramFolder;
    // The action has already flipped its mark: rename to match it. A failing rename is
    // passed over.
    if (m_showTipsAction->isChecked())
        QFile::rename(FindFileIgnoringCase(folder, "tips2.txt"), folder + "tips.txt");
    else
        QFile::rename(FindFileIgnoringCase(folder, "tips.txt"), folder + "tips2.txt");
}

void TwMain::ShowNewsView(bool myNews)
{
    m_feeds->ShowNewsView(myNews ? NewsView::MyNews : NewsView::NewsFeeds);
}

// --- window events ----------------------------------------------------------------------

void TwMain::closeEvent(QCloseEvent* event)
{
    if (!confirmStopUpload() || !confirmDiscard()) {
        event->ignore();
        return;
    }
    storeSettings();
    m_closing = true;
    event->accept();
    hide();
    if (m_quitOnClose)
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

// Takes a drag it can use (and, when dropped, opens or imports the file); false for others.
bool TwMain::takeDrop(QDropEvent* event, bool onFeedList)
{
    // One import at a time: while one runs, an OPML file is not taken.
    const QString opml = onFeedList && !m_feeds->Importing()
                             ? dropped::FirstFile(event->mimeData(), kOpmlSuffixes)
                             : QString();
    const QString settings =
        opml.isEmpty() ? dropped::FirstFile(event->mimeData(), kSettingsSuffixes) : QString();
    if (opml.isEmpty() && settings.isEmpty()) {
        event->ignore();
        return false;
    }
    event->acceptProposedAction();
    if (event->type() != QEvent::Drop)
        return true;
    // The file manager waits for the drop to end: the question and the reading come after.
    if (!opml.isEmpty())
        QTimer::singleShot(0, this, [this, opml] { m_feeds->ImportDroppedOpmlFile(opml); });
    else
        QTimer::singleShot(0, this, [this, settings] { OpenFile(settings); });
    return true;
}

void TwMain::dragEnterEvent(QDragEnterEvent* event)
{
    takeDrop(event, false);
}

void TwMain::dragMoveEvent(QDragMoveEvent* event)
{
    takeDrop(event, false);
}

void TwMain::dropEvent(QDropEvent* event)
{
    takeDrop(event, false);
}

void TwMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    fitMinimumSizeToScreen();
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    // Start-up measurement: when asked, tell the time the main window first shows.
    const QString shots = qEnvironmentVariable("TICKERINE_SCREENSHOTS");
    if (!shots.isEmpty())
        QTimer::singleShot(1500, this, [this, shots] { saveScreenshots(shots); });
    if (qEnvironmentVariableIsSet("TICKERINE_STARTUP_TIMESTAMP"))
        QTimer::singleShot(0, this, [] {
            std::printf("main-window-shown %lld\n",
                        static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
            std::fflush(stdout);
        });
}

// For the documentation: a picture of each tab, then the program ends.
void TwMain::saveScreenshots(const QString& folder)
{
    const QStringList names = {"tab-create-and-upload.png", "tab-designer.png"};
    for (int i = 0; i < m_tabs->count() && i < names.size(); ++i) {
        m_tabs->setCurrentIndex(i);
        QApplication::processEvents();
        grab().save(folder + "/" + names.at(i));
    }
    QApplication::exit(0);
}

void TwMain::hideEvent(QHideEvent* event)
{
    QMainWindow::hideEvent(event);
    if (!m_closing && !isMinimized())
        storeSettings();
}

// --- TickerHost -------------------------------------------------------------------------

TDesignerPanel& TwMain::designerPanel()
{
    if (!m_designer) {
        m_designer = new TDesignerPanel;
        m_designerSlot->addWidget(m_designer);
        if (m_movie) {
            m_designer->setDocument(m_movieDesigner.get());
            m_movie->BindDesigner();
        }
    }
    return *m_designer;
}

// Until the Designer's panel is made, the ticker has no controls to show itself in: it binds
// to them, and shows itself in them, when they come (Fmovie::BindDesigner).
QWidget* TwMain::designerControl(const QString& attributeName)
{
    return m_designer ? m_designer->controlFor(attributeName) : nullptr;
}

void TwMain::setScrollDirection(bool horizontal)
{
    if (m_designer)
        m_designer->setScrollDirection(horizontal);
}

void TwMain::setEntryStyleChoice(int index)
{
    if (m_designer)
        m_designer->setEntryStyleChoice(index);
}

void TwMain::showSettingsPage()
{
    if (m_designer)
        m_designer->showSettingsPage();
}

void TwMain::setFontPanelVisible(bool visible)
{
    if (m_designer)
        m_designer->setFontPanelVisible(visible);
}

void TwMain::fillFontPanel(int fontIndex)
{
    if (m_designer)
        m_designer->FillFontPanel(fontIndex);
}

void TwMain::freezeDrawing(bool frozen)
{
    m_frozen += frozen ? 1 : -1;
    setUpdatesEnabled(m_frozen <= 0);
    if (m_frozen < 0)
        m_frozen = 0;
}

void TwMain::showNewsFeedsView()
{
    ShowNewsView(false);
}

void TwMain::showMyNewsView()
{
    ShowNewsView(true);
}

void TwMain::showFilesWindow()
{
    if (m_movie)
        ShowFilesWindow(m_movie->Document(), this, [this] { m_movie->StartPublish(); });
}

void TwMain::startPublishWindows()
{
    if (m_movie)
        StartPublishWindows(m_movie->Document(), this);
}

QStringList TwMain::takeFeedSnapshots(const QList<FeedSnapshotJob>& jobs)
{
    return feedsnapshots::TakeWithProgress(jobs, this);
}

void TwMain::reportProblem(const QString& message)
{
    Dialogs::warning(this, product::Title, message);
}

void TwMain::showTickedFeeds(const QStringList& feedUrls)
{
    m_feeds->ShowTickedFeeds(feedUrls);
}
