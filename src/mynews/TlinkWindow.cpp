/*
 * A modal dialog that builds an HTML link from a text, a URL and a link target. Open fills in the
 * text and the URL, centres the dialog over the parent's window and blocks until Ok or Cancel is
 * pressed. After Ok, Link assembles the anchor from the three fields as the user left them.
 */
#include "mynews/TlinkWindow.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

namespace {

// Captions of the target list. Entry i goes with TargetNames[i], so the two arrays must keep the
// same order and length.
const std::array<const char*, 5> TargetItems = {
    QT_TRANSLATE_NOOP("TlinkWindow", "Page Default (none)"),
    QT_TRANSLATE_NOOP("TlinkWindow", "Same Frame (TARGET=_self)"),
    QT_TRANSLATE_NOOP("TlinkWindow", "Whole Page (TARGET=_top)"),
    QT_TRANSLATE_NOOP("TlinkWindow", "New Browser Window (TARGET=_blank)"),
    QT_TRANSLATE_NOOP("TlinkWindow", "Parent Frame (TARGET=_parent)")};
// Index 0, the page default, has no name and gives no attribute at all.
const std::array<const char*, 5> TargetNames = {"", "_self", "_top", "_blank", "_parent"};

} // namespace

TlinkWindow::TlinkWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("linkWindow"));
    setWindowTitle(tr("Insert Link"));
    setModal(true);

    auto* textGroup = new QGroupBox(tr("Link Text"), this);
    m_linkTextMemo = new QPlainTextEdit(textGroup);
    m_linkTextMemo->setObjectName(QStringLiteral("linkTextMemo"));
    m_linkTextMemo->setTabChangesFocus(true);
    (new QVBoxLayout(textGroup))->addWidget(m_linkTextMemo);

    auto* optionsGroup = new QGroupBox(tr("Link Options"), this);
    m_urlEdit = new QLineEdit(optionsGroup);
    m_urlEdit->setObjectName(QStringLiteral("urlEdit"));
    m_targetComboBox = new QComboBox(optionsGroup);
    m_targetComboBox->setObjectName(QStringLiteral("targetComboBox"));
    for (const char* item : TargetItems) {
        m_targetComboBox->addItem(tr(item));
    }
    // No target is chosen at first, and index -1 gives no attribute, just like "Page Default".
    m_targetComboBox->setCurrentIndex(-1);
    auto* form = new QFormLayout(optionsGroup);
    form->addRow(tr("URL:"), m_urlEdit);
    form->addRow(tr("Target:"), m_targetComboBox);

    m_okButton = new QPushButton(tr("Ok"), this);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    m_okButton->setDefault(true);
    m_cancelButton = new QPushButton(tr("Cancel"), this);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    connect(m_okButton, &QPushButton::clicked, this, &TlinkWindow::btnOkClick);
    connect(m_cancelButton, &QPushButton::clicked, this, &TlinkWindow::btnCancelClick);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(textGroup);
    layout->addWidget(optionsGroup);
    layout->addLayout(buttons);
    // The dialog takes the size of its layout and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

bool TlinkWindow::Open(const QString& selectedText)
{
    m_linkTextMemo->setPlainText(selectedText);
    // The URL is reset on every Open, while the chosen target is kept from the last time.
    m_urlEdit->setText(QStringLiteral("http://"));
    FormShow();
    return exec() == QDialog::Accepted;
}

QString TlinkWindow::Link() const
{
    return QStringLiteral("<a href=\"") + m_urlEdit->text() + QLatin1Char('"') +
           TargetAttribute(m_targetComboBox->currentIndex()) + QLatin1Char('>') +
           m_linkTextMemo->toPlainText() + QStringLiteral("</a>");
}

QString TlinkWindow::TargetAttribute(int position)
{
    // Covers -1 (nothing chosen), 0 (page default) and any index past the end of the table.
    if (position < 1 || position >= int(TargetNames.size())) {
        return {};
    }
    return QStringLiteral(" target=\"") + QLatin1String(TargetNames[std::size_t(position)]) +
           QLatin1Char('"');
}

void TlinkWindow::btnOkClick()
{
    accept();
}

void TlinkWindow::btnCancelClick()
{
    reject();
}

void TlinkWindow::FormShow()
{
    if (parentWidget()) {
        const QWidget* main = parentWidget()->window();
        // The dialog is sized first so that rect() is its final size and the centring holds.
        adjustSize();
        move(main->geometry().center() - rect().center());
    }
    // The link text takes the focus whether or not there is a parent.
    m_linkTextMemo->setFocus();
}
