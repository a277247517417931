#pragma once

#include "ticker/doc/DocumentHost.h"
#include "ticker/doc/EntryStyleModel.h"
#include "ticker/doc/FeedSnapshots.h"
#include "ticker/doc/Properties.h"

#include <QList>
#include <QPair>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>

class FblogDocument;
class FblogItem;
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

// The ticker document: the data of one ticker without any window. Its settings, its entry
// style, its My News document, the ticked feed addresses, the names of its output files,
// and everything that reads and writes them: the settings file and the whole output set.
// The Designer's ticker panel (Fmovie) is a view of it; the command line uses it alone.
class TickerDocument {
public:
    explicit TickerDocument(DocumentHost& host);
    ~TickerDocument();
    TickerDocument(const TickerDocument&) = delete;
    TickerDocument& operator=(const TickerDocument&) = delete;

    DocumentHost& Host() const { return *m_host; }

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

    // --- the settings file ---------------------------------------------------------------
    QString WriteSettingsXml() const;
    // Reads a settings file (and the My News file it names). A missing file does nothing. A
    // file that cannot be read, is not well-formed or holds a colour that does not parse
    // leaves a fresh document, is reported through the host and raises IoError naming the
    // file and the reason. A named image that cannot be loaded is reported and the load goes on.
    void ReadSettingsFile(const QString& path);
    // Back to the state of a new ticker (settings, fonts, images, feeds, entries, names).
    void ResetToNew();

    // --- the output set ------------------------------------------------------------------
    void SetOutputNames(const QString& chosenPath);
    // Writes the set into folder (empty: OutputFolder) under its names, or with name under
    // that name. False when there is no folder to write to. Raises IoError when the
    // settings, page or feed file cannot be written.
    bool SaveAllFiles(const QString& folder, const QString& name);
    void SaveXMLFile(const QString& folder, const QString& fileName);
    void SaveHTMLFile(const QString& folder, const QString& fileName);
    QString EmbedCode(const QString& fileName) const;
    // The page text as it is written (ISO-8859-1 bytes, other characters as references).
    QByteArray HtmlPage(const QString& fileName) const;
    void SavePreviewFiles();
    // Copies the entry images the news file names from where the ticker was opened or last
    // saved into folder.
    void CopyEntryImages(const QString& folder) const;
    QStringList UploadFileList() const;
    // After a publish: the site and remote folder (`fn`, `fd`) go into the settings file.
    // Raises IoError when it cannot be written.
    void RecordPublished(const QString& siteName, const QString& remoteFolder);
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

private:
    void CreateSettings();
    void ApplyDefaults();
    void ReadTickerAttributes(const XmlNode& element);
    void ReadSettingsFileUnchecked(const QString& path);
    QString FeedAttributes() const;
    // The feed addresses as the settings file numbers them (newsurl1, newsurl2, ...).
    QList<QPair<int, QString>> NumberedFeeds() const;
    void TakeFeedSnapshots(const QString& folder);
    void CopyImages(const QString& folder) const;
    void CopyPlayerFiles(const QString& folder, const QString& base, bool preview) const;

    DocumentHost* m_host;
    SettingTable m_settings;
    SettingTable m_trailing; // player and feeds: written after the fonts, only when not the default
    FpropertyChoiceClass* m_player = nullptr;
    FpropertyChoiceClass* m_feeds = nullptr;
    std::unique_ptr<EntryStyleModel> m_entryStyle;
    std::unique_ptr<FblogDocument> m_newsDocument;
};
