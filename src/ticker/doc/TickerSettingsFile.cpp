// The settings file of a ticker: writing its text and reading it back.
#include "ticker/doc/TickerDocument.h"

#include "common/AppState.h"
#include "mynews/doc/FblogDocument.h"
#include "platform/XmlDocument.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// The news file could not be read; its message names that file, not the settings file.
struct NewsFileError {
    QString message;
};

QString AttributeLine(const QString& name, const QString& value)
{
    return QLatin1Char(' ') + name + QStringLiteral("=\"") + value + QStringLiteral("\"\r\n");
}

bool ReadBool(const XmlNode& element, const QString& name)
{
    return ReadAttrText(element, name).toLower() == QLatin1String("true");
}

// The number N of an attribute named "newsurlN" as the writer numbers them (decimal, no
// leading zero), or 0.
int FeedAddressNumber(const QString& name)
{
    static const QLatin1String prefix("newsurl");
    if (!name.startsWith(prefix) || name.size() == prefix.size() || name.size() > prefix.size() + 9)
        return 0;
    const QStringView digits = QStringView(name).mid(prefix.size());
    if (digits.front() == QLatin1Char('0'))
        return 0;
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
    }
    return digits.toInt();
}

// newsurl1, newsurl2, ... up to the first one missing or empty, found in one pass over the
// attributes: the file may name a hundred thousand feeds.
QStringList NumberedFeedAddresses(const XmlNode& element)
{
    const std::vector<std::pair<QString, QString>> attributes = element.attributes();
    // Only numbers up to the count of attributes can belong to an unbroken run from 1.
    std::vector<const QString*> byNumber(attributes.size() + 1, nullptr);
    for (const auto& [name, value] : attributes) {
        const int number = FeedAddressNumber(name);
        if (number > 0 && std::size_t(number) < byNumber.size())
            byNumber[std::size_t(number)] = &value;
    }
    QStringList addresses;
    for (std::size_t i = 1; i < byNumber.size() && byNumber[i] && !byNumber[i]->isEmpty(); ++i)
        addresses.append(*byNumber[i]);
    return addresses;
}

} // namespace

QList<QPair<int, QString>> TickerDocument::NumberedFeeds() const
{
    QList<QPair<int, QString>> feeds;
    int counter = 1;
    // A My News ticker without entries names no news file, in the preview as on the site: the
    // preview shows what visitors will see ("There is no news at the moment."), not samples.
    if (!m_newsDocument->Entries().isEmpty())
        feeds.append({counter++, MyNewsFileName});
    for (const QString& address : FeedUrls) {
        if (address == MyNewsFileName)
            continue;
        feeds.append({counter++, address});
    }
    return feeds;
}

QString TickerDocument::FeedAttributes() const
{
    QString text;
    for (const auto& [number, address] : NumberedFeeds())
        text += AttributeLine(QStringLiteral("newsurl%1").arg(number), EscapeXmlText(address));
    return text;
}

QString TickerDocument::WriteSettingsXml(OutputKind kind) const
{
    return SettingsXml(kind, SiteName, RemoteFolder);
}

QString TickerDocument::SettingsXml(OutputKind kind, const QString& siteName,
                                    const QString& remoteFolder) const
{
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<velmoranews\r\n");
    text += m_settings.AttributeText();
    text += AttributeLine(QStringLiteral("fn"), EscapeXmlText(siteName));
    text += AttributeLine(QStringLiteral("fd"), EscapeXmlText(remoteFolder));
    text += FeedAttributes();
    text += m_entryStyle->WriteEntryAttributes();
    if (Player() == PlayerKind::Flash)
        text += m_player->GetAttributeText();
    // The preview reads web feeds through its own loader, never from copies.
    if (Feeds() == FeedsKind::Snapshot && kind == OutputKind::Publish)
        text += m_feeds->GetAttributeText();
    text += QStringLiteral("></velmoranews>");
    return text;
}

void TickerDocument::ReadSettingsFile(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return;
    const UpdatingGuard silent(*this);
    try {
        ReadSettingsFileUnchecked(path);
        SetModified(false);
        Q_EMIT entriesReset();
    } catch (const NewsFileError& error) {
        // The news file's own message names it, with the line and column at fault.
        ResetToNew();
        m_host->reportProblem(error.message);
        throw IoError(error.message);
    } catch (const TickerineError& error) {
        // Never leave a half-read ticker that a later Save would write over the user's file.
        ResetToNew();
        const QString message =
            QCoreApplication::translate("Errors", "Could not open \"%1\": %2").arg(path, error.message());
        m_host->reportProblem(message);
        throw IoError(message);
    }
}

void TickerDocument::ReadSettingsFileUnchecked(const QString& path)
{
    SettingsPath = path;
    SettingsFileName = QFileInfo(path).fileName();
    const QString folder = WithTrailingBackslash(QFileInfo(path).absolutePath());
    const XmlDocument document = XmlDocument::loadFile(path);
    bool ticker = false;
    for (const XmlNode& node : document.topLevelNodes()) {
        if (node.name() != QLatin1String("velmoranews"))
            continue;
        ticker = true;
        ReadTickerAttributes(node);
        m_entryStyle->ReadEntryAttributes(node, folder);
    }
    // Another kind of XML file (a feed, a page) would open as a new ticker under its name,
    // and the next save would write over it.
    if (!ticker)
        throw IoError(QCoreApplication::translate("Errors", "it is not a Tickerine settings file."));
    if (!FeedUrls.isEmpty()) {
        const QString newsPath = folder + FeedUrls.first();
        if (QFileInfo(newsPath).isFile()) {
            try {
                m_newsDocument->ReadRssFile(newsPath);
            } catch (const TickerineError& error) {
                throw NewsFileError{error.message()};
            }
        }
    }
    // The entry images lie beside the opened file: a save into another folder copies them
    // from there.
    PreviousOutputFolder = folder;
}

void TickerDocument::ReadTickerAttributes(const XmlNode& element)
{
    auto readInt = [&](const char* name, int missing) {
        IntSetting(QLatin1String(name))->SetInt(ReadAttrInt(element, QLatin1String(name), missing));
    };
    auto readColor = [&](const char* name) {
        const QString value = ReadAttrText(element, QLatin1String(name));
        if (!value.isEmpty())
            ColorSetting(QLatin1String(name))->SetColor(TextToColor(value));
    };
    auto readBool = [&](const char* name) {
        BoolSetting(QLatin1String(name))->SetBool(ReadBool(element, QLatin1String(name)));
    };
    readInt("mainwidth", 400);
    readInt("mainheight", 300);
    readInt("scrollspeed", 20);
    readInt("scrollpause", 50);
    readColor("bkcolor");
    readColor("bkgdtclr1");
    readColor("bkgdtclr2");
    readInt("bkgdtclr1a", 50);
    readInt("bkgdtclr2a", 50);
    readColor("bkborderlightcolor");
    readColor("bkborderdarkcolor");
    readBool("bkdrawbk");
    readBool("newshorz");
    readBool("bkgdt");
    readBool("bkdrawborder");
    // Files of older releases lack these two: the ticker then keeps a new ticker's values.
    if (element.hasAttribute(QStringLiteral("entryonlyshowheadline")))
        readBool("entryonlyshowheadline");
    if (element.hasAttribute(QStringLiteral("external")))
        readBool("external");
    SiteName = ReadAttrText(element, QStringLiteral("fn"));
    RemoteFolder = ReadAttrText(element, QStringLiteral("fd"));
    FeedUrls.append(NumberedFeedAddresses(element));
    const bool flash = ReadAttrText(element, QStringLiteral("player")).toLower() == QLatin1String("flash");
    SetPlayer(flash ? PlayerKind::Flash : PlayerKind::HTML5);
    const bool snapshot =
        ReadAttrText(element, QStringLiteral("feeds")).toLower() == QLatin1String("snapshot");
    SetFeeds(snapshot ? FeedsKind::Snapshot : FeedsKind::Loader);
}
