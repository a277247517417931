#include "app/preview/BrowserPlugin.h"

#include <QBuffer>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QQuickWindow>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineView>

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
    : QWebEngineUrlSchemeHandler(parent), m_answer(std::move(answer)),
      m_network(new QNetworkAccessManager(this))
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

void SchemeHandler::fetch(QWebEngineUrlRequestJob* job, const QUrl& address, const QByteArray& mimeType)
{
    QNetworkRequest request(address);
    request.setTransferTimeout(FeedTimeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = m_network->get(request);
    QPointer<QWebEngineUrlRequestJob> guard(job);
    connect(job, &QObject::destroyed, reply, &QNetworkReply::abort);
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > MaxFeedBytes)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [reply, guard, mimeType] {
        reply->deleteLater();
        if (!guard)
            return;
        if (reply->error() != QNetworkReply::NoError) {
            guard->fail(QWebEngineUrlRequestJob::RequestFailed);
            return;
        }
        auto* buffer = new QBuffer(guard);
        buffer->setData(reply->readAll().left(MaxFeedBytes));
        guard->reply(mimeType, buffer);
    });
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
