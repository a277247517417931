#pragma once

#include "platform/HttpFetch.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

class QThread;

// Fetches the newest shipped catalogue from the maker's server in the background and puts it
// in place of the local copy. The local file is replaced, in one step, only by a complete
// response (status 200 or 206) whose body is a well-formed catalogue with at least one
// channel; anything else leaves it untouched and reports failed.
class CatalogueDownload : public QObject {
    Q_OBJECT
public:
    explicit CatalogueDownload(QObject* parent = nullptr);
    // Stops a running transfer and waits for its thread.
    ~CatalogueDownload() override;

    // The address to fetch; the maker's catalogue address unless set.
    void setUrl(const QUrl& url) { m_url = url; }
    QUrl url() const { return m_url; }
    // The file to replace; the program folder's catalogue unless set.
    void setTargetPath(const QString& path) { m_targetPath = path; }
    QString targetPath() const;
    // The transfer's headers and limits (time, size), taken by the next Start.
    HttpFetchOptions& options() { return m_options; }

    // Starts a download; false, and nothing happens, while one is running or when the
    // address is not http or https.
    bool Start();
    bool isRunning() const { return m_thread != nullptr; }

Q_SIGNALS:
    // The catalogue file has been replaced.
    void succeeded();
    // Nothing was changed; reason says why, for diagnostics.
    void failed(const QString& reason);

private:
    struct Transfer;
    void onFetched(const HttpFetchResult& answer);

    QUrl m_url;
    QString m_targetPath;
    HttpFetchOptions m_options;
    // The running transfer's thread (owned) and what it shares with it.
    QThread* m_thread = nullptr;
    std::shared_ptr<Transfer> m_transfer;
};
