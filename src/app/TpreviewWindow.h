#pragma once

#include <QWidget>

class QWebEngineView;

// "Preview": the ticker in an embedded browser. The browser is made on the first preview,
// never at start-up, since it is by far the heaviest part of the program: its module, and
// with it Qt WebEngine, is loaded only then.
class TpreviewWindow : public QWidget {
    Q_OBJECT
public:
    // folder: the temporary folder whose files the browser is served.
    explicit TpreviewWindow(const QString& folder, QWidget* parent = nullptr);

    // Opens the page of the preview set at a client area of width + 80 by height + 55 and
    // shows the window without waiting.
    void ShowPreview(const QString& pageFileName, int tickerWidth, int tickerHeight);
    bool browserCreated() const { return m_view != nullptr; }
    // The browser, for code that links Qt WebEngine itself: a template, so that the program,
    // which never calls it, needs none of the browser's declarations.
    template <typename View = QWebEngineView> View* browser() const { return qobject_cast<View*>(m_view); }

private:
    void createBrowser();

    QString m_folder;
    QWidget* m_view = nullptr;
};
