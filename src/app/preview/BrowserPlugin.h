#pragma once

#include "app/PreviewBrowser.h"

#include <QObject>
#include <QWebEngineUrlSchemeHandler>

#include <atomic>
#include <memory>
#include <vector>

class QThread;
class QWebEngineUrlRequestJob;

namespace preview {

// Registers the preview's scheme with the browser's URL parser. It must run before the
// browser's engine starts (the first view or profile); a second call changes nothing.
void RegisterScheme();

// Serves the preview's scheme: each request is answered as answer decides, a feed fetched
// and passed on.
class SchemeHandler : public QWebEngineUrlSchemeHandler {
    Q_OBJECT
public:
    SchemeHandler(PreviewBrowserModule::Answerer answer, QObject* parent = nullptr);
    // Ends the feed transfers still running and waits for their threads.
    ~SchemeHandler() override;
    void requestStarted(QWebEngineUrlRequestJob* job) override;

private:
    void fetch(QWebEngineUrlRequestJob* job, const QUrl& address, const QByteArray& mimeType);

    struct Fetch {
        QThread* thread;
        std::shared_ptr<std::atomic<bool>> cancel;
    };

    PreviewBrowserModule::Answerer m_answer;
    std::vector<Fetch> m_fetches;
};

// The module's entry, found by QPluginLoader.
class BrowserPlugin : public QObject, public PreviewBrowserModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PreviewBrowserModule_iid)
    Q_INTERFACES(PreviewBrowserModule)
public:
    QWidget* createBrowser(Answerer answer, QWidget* parent) override;
    void open(QWidget* browser, const QUrl& address) override;
};

} // namespace preview
