/*
 * Runs one HTTP fetch of the catalogue on a thread created for each Start, then checks the answer
 * back on this object's thread and atomically replaces the target file. isRunning is simply
 * whether the thread pointer is set, and Start and the finished handler are the only places that
 * set and clear it. The Transfer is shared by the worker lambda and this object, so it stays alive
 * until both have let go.
 */
#include "sources/core/CatalogueDownload.h"
#include "platform/SafeWrite.h"

#include "common/AppState.h"
#include "platform/Errors.h"
#include "sources/core/Catalogue.h"

#include <QThread>

#include <atomic>
#include <utility>

// The transfer runs on a thread of its own (the HTTP client blocks until it ends) and hands
// its answer back through this.
struct CatalogueDownload::Transfer {
    std::atomic<bool> cancel = false;
    HttpFetchResult answer;
};

CatalogueDownload::CatalogueDownload(QObject* parent)
    : QObject(parent), m_url(QString::fromLatin1(product::CatalogueUrl))
{
    m_options.accept = QStringLiteral("*/*");
    m_options.userAgent = QStringLiteral("[-=WinHTTP demo=-]");
}

CatalogueDownload::~CatalogueDownload()
{
    if (!m_thread)
        return;
    // Asks the fetch to stop through the flag handed to it in its options, then blocks until the
    // thread has ended before deleting it.
    m_transfer->cancel = true;
    m_thread->wait();
    delete m_thread;
}

QString CatalogueDownload::targetPath() const
{
    return m_targetPath.isEmpty() ? Folders().ProgramFolder + catalogue::FileName : m_targetPath;
}

bool CatalogueDownload::Start()
{
    const QString scheme = m_url.scheme().toLower();
    if (isRunning() || !m_url.isValid() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return false;
    auto transfer = std::make_shared<Transfer>();
    HttpFetchOptions options = m_options;
    options.cancel = &transfer->cancel;
    m_thread =
        QThread::create([transfer, url = m_url, options] { transfer->answer = HttpFetch(url, options); });
    m_transfer = transfer;
    connect(m_thread, &QThread::finished, this, [this] {
        // Both members are cleared before onFetched, so isRunning is already false inside handlers
        // of succeeded and failed, and those handlers may call Start again.
        const std::shared_ptr<Transfer> done = std::exchange(m_transfer, nullptr);
        QThread* thread = std::exchange(m_thread, nullptr);
        thread->wait(); // finished comes just before the thread's end
        delete thread;
        onFetched(done->answer);
    });
    m_thread->start();
    return true;
}

void CatalogueDownload::onFetched(const HttpFetchResult& answer)
{
    if (answer.outcome != HttpFetchResult::Outcome::Completed) {
        Q_EMIT failed(answer.reason);
        return;
    }
    // 206 counts as success, but the body must still pass IsUsableCatalogue before it is written.
    if (answer.status != 200 && answer.status != 206) {
        Q_EMIT failed(tr("HTTP status %1").arg(answer.status));
        return;
    }
    if (!IsUsableCatalogue(answer.body)) {
        Q_EMIT failed(tr("The response is not a news source catalogue"));
        return;
    }
    try {
        WriteFileAtomically(targetPath(), answer.body);
    } catch (const IoError& error) {
        Q_EMIT failed(error.message());
        return;
    }
    Q_EMIT succeeded();
}
