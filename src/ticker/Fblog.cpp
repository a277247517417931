#include "ticker/Fblog.h"

#include "ticker/Fmovie.h"
#include "ticker/GradientLayer.h"
#include "ticker/TickerHost.h"
#include "ticker/doc/TickerPicture.h"

#include <QMouseEvent>
#include <QPainter>

// --- FblogLabel ------------------------------------------------------------------------

FblogLabel::FblogLabel(int number, const QString& text, QWidget* parent)
    : QLabel(text, parent), m_number(number)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    setCursor(Qt::PointingHandCursor);
    setObjectName(QStringLiteral("sample%1Label").arg(number));
}

void FblogLabel::SetSelected(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    update();
}

void FblogLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!m_selected)
        return;
    QPainter painter(this);
    painter.setBrush(Qt::NoBrush);
    const QRect bounds(0, 0, width() - 1, height() - 1);
    painter.setPen(QPen(Qt::white, 1, Qt::SolidLine));
    painter.drawRect(bounds);
    painter.setPen(QPen(Qt::red, 1, Qt::DotLine));
    painter.drawRect(bounds);
}

void FblogLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        Q_EMIT clicked(this);
}

// --- Fblog -----------------------------------------------------------------------------

Fblog::Fblog(Fmovie* owner, EntryStyleModel& model, TickerHost* host)
    : QWidget(owner), m_owner(owner), m_model(&model), m_host(host)
{
    setObjectName(QStringLiteral("entryStylePanel"));
    resize(196, 196);
    m_gradient = new GradientLayer(this);
    connect(m_gradient, &GradientLayer::clicked, this, [this] { m_owner->SelectObject(this, 0); });
    BindSettings();
    CreateLabels();
}

Fblog::~Fblog() = default;

void Fblog::BindSettings()
{
    for (const auto& setting : m_model->Settings())
        m_bindings.emplace_back(*setting, m_host->designerControl(setting->Name()));
}

void Fblog::CreateLabels()
{
    for (int i = 0; i < 5; ++i) {
        auto* label = new FblogLabel(i + 1, SampleLineText(i + 1), this);
        label->move(10, 6);
        connect(label, &FblogLabel::clicked, this,
                [this](FblogLabel* clicked) { m_owner->SelectObject(clicked, clicked->Number()); });
        m_labels[i] = label;
    }
}

void Fblog::ApplyDefaults()
{
    const TickerDocument::UpdatingGuard updating(m_owner->Document());
    m_model->ApplyDefaults(geometry());
    update();
}

FblogLabel* Fblog::Label(int number) const
{
    return number >= 1 && number <= 5 ? m_labels[std::size_t(number - 1)] : nullptr;
}

// --- painting --------------------------------------------------------------------------

void Fblog::paintEvent(QPaintEvent*)
{
    const TickerDocument::UpdatingGuard updating(m_owner->Document());
    QPainter painter(this);
    tickerpicture::PaintEntryBox(painter, *m_model, size());
    ShowGradient();
    LayoutLabels();
}

void Fblog::ShowGradient()
{
    if (!BoolSetting(QStringLiteral("entrybkgdt"))->GetBool()) {
        m_gradient->hide();
        return;
    }
    m_gradient->setGeometry(tickerpicture::GradientBounds(size()));
    m_gradient->setColors(ColorSetting(QStringLiteral("entrybkgdtclr1"))->GetColor(),
                          ColorSetting(QStringLiteral("entrybkgdtclr2"))->GetColor(),
                          m_model->IntSetting(QStringLiteral("entrybkgdtclr1a"))->GetInt(),
                          m_model->IntSetting(QStringLiteral("entrybkgdtclr2a"))->GetInt());
    m_gradient->lower();
    m_gradient->show();
}

// The labels lie where the picture of the ticker draws its sample lines.
void Fblog::LayoutLabels()
{
    const std::array<QRect, 5> rects = tickerpicture::SampleLineRects(*m_model);
    const bool onlyHeadlines = tickerpicture::OnlyHeadlines(m_owner->Document());
    for (std::size_t i = 0; i < m_labels.size(); ++i) {
        FblogLabel* label = m_labels[i];
        label->setVisible(i == 0 || !onlyHeadlines);
        const EntryFont& font = m_model->Font(int(i) + 1);
        label->setFont(font.Font);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, ToQColor(font.Color));
        label->setPalette(palette);
        label->setGeometry(rects[i]);
    }
}

// --- events ----------------------------------------------------------------------------

void Fblog::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    BoundsChanged();
}

void Fblog::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    BoundsChanged();
}

void Fblog::BoundsChanged()
{
    if (m_owner->Document().Updating()) {
        NoteBoundsSeen();
        return;
    }
    if (geometry() == m_seenBounds)
        return;
    EntryResized();
}

void Fblog::EntryResized()
{
    if (m_owner->Document().Updating())
        return;
    m_model->SetBounds(geometry());
    NoteBoundsSeen();
}

void Fblog::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_owner->SelectObject(this, 0);
}

void Fblog::MarkLabel(FblogLabel* label)
{
    for (FblogLabel* each : m_labels)
        each->SetSelected(each == label);
}

void Fblog::ControlChanged(QWidget* control)
{
    for (const SettingBinding& binding : m_bindings)
        if (binding.Control() == control)
            binding.ReadFromControl(control);
    update();
}

void Fblog::SyncControls()
{
    const TickerDocument::UpdatingGuard updating(m_owner->Document());
    for (const SettingBinding& binding : m_bindings)
        if (binding.Control())
            binding.WriteToControl();
    int style = 1; // Gradient
    if (!StringSetting(QStringLiteral("entrybkimage"))->GetText().isEmpty())
        style = 2;
    else if (BoolSetting(QStringLiteral("entrydrawbk"))->GetBool())
        style = 0;
    m_host->setEntryStyleChoice(style);
}

bool Fblog::LoadBackgroundPicture(const QString& path)
{
    const bool loaded = m_owner->Document().LoadEntryBackgroundPicture(path);
    update();
    return loaded;
}
