#pragma once

#include <QDialog>
#include <QPointer>

#include <functional>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class TickerDocument;

// "Files": after Save, which files go onto the web server, where they are, and the code to
// paste into the pages; "Upload Now" publishes at once.
class TForm2 : public QDialog {
    Q_OBJECT
public:
    // publish: what "Upload Now" runs once the window has closed (nothing when empty).
    explicit TForm2(TickerDocument* ticker, std::function<void()> publish = {}, QWidget* parent = nullptr);

    // Fills the code box, shows the window modally, and publishes when the user chose
    // "Upload Now".
    void showFilesToUpload();
    void FormShow();
    void btnUploadNowClick();
    void btnCopyClick();
    void folderLinkClick();

    QStringList listedFiles() const;
    bool flashNoteShown() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPointer<TickerDocument> m_ticker;
    std::function<void()> m_publish;
    QLabel* m_folderLink = nullptr;
    QListWidget* m_files = nullptr;
    QPlainTextEdit* m_code = nullptr;
    QLabel* m_flashNote = nullptr;
    QString m_folder;
    bool m_uploadNow = false;
};
