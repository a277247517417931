/*
 * A modal window listing the files that publishing a ticker uploads, and the HTML code to embed
 * the ticker. showFilesToUpload fills the code box, runs the dialog, and calls the publish
 * callback only after the dialog has closed through Upload Now. Each show refills the file list
 * from the ticker's published folder. Files can be opened with the shell or dragged out as local
 * file URLs, and the code can be copied to the clipboard with CR LF line ends.
 */
#include "publish/TForm2.h"

#include "common/AppState.h"
#include "common/Helpers.h"
#include "platform/gui/Labels.h"
#include "platform/gui/PaletteShades.h"
#include "ticker/doc/TickerDocument.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include <utility>

namespace {

// The published folder's upload files; they can be opened, and dragged to other programs.
class FileListWidget : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    // A drag hands out the full paths kept in UserRole rather than the shown names, so a drop
    // target receives the real files.
    QMimeData* mimeData(const QList<QListWidgetItem*>& items) const override
    {
        auto* data = new QMimeData;
        QList<QUrl> urls;
        for (const QListWidgetItem* item : items)
            urls << QUrl::fromLocalFile(item->data(Qt::UserRole).toString());
        data->setUrls(urls);
        return data;
    }
};

} // namespace

TForm2::TForm2(TickerDocument* ticker, std::function<void()> publish, QWidget* parent)
    : QDialog(parent), m_ticker(ticker), m_publish(std::move(publish))
{
    setObjectName("filesWindow");
    setWindowTitle(tr("Files"));
    auto* header = new QWidget(this);
    header->setStyleSheet(shades::BannerStyleSheet());
    auto* headerLayout = new QHBoxLayout(header);
    QLabel* icon = new QLabel(header);
    icon->setPixmap(style()->standardIcon(QStyle::SP_DriveNetIcon).pixmap(32, 32));
    headerLayout->addWidget(icon);
    headerLayout->addWidget(BoldLabel(tr("Files to Upload"), header), 1);

    auto* required = new QGroupBox(tr("Required Files"), this);
    auto* requiredLayout = new QVBoxLayout(required);
    requiredLayout->addWidget(new QLabel(
        tr("When you put your news online you need to upload all of the files listed below:"), required));
    requiredLayout->addWidget(new QLabel(tr("These files are located in:"), required));
    m_folderLink = new QLabel(required);
    m_folderLink->setObjectName("folderLinkLabel");
    m_folderLink->setAlignment(Qt::AlignCenter);
    m_folderLink->setWordWrap(true);
    m_folderLink->setCursor(Qt::PointingHandCursor);
    m_folderLink->setTextFormat(Qt::RichText);
    // The link's href is ignored: any activation opens m_folder.
    connect(m_folderLink, &QLabel::linkActivated, this, &TForm2::folderLinkClick);
    requiredLayout->addWidget(m_folderLink);
    m_files = new FileListWidget(required);
    m_files->setObjectName("filesListWidget");
    m_files->setAccessibleName(tr("Files to Upload"));
    // Extended selection lets several files be dragged at once.
    m_files->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_files->setDragEnabled(true);
    m_files->setDragDropMode(QAbstractItemView::DragOnly);
    connect(m_files, &QListWidget::itemActivated, this,
            [](QListWidgetItem* item) { OpenWithShell(item->data(Qt::UserRole).toString()); });
    requiredLayout->addWidget(m_files);

    auto* html = new QGroupBox(tr("HTML"), this);
    auto* htmlLayout = new QVBoxLayout(html);
    htmlLayout->addWidget(BoldLabel(
        tr("You must copy and paste this code on every page you want your Tickerine to appear."), html));
    m_code = new QPlainTextEdit(html);
    m_code->setObjectName("codePlainTextEdit");
    m_code->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The code is there to be copied: Tab moves on to the buttons rather than into the code.
    m_code->setTabChangesFocus(true);
    htmlLayout->addWidget(m_code);
    m_flashNote = new QLabel(QCoreApplication::translate("product", product::FlashNote), html);
    m_flashNote->setObjectName("flashNoteLabel");
    m_flashNote->setWordWrap(true);
    // Kept hidden until showFilesToUpload finds that the ticker's player kind calls for
    // m_flashNote.
    m_flashNote->hide();
    htmlLayout->addWidget(m_flashNote);

    auto* upload = new QPushButton(tr("Upload Now"), this);
    upload->setObjectName("uploadNowButton");
    auto* copy = new QPushButton(tr("Copy to Clipboard"), this);
    copy->setObjectName("copyButton");
    connect(upload, &QPushButton::clicked, this, &TForm2::btnUploadNowClick);
    connect(copy, &QPushButton::clicked, this, &TForm2::btnCopyClick);
    // A window shown modally needs a way out besides the title bar's box (which some window
    // managers leave out) and Escape.
    auto* close = new QPushButton(tr("Close"), this);
    close->setObjectName("closeButton");
    // Close is the default button, so Enter pressed outside the code box closes without uploading.
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(upload);
    buttons->addWidget(copy);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(header);
    layout->addWidget(required, 1);
    layout->addWidget(html, 1);
    layout->addLayout(buttons);
    resize(560, 560);
}

void TForm2::showFilesToUpload()
{
    // Without a ticker the box is emptied, and after exec nothing is published.
    m_code->setPlainText(m_ticker ? m_ticker->EmbedCode(m_ticker->PlayerFileName) : QString());
    m_flashNote->setVisible(m_ticker && m_ticker->Player() == PlayerKind::Flash);
    // Reset before each run, so an earlier Upload Now does not publish again.
    m_uploadNow = false;
    exec();
    // publish runs after exec has returned, with the dialog already closed.
    if (m_uploadNow && m_ticker && m_publish)
        m_publish();
}

void TForm2::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // FormShow runs on every show, after the base class handling, so the list matches the folder
    // as it is at that moment.
    FormShow();
}

void TForm2::FormShow()
{
    m_files->clear();
    if (!m_ticker)
        return;
    // Each listed path keeps only its file name, which is joined to m_folder by plain
    // concatenation, so m_folder must end with a separator: "/home/u/pub/" and "x/ticker.js" look
    // up "/home/u/pub/ticker.js".
    m_folder = m_ticker->PublishedFolder;
    QFileIconProvider icons;
    for (const QString& path : m_ticker->UploadFileList()) {
        const QFileInfo info(m_folder + QFileInfo(path).fileName());
        // Listed files that are not found in the folder are left out without notice.
        if (!info.isFile())
            continue;
        auto* item = new QListWidgetItem(icons.icon(info), info.fileName(), m_files);
        item->setData(Qt::UserRole, info.absoluteFilePath());
    }
    // The folder is HTML-escaped because the label shows rich text.
    m_folderLink->setText(QString("<a href=\"folder\">%1</a>").arg(m_folder.toHtmlEscaped()));
}

QStringList TForm2::listedFiles() const
{
    QStringList names;
    // The shown names, in list order, without their folder.
    for (int i = 0; i < m_files->count(); ++i)
        names << m_files->item(i)->text();
    return names;
}

void TForm2::btnUploadNowClick()
{
    m_uploadNow = true;
    // accept ends exec in showFilesToUpload, which then sees m_uploadNow and publishes.
    accept();
}

void TForm2::btnCopyClick()
{
    // The selection only shows the user what is copied; the clipboard gets the whole text
    // regardless.
    m_code->selectAll();
    // What the box shows, edits included, with the CR LF line ends the code is made with
    // (the box shows them as plain line breaks).
    QString code = m_code->toPlainText();
    // Removing every CR before widening each LF keeps existing CR LF pairs from becoming CR CR LF:
    // "a\r\nb" becomes "a\nb", then "a\r\nb".
    code.remove(QLatin1Char('\r'));
    code.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    QApplication::clipboard()->setText(code);
}

void TForm2::folderLinkClick()
{
    OpenWithShell(m_folder);
}

bool TForm2::flashNoteShown() const
{
    // isHidden rather than isVisible, so the answer holds while the dialog itself is not shown.
    return !m_flashNote->isHidden();
}
