#include "ticker/designer/FmovieDesigner.h"

#include "ticker/Fblog.h"
#include "ticker/Fmovie.h"

#include <QFileInfo>

void FmovieDesigner::ControlChanged(QWidget* control)
{
    m_movie->ControlChanged(control);
}

void FmovieDesigner::EntryControlChanged(QWidget* control)
{
    m_movie->EntryStyle().ControlChanged(control);
}

bool FmovieDesigner::Updating() const
{
    return m_movie->Document().Updating();
}

void FmovieDesigner::BeginEdit(const QString& text, const QString& mergeKey)
{
    m_movie->Document().BeginEdit(text, mergeKey);
}

void FmovieDesigner::EndEdit()
{
    m_movie->Document().EndEdit();
}

// The ticker's own resize handler then stores the size and moves the entry box with it.
void FmovieDesigner::SetMainWidth(int width)
{
    m_movie->Document().IntSetting("mainwidth")->SetInt(width);
    m_movie->resize(width, m_movie->height());
}

// The ticker is resized with the flag raised, so its handler leaves the spin edit alone
// while the user types; the entry box's size and position settings then follow its new
// bounds, as after a Width change (a banner must not keep the entry box of a taller ticker).
void FmovieDesigner::SetMainHeight(int height)
{
    m_movie->Document().IntSetting("mainheight")->SetInt(height);
    {
        const TickerDocument::UpdatingGuard guard(m_movie->Document());
        m_movie->resize(m_movie->width(), height);
    }
    m_movie->EntryStyle().EntryResized();
}

void FmovieDesigner::SetNewsHorz(bool horizontal)
{
    m_movie->Document().BoolSetting("newshorz")->SetBool(horizontal);
}

void FmovieDesigner::SetEntryBackground(EntryBackground style)
{
    Fblog& entry = m_movie->EntryStyle();
    entry.BoolSetting("entrydrawbk")->SetBool(style == EntryBackground::Solid);
    entry.BoolSetting("entrybkgdt")->SetBool(style == EntryBackground::Gradient);
    if (style != EntryBackground::Image) {
        entry.StringSetting("entrybkimage")->SetText(QString());
        m_movie->Document().SetEntryBackgroundPicture(QString(), entry.Model().BackgroundPicture);
    }
    entry.update();
}

void FmovieDesigner::SetEntryImage(const QString& filePath)
{
    Fblog& entry = m_movie->EntryStyle();
    const QFileInfo info(filePath);
    entry.StringSetting("entrybkimage")->SetText(info.fileName());
    m_movie->Document().SetEntryBackgroundPicture(info.absolutePath() + "/", entry.Model().BackgroundPicture);
    entry.LoadBackgroundPicture(filePath);
    entry.update();
}

int FmovieDesigner::SelectedFont() const
{
    return m_movie->SelectedFont();
}

EntryFontData FmovieDesigner::EntryFont(int index) const
{
    EntryFontData data;
    if (index < 1 || index > 5)
        return data;
    const ::EntryFont& font = m_movie->EntryStyle().Font(index);
    data.face = font.Font.family();
    data.pointSize = font.Font.pointSize();
    data.color = font.Color;
    data.bold = font.Font.bold();
    data.italic = font.Font.italic();
    data.underline = font.Font.underline();
    data.strikeOut = font.Font.strikeOut();
    return data;
}

void FmovieDesigner::SetEntryFont(int index, const EntryFontData& data)
{
    if (index < 1 || index > 5)
        return;
    Fblog& entry = m_movie->EntryStyle();
    ::EntryFont font = entry.Font(index);
    font.Font.setFamily(data.face);
    font.Font.setPointSize(qMax(1, data.pointSize));
    font.Font.setBold(data.bold);
    font.Font.setItalic(data.italic);
    font.Font.setUnderline(false);
    font.Font.setStrikeOut(false);
    font.Color = data.color;
    m_movie->Document().SetEntryFont(index, font);
    entry.update();
}
