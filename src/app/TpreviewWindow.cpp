#include "app/TpreviewWindow.h"

#include "app/PreviewBrowser.h"
#include "app/PreviewScheme.h"
#include "platform/Errors.h"
#include "platform/gui/ScreenFit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QOpenGLContext>
#include <QPluginLoader>
#include <QVBoxLayout>

// Exported by Qt Gui for Qt WebEngine, which declares them the same way.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
Q_GUI_EXPORT QOpenGLContext* qt_gl_global_share_context();
QT_END_NAMESPACE

namespace {

// Freed as Qt WebEngine frees the one it makes: by a post routine of the application object.
QOpenGLContext* sharedContext = nullptr;

void deleteSharedContext()
{
    if (qt_gl_global_share_context() == sharedContext)
        qt_gl_set_global_share_context(nullptr);
    delete sharedContext;
    sharedContext = nullptr;
}

// The browser renders through an OpenGL context that the application shares with it. Linked
// into the program, Qt WebEngine makes that context as the application object is made; loaded
// later, it expects to find one, so it is made here, the same way, before the browser loads.
void ShareOpenGLContexts()
{
    if (qt_gl_global_share_context())
        return;
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    sharedContext = new QOpenGLContext;
    sharedContext->setFormat(QSurfaceFormat::defaultFormat());
    sharedContext->create();
    qAddPostRoutine(deleteSharedContext);
    qt_gl_set_global_share_context(sharedContext);
}

} // namespace

namespace preview {

QString BrowserModuleFile(const QString& programFolder)
{
    const QString file = QString(BrowserModuleName) + ".so";
    for (const QString& folder : {programFolder, programFolder + "/" + TK_PREVIEW_MODULE_FOLDER}) {
        const QString path = QDir(folder).filePath(file);
        if (QFileInfo::exists(path))
            return QDir::cleanPath(path);
    }
    return BrowserModuleName;
}

PreviewBrowserModule& BrowserModule()
{
    ShareOpenGLContexts();
    static QPluginLoader loader(BrowserModuleFile(QCoreApplication::applicationDirPath()));
    auto* module = qobject_cast<PreviewBrowserModule*>(loader.instance());
    if (!module)
        throw TickerineError(
            QCoreApplication::translate("TpreviewWindow", "The preview's browser (%1) cannot be loaded: %2")
                .arg(loader.fileName().isEmpty() ? BrowserModuleName : loader.fileName(),
                     loader.errorString()));
    return *module;
}

} // namespace preview

TpreviewWindow::TpreviewWindow(const QString& folder, QWidget* parent)
    : QWidget(parent, Qt::Window), m_folder(folder)
{
    setObjectName("previewWindow");
    setWindowTitle(tr("Preview"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

void TpreviewWindow::createBrowser()
{
    const QString folder = m_folder;
    m_view = preview::BrowserModule().createBrowser(
        [folder](const QUrl& request) { return preview::AnswerRequest(folder, request); }, this);
    m_view->setObjectName("previewBrowser");
    layout()->addWidget(m_view);
}

void TpreviewWindow::ShowPreview(const QString& pageFileName, int tickerWidth, int tickerHeight)
{
    if (!m_view)
        createBrowser();
    resize(tickerWidth + 80, tickerHeight + 55);
    if (!isVisible() && parentWidget()) {
        const QRect owner = parentWidget()->window()->frameGeometry();
        move(owner.center() - rect().center());
    }
    // A window that shows already gets no show event, in which every window is fitted.
    ScreenFit::fit(this);
    preview::BrowserModule().open(m_view, preview::PageUrl(pageFileName));
    show();
    raise();
}
