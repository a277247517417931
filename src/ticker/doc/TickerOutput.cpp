// The output set of a ticker: file names, the files written and copied, the embed code and
// the upload list.
#include "ticker/doc/TickerDocument.h"

#include "common/AppState.h"
#include "mynews/doc/FblogDocument.h"
#include "platform/PreparedFile.h"
#include "platform/SafeWrite.h"
#include "platform/StagedFileSet.h"
#include "platform/XmlDocument.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace {

const char* const XhtmlNamespace = "http://www.w3.org/1999/xhtml";
const char* const FlashCabinet = "http://download.macromedia.com/pub/shockwave/cabs/flash/swflash.cab";
const char* const FlashDownloadPage = "http://www.macromedia.com/go/getflashplayer";

// Output file names are lower-cased in the letters A to Z only.
QString LowerAsciiLetters(const QString& text)
{
    QString result = text;
    for (QChar& c : result)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
    return result;
}

// The file name with its last extension replaced (or, without one, extended).
QString ChangeExtension(const QString& fileName, const QString& extension)
{
    const qsizetype slash =
        qMax(fileName.lastIndexOf(QLatin1Char('/')), fileName.lastIndexOf(QLatin1Char('\\')));
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return (dot > slash ? fileName.left(dot) : fileName) + extension;
}

// ISO-8859-1 bytes; characters outside it become numeric character references.
QByteArray ToLatin1WithReferences(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const char32_t c : text.toUcs4()) {
        if (c <= 0xFF)
            bytes.append(char(c));
        else
            bytes.append("&#" + QByteArray::number(uint(c)) + ';');
    }
    return bytes;
}

// The browser player's snippet: its box, and the script that reads the settings file of the
// same base name. The names are percent-encoded UTF-8, so they reach the server intact
// whatever character set it names for the page.
QString Html5Code(int width, int height, const QString& fileName)
{
    const QString base = QString::fromLatin1(QUrl::toPercentEncoding(ChangeExtension(fileName, QString())));
    return QStringLiteral("<div class=\"velmora-rovanel\" style=\"width:%1px;height:%2px;\"></div>\r\n"
                          "<script src=\"%3.js\" data-settings=\"%3.xml\"></script>")
        .arg(QString::number(width), QString::number(height), base);
}

// An HTML5 document around the browser player's snippet, the ticker centred in the page.
// It declares UTF-8 and is written in ASCII (other characters as references), so it reads
// the same whatever character set a server names for it.
QByteArray Html5Page(const QString& code, const QString& fileName)
{
    const QString title = EscapeXmlText(QFileInfo(ChangeExtension(fileName, QString())).fileName());
    const QString page =
        QStringLiteral("<!DOCTYPE html>\r\n<html lang=\"en\">\r\n<head>\r\n"
                       "<meta charset=\"utf-8\">\r\n<title>%1</title>\r\n"
                       "<style>body{background:#fff}"
                       ".tickerine-page{display:flex;justify-content:center}</style>\r\n"
                       "</head>\r\n<body>\r\n<div class=\"tickerine-page\">\r\n"
                       "<!-- Here is the HTML that you need to copy and paste into your page -->\r\n")
            .arg(title) +
        code + QStringLiteral("\r\n</div>\r\n</body>\r\n</html>\r\n");
    QByteArray bytes;
    bytes.reserve(page.size());
    for (const char32_t c : page.toUcs4()) {
        if (c < 0x80)
            bytes.append(char(c));
        else
            bytes.append("&#" + QByteArray::number(uint(c)) + ';');
    }
    return bytes;
}

// Pictures are copied only when they still read as pictures: whatever else a name may point
// at never goes into the output set.
void StagePictureIfMissing(StagedFileSet& set, const QString& source, const QString& folder,
                           const QString& name)
{
    if (source.isEmpty() || !QFileInfo(source).isFile() || QFileInfo::exists(folder + name) ||
        set.contains(name))
        return;
    if (pictures::ReadsAsPicture(source))
        set.copy(source, name);
}

} // namespace

void TickerDocument::SetOutputNames(const QString& chosenPath)
{
    // An opened ticker that was never saved keeps the folder it was opened from.
    if (!OutputFolder.isEmpty())
        PreviousOutputFolder = OutputFolder;
    OutputFolder = WithTrailingBackslash(QFileInfo(chosenPath).path());
    BaseName = LowerAsciiLetters(FileBaseName(chosenPath));
    SettingsFileName = BaseName + QStringLiteral(".xml");
    PageFileName = BaseName + QStringLiteral(".html");
    PlayerFileName = BaseName + QStringLiteral(".swf");
    LoaderFileName = BaseName + QStringLiteral(".php");
    MyNewsFileName = BaseName + QStringLiteral(".txt");
}

QString TickerDocument::OpenedPlayerFileName() const
{
    return SettingsPath.isEmpty() ? QString()
                                  : LowerAsciiLetters(FileBaseName(SettingsPath)) + QStringLiteral(".swf");
}

bool TickerDocument::SaveAllFiles(const QString& folderIn, const QString& nameIn, OutputKind kind)
{
    QString folder = folderIn.isEmpty() ? OutputFolder : folderIn;
    if (folder.isEmpty())
        return false;
    folder = WithTrailingBackslash(folder);
    const QString name = FileBaseName(nameIn);
    const bool ownNames = name.isEmpty();
    // Every file is staged and all go live together, the settings file and the page last (they
    // name the others): a failure or a kill leaves the folder's previous set whole. The player
    // and the loader are replaced by rename, so the set never lacks them.
    StagedFileSet set(folder);
    m_newsDocument->StageRssFile(set, MyNewsFileName, kind == OutputKind::Preview);
    if (ownNames)
        ReportRefusedEntryImages(folder);
    StageEntryImages(set, folder);
    StagePlayerFiles(set, ownNames ? FileBaseName(PlayerFileName) : name, kind == OutputKind::Preview);
    set.copy(Folders().PhpFolder + QStringLiteral("loader.php"),
             ownNames ? LoaderFileName : name + QStringLiteral(".php"));
    StageImages(set, folder);
    const OutputKind setKind = ownNames ? OutputKind::Publish : kind;
    const QString settingsName = ownNames ? SettingsFileName : name + QStringLiteral(".xml");
    set.write(LowerAsciiLetters(settingsName), WriteSettingsXml(setKind).toUtf8());
    const QString pageName = ownNames ? PageFileName : name + QStringLiteral(".html");
    set.write(LowerAsciiLetters(pageName), HtmlPage(pageName, setKind));
    set.commit();
    if (ownNames) {
        PublishedFolder = folder;
        if (Feeds() == FeedsKind::Snapshot)
            TakeFeedSnapshots(folder);
    }
    return true;
}

void TickerDocument::CopyEntryImages(const QString& folder) const
{
    m_newsDocument->CopyEntryImages(PreviousOutputFolder, folder);
}

void TickerDocument::StageEntryImages(StagedFileSet& set, const QString& folder) const
{
    for (const auto& [source, image] : m_newsDocument->EntryImageCopies(PreviousOutputFolder, folder))
        if (!set.contains(image))
            set.copy(source, image);
}

void TickerDocument::StagePlayerFiles(StagedFileSet& set, const QString& base, bool preview) const
{
    const QString lowerBase = LowerAsciiLetters(base);
    if (preview || Player() == PlayerKind::Flash)
        set.copy(Folders().SwfFolder + QStringLiteral("rovanel.swf"), lowerBase + QStringLiteral(".swf"));
    if (preview || Player() == PlayerKind::HTML5)
        set.copy(Folders().SwfFolder + QStringLiteral("rovanel.js"), lowerBase + QStringLiteral(".js"));
}

QList<FeedSnapshotJob> TickerDocument::SnapshotJobs(const QString& folder) const
{
    QList<FeedSnapshotJob> jobs;
    for (const auto& [number, address] : NumberedFeeds()) {
        const QString scheme = QUrl(address).scheme().toLower();
        if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
            jobs.append({number, address, folder + feedsnapshots::FileName(BaseName, number)});
    }
    return jobs;
}

void TickerDocument::TakeFeedSnapshots(const QString& folder)
{
    const QStringList failures = m_host->takeFeedSnapshots(SnapshotJobs(folder));
    if (!failures.isEmpty())
        m_host->reportProblem(QCoreApplication::translate(
                                  "TickerDocument", "Some feeds could not be copied for the web host; the "
                                                    "ticker keeps their previous copies, if any.") +
                              QLatin1Char('\n') + failures.join(QLatin1Char('\n')));
}

void TickerDocument::StageImages(StagedFileSet& set, const QString& folder) const
{
    const EntryStyleModel& style = *m_entryStyle;
    for (const FblogImage* button : {style.NextButton(), style.BackButton()})
        if (IsPlainFileName(button->FileName) && button->Picture())
            StagePictureIfMissing(set, button->FullPath, folder, button->FileName);
    const QString source = m_entryStyle->BackgroundImageSource();
    if (!source.isEmpty())
        StagePictureIfMissing(set, source, folder, QFileInfo(source).fileName());
}

void TickerDocument::SaveXMLFile(const QString& folderIn, const QString& fileNameIn, OutputKind kind)
{
    const QString folder = folderIn.isEmpty() ? OutputFolder : folderIn;
    const QString fileName = fileNameIn.isEmpty() ? SettingsFileName : fileNameIn;
    if (folder.isEmpty() || fileName.isEmpty())
        return;
    WriteFileAtomically(WithTrailingBackslash(folder) + LowerAsciiLetters(fileName),
                        WriteSettingsXml(kind).toUtf8());
}

void TickerDocument::SaveHTMLFile(const QString& folderIn, const QString& fileNameIn, OutputKind kind)
{
    const QString folder = folderIn.isEmpty() ? OutputFolder : folderIn;
    const QString fileName = fileNameIn.isEmpty() ? PageFileName : fileNameIn;
    if (folder.isEmpty() || fileName.isEmpty())
        return;
    WriteFileAtomically(WithTrailingBackslash(folder) + LowerAsciiLetters(fileName),
                        HtmlPage(fileName, kind));
}

QByteArray TickerDocument::HtmlPage(const QString& fileName, OutputKind kind) const
{
    // The preview page always embeds the browser player, so Preview shows the moving ticker.
    if (kind == OutputKind::Preview || Player() == PlayerKind::HTML5)
        return Html5Page(Html5Code(PanelSize().width(), PanelSize().height(), fileName), fileName);
    const QString page =
        QStringLiteral("<html xmlns=\"%1\" xml:lang=\"en\" lang=\"en\">\r\n")
            .arg(QLatin1String(XhtmlNamespace)) +
        QStringLiteral("<head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\" />"
                       "</head>\r\n<body bgcolor=\"#FFFFFF\"><p align=\"center\">\r\n\r\n\r\n\r\n\r\n"
                       "<!-- Here is the HTML that you need to copy and paste into your page -->\r\n") +
        EmbedCode(fileName) + QStringLiteral("\r\n\r\n\r\n\r\n\r\n</p></body></html>\r\n");
    return ToLatin1WithReferences(page);
}

QString TickerDocument::EmbedCode(const QString& fileName) const
{
    const QSize size = PanelSize();
    const QString w = QString::number(size.width());
    if (Player() == PlayerKind::HTML5)
        return Html5Code(size.width(), size.height(), fileName);
    const QString h = QString::number(size.height() + 18);
    const QString m = ChangeExtension(fileName, QStringLiteral(".swf"));
    const QStringList lines = {
        QStringLiteral("<object classid=\"clsid:d27cdb6e-ae6d-11cf-96b8-444553540000\""),
        QStringLiteral(" codebase=\"%1#version=7,0,0,0\"").arg(QLatin1String(FlashCabinet)),
        QStringLiteral(" width=\"%1\" height=\"%2\" id=\"VelmoraRovanel\" align=\"middle\">").arg(w, h),
        QStringLiteral("<param name=\"movie\" value=\"%1\"/>").arg(m),
        QStringLiteral("<param name=\"quality\" value=\"high\" />"),
        QStringLiteral("<param name=\"scale\" value=\"noscale\" />"),
        QStringLiteral("<param name=\"salign\" value=\"lt\" />"),
        QStringLiteral("<param name=\"bgcolor\" value=\"#ffffff\" />"),
        QStringLiteral("<embed src=\"%1\" quality=\"high\" bgcolor=\"#ffffff\" width=\"%2\" height=\"%3\"")
            .arg(m, w, h),
        QStringLiteral(" name=\"VelmoraRovanel\" scale=\"noscale\" salign=\"lt\" align=\"middle\" "
                       "type=\"application/x-shockwave-flash\""),
        QStringLiteral(" pluginspage=\"%1\" /></object>").arg(QLatin1String(FlashDownloadPage)),
    };
    return lines.join(QStringLiteral("\r\n"));
}

void TickerDocument::SavePreviewFiles()
{
    SaveAllFiles(Folders().TempFolder, QStringLiteral("temp"), OutputKind::Preview);
}

void TickerDocument::ReportRefusedEntryImages(const QString& folder) const
{
    for (const QString& reference : m_newsDocument->ListEntryImages())
        if (QFileInfo(QDir(folder).filePath(reference)).exists() &&
            !blogtext::ResolvesInside(folder, reference))
            m_host->reportProblem(
                QStringLiteral("The entry image \"%1\" is left out: its real path lies outside "
                               "the ticker's folder.")
                    .arg(reference));
}

QString TickerDocument::SettingsFilePath() const
{
    if (OutputFolder.isEmpty() || SettingsFileName.isEmpty())
        return {};
    return WithTrailingBackslash(OutputFolder) + LowerAsciiLetters(SettingsFileName);
}

void TickerDocument::RecordPublished(const QString& siteName, const QString& remoteFolder)
{
    SiteName = siteName;
    RemoteFolder = remoteFolder;
    const std::unique_ptr<PreparedFile> prepared = std::move(m_preparedRecord);
    // The settings may have changed during the upload: only the same bytes are taken.
    if (prepared && prepared->path() == SettingsFilePath() &&
        prepared->bytes() == WriteSettingsXml().toUtf8() && prepared->commit())
        return;
    SaveXMLFile(QString(), QString());
}

void TickerDocument::PrepareRecord(const QString& siteName, const QString& remoteFolder)
{
    m_preparedRecord.reset();
    const QString path = SettingsFilePath();
    if (!path.isEmpty())
        m_preparedRecord = std::make_unique<PreparedFile>(
            path, SettingsXml(OutputKind::Publish, siteName, remoteFolder).toUtf8());
}

void TickerDocument::DropPreparedRecord()
{
    m_preparedRecord.reset();
}

QStringList TickerDocument::UploadFileList() const
{
    const bool html5 = Player() == PlayerKind::HTML5;
    const QString player = html5 ? ChangeExtension(PlayerFileName, QStringLiteral(".js")) : PlayerFileName;
    QStringList names = {SettingsFileName, PageFileName, player};
    // With copies of the feeds the set needs no PHP: the copies that exist go up instead.
    if (Feeds() == FeedsKind::Snapshot) {
        for (const FeedSnapshotJob& job : SnapshotJobs(PublishedFolder))
            if (QFileInfo(job.target).isFile())
                names.append(QFileInfo(job.target).fileName());
    } else {
        names.append(LoaderFileName);
    }
    // Only a background picture that is copied is published.
    const QString image = m_entryStyle->BackgroundImageSource();
    if (!image.isEmpty())
        names.append(QFileInfo(image).fileName());
    // The HTML5 player shows the ticker's own button pictures; the Flash player never did.
    if (html5)
        for (const QString& button : m_entryStyle->CopiedButtonNames())
            if (!names.contains(button))
                names.append(button);
    if (!m_newsDocument->Entries().isEmpty())
        names.append(MyNewsFileName);
    // An entry image is published only when its real path stays inside the ticker's folder.
    for (const QString& reference : m_newsDocument->ListEntryImages())
        if (blogtext::ResolvesInside(PublishedFolder, reference))
            names.append(reference);
    QStringList paths;
    for (const QString& name : names)
        paths.append(PublishedFolder + name);
    return paths;
}
