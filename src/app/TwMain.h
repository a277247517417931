#pragma once

#include "app/RecentFiles.h"
#include "ticker/TickerHost.h"

#include <QFutureWatcher>
#include <QHash>
#include <QIcon>
#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>

class Fmovie;
class FmovieDesigner;
class QAction;
class QLabel;
class QMenu;
class QScrollArea;
class QStackedWidget;
class TrayIcon;
class QTabWidget;
class QTimer;
class TickerDocument;
struct TickerFileRead;
class QToolButton;
class QHBoxLayout;
class TDesignerPanel;
class TickerHistory;
class TnewsEditor;
class TnewsSourcePanel;
class ThtmlWindow;
class TpreviewWindow;

// The main window: the two tabs, the tool bars and menus, the document commands, the
// recent-files list and the window settings in the per-user store. It owns the current
// ticker document and is the host every ticker talks to.
class TwMain : public QMainWindow, public TickerHost {
    Q_OBJECT
    // A ticker file is being read, or an OPML file imported, in the background.
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
public:
    // Where the window keeps its settings in the per-user store.
    static const char* const SettingsKey;

    explicit TwMain(QWidget* parent = nullptr);
    ~TwMain() override;

    QAction* showTipsAction() const { return m_showTipsAction; }

    // The windows the commands show; created once at start-up, or on demand when missing.
    void setPreviewWindow(TpreviewWindow* window);
    void setHtmlWindow(ThtmlWindow* window);
    TpreviewWindow* previewWindow();
    ThtmlWindow* htmlWindow();
    TnewsSourcePanel* newsSourcePanel() const { return m_feeds; }
    // The Designer's panel, made when first wanted: as its tab first shows, just after the
    // window's first paint (see Startup), or when asked for here. The ticker binds to its
    // controls then.
    TDesignerPanel& designerPanel();
    // Closing the program's main window ends the run (not so for windows made by tests).
    void setQuitOnClose(bool quit) { m_quitOnClose = quit; }
    // Opens a settings file named from outside the window (the command line, a later start),
    // as Open does with the file chosen in its dialog.
    void openFile(const QString& path) { OpenFile(path); }
    // A dialog of this run may be working on the current ticker (a publish, a save): replacing
    // the ticker under it would pull the ground from under that dialog. Tells the user to close
    // it first and answers true when there is one.
    static bool DialogBlocksOpening(const QString& path);
    // A ticker file is read, or an OPML file imported, away from the window; the file's
    // name shows in the status line meanwhile.
    bool loading() const;

    // The window's smallest size on a screen with this much room.
    static QSize MinimumSizeFor(const QSize& available);
    // The status line's text: the ticker's file name or "Untitled", and whether it changed.
    QString documentStatus() const;

    // --- TickerHost ----------------------------------------------------------------------
    QWidget* designerControl(const QString& attributeName) override;
    void setScrollDirection(bool horizontal) override;
    void setEntryStyleChoice(int index) override;
    void showSettingsPage() override;
    void setFontPanelVisible(bool visible) override;
    void fillFontPanel(int fontIndex) override;
    void freezeDrawing(bool frozen) override;
    void showNewsFeedsView() override;
    void showMyNewsView() override;
    void showTickedFeeds(const QStringList& feedUrls) override;
    bool saveTickerAs() override;
    void showFilesWindow() override;
    void startPublishWindows() override;
    void reportProblem(const QString& message) override;
    QStringList takeFeedSnapshots(const QList<FeedSnapshotJob>& jobs) override;

Q_SIGNALS:
    void loadingChanged(bool loading);

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    enum class SaveResult { Saved, Cancelled, Failed };

    // The commands of the menus, tool buttons and keys. Each returns false when it stopped (a
    // Cancel, a failed step).
    bool New();
    void Open();
    // Opens this settings file in place of the current ticker (asking to save it first).
    void OpenFile(const QString& path);
    void Reopen(const QString& path);
    // Reads the file in the background into a ticker of its own; a read still running is
    // given up. When it is read, finishOpen asks to save the current ticker and puts the new
    // one in its place; a file that cannot be read is named and the current ticker stays.
    void openTicker(const QString& path, bool rememberFolder);
    void finishOpen(const QString& path, bool rememberFolder, TickerFileRead read);
    // Gives up the read that runs: its ticker is never shown. The window that goes away waits
    // for the read to end, so that nothing outlives it.
    void cancelOpen(bool waitForIt = false);
    // The status line's note of what is read in the background, shown once it takes a while.
    void refreshLoading();
    QString codePlayerFileName() const;
    bool Save();
    void Preview();
    void GetCode();
    void Publish();
    void Exit();
    void Help();
    void OnlineHelp();
    void ContactUs();
    void About();
    void ShowTipsSwitch();
    void ShowNewsView(bool myNews);
    // Places the ticker in the middle of the canvas.
    void CenterTicker();

    void FormCreate();
    void saveScreenshots(const QString& folder);
    void buildMenus();
    void buildEditMenu();
    void connectHistory();
    void buildStatusLine();
    void fitMinimumSizeToScreen();
    void refreshDocumentStatus();
    void tickerResized();
    void fitCanvas();
    QString tickerFolder() const;
    void buildShortcuts();
    QWidget* buildCreateTab();
    QWidget* buildDesignerTab();
    QToolButton* addToolButton(QWidget* bar, const QString& name, const QString& icon, const QString& caption,
                               const QString& hint, void (TwMain::*command)());
    void addSaveButton(QWidget* bar, const QString& name);
    void addOutputButtons(QWidget* bar, const QString& publishName, const QString& previewName,
                          const QString& getCodeName);
    void buildTrayIcon();
    void rebuildReopenMenu();
    void addRecentFile(const QString& path);
    void restoreSettings();
    void placeOnFirstStart(const QRect& available);
    void storeSettings();
    // Asks "Save changes to current file?" when the ticker is modified; false on Cancel or
    // when the save that Yes asked for failed.
    bool confirmDiscard();
    // Asks before a new ticker replaces one whose upload is running; Yes stops the upload.
    bool confirmStopUpload();
    SaveResult SaveCommand(bool showFilesWindow = true);
    bool feedCheck();
    void promptSaveEntry();
    TnewsEditor* newsEditor();
    QString runSaveDialog(const QString& proposed);
    void discardTicker();
    // A new ticker, or the document read from a file.
    void createTicker(std::unique_ptr<TickerDocument> document = nullptr);
    // Runs a command; an error that escapes it is shown, naming the command and the reason.
    bool guarded(const QString& what, const std::function<void()>& command);
    // Files dragged onto the window: a settings file anywhere, an OPML file on the feed list.
    bool takeDrop(QDropEvent* event, bool onFeedList);

    Fmovie* m_movie = nullptr;
    std::unique_ptr<FmovieDesigner> m_movieDesigner;
    TDesignerPanel* m_designer = nullptr; // made when first wanted
    QHBoxLayout* m_designerSlot = nullptr;
    QTabWidget* m_tabs = nullptr;
    TnewsSourcePanel* m_feeds = nullptr;
    // The My News view: made the first time it shows or is needed (newsEditor()), in its place.
    QWidget* m_newsPages = nullptr;
    TnewsEditor* m_newsEditor = nullptr;
    // An opened ticker brings the News History forward; the view takes it over when made.
    bool m_newsHistoryInFront = false;
    QToolButton* m_newsFeedsButton = nullptr;
    QToolButton* m_myNewsButton = nullptr;
    QScrollArea* m_canvasArea = nullptr;
    QWidget* m_canvas = nullptr;
    QLabel* m_documentStatus = nullptr;
    QLabel* m_loadingNote = nullptr;
    QTimer* m_loadingDelay = nullptr;
    // The read of a ticker file that runs; null when none does.
    QFutureWatcher<std::shared_ptr<TickerFileRead>>* m_opening = nullptr;
    QString m_openingPath;
    bool m_wasLoading = false;
    QMenu* m_reopenMenu = nullptr;
    QAction* m_showTipsAction = nullptr;
    TickerHistory* m_history = nullptr;
    QAction* m_undoAction = nullptr;
    QAction* m_redoAction = nullptr;
    TrayIcon* m_tray = nullptr;
    QHash<QString, QIcon> m_toolIcons;
    QPointer<TpreviewWindow> m_preview;
    QPointer<ThtmlWindow> m_html;
    RecentFiles m_recent;
    QString m_openFolder;
    QString m_saveFolder;
    QString m_opmlFolder;
    int m_frozen = 0;
    bool m_shownOnce = false;
    bool m_closing = false;
    bool m_quitOnClose = false;
};
