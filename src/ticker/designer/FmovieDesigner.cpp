#include "ticker/designer/FmovieDesigner.h"

#include "ticker/Fblog.h"
#include "ticker/Fmovie.h"

#include <QFileInfo>

FmovieDesigner::FmovieDesigner(Fmovie& movie) : m_movie(movie), m_document(movie.Document()) {}

void FmovieDesigner::ControlChanged(QWidget* control)
{
    m_movie.ControlChanged(control);
}

void FmovieDesigner::EntryControlChanged(QWidget* control)
{
    m_movie.EntryStyle().ControlChanged(control);
}

bool FmovieDesigner::Updating() const
{
    return m_document.Updating();
}

void FmovieDesigner::BeginEdit(const QString& text, const QString& mergeKey)
{
    m_document.BeginEdit(text, mergeKey);
}

void FmovieDesigner::EndEdit()
{
    m_document.EndEdit();
}

// The ticker's own resize handler then stores the size and moves the entry box with it.
void FmovieDesigner::SetMainWidth(int width)
{
    m_document.IntSetting("mainwidth")->SetInt(width);
    m_movie.resize(width, m_movie.height());
}

// The ticker is resized with the flag raised, so its handler leaves the spin edit alone
// while the user types; the entry box's size and position settings then follow its new
// bounds, as after a Width change (a banner must not keep the entry box of a taller ticker).
void FmovieDesigner::SetMainHeight(int height)
{
    m_document.IntSetting("mainheight")->SetInt(height);
    {
        const TickerDocument::UpdatingGuard guard(m_document);
        m_movie.resize(m_movie.width(), height);
    }
    m_movie.EntryStyle().EntryResized();
}

void FmovieDesigner::SetNewsHorz(bool horizontal)
{
    m_document.BoolSetting("newshorz")->SetBool(horizontal);
}

void FmovieDesigner::SetEntryBackground(EntryBackground style)
{
    EntryStyleModel& entryStyle = m_document.EntryStyle();
    entryStyle.BoolSetting("entrydrawbk")->SetBool(style == EntryBackground::Solid);
    entryStyle.BoolSetting("entrybkgdt")->SetBool(style == EntryBackground::Gradient);
    if (style != EntryBackground::Image) {
        entryStyle.StringSetting("entrybkimage")->SetText(QString());
        m_document.SetEntryBackgroundPicture(QString(), entryStyle.BackgroundPicture);
    }
    m_movie.EntryStyle().update();
}

void FmovieDesigner::SetEntryImage(const QString& filePath)
{
    const QFileInfo info(filePath);
    EntryStyleModel& entryStyle = m_document.EntryStyle();
    entryStyle.StringSetting("entrybkimage")->SetText(info.fileName());
    m_document.SetEntryBackgroundPicture(info.absolutePath() + "/", entryStyle.BackgroundPicture);
    m_document.LoadEntryBackgroundPicture(filePath);
    m_movie.EntryStyle().update();
}

int FmovieDesigner::SelectedFont() const
{
    return m_movie.SelectedFont();
}

EntryFontData FmovieDesigner::EntryFont(int index) const
{
    EntryFontData data;
    if (index < 1 || index > 5)
        return data;
    const ::EntryFont& font = m_document.EntryStyle().Font(index);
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
    ::EntryFont font = m_document.EntryStyle().Font(index);
    font.Font.setFamily(data.face);
    font.Font.setPointSize(qMax(1, data.pointSize));
    font.Font.setBold(data.bold);
    font.Font.setItalic(data.italic);
    font.Font.setUnderline(false);
    font.Font.setStrikeOut(false);
    font.Color = data.color;
    m_document.SetEntryFont(index, font);
    m_movie.EntryStyle().update();
}
