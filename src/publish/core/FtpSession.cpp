/*
 * Provides helpers around FtpComponent for the publish session: cleaning a host name, loading a
 * profile's connection settings into the component, masking passwords in the command log, spotting
 * replies that ask for encryption, and wording an upload failure report. UploadRun sends a list of
 * files one at a time with PutTemporaryFile and waits for each OnDone before the next. It turns
 * the component's per-file progress into set progress, reporting each step through fileStarted,
 * progress, fileFinished and finished.
 */
#include "publish/core/FtpSession.h"

#include "platform/FtpComponent.h"
#include "publish/core/ServerProfileStore.h"

#include <QFileInfo>

#include <algorithm>
#include <iterator>

QString cleanHostName(const QString& host)
{
    // Trims only from both ends and keeps characters inside the name, so " host\t" becomes "host".
    const auto junk = [](QChar c) { return c.isSpace() || c.unicode() < 0x20 || c.unicode() == 0x7f; };
    qsizetype start = 0;
    qsizetype end = host.size();
    while (start < end && junk(host.at(start)))
        ++start;
    while (end > start && junk(host.at(end - 1)))
        --end;
    return host.mid(start, end - start);
}

void applyProfile(FtpComponent& ftp, const QString& host, const QString& user, const QString& password,
                  int port, const ServerProfileData& profile)
{
    ftp.setHostname(cleanHostName(host));
    if (profile.Anonymous) {
        ftp.setLogin(QStringLiteral("anonymous"));
        ftp.setPassword(QLatin1String(AnonymousPassword));
    } else {
        // Never "anonymous" for a site with a user: without its password the login fails as
        // the server words it (the session asks for the password before that).
        ftp.setLogin(user.trimmed());
        ftp.setPassword(password.trimmed());
    }
    ftp.setTimeout(profile.Timeout);
    ftp.setProtocol(profile.Protocol);
    ftp.setPort(port);
    ftp.setPassive(profile.PassiveMode);
}

QString commandLogText(const QString& command)
{
    // Any command starting with PASS is logged with its argument masked.
    return command.startsWith(QLatin1String("PASS")) ? QStringLiteral("PASS ****") : command;
}

bool demandsEncryption(quint16 code, const QString& replyText)
{
    // Only these reply codes count, and only when the text contains encrypt, TLS or SSL in any
    // case. So 530 with "TLS required" counts, while 550 with "No such file" does not.
    if (code != 530 && code != 534 && code != 550 && code != 521)
        return false;
    static const char* const words[] = {"encrypt", "TLS", "SSL"};
    return std::any_of(std::begin(words), std::end(words), [&](const char* word) {
        return replyText.contains(QLatin1String(word), Qt::CaseInsensitive);
    });
}

QStringList uploadFailureReport(const QList<UploadFailure>& failures, qsizetype fileCount)
{
    QStringList lines{
        QStringLiteral("Upload failed: %1 of %2 files did not arrive.").arg(failures.size()).arg(fileCount)};
    for (const UploadFailure& failure : failures)
        lines << QFileInfo(failure.localPath).fileName() + ": " + failure.reason;
    return lines;
}

UploadRun::UploadRun(FtpComponent& ftp, QObject* parent) : QObject(parent), m_ftp(ftp)
{
    connect(&m_ftp, &FtpComponent::OnDone, this, &UploadRun::handleDone);
    connect(&m_ftp, &FtpComponent::OnProgress, this, &UploadRun::handleProgress);
}

bool UploadRun::start(const QStringList& localPaths)
{
    // A second start while running is refused and leaves the current run alone.
    if (m_running)
        return false;
    m_running = true;
    m_paths = localPaths;
    m_failed.clear();
    m_arrived.clear();
    // Set one before the first file because next() increments first. An empty list therefore
    // finishes at once with 0 failures.
    m_index = -1;
    m_setTotal = 0;
    m_setDoneBefore = 0;
    for (const QString& path : m_paths)
        m_setTotal += QFileInfo(path).size();
    next();
    return true;
}

void UploadRun::cancel()
{
    // Clearing m_running makes handleDone and handleProgress ignore the component's reports for
    // the file under way.
    m_running = false;
    m_paths.clear();
}

void UploadRun::next()
{
    ++m_index;
    if (m_index >= m_paths.size()) {
        m_running = false;
        // The signal carries the number of files that failed.
        Q_EMIT finished(int(m_failed.size()));
        return;
    }
    const QString& path = m_paths.at(m_index);
    m_fileSize = QFileInfo(path).size();
    Q_EMIT fileStarted(m_index, int(m_paths.size()), path);
    Q_EMIT progress(0, m_fileSize, m_setDoneBefore, m_setTotal);
    m_ftp.PutTemporaryFile(path, QFileInfo(path).fileName());
}

void UploadRun::handleDone(int code, const QString& text)
{
    // Listings and other operations report through OnDone too; only a run's own count.
    if (!m_running)
        return;
    const QString path = m_paths.at(m_index);
    if (code == 0) {
        // Only arrived files add to the bytes done before, so a failed file's bytes never count
        // toward the set.
        m_setDoneBefore += m_fileSize;
        Q_EMIT progress(m_fileSize, m_fileSize, m_setDoneBefore, m_setTotal);
        m_arrived << path;
    } else {
        m_failed << UploadFailure{path, text};
        Q_EMIT progress(0, m_fileSize, m_setDoneBefore, m_setTotal);
    }
    Q_EMIT fileFinished(path, code, text);
    next();
}

void UploadRun::handleProgress(qint64 done, qint64 total)
{
    if (m_running)
        Q_EMIT progress(done, total, m_setDoneBefore + done, m_setTotal);
}
