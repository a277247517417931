#include "app/TwTips.h"

#include "common/Helpers.h"
#include "platform/Clock.h"
#include "platform/gui/PaletteShades.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTextStream>
#include <QVBoxLayout>

namespace {

// The tip shown first, drawn among all but the last of count (> 1) lines. The draw is seeded
// by the program's clock, so that a test's fixed clock fixes the tip.
int firstTipIndex(int count)
{
    QRandomGenerator draw(quint32(Clock::currentDateTime().toMSecsSinceEpoch()));
    return int(draw.bounded(count - 1));
}

} // namespace

TwTips::TwTips(const QString& programFolder, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint),
      m_programFolder(programFolder)
{
    setObjectName("wTips");
    setWindowTitle(tr("Quick Tips"));
    auto* page = new QWidget;
    page->setObjectName("tipPage");
    page->setAutoFillBackground(true);
    // Sky blue into the page colour; on a dark palette a deep blue into it, with the palette's
    // own text colour, so the tip reads on either.
    page->setStyleSheet(QString("#tipPage { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, "
                                "stop:1 palette(base)); }"
                                "#tipPage QLabel { color: palette(text); }")
                            .arg(shades::IsDark(palette()) ? "#1F4E66" : "#87CEEB"));
    auto* pageLayout = new QVBoxLayout(page);
    auto* title = new QLabel(tr("Tip of the Day"));
    title->setStyleSheet("font-weight: bold; font-size: 14pt;");
    m_tip = new QLabel;
    m_tip->setObjectName("tipLabel");
    m_tip->setWordWrap(true);
    m_tip->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_tip->setMinimumSize(360, 120);
    pageLayout->addWidget(title);
    pageLayout->addWidget(m_tip, 1);

    m_showTips = new QCheckBox(tr("Show Tips on Startup"));
    m_showTips->setObjectName("showTipsCheckBox");
    m_showTips->setChecked(true);
    auto* previous = new QPushButton(tr("Previous"));
    previous->setObjectName("previousButton");
    auto* next = new QPushButton(tr("Next"));
    next->setObjectName("nextButton");
    auto* close = new QPushButton(tr("Close"));
    close->setObjectName("closeButton");
    close->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_showTips);
    buttons->addStretch(1);
    buttons->addWidget(previous);
    buttons->addWidget(next);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(page, 1);
    layout->addLayout(buttons);
    // Enter, Space and Escape close the window as soon as it shows.
    close->setFocus();

    connect(next, &QPushButton::clicked, this, [this] { btnNextClick(); });
    connect(previous, &QPushButton::clicked, this, [this] { btnPreviousClick(); });
    connect(close, &QPushButton::clicked, this, [this] { btnCloseClick(); });
    connect(m_showTips, &QCheckBox::clicked, this, &TwTips::showTipsChanged);
    setFixedSize(sizeHint());
    FormCreate();
}

QString TwTips::TipsFilePath(const QString& programFolder)
{
    return FindFileIgnoringCase(programFolder, "tips.txt");
}

void TwTips::FormCreate()
{
    m_path = TipsFilePath(m_programFolder);
    if (m_path.isEmpty())
        return;
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream in(&file);
    while (!in.atEnd())
        m_tips << in.readLine();
    // A file without a single line has no tip to show; the window then stays hidden.
    if (m_tips.isEmpty())
        return;
    const int count = int(m_tips.size());
    m_index = count > 1 ? firstTipIndex(count) : 0;
    showTip();
    show();
}

QString TwTips::tipText() const
{
    return m_tip->text();
}

int TwTips::NextIndex(int index, int count)
{
    ++index;
    return index >= count - 1 ? 0 : index;
}

int TwTips::PreviousIndex(int index, int count)
{
    --index;
    return index < 0 ? count - 1 : index;
}

void TwTips::showTip()
{
    if (m_index >= 0 && m_index < m_tips.size())
        m_tip->setText(m_tips.at(m_index));
}

void TwTips::btnNextClick()
{
    if (m_tips.isEmpty())
        return;
    m_index = NextIndex(m_index, int(m_tips.size()));
    showTip();
}

void TwTips::btnPreviousClick()
{
    if (m_tips.isEmpty())
        return;
    m_index = PreviousIndex(m_index, int(m_tips.size()));
    showTip();
}

void TwTips::btnCloseClick()
{
    close();
}

void TwTips::closeEvent(QCloseEvent* event)
{
    finish();
    QDialog::closeEvent(event);
}

void TwTips::done(int result)
{
    finish();
    QDialog::done(result);
}

void TwTips::finish()
{
    if (m_finished)
        return;
    m_finished = true;
    m_tips.clear();
    // A failing rename is passed over: the window then simply shows again next time.
    if (!m_showTips->isChecked() && !m_path.isEmpty())
        QFile::rename(m_path, m_programFolder + "tips2.txt");
}
