/*
 * A panel listing the feed catalogue in a model drawn by FeedLineDelegate. From it the user ticks
 * feeds for the document, adds, changes and deletes custom feeds, imports OPML files and reloads
 * the list after a catalogue download. Ticks reach the document through siteListBoxChange. The add
 * and info windows are made on first use unless setFeedWindows supplied them. An import runs in
 * two background steps: copy and read, then write the custom catalogue, with the list changed
 * between them on the panel's thread. While an import runs, Add, Edit and Delete are disabled, and
 * a reload asked for by a download waits until the import ends.
 */
#include "sources/TnewsSourcePanel.h"

#include "common/AppState.h"
#include "common/Helpers.h"
#include "platform/gui/Dialogs.h"
#include "sources/CommandGuard.h"
#include "sources/FeedLineDelegate.h"
#include "sources/TaddFeedWin.h"
#include "sources/Tfeedinfowin.h"
#include "sources/core/Catalogue.h"
#include "sources/core/CatalogueDownload.h"
#include "sources/core/Opml.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <memory>

// What the background step of an import found: the copy it made (empty when the copy
// failed) and, when the copy is well-formed, its feeds.
struct TnewsSourcePanel::OpmlRead {
    QString copy;
    // Kept apart from feeds: a well-formed file with no feeds still writes the catalogue and
    // reports the import complete.
    bool parsed = false;
    std::vector<FRSSsiteData> feeds;
};

namespace {

// The custom catalogue written in the background: the unreadable file kept, and whether the
// write succeeded.
struct CatalogueWrite {
    // The path WriteCustomCatalogue returns; when it is not empty, it is shown to the user.
    QString kept;
    bool written = false;
};

QPushButton* Button(const QString& caption, const QString& objectName)
{
    auto* button = new QPushButton(caption);
    button->setObjectName(objectName);
    return button;
}

} // namespace

TnewsSourcePanel::TnewsSourcePanel(QWidget* parent)
    : QWidget(parent), m_caption(new QLabel(tr("Select the Site you want to get your news from:"))),
      m_addButton(Button(tr("Add"), "addButton")), m_editButton(Button(tr("Edit"), "editButton")),
      m_deleteButton(Button(tr("Delete"), "deleteButton")), m_siteListBox(new QListView),
      m_download(new CatalogueDownload(this))
{
    setObjectName("newsSourcePanel");
    m_caption->setObjectName("captionLabel");
    m_siteListBox->setObjectName("siteListBox");
    m_siteListBox->setAccessibleName(tr("News Feeds"));
    m_caption->setBuddy(m_siteListBox);
    m_siteListBox->setModel(&m_rows);
    m_siteListBox->setItemDelegate(new FeedLineDelegate(m_siteListBox));
    m_siteListBox->setSelectionMode(QAbstractItemView::SingleSelection);
    // Lines are not edited in place; a custom feed changes through the add feed window.
    m_siteListBox->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // All lines share one height, so the view need not measure each one.
    m_siteListBox->setUniformItemSizes(true);
    // The panel watches the list's keys to give Delete its own meaning.
    m_siteListBox->installEventFilter(this);

    auto* top = new QHBoxLayout;
    top->addWidget(m_caption, 1);
    top->addWidget(m_addButton);
    top->addWidget(m_editButton);
    top->addWidget(m_deleteButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top);
    layout->addWidget(m_siteListBox, 1);

    // A tick the user changes reaches the document through siteListBoxChange.
    connect(&m_rows, &FeedListModel::userTickChanged, this, &TnewsSourcePanel::siteListBoxChange);
    connect(&m_rows, &FeedListModel::unreadableCatalogueKept, this, &TnewsSourcePanel::TellCatalogueKept);
    connect(m_siteListBox, &QListView::doubleClicked, this,
            [this] { RunCommand([this] { siteListBoxDblClick(); }); });
    connect(m_addButton, &QPushButton::clicked, this, [this] { RunCommand([this] { btnAddClick(); }); });
    connect(m_editButton, &QPushButton::clicked, this, [this] { RunCommand([this] { btnEditClick(); }); });
    connect(m_deleteButton, &QPushButton::clicked, this,
            [this] { RunCommand([this] { btnDeleteClick(); }); });
    connect(m_download, &CatalogueDownload::succeeded, this, &TnewsSourcePanel::DownloadSucceeded);
    connect(m_download, &CatalogueDownload::failed, this, &TnewsSourcePanel::DownloadFailed);
}

TnewsSourcePanel::~TnewsSourcePanel()
{
    // A step of an import still running finishes its file before the panel goes.
    if (m_importStep)
        m_importStep->waitForFinished();
    // The view must let go of the model before the model member goes.
    m_siteListBox->setModel(nullptr);
}

void TnewsSourcePanel::setDocument(TickerDocument* document)
{
    m_document = document;
}

void TnewsSourcePanel::setViewControls(QWidget* myNewsPages, QAbstractButton* newsFeedsButton,
                                       QAbstractButton* myNewsButton)
{
    m_myNewsPages = myNewsPages;
    m_newsFeedsButton = newsFeedsButton;
    m_myNewsButton = myNewsButton;
    // On the press of the button by any means (a click, Space, an assistive tool's "Toggle"); the
    // program's own switch sets the view before it sets the button, so it does not come here.
    const auto follow = [this](QAbstractButton* button, NewsView view) {
        connect(button, &QAbstractButton::toggled, this, [this, view](bool down) {
            // Only the press counts: the button going up reports false and changes nothing.
            if (down && m_view != view)
                ShowNewsView(view);
        });
    };
    if (newsFeedsButton)
        follow(newsFeedsButton, NewsView::NewsFeeds);
    if (myNewsButton)
        follow(myNewsButton, NewsView::MyNews);
}

void TnewsSourcePanel::setFeedWindows(TaddFeedWin* addFeedWin, Tfeedinfowin* feedInfoWin)
{
    m_addFeedWin = addFeedWin;
    m_feedInfoWin = feedInfoWin;
}

void TnewsSourcePanel::LoadCatalogue(const QString& path)
{
    // The file's rows are added after the lines already in the list.
    AddCatalogueRows(ReadCatalogueFile(path));
}

void TnewsSourcePanel::AddCatalogueRows(std::vector<FRSSsiteData> rows)
{
    m_rows.appendRows(std::move(rows));
}

void TnewsSourcePanel::LoadCatalogues()
{
    // Each catalogue file found in the program folder is loaded in a RunCommand call of its own.
    for (const QString& path : CatalogueFiles(Folders().ProgramFolder))
        RunCommand([this, &path] { LoadCatalogue(path); });
}

void TnewsSourcePanel::SaveCustomCatalogue(const QString& path)
{
    m_rows.saveCustomCatalogue(path);
}

void TnewsSourcePanel::ShowTickedFeeds()
{
    // With no document, the ticks are set from an empty list.
    ShowTickedFeeds(m_document ? m_document->FeedUrls : QStringList());
}

void TnewsSourcePanel::ShowTickedFeeds(const QStringList& feedUrls)
{
    m_rows.setTicks(feedUrls);
}

void TnewsSourcePanel::ShowNewsView(NewsView view)
{
    m_view = view;
    const bool myNews = view == NewsView::MyNews;
    // The two views take turns: the my news pages show when this panel hides, and the other way
    // round.
    if (m_myNewsPages)
        m_myNewsPages->setVisible(myNews);
    setVisible(!myNews);
    QAbstractButton* down = myNews ? m_myNewsButton : m_newsFeedsButton;
    if (down)
        down->setChecked(true);
    // The document is marked external while the news feeds view is shown.
    if (m_document)
        m_document->SetExternal(!myNews);
}

void TnewsSourcePanel::siteListBoxChange(int index, bool ticked)
{
    // A signal for a line outside the list, or with no document, changes nothing.
    if (!m_document || index < 0 || index >= m_rows.size())
        return;
    const QString& url = m_rows.row(index).xmlUrl;
    TickerDocument& document = *m_document;
    // The add or remove runs while the Edit, named for example "Tick World News", is in scope.
    const TickerDocument::Edit edit(document,
                                    (ticked ? tr("Tick %1") : tr("Untick %1")).arg(m_rows.row(index).title));
    if (ticked)
        document.AddFeedUrl(url);
    else
        document.RemoveFeedUrl(url);
}

int TnewsSourcePanel::SelectedFeedLine() const
{
    const QModelIndexList selected = m_siteListBox->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return -1;
    // The view allows a single selection, so the first selected index is the line; a group line
    // counts as none.
    const int line = selected.first().row();
    return m_rows.row(line).isGroup ? -1 : line;
}

void TnewsSourcePanel::SelectLine(int index)
{
    // -1, or any line past the end, clears the selection.
    if (index < 0 || index >= m_rows.size()) {
        m_siteListBox->selectionModel()->clearSelection();
        return;
    }
    m_siteListBox->selectionModel()->setCurrentIndex(m_rows.index(index),
                                                     QItemSelectionModel::ClearAndSelect);
}

void TnewsSourcePanel::siteListBoxDblClick()
{
    const int line = SelectedFeedLine();
    if (line < 0) {
        Dialogs::information(window(), product::Title, tr("You must select a Feed to view its info."));
        return;
    }
    FeedInfoWindow().ShowFeed(m_rows.row(line));
}

void TnewsSourcePanel::btnAddClick()
{
    AddFeedWindow().ShowAdd(m_rows);
}

void TnewsSourcePanel::btnEditClick()
{
    const int line = SelectedFeedLine();
    // A built-in feed, or no feed, falls back to the info window, which also tells the user when
    // nothing is selected.
    if (line >= 0 && m_rows.row(line).custom)
        AddFeedWindow().ShowEdit(m_rows, line);
    else
        siteListBoxDblClick();
}

void TnewsSourcePanel::btnDeleteClick()
{
    const int line = SelectedFeedLine();
    // Only custom feeds can be deleted; anything else ends without a message.
    if (line < 0 || !m_rows.row(line).custom)
        return;
    const auto answer = Dialogs::question(window(), tr("Delete?"),
                                          tr("Are you sure you want to delete the selected News Feed?"),
                                          QMessageBox::Yes | QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    m_rows.removeLine(line);
    SelectLine(std::min(line, m_rows.size() - 1));
    // The custom catalogue is saved at once, so the deletion outlasts the session.
    SaveCustomCatalogue(CustomCataloguePath());
}

void TnewsSourcePanel::ImportOpmlFileClick()
{
    RunCommand([this] { ImportOpmlFile(); });
}

void TnewsSourcePanel::TellCatalogueKept(const QString& copyPath)
{
    Dialogs::information(window(), product::Title,
                         tr("Your custom news sources file could not be read. It was kept as \"%1\" "
                            "before the new list was saved.")
                             .arg(QFileInfo(copyPath).fileName()));
}

void TnewsSourcePanel::ImportOpmlFile()
{
    if (Importing())
        return;
    Dialogs::FileDialogOptions options;
    options.title = tr("Open");
    // The first import starts in the user's documents folder, later ones where the last file was
    // chosen.
    options.folder = m_opmlFolder.isEmpty() ? MyDocumentsFolder() : m_opmlFolder;
    options.filter = tr("OPML Files (*.opml)");
    const QString chosen = Dialogs::openFileName(window(), options);
    if (chosen.isEmpty())
        return;
    m_opmlFolder = QFileInfo(chosen).absolutePath();
    ImportOpml(chosen);
}

void TnewsSourcePanel::ImportDroppedOpmlFile(const QString& path)
{
    RunCommand([this, &path] { ImportOpml(path); });
}

void TnewsSourcePanel::SetImporting(const QString& path)
{
    // An empty path means no import runs; Importing() is read after the path is set.
    m_importingPath = path;
    const bool importing = Importing();
    for (QPushButton* button : {m_addButton, m_editButton, m_deleteButton})
        button->setEnabled(!importing);
    Q_EMIT importingChanged(importing);
    // std::exchange clears the flag before the reload. A download held back during the import is
    // therefore applied once, when the import ends.
    if (!importing && std::exchange(m_reloadAfterImport, false))
        DownloadSucceeded();
}

// The file is copied and read in the background; its feeds are placed in the list here, and
// the custom catalogue is written in the background again. A large file so never stops the
// window.
void TnewsSourcePanel::ImportOpml(const QString& chosen)
{
    if (Importing())
        return;
    SetImporting(chosen);
    // The watcher is a child of the panel and is deleted once its result is taken; m_importStep
    // lets the destructor wait for it.
    auto* watcher = new QFutureWatcher<std::shared_ptr<OpmlRead>>(this);
    m_importStep = watcher;
    // finished is handled on the panel's thread, so the list changes only there.
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        const std::shared_ptr<OpmlRead> read = watcher->result();
        watcher->deleteLater();
        PlaceImportedFeeds(*read);
    });
    // Folders() is read here, not in the task; the task gets copies of chosen and folder and
    // touches no member.
    const QString folder = Folders().OpmlFolder;
    watcher->setFuture(QtConcurrent::run([chosen, folder] {
        // A shared pointer lets PlaceImportedFeeds move the feeds out of the result.
        auto read = std::make_shared<OpmlRead>();
        read->copy = CopyOpmlFile(chosen, folder);
        // A failed copy returns at once, with copy empty and parsed false.
        if (read->copy.isEmpty())
            return read;
        try {
            read->feeds = ReadOpmlFeeds(read->copy);
            read->parsed = true;
        } catch (const std::exception&) {
            // A copy that is not well-formed imports nothing, and nothing is said.
        }
        return read;
    }));
}

void TnewsSourcePanel::PlaceImportedFeeds(OpmlRead& read)
{
    // A failed copy ends the import without a message.
    if (read.copy.isEmpty()) {
        SetImporting(QString());
        return;
    }
    // The custom group is made even when the copy is not well-formed, before the parse result is
    // checked.
    m_rows.ensureCustomGroup();
    if (!read.parsed) {
        SetImporting(QString());
        return;
    }
    m_rows.placeCustomFeeds(std::move(read.feeds));
    // The rows as they are now; the list may change while they are written.
    std::vector<FRSSsiteData> rows;
    for (const FRSSsiteData* row : m_rows.customRows())
        rows.push_back(*row);
    auto* watcher = new QFutureWatcher<CatalogueWrite>(this);
    m_importStep = watcher;
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        const CatalogueWrite write = watcher->result();
        watcher->deleteLater();
        ImportWritten(write.kept, write.written);
    });
    // The path is worked out here on the panel's thread and the rows are moved into the task. The
    // pointers made inside point into the task's own copy, which lives as long as the write.
    watcher->setFuture(QtConcurrent::run([path = CustomCataloguePath(), rows = std::move(rows)] {
        CatalogueWrite write;
        std::vector<const FRSSsiteData*> pointers;
        pointers.reserve(rows.size());
        for (const FRSSsiteData& row : rows)
            pointers.push_back(&row);
        try {
            // kept is whatever WriteCustomCatalogue returns; written turns true only if the call
            // does not throw.
            write.kept = WriteCustomCatalogue(path, pointers);
            write.written = true;
        } catch (const std::exception&) {
            // The command ends without a message; the list keeps the feeds.
        }
        return write;
    }));
}

void TnewsSourcePanel::ImportWritten(const QString& kept, bool written)
{
    // The kept file is reported before the completion message. SetImporting comes last, so a
    // held-back reload runs after both.
    if (!kept.isEmpty())
        TellCatalogueKept(kept);
    if (written)
        Dialogs::information(window(), product::Title, tr("Import Complete."));
    SetImporting(QString());
}

void TnewsSourcePanel::DownloadNewsSourcesClick()
{
    // A request while a transfer runs is ignored.
    m_download->Start();
}

void TnewsSourcePanel::DownloadSucceeded()
{
    // The list is read again once the import has written the user's feeds.
    if (Importing()) {
        m_reloadAfterImport = true;
        return;
    }
    m_rows.clear();
    LoadCatalogues();
    // The list was emptied and rebuilt, so with a document the news feeds view is shown and the
    // new lines take their ticks from the document's feed URLs.
    if (m_document) {
        ShowNewsView(NewsView::NewsFeeds);
        ShowTickedFeeds();
    }
    Dialogs::information(window(), product::Title, tr("Successfully Updated News Sources!"));
    Q_EMIT downloadFinished(true);
}

void TnewsSourcePanel::DownloadFailed()
{
    Dialogs::information(window(), product::Title, tr("Error: Could not download News Sources!"));
    Q_EMIT downloadFinished(false);
}

TaddFeedWin& TnewsSourcePanel::AddFeedWindow()
{
    // Made on first use with the top-level window as parent, unless setFeedWindows gave one.
    if (!m_addFeedWin)
        m_addFeedWin = new TaddFeedWin(window());
    return *m_addFeedWin;
}

Tfeedinfowin& TnewsSourcePanel::FeedInfoWindow()
{
    if (!m_feedInfoWin)
        m_feedInfoWin = new Tfeedinfowin(window());
    return *m_feedInfoWin;
}

QString TnewsSourcePanel::CustomCataloguePath() const
{
    return Folders().ProgramFolder + catalogue::CustomFileName;
}

bool TnewsSourcePanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_siteListBox && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        // Delete is swallowed either way; while an import runs it does nothing, just as the
        // disabled Delete button does.
        if (!Importing())
            RunCommand([this] { btnDeleteClick(); });
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
