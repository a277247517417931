/*
 * A fixed-size dialog that shows the HTML snippet a user pastes into a web page. setCode() fills
 * the read-only text and shows or hides the Flash note, and code() and flashNoteShown() report
 * what is set. The Copy button puts the whole text on the clipboard, and Close accepts the dialog.
 */
#include "app/ThtmlWindow.h"

#include "common/AppState.h"
#include "platform/gui/PaletteShades.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

ThtmlWindow::ThtmlWindow(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    // The object names identify the window and its parts to findChild lookups.
    setObjectName("htmlWindow");
    setWindowTitle(tr("HTML"));
    auto* header = new QLabel(tr("Required HTML"));
    header->setObjectName("headerLabel");
    header->setAutoFillBackground(true);
    header->setStyleSheet(shades::BannerStyleSheet() + " font-weight: bold; font-size: 12pt; padding: 10px;");

    auto* group = new QGroupBox(tr("HTML"));
    auto* text =
        new QLabel(tr("You will need to put this html in the page you want your news to appear. Press the "
                      "Copy button to copy it to the clipboard, then open your web page and paste it where "
                      "you want the news to appear."));
    text->setWordWrap(true);
    m_code = new QPlainTextEdit;
    m_code->setObjectName("codeMemo");
    m_code->setReadOnly(true);
    // Lines as they are pasted: a break inside a tag ("</scr" / "ipt>") would read as part of it.
    m_code->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_flashNote = new QLabel(QCoreApplication::translate("product", product::FlashNote));
    m_flashNote->setObjectName("flashNoteLabel");
    m_flashNote->setWordWrap(true);
    // Hidden until setCode() asks for it.
    m_flashNote->hide();
    auto* copy = new QPushButton(tr("Copy HTML to Clipboard"));
    copy->setObjectName("copyButton");
    connect(copy, &QPushButton::clicked, this, [this] { btnCopyClick(); });
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(text);
    groupLayout->addWidget(m_code, 1);
    groupLayout->addWidget(m_flashNote);
    groupLayout->addWidget(copy, 0, Qt::AlignLeft);

    auto* close = new QPushButton(tr("Close"));
    close->setObjectName("closeButton");
    // As the default button, Close is what Enter presses.
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(header);
    layout->addWidget(group, 1);
    layout->addWidget(close, 0, Qt::AlignRight);
    // At least the designed size, more where larger fonts need it.
    setFixedSize(sizeHint().expandedTo(QSize(520, 400)));
}

void ThtmlWindow::setCode(const QString& code, bool flashNote)
{
    m_code->setPlainText(code);
    m_flashNote->setVisible(flashNote);
}

QString ThtmlWindow::code() const
{
    return m_code->toPlainText();
}

bool ThtmlWindow::flashNoteShown() const
{
    // Uses isHidden rather than isVisible, so the answer still holds while the dialog itself is
    // closed.
    return !m_flashNote->isHidden();
}

void ThtmlWindow::btnCopyClick()
{
    // The selection shows the user what was copied; the clipboard gets the full text either way.
    m_code->selectAll();
    QApplication::clipboard()->setText(m_code->toPlainText());
}
