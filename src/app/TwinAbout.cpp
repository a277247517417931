/*
 * Builds a fixed-size About dialog with the product title, the home page as a clickable link and a
 * Close button; the dialog frees itself once closed, and activating the link opens the home page
 * through the shell.
 */
#include "app/TwinAbout.h"

#include "common/AppState.h"
#include "common/Helpers.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TwinAbout::TwinAbout(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName("winAbout");
    // Closing deletes the dialog, so a caller must not use its pointer after close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("About"));
    auto* product = new QLabel(product::Title);
    product->setObjectName("productLabel");
    product->setAlignment(Qt::AlignCenter);
    product->setStyleSheet("font-weight: bold; font-size: 12pt;");
    // Both %1 take the home page, so the link's target and its visible text match.
    auto* link = new QLabel(QString("<a href=\"%1\">%1</a>").arg(product::HomePage));
    link->setObjectName("linkLabel");
    link->setAlignment(Qt::AlignCenter);
    link->setCursor(Qt::PointingHandCursor);
    link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // The activated URL is ignored; lblLinkClick opens product::HomePage itself.
    connect(link, &QLabel::linkActivated, this, [this] { lblLinkClick(); });
    auto* close = new QPushButton(tr("Close"));
    close->setObjectName("closeButton");
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(product);
    layout->addWidget(link);
    layout->addWidget(close, 0, Qt::AlignHCenter);
    setFixedSize(360, 150);
}

void TwinAbout::lblLinkClick()
{
    OpenWithShell(product::HomePage);
}
