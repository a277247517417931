/*
 * Holds one ticker's state (two setting tables, an entry style, the news entries and the feed
 * addresses) and turns each change into modification and edit signals. Setting changes arrive
 * through the observer hookup in SettingValueChanged; the other mutators call Announce themselves.
 * Announce marks the document modified and either emits edited at once or, inside a
 * BeginEdit/EndEdit bracket, records the change so that EndEdit emits one edited signal for the
 * whole bracket. While Updating() is true, as under the UpdatingGuard in ResetToNew, changes are
 * stored without any edit signals.
 */
#include "ticker/doc/TickerDocument.h"

#include "mynews/doc/FblogDocument.h"
#include "platform/PreparedFile.h"

namespace {
constexpr int NewSize = 200;
// PanelSize clamps both panel dimensions into this range.
constexpr int MinimumPanelSize = 10;
constexpr int MaximumPanelSize = 10000;
} // namespace

TickerDocument::TickerDocument(DocumentHost& host) : m_host(&host)
{
    m_newsDocument = std::make_unique<FblogDocument>();
    m_entryStyle = std::make_unique<EntryStyleModel>(*m_host);
    // Settings must exist before ApplyDefaults looks them up by name and uses m_player and
    // m_feeds. Observers are attached only afterwards, so the defaults neither emit signals nor
    // mark the document modified.
    CreateSettings();
    ApplyDefaults();
    m_settings.SetObserver(this);
    m_trailing.SetObserver(this);
    m_entryStyle->SetObserver(this);
}

TickerDocument::~TickerDocument() = default;

void TickerDocument::SetHost(DocumentHost& host)
{
    m_host = &host;
    // The entry style keeps its own reference to the host, so it is switched too.
    m_entryStyle->SetHost(host);
}

// --- edit state ------------------------------------------------------------------------

void TickerDocument::SetModified(bool modified)
{
    // modifiedChanged fires only on a real change.
    if (m_modified == modified)
        return;
    m_modified = modified;
    Q_EMIT modifiedChanged(modified);
}

void TickerDocument::BeginEdit(const QString& text, const QString& mergeKey)
{
    // Only the outermost BeginEdit records the text and merge key; inner calls only deepen the
    // count.
    if (m_editDepth++ > 0)
        return;
    m_editChanged = false;
    m_editText = text;
    m_editKey = mergeKey;
}

void TickerDocument::EndEdit()
{
    // Only the outermost EndEdit emits, and only when something was announced inside. For example,
    // Begin, Begin, two SetInt calls, End, End give one edited signal carrying the outer text.
    if (--m_editDepth > 0 || !m_editChanged)
        return;
    m_editChanged = false;
    Q_EMIT edited(m_editText, m_editKey);
}

bool TickerDocument::Announce(const QString& what)
{
    // While updating nothing is marked and false comes back, so silent loads leave the document
    // unmodified.
    if (Updating())
        return false;
    SetModified(true);
    if (m_editDepth > 0)
        m_editChanged = true;
    else
        Q_EMIT edited(what, QString());
    return true;
}

void TickerDocument::SettingValueChanged(FpropertyBaseClass& setting)
{
    const QString name = setting.Name();
    // Which view shows is no edit of the ticker.
    if (Updating() || name == QLatin1String("external"))
        return;
    Q_EMIT settingChanged(name);
    Announce(name);
}

void TickerDocument::CreateSettings()
{
    // Settings are added in the order their attribute lines appear in the file; player and feeds
    // go into the separate trailing table.
    for (const char* name : {"mainwidth", "mainheight"})
        m_settings.Add<FpropertyIntClass>(QLatin1String(name));
    for (const char* name : {"bkcolor", "bkgdtclr1", "bkgdtclr2"})
        m_settings.Add<FpropertyColorClass>(QLatin1String(name));
    for (const char* name : {"bkgdtclr1a", "bkgdtclr2a"})
        m_settings.Add<FpropertyIntClass>(QLatin1String(name));
    for (const char* name : {"bkborderlightcolor", "bkborderdarkcolor"})
        m_settings.Add<FpropertyColorClass>(QLatin1String(name));
    for (const char* name :
         {"bkdrawbk", "newshorz", "bkgdt", "bkdrawborder", "entryonlyshowheadline", "external"})
        m_settings.Add<FpropertyBooleanClass>(QLatin1String(name));
    for (const char* name : {"scrollspeed", "scrollpause"})
        m_settings.Add<FpropertyIntClass>(QLatin1String(name));
    // m_player and m_feeds are typed pointers into m_trailing, which owns the settings.
    m_player = m_trailing.Add<FpropertyChoiceClass>(
        QStringLiteral("player"), QStringList{QStringLiteral("HTML5"), QStringLiteral("Flash")});
    m_feeds = m_trailing.Add<FpropertyChoiceClass>(
        QStringLiteral("feeds"), QStringList{QStringLiteral("Loader"), QStringLiteral("Snapshot")});
}

void TickerDocument::ApplyDefaults()
{
    IntSetting(QStringLiteral("mainwidth"))->SetInt(NewSize);
    IntSetting(QStringLiteral("mainheight"))->SetInt(NewSize);
    ColorSetting(QStringLiteral("bkcolor"))->SetColor(colors::White);
    ColorSetting(QStringLiteral("bkgdtclr1"))->SetColor(colors::White);
    ColorSetting(QStringLiteral("bkgdtclr2"))->SetColor(colors::Blue);
    IntSetting(QStringLiteral("bkgdtclr1a"))->SetInt(100);
    IntSetting(QStringLiteral("bkgdtclr2a"))->SetInt(100);
    ColorSetting(QStringLiteral("bkborderlightcolor"))->SetColor(colors::White);
    ColorSetting(QStringLiteral("bkborderdarkcolor"))->SetColor(colors::Black);
    BoolSetting(QStringLiteral("bkdrawbk"))->SetBool(true);
    BoolSetting(QStringLiteral("newshorz"))->SetBool(false);
    BoolSetting(QStringLiteral("bkgdt"))->SetBool(false);
    BoolSetting(QStringLiteral("bkdrawborder"))->SetBool(false);
    BoolSetting(QStringLiteral("entryonlyshowheadline"))->SetBool(false);
    BoolSetting(QStringLiteral("external"))->SetBool(true);
    IntSetting(QStringLiteral("scrollspeed"))->SetInt(30);
    IntSetting(QStringLiteral("scrollpause"))->SetInt(60);
    m_player->SetChoice(int(PlayerKind::HTML5));
    m_feeds->SetChoice(int(FeedsKind::Loader));
    // The entry style's defaults follow the panel size set just above: a 200 by 200 panel gives an
    // entry box of (1, 1, 198, 198).
    m_entryStyle->ApplyDefaults(EntryBoxBounds(PanelSize()));
}

void TickerDocument::ResetToNew()
{
    // Under the guard, defaults and clears emit no edit signals; SetModified still emits
    // modifiedChanged, and entriesReset tells listeners the entries were replaced.
    const UpdatingGuard silent(*this);
    ApplyDefaults();
    m_newsDocument = std::make_unique<FblogDocument>();
    FeedUrls.clear();
    SettingsPath.clear();
    SettingsFileName.clear();
    SiteName.clear();
    RemoteFolder.clear();
    SetModified(false);
    Q_EMIT entriesReset();
}

FpropertyBaseClass* TickerDocument::Setting(const QString& name) const
{
    // The main table is searched first, so a name present in both tables resolves to the main
    // table's setting.
    FpropertyBaseClass* setting = m_settings.Find(name);
    return setting ? setting : m_trailing.Find(name);
}

PlayerKind TickerDocument::Player() const
{
    // The choice index is cast straight to the enum, so the item order must match PlayerKind's
    // values, as ApplyDefaults relies on.
    return PlayerKind(m_player->GetChoice());
}

void TickerDocument::SetPlayer(PlayerKind kind)
{
    m_player->SetChoice(int(kind));
}

FeedsKind TickerDocument::Feeds() const
{
    return FeedsKind(m_feeds->GetChoice());
}

void TickerDocument::SetFeeds(FeedsKind kind)
{
    m_feeds->SetChoice(int(kind));
}

void TickerDocument::SetExternal(bool external)
{
    BoolSetting(QStringLiteral("external"))->SetBool(external);
}

void TickerDocument::SetEntryFont(int number, const EntryFont& font)
{
    EntryFont& current = m_entryStyle->Font(number);
    // Only font and colour are compared; an equal font returns before anything is stored or
    // signalled.
    if (current.Font == font.Font && current.Color == font.Color)
        return;
    current = font;
    // While updating, the new font is kept, but nothing is announced.
    if (Updating())
        return;
    Q_EMIT settingChanged(QStringLiteral("font%1").arg(number));
    Announce(QStringLiteral("Font"));
}

void TickerDocument::SetEntryBackgroundPicture(const QString& folder, const PictureHandle& picture)
{
    if (m_entryStyle->ImageFolder == folder && m_entryStyle->BackgroundPicture == picture)
        return;
    m_entryStyle->ImageFolder = folder;
    m_entryStyle->BackgroundPicture = picture;
    if (Updating())
        return;
    Q_EMIT settingChanged(QStringLiteral("entrybkimage"));
    Announce(QStringLiteral("Image"));
}

bool TickerDocument::LoadEntryBackgroundPicture(const QString& path)
{
    // Handles are compared before and after, so a load that fails or yields the same handle
    // announces nothing; the return value is the entry style's own answer.
    const PictureHandle before = m_entryStyle->BackgroundPicture;
    const bool loaded = m_entryStyle->LoadBackgroundPicture(path);
    if (m_entryStyle->BackgroundPicture != before && !Updating()) {
        Q_EMIT settingChanged(QStringLiteral("entrybkimage"));
        Announce(QStringLiteral("Image"));
    }
    return loaded;
}

FblogItem* TickerDocument::AddNewsEntry(const QString& title, const QString& link, const QString& time,
                                        const QString& description, const QString& date,
                                        const QString& author)
{
    // The new entry is returned even while updating; only the signals are held back.
    FblogItem* entry = m_newsDocument->AddEntry(title, link, time, description, date, author);
    if (!Updating()) {
        Q_EMIT entriesChanged();
        Announce(QStringLiteral("Entry"));
    }
    return entry;
}

bool TickerDocument::SetNewsEntryData(FblogItem* entry, const FblogData& data)
{
    // Nothing is announced when the news document refuses the data.
    if (!m_newsDocument->SetEntryData(entry, data))
        return false;
    if (!Updating()) {
        Q_EMIT entriesChanged();
        Announce(QStringLiteral("Entry"));
    }
    return true;
}

void TickerDocument::DeleteNewsEntry(const FblogItem* entry)
{
    // An entry the document does not hold is ignored, without any signal.
    if (!m_newsDocument->Contains(entry))
        return;
    m_newsDocument->DeleteEntry(entry);
    if (!Updating()) {
        Q_EMIT entriesChanged();
        Announce(QStringLiteral("Entry"));
    }
}

// The entries come back in their order: added newest first, each goes in before the ones
// not earlier than it. Their texts are then set as they were, without entities resolved
// a second time.
void TickerDocument::RestoreNewsEntries(const QVector<FblogData>& entries)
{
    // The list is copied into a local before deleting, since each deletion changes the document's
    // own list.
    const QList<FblogItem*> old = m_newsDocument->Entries();
    for (FblogItem* entry : old)
        m_newsDocument->DeleteEntry(entry);
    for (auto it = entries.crbegin(); it != entries.crend(); ++it) {
        FblogItem* entry =
            m_newsDocument->AddEntry(it->Title, it->Link, it->Time, it->Description, it->Date, it->Author);
        m_newsDocument->SetEntryData(entry, *it);
    }
    // No Announce here: restoring neither marks the document modified nor emits edited, but
    // entriesReset is emitted even while updating.
    Q_EMIT entriesReset();
}

QSize TickerDocument::PanelSize() const
{
    // Stored values outside 10 to 10000 are clamped: a width of 5 reads as 10, and 20000 as 10000.
    return {qBound(MinimumPanelSize, IntSetting(QStringLiteral("mainwidth"))->GetInt(), MaximumPanelSize),
            qBound(MinimumPanelSize, IntSetting(QStringLiteral("mainheight"))->GetInt(), MaximumPanelSize)};
}

QRect TickerDocument::EntryBoxBounds(const QSize& panel)
{
    // One pixel of margin on each side; the size never goes below zero, so a 1 by 1 panel gives
    // (1, 1, 0, 0).
    return {1, 1, qMax(0, panel.width() - 2), qMax(0, panel.height() - 2)};
}

void TickerDocument::AddFeedUrl(const QString& address)
{
    // Addresses are compared without case; a duplicate is dropped with no signal.
    if (FeedUrls.contains(address, Qt::CaseInsensitive))
        return;
    FeedUrls.append(address);
    if (!Updating()) {
        Q_EMIT feedTicksChanged();
        Announce(QStringLiteral("Feeds"));
    }
}

void TickerDocument::RemoveFeedUrl(const QString& address)
{
    // Only the first case-insensitive match is removed; no match leaves the list as it is and
    // emits nothing.
    for (qsizetype i = 0; i < FeedUrls.size(); ++i)
        if (FeedUrls.at(i).compare(address, Qt::CaseInsensitive) == 0) {
            FeedUrls.removeAt(i);
            if (!Updating()) {
                Q_EMIT feedTicksChanged();
                Announce(QStringLiteral("Feeds"));
            }
            return;
        }
}
