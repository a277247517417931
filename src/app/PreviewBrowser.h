#pragma once

#include "app/PreviewScheme.h"

#include <QtPlugin>

#include <functional>

class QWidget;

// The preview's browser (Qt WebEngine) lives in a module of its own that is loaded on the
// first preview, so that the program starts without loading, relocating and initialising the
// browser's libraries. The module answers the page's requests as the program decides.
class PreviewBrowserModule {
public:
    using Answerer = std::function<preview::Answer(const QUrl& request)>;

    virtual ~PreviewBrowserModule() = default;
    // A browser, a child of parent, that serves the preview's scheme with answer.
    virtual QWidget* createBrowser(Answerer answer, QWidget* parent) = 0;
    // Opens address in a browser made by createBrowser.
    virtual void open(QWidget* browser, const QUrl& address) = 0;
};

#define PreviewBrowserModule_iid "com.velmora.Tickerine.PreviewBrowserModule/1"
Q_DECLARE_INTERFACE(PreviewBrowserModule, PreviewBrowserModule_iid)

namespace preview {

// The module's file name without its suffix.
inline const char* const BrowserModuleName = "tickerine-preview";

// Where the module of a program in programFolder lies: beside the program in a build or an
// unpacked copy, else in the library folder of an installed layout; with neither, the bare
// name, which is looked for along Qt's library paths.
QString BrowserModuleFile(const QString& programFolder);
// The browser module, loaded on the first call; throws a TickerineError naming the module and
// the reason when it cannot be loaded.
PreviewBrowserModule& BrowserModule();

} // namespace preview
