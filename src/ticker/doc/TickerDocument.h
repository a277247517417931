#pragma once

#include "ticker/doc/DocumentHost.h"
#include "ticker/doc/EntryStyleModel.h"
#include "ticker/doc/FeedSnapshots.h"
#include "ticker/doc/Properties.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

class FblogDocument;
class PreparedFile;
class StagedFileSet;
class FblogItem;
struct FblogData;
class XmlNode;

// Which player the output set embeds. A settings file without `player` is an HTML5 ticker, so
// a new ticker's file keeps its default bytes; Flash, which current browsers no longer play,
// is written as " player="flash"" after the last font line. An old " player="html5"" still
// reads as HTML5.
enum class PlayerKind { HTML5 = 0, Flash = 1 };

// Where visitors' browsers get the ticked web feeds: through the PHP loader on the server
// (the default, not written), or from copies taken when the set is saved, for hosts without
// PHP (written as " feeds="snapshot"" after the player line).
enum class FeedsKind { Loader = 0, Snapshot = 1 };

// What an output operation writes: the set that is published, or the preview set, which
// always embeds the browser player, reads web feeds through the loader and shows a sample
// entry in a My News ticker without entries.
enum class OutputKind { Publish, Preview };

// The ticker document: the data of one ticker without any window. Its settings, its entry
// style, its My News document, the ticked feed addresses, the names of its output files,
// and everything that reads and writes them: the settings file and the whole output set.
// The Designer's ticker panel (Fmovie) is a view of it; the command line uses it alone.
//
// The document owns its edit state. Every change of a setting, a font, the entry picture,
// the ticked feeds or the My News entries is announced (settingChanged, feedTicksChanged,
// entriesChanged), marks the document modified and ends as one `edited` step, or as part
// of the step of the Edit that is open. While an UpdatingGuard is alive (a file is read,
// controls are filled, Undo puts a state back) changes are made silently.
class TickerDocument : public QObject, private SettingObserver {
    Q_OBJECT
public:
    explicit TickerDocument(DocumentHost& host);
    ~TickerDocument() override;
    TickerDocument(const TickerDocument&) = delete;
    TickerDocument& operator=(const TickerDocument&) = delete;

    DocumentHost& Host() const { return *m_host; }
    // The host that hears of problems from now on: a document read away from the windows
    // (ReadTickerFile) is handed to the window that shows it.
    void SetHost(DocumentHost& host);

    // --- edit state ----------------------------------------------------------------------
    bool Modified() const { return m_modified; }
    void SetModified(bool modified);
    // True while the document changes without announcing it (see UpdatingGuard).
    bool Updating() const { return m_silenced > 0; }

    // Silences the document for a scope: the program itself changes it or shows it.
    class UpdatingGuard {
    public:
        explicit UpdatingGuard(TickerDocument& document) : m_document(document) { ++m_document.m_silenced; }
        ~UpdatingGuard() { --m_document.m_silenced; }
        UpdatingGuard(const UpdatingGuard&) = delete;
        UpdatingGuard& operator=(const UpdatingGuard&) = delete;

    private:
        TickerDocument& m_document;
    };

    // Begin and end one edit of the user's (what an Edit does for a scope).
    void BeginEdit(const QString& text, const QString& mergeKey = QString());
    void EndEdit();

    // One edit of the user's: the changes made while it is open (in any number of calls)
    // become a single step named text. Edits with the same non-empty mergeKey in a row are
    // one step (a drag). An Edit opened inside another belongs to the outer one.
    class Edit {
    public:
        Edit(TickerDocument& document, const QString& text, const QString& mergeKey = QString())
            : m_document(document)
        {
            m_document.BeginEdit(text, mergeKey);
        }
        ~Edit() { m_document.EndEdit(); }
        Edit(const Edit&) = delete;
        Edit& operator=(const Edit&) = delete;

    private:
        TickerDocument& m_document;
    };

    // --- settings ------------------------------------------------------------------------
    // The ticker's settings in file order (without player and feeds, which follow the fonts).
    const SettingList& Settings() const { return m_settings.All(); }
    FpropertyBaseClass* Setting(const QString& name) const;
    FpropertyIntClass* IntSetting(const QString& name) const
    {
        return SettingAs<FpropertyIntClass>(Setting(name));
    }
    FpropertyBooleanClass* BoolSetting(const QString& name) const
    {
        return SettingAs<FpropertyBooleanClass>(Setting(name));
    }
    FpropertyColorClass* ColorSetting(const QString& name) const
    {
        return SettingAs<FpropertyColorClass>(Setting(name));
    }
    FpropertyChoiceClass* PlayerSetting() const { return m_player; }
    FpropertyChoiceClass* FeedsSetting() const { return m_feeds; }
    PlayerKind Player() const;
    void SetPlayer(PlayerKind kind);
    FeedsKind Feeds() const;
    void SetFeeds(FeedsKind kind);
    // `external`: the ticker shows the ticked feeds (true) or My News (false).
    void SetExternal(bool external);
    // The size the ticker is drawn at: its width and height settings, kept within what a
    // screen can hold.
    QSize PanelSize() const;
    // Where the entry box lies inside a ticker of that size: inside its one-pixel rim.
    static QRect EntryBoxBounds(const QSize& panel);

    EntryStyleModel& EntryStyle() const { return *m_entryStyle; }
    FblogDocument& NewsDocument() const { return *m_newsDocument; }

    void AddFeedUrl(const QString& address);
    void RemoveFeedUrl(const QString& address);

    // Entry style changes that are no setting: a font, the background picture.
    void SetEntryFont(int number, const EntryFont& font);
    void SetEntryBackgroundPicture(const QString& folder, const PictureHandle& picture);
    // Loads the entry box's background picture from a file (an unreadable file gives none).
    bool LoadEntryBackgroundPicture(const QString& path);

    // The My News entries, changed through the document so that the change is announced.
    FblogItem* AddNewsEntry(const QString& title, const QString& link, const QString& time,
                            const QString& description, const QString& date, const QString& author);
    bool SetNewsEntryData(FblogItem* entry, const FblogData& data);
    void DeleteNewsEntry(const FblogItem* entry);
    // Puts these entries in place of all the present ones, silently (a step taken back).
    void RestoreNewsEntries(const QVector<FblogData>& entries);

    // --- the settings file ---------------------------------------------------------------
    QString WriteSettingsXml(OutputKind kind = OutputKind::Publish) const;
    // Reads a settings file (and the My News file it names). A missing file does nothing. A
    // file that cannot be read, is not well-formed or holds a colour that does not parse
    // leaves a fresh document, is reported through the host and raises IoError naming the
    // file and the reason. A named image that cannot be loaded is reported and the load goes on.
    void ReadSettingsFile(const QString& path);
    // Back to the state of a new ticker (settings, fonts, images, feeds, entries, names).
    void ResetToNew();

    // --- the output set ------------------------------------------------------------------
    void SetOutputNames(const QString& chosenPath);
    // The player file (".swf" form) of the set beside the settings file the ticker was opened
    // from, named as SetOutputNames names it; empty for a ticker not opened from a file.
    QString OpenedPlayerFileName() const;
    // Writes the set into folder (empty: OutputFolder) under its names, or with name under
    // that name, whole or not at all: nothing goes live until every file is written. False
    // when there is no folder to write to. Raises IoError, leaving the previous set, when a
    // file cannot be written.
    bool SaveAllFiles(const QString& folder, const QString& name, OutputKind kind = OutputKind::Publish);
    void SaveXMLFile(const QString& folder, const QString& fileName, OutputKind kind = OutputKind::Publish);
    void SaveHTMLFile(const QString& folder, const QString& fileName, OutputKind kind = OutputKind::Publish);
    QString EmbedCode(const QString& fileName) const;
    // The page text as it is written: for the browser player (and the preview) an HTML5
    // document in UTF-8 with the ticker centred; for Flash the ISO-8859-1 page of old
    // (other characters as references).
    QByteArray HtmlPage(const QString& fileName, OutputKind kind = OutputKind::Publish) const;
    void SavePreviewFiles();
    // Copies the entry images the news file names from where the ticker was opened or last
    // saved into folder.
    void CopyEntryImages(const QString& folder) const;
    QStringList UploadFileList() const;
    // After a publish: the site and remote folder (`fn`, `fd`) go into the settings file.
    // Raises IoError when it cannot be written.
    void RecordPublished(const QString& siteName, const QString& remoteFolder);
    // While the upload runs: the settings file as RecordPublished would write it for this site
    // and folder is written beside it and put on disk, on a thread of its own. When the
    // settings are still the same at the record, it is only put in place. Best effort: what
    // fails here, RecordPublished meets again and reports.
    void PrepareRecord(const QString& siteName, const QString& remoteFolder);
    // The upload ended without a record: the prepared file goes.
    void DropPreparedRecord();
    // Names each entry image in folder that is left out because its real path (a symbolic
    // link followed) lies outside the folder.
    void ReportRefusedEntryImages(const QString& folder) const;
    // The ticked web feeds with their copies in folder (base + "-feed" + N + ".xml").
    QList<FeedSnapshotJob> SnapshotJobs(const QString& folder) const;

    // --- fields --------------------------------------------------------------------------
    QStringList FeedUrls;
    QString SettingsPath;
    QString SettingsFileName;
    QString SiteName;     // `fn`
    QString RemoteFolder; // `fd`
    QString MyNewsFileName = QStringLiteral("mynews.txt");
    QString OutputFolder;
    QString PreviousOutputFolder;
    QString PublishedFolder;
    QString BaseName;
    QString PageFileName;
    QString PlayerFileName;
    QString LoaderFileName;

Q_SIGNALS:
    void modifiedChanged(bool modified);
    // name: the setting's attribute name ("mainwidth", "entrybkalpha", "font3", "entrybkimage").
    void settingChanged(const QString& name);
    void feedTicksChanged();
    void entriesChanged();
    // The entries were replaced whole, silently: a new or opened ticker, a step taken back.
    // Views show them again; no step of the user's ends here.
    void entriesReset();
    // One step of the user's ended: what Undo takes back in one go.
    void edited(const QString& text, const QString& mergeKey);

private:
    void SettingValueChanged(FpropertyBaseClass& setting) override;
    // Marks the document modified and ends a step unless silenced; false when silenced.
    bool Announce(const QString& what);
    QString SettingsXml(OutputKind kind, const QString& siteName, const QString& remoteFolder) const;
    // Where SaveXMLFile writes the settings file of the set; empty without an output folder.
    QString SettingsFilePath() const;
    void CreateSettings();
    void ApplyDefaults();
    void ReadTickerAttributes(const XmlNode& element);
    void ReadSettingsFileUnchecked(const QString& path);
    QString FeedAttributes() const;
    // The feed addresses as the settings file numbers them (newsurl1, newsurl2, ...).
    QList<QPair<int, QString>> NumberedFeeds() const;
    void TakeFeedSnapshots(const QString& folder);
    void StageEntryImages(StagedFileSet& set, const QString& folder) const;
    void StageImages(StagedFileSet& set, const QString& folder) const;
    void StagePlayerFiles(StagedFileSet& set, const QString& base, bool preview) const;

    DocumentHost* m_host;
    SettingTable m_settings;
    SettingTable m_trailing; // player and feeds: written after the fonts, only when not the default
    FpropertyChoiceClass* m_player = nullptr;
    FpropertyChoiceClass* m_feeds = nullptr;
    std::unique_ptr<EntryStyleModel> m_entryStyle;
    std::unique_ptr<FblogDocument> m_newsDocument;
    std::unique_ptr<PreparedFile> m_preparedRecord;
    bool m_modified = false;
    int m_silenced = 0;
    int m_editDepth = 0;
    bool m_editChanged = false;
    QString m_editText;
    QString m_editKey;
};
