/*
 * Keeps each setting's value in typed form and as text, and rebuilds its attribute line after each
 * change: a space, the prefix, the file form of the value, the suffix and CRLF. Each subclass
 * moves its value to and from the bound control by testing the control's kind with qobject_cast; a
 * control of another kind is left alone. Values are set through SetInt, SetText, SetBool, SetColor
 * or SetChoice, which update the text and the line together.
 */
#include "ticker/Properties.h"

#include "platform/XmlDocument.h"
#include "platform/gui/Dialogs.h"
#include "ticker/ColorPicker.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>

#include <cmath>
#include <stdexcept>

// ValueText starts as "1", so a new setting has a line from that text until a value is set.
// FileValue is virtual, but the base version runs during construction.
FpropertyBaseClass::FpropertyBaseClass(const QString& prefix, QWidget* control, const QString& suffix)
    : ValueText(QStringLiteral("1")), Prefix(prefix), Suffix(suffix), m_control(control)
{
    RebuildAttributeText();
}

void FpropertyBaseClass::RebuildAttributeText()
{
    // FileValue lets string settings put their escaped form here; with a prefix such as
    // mainwidth=", value 640 and suffix " the line is  mainwidth="640" and CRLF.
    AttributeText = QLatin1Char(' ') + Prefix + FileValue() + Suffix + QStringLiteral("\r\n");
}

void FpropertyBaseClass::SetInt(int n)
{
    IntValue = n;
    ValueText = QString::number(n);
    RebuildAttributeText();
}

void FpropertyBaseClass::SetText(const QString& s)
{
    ValueText = s;
    RebuildAttributeText();
}

bool FpropertyBaseClass::CheckEditControl() const
{
    // m_control is a QPointer, so a destroyed control reads as null here; the message names the
    // subclass through ClassName.
    if (m_control)
        return true;
    Dialogs::information(nullptr, QString(), QString::fromLatin1(ClassName()) + ": Edit Object not assigned");
    return false;
}

QString FpropertyBaseClass::Name() const
{
    // Everything before the first '=', or the whole prefix when it has none: mainwidth=" gives
    // mainwidth.
    const qsizetype eq = Prefix.indexOf(QLatin1Char('='));
    return eq < 0 ? Prefix : Prefix.left(eq);
}

// --- integer ---------------------------------------------------------------------------

void FpropertyIntClass::WriteToControl()
{
    // No CheckEditControl here: a missing control or one of another kind gets nothing, and no
    // message is shown.
    QWidget* control = EditControl();
    if (auto* spin = qobject_cast<QSpinBox*>(control))
        spin->setValue(IntValue);
    else if (auto* dspin = qobject_cast<QDoubleSpinBox*>(control))
        dspin->setValue(IntValue);
    else if (auto* slider = qobject_cast<QSlider*>(control))
        slider->setValue(IntValue);
}

bool FpropertyIntClass::ReadFromControl(QWidget*)
{
    if (!CheckEditControl())
        return false;
    QWidget* control = EditControl();
    // A double spin box is cut toward zero: 12.9 gives 12, -12.9 gives -12. A control of another
    // kind keeps IntValue, which SetInt then stores again.
    if (auto* spin = qobject_cast<QSpinBox*>(control))
        IntValue = spin->value();
    else if (auto* dspin = qobject_cast<QDoubleSpinBox*>(control))
        IntValue = int(std::trunc(dspin->value()));
    else if (auto* slider = qobject_cast<QSlider*>(control))
        IntValue = slider->value();
    SetInt(IntValue);
    return true;
}

// --- string ----------------------------------------------------------------------------

void FpropertyStringClass::WriteToControl()
{
    if (!CheckEditControl())
        return;
    if (auto* edit = qobject_cast<QLineEdit*>(EditControl()))
        edit->setText(ValueText);
}

bool FpropertyStringClass::ReadFromControl(QWidget*)
{
    if (!CheckEditControl())
        return false;
    if (auto* edit = qobject_cast<QLineEdit*>(EditControl()))
        SetText(edit->text());
    return true;
}

// Only the file form is escaped; ValueText keeps the text as typed.
QString FpropertyStringClass::FileValue() const
{
    return EscapeXmlText(ValueText);
}

// --- Boolean ---------------------------------------------------------------------------

void FpropertyBooleanClass::WriteToControl()
{
    if (auto* box = qobject_cast<QCheckBox*>(EditControl()))
        box->setChecked(BoolValue);
}

// A null sender stores false.
bool FpropertyBooleanClass::ReadFromControl(QWidget* sender)
{
    // The sender decides, not the bound control: any other sender counts as a tick.
    if (auto* box = qobject_cast<QCheckBox*>(sender))
        SetBool(box->isChecked());
    else
        SetBool(sender != nullptr);
    return true;
}

void FpropertyBooleanClass::SetBool(bool b)
{
    BoolValue = b;
    ValueText = b ? QStringLiteral("true") : QStringLiteral("false");
    RebuildAttributeText();
}

// --- colour ----------------------------------------------------------------------------

void FpropertyColorClass::WriteToControl()
{
    if (!CheckEditControl())
        return;
    if (auto* picker = qobject_cast<ColorPicker*>(EditControl()))
        picker->setSelectedColor(ColorValue);
}

bool FpropertyColorClass::ReadFromControl(QWidget*)
{
    if (!CheckEditControl())
        return false;
    if (auto* picker = qobject_cast<ColorPicker*>(EditControl()))
        SetColor(picker->selectedColor());
    return true;
}

void FpropertyColorClass::SetColor(TColor c)
{
    ColorValue = c;
    ValueText = ColorToText(c);
    RebuildAttributeText();
}

// The text is one this setting gave: a colour that does not parse leaves the value alone.
void FpropertyColorClass::SetValueText(const QString& text)
{
    try {
        SetColor(TextToColor(text));
    } catch (const std::exception&) {
    }
}

// --- choice ----------------------------------------------------------------------------

FpropertyChoiceClass::FpropertyChoiceClass(const QString& prefix, QWidget* control, const QString& suffix,
                                           QStringList items)
    : FpropertyBaseClass(prefix, control, suffix), m_items(std::move(items))
{}

void FpropertyChoiceClass::WriteToControl()
{
    if (auto* list = qobject_cast<QComboBox*>(EditControl()))
        list->setCurrentIndex(IntValue);
}

bool FpropertyChoiceClass::ReadFromControl(QWidget*)
{
    // Without a drop-down list this returns false and shows no message.
    auto* list = qobject_cast<QComboBox*>(EditControl());
    if (!list)
        return false;
    SetChoice(list->currentIndex());
    return true;
}

void FpropertyChoiceClass::SetChoice(int index)
{
    // An index out of range, such as -1 from a list with nothing selected, falls back to item 0;
    // with "HTML5", "Flash", index 1 stores IntValue 1 and text "flash".
    if (index < 0 || index >= m_items.size())
        index = 0;
    IntValue = index;
    SetText(m_items.at(index).toLower());
}

void FpropertyChoiceClass::SetValueText(const QString& text)
{
    // Matches ignoring case, so "flash" selects index 1; text that matches no item leaves the
    // choice as it was.
    for (int i = 0; i < m_items.size(); ++i)
        if (m_items.at(i).compare(text, Qt::CaseInsensitive) == 0)
            return SetChoice(i);
}

QString EscapeXmlText(const QString& text)
{
    // The text passes through WithXmlCharsOnly first; & is replaced before the others so that the
    // ampersands of the new entities are not replaced again: a<b&c becomes a&lt;b&amp;c.
    QString result = WithXmlCharsOnly(text);
    result.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    result.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    result.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    result.replace(QLatin1Char('\''), QStringLiteral("&apos;"));
    result.replace(QLatin1Char('"'), QStringLiteral("&quot;"));
    return result;
}
