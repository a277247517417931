#include "app/preview/BrowserPlugin.h"

#include <QBuffer>
#include <QFile>
#include <QPointer>
#include <QQuickWindow>
#include <QThread>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineView>

#include <algorithm>

namespace preview {

void RegisterScheme()
{
    if (!QWebEngineUrlScheme::schemeByName(Scheme).name().isEmpty())
        return;
    QWebEngineUrlScheme scheme(Scheme);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::LocalScheme |
                    QWebEngineUrlScheme::LocalAccessAllowed | QWebEngineUrlScheme::CorsEnabled);
    QWebEngineUrlScheme::registerScheme(scheme);
}

SchemeHandler::SchemeHandler(PreviewBrowserModule::Answerer answer, QObject* parent)
    : QWebEngineUrlSchemeHandler(parent), m_answer(std::move(answer))
{}

void SchemeHandler::requestStarted(QWebEngineUrlRequestJob* job)
{
    const Answer answer = m_answer(job->requestUrl());
    if (!answer.feed.isEmpty()) {
        fetch(job, answer.feed, answer.mimeType);
        return;
    }
    QFile file(answer.file);
    if (answer.file.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    auto* buffer = new QBuffer(job);
    buffer->setData(file.readAll());
    job->reply(answer.mimeType, buffer);
}

SchemeHandler::~SchemeHandler()
{
    for (const Fetch& running : m_fetches)
        running.cancel->store(true);
    for (const Fetch& running : m_fetches) {
        running.thread->wait();
        delete running.thread;
    }
}

// The transfer runs on a thread of its own, so the page and the window go on meanwhile; a
// request the page drops ends its transfer.
void SchemeHandler::fetch(QWebEngineUrlRequestJob* job, const QUrl& address, const QByteArray& mimeType)
{
    auto cancel = std::make_shared<std::atomic<bool>>(false);
    auto body = std::make_shared<QByteArray>();
    QThread* thread = QThread::create([address, cancel, body] { *body = FetchFeed(address, cancel.get()); });
    m_fetches.push_back({thread, cancel});
    QPointer<QWebEngineUrlRequestJob> guard(job);
    connect(job, &QObject::destroyed, thread, [cancel] { cancel->store(true); });
    connect(thread, &QThread::finished, this, [this, thread, guard, body, mimeType] {
        m_fetches.erase(std::remove_if(m_fetches.begin(), m_fetches.end(),
                                       [thread](const Fetch& f) { return f.thread == thread; }),
                        m_fetches.end());
        thread->deleteLater();
        if (!guard)
            return;
        if (body->isEmpty()) {
            guard->fail(QWebEngineUrlRequestJob::RequestFailed);
            return;
        }
        auto* buffer = new QBuffer(guard);
        buffer->setData(*body);
        guard->reply(mimeType, buffer);
    });
    thread->start();
}

QWidget* BrowserPlugin::createBrowser(Answerer answer, QWidget* parent)
{
    // Loaded after the application object exists, which is early enough: the scheme only has
    // to be known before the engine starts with the first view.
    RegisterScheme();
    // What Qt WebEngine sets before the application object when it is linked in: its views
    // draw with OpenGL (or Vulkan, when the user chose it).
    const auto api = QQuickWindow::graphicsApi();
    if (api != QSGRendererInterface::OpenGL && api != QSGRendererInterface::Vulkan)
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    auto* view = new QWebEngineView(parent);
    QWebEngineProfile* profile = view->page()->profile();
    if (!profile->urlSchemeHandler(Scheme))
        profile->installUrlSchemeHandler(Scheme, new SchemeHandler(std::move(answer), profile));
    return view;
}

void BrowserPlugin::open(QWidget* browser, const QUrl& address)
{
    if (auto* view = qobject_cast<QWebEngineView*>(browser))
        view->setUrl(address);
}

} // namespace preview
