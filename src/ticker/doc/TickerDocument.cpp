#include "ticker/doc/TickerDocument.h"

#include "mynews/doc/FblogDocument.h"

namespace {
constexpr int NewSize = 200;
constexpr int MinimumPanelSize = 10;
constexpr int MaximumPanelSize = 10000;
} // namespace

TickerDocument::TickerDocument(DocumentHost& host) : m_host(&host)
{
    m_newsDocument = std::make_unique<FblogDocument>();
    m_entryStyle = std::make_unique<EntryStyleModel>(*m_host);
    CreateSettings();
    ApplyDefaults();
}

TickerDocument::~TickerDocument() = default;

void TickerDocument::CreateSettings()
{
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
    m_entryStyle->ApplyDefaults(EntryBoxBounds(PanelSize()));
}

void TickerDocument::ResetToNew()
{
    ApplyDefaults();
    m_newsDocument = std::make_unique<FblogDocument>();
    FeedUrls.clear();
    SettingsPath.clear();
    SettingsFileName.clear();
    SiteName.clear();
    RemoteFolder.clear();
}

FpropertyBaseClass* TickerDocument::Setting(const QString& name) const
{
    FpropertyBaseClass* setting = m_settings.Find(name);
    return setting ? setting : m_trailing.Find(name);
}

PlayerKind TickerDocument::Player() const
{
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

QSize TickerDocument::PanelSize() const
{
    return {qBound(MinimumPanelSize, IntSetting(QStringLiteral("mainwidth"))->GetInt(), MaximumPanelSize),
            qBound(MinimumPanelSize, IntSetting(QStringLiteral("mainheight"))->GetInt(), MaximumPanelSize)};
}

QRect TickerDocument::EntryBoxBounds(const QSize& panel)
{
    return {1, 1, qMax(0, panel.width() - 2), qMax(0, panel.height() - 2)};
}

void TickerDocument::AddFeedUrl(const QString& address)
{
    if (!FeedUrls.contains(address, Qt::CaseInsensitive))
        FeedUrls.append(address);
}

void TickerDocument::RemoveFeedUrl(const QString& address)
{
    for (qsizetype i = 0; i < FeedUrls.size(); ++i)
        if (FeedUrls.at(i).compare(address, Qt::CaseInsensitive) == 0) {
            FeedUrls.removeAt(i);
            return;
        }
}
