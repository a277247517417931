/*
 * Decides how the preview's embedded browser is answered. AnswerRequest maps each page request to
 * one of two things. One is a file lying directly in the preview folder, found through ResolveFile
 * and typed by MimeType. The other, for the player's loader requests, is a feed address that
 * FeedAddress reads from the folder's temp.xml. FetchFeed then fetches such an address within the
 * preview's size and time limits, and turns a refused address into the one-entry feed of
 * RefusedFeed.
 */
#include "app/PreviewScheme.h"

#include "platform/HttpFetch.h"
#include "platform/XmlDocument.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrlQuery>

namespace preview {

QUrl PageUrl(const QString& fileName)
{
    QUrl url;
    url.setScheme(Scheme);
    url.setHost(Host);
    url.setPath("/" + fileName);
    return url;
}

// Strips one leading slash and accepts only a bare name, so "/logo.png" becomes "logo.png" while
// "/img/logo.png", ".", ".." and an empty path give empty; the name must then be an existing file
// whose parent folder, with links resolved, is folder itself.
QString ResolveFile(const QString& folder, const QString& requestPath)
{
    QString name = requestPath;
    if (name.startsWith('/'))
        name.remove(0, 1);
    if (name.isEmpty() || name.contains('/') || name.contains('\\') || name == "." || name == "..")
        return {};
    const QFileInfo info(QDir(folder).filePath(name));
    if (!info.isFile() ||
        QFileInfo(info.absolutePath()).canonicalFilePath() != QFileInfo(folder).canonicalFilePath())
        return {};
    return info.absoluteFilePath();
}

QString FeedAddress(const QString& settingsPath, int number)
{
    // Numbers start at 1; a settings file that cannot be loaded also gives empty.
    if (number < 1)
        return {};
    try {
        const XmlDocument doc = XmlDocument::loadFile(settingsPath);
        // For number 3 this reads the attribute newsurl3 of the root element; a missing attribute
        // gives an empty string.
        return doc.documentElement().attribute("newsurl" + QString::number(number));
    } catch (const TickerineError&) {
        return {};
    }
}

QByteArray MimeType(const QString& fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    static const QHash<QString, QByteArray> types = {
        {"html", "text/html"},  {"htm", "text/html"}, {"js", "text/javascript"},
        {"css", "text/css"},    {"xml", "text/xml"},  {"txt", "text/xml"},
        {"png", "image/png"},   {"gif", "image/gif"}, {"jpg", "image/jpeg"},
        {"jpeg", "image/jpeg"}, {"bmp", "image/bmp"}, {"swf", "application/x-shockwave-flash"},
        {"php", "text/xml"}};
    // The suffix is lower-cased first, so "LOGO.PNG" is image/png; txt and php are sent as XML,
    // and an unknown suffix as application/octet-stream.
    return types.value(suffix, "application/octet-stream");
}

Answer AnswerRequest(const QString& folder, const QUrl& request)
{
    const QString name = request.path().mid(1);
    // The player fetches absolute feeds through its loader ("<name>.php?feed=N"); the
    // preview answers that itself instead of running PHP.
    if (name.endsWith(".php", Qt::CaseInsensitive) && QUrlQuery(request).hasQueryItem("feed")) {
        // For "/ticker.php?feed=2" the number is 2, looked up in the folder's temp.xml; a value
        // that is not a number reads as 0, for which FeedAddress gives empty.
        const int number = QUrlQuery(request).queryItemValue("feed").toInt();
        const QUrl address(FeedAddress(ResolveFile(folder, "temp.xml"), number));
        // Only http and https addresses are passed on; an empty or other address answers "not
        // found".
        if (address.scheme() != "http" && address.scheme() != "https")
            return {};
        return {{}, "text/xml", address};
    }
    const QString path = ResolveFile(folder, request.path());
    if (path.isEmpty())
        return {};
    return {path, MimeType(path), {}};
}

QByteArray RefusedFeed(const QString& address)
{
    // The address is put in before the line is HTML-escaped, so an "&" or "<" in it stays valid
    // XML; the same line serves as channel title, item title and description.
    const QString line =
        QCoreApplication::translate("preview",
                                    "This feed is not shown: its address %1 is on a private network or this "
                                    "computer, which the published ticker's loader refuses too.")
            .arg(address)
            .toHtmlEscaped();
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<rss version=\"2.0\"><channel><title>%1"
               "</title><item><title>%1</title><description>%1</description></item></channel></rss>\n")
        .arg(line)
        .toUtf8();
}

QByteArray FetchFeed(const QUrl& address, const std::atomic<bool>* cancel)
{
    HttpFetchOptions options = FeedFetchOptions(QStringLiteral("Tickerine preview"), cancel);
    // The fetch waits at most 15 s in all and 15 s without progress, and takes at most 4 MB of
    // body.
    options.totalTimeoutMs = FeedTimeoutMs;
    options.stallTimeoutMs = FeedTimeoutMs;
    options.maxBodyBytes = MaxFeedBytes;
    const HttpFetchResult result = HttpFetch(address, options);
    if (result.outcome == HttpFetchResult::Outcome::Refused)
        return RefusedFeed(result.refusedAddress.toString());
    // Any outcome other than completed, or a status outside 200 to 299 such as 304 or 404, gives
    // empty.
    if (result.outcome != HttpFetchResult::Outcome::Completed || result.status < 200 || result.status > 299)
        return {};
    return result.body;
}

} // namespace preview
