/*
 * Implements the typed ticker settings and the table that holds one panel's settings. Every setter
 * stores its typed value, sets ValueText and calls RebuildAttributeText, which formats a space,
 * prefix, file value, suffix and CRLF, and tells the observer only when that line really changed.
 * The kinds differ in how they read text back through SetValueText and, for strings, in how the
 * value is escaped for the file.
 */
#include "ticker/doc/Properties.h"

#include "platform/XmlDocument.h"

#include <stdexcept>

// With prefix mainwidth=" and suffix " the first line is ' mainwidth="1"' followed by CRLF.
FpropertyBaseClass::FpropertyBaseClass(const QString& prefix, const QString& suffix)
    : ValueText(QStringLiteral("1")), Prefix(prefix), Suffix(suffix)
{
    // Every kind writes the first value, "1", as it stands: no virtual call is needed (nor
    // possible) while the setting is being made.
    AttributeText = QLatin1Char(' ') + Prefix + ValueText + Suffix + QStringLiteral("\r\n");
}

void FpropertyBaseClass::RebuildAttributeText()
{
    QString text = QLatin1Char(' ') + Prefix + FileValue() + Suffix + QStringLiteral("\r\n");
    // Setting the same value again is silent: no observer call, so no edit is announced.
    if (text == AttributeText)
        return;
    AttributeText = std::move(text);
    if (m_observer)
        m_observer->SettingValueChanged(*this);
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

QString FpropertyBaseClass::Name() const
{
    // SettingTable::Add makes the prefix from the name followed by '="', so the text before the
    // first '=' is the name; a prefix with no '=' is returned whole.
    const qsizetype eq = Prefix.indexOf(QLatin1Char('='));
    return eq < 0 ? Prefix : Prefix.left(eq);
}

// --- string ----------------------------------------------------------------------------

QString FpropertyStringClass::FileValue() const
{
    return EscapeXmlText(ValueText);
}

// --- Boolean ---------------------------------------------------------------------------

void FpropertyBooleanClass::SetBool(bool b)
{
    BoolValue = b;
    ValueText = b ? QStringLiteral("true") : QStringLiteral("false");
    RebuildAttributeText();
}

// --- colour ----------------------------------------------------------------------------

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

FpropertyChoiceClass::FpropertyChoiceClass(const QString& prefix, const QString& suffix, QStringList items)
    : FpropertyBaseClass(prefix, suffix), m_items(std::move(items))
{}

void FpropertyChoiceClass::SetChoice(int index)
{
    // An out-of-range index becomes item 0.
    if (index < 0 || index >= m_items.size())
        index = 0;
    // IntValue is set before SetText, which rebuilds the line and tells the observer, so an
    // observer called then already reads the new index.
    IntValue = index;
    SetText(m_items.at(index).toLower());
}

void FpropertyChoiceClass::SetValueText(const QString& text)
{
    // Case is ignored, so "flash" and "Flash" pick the same item; text that matches no item leaves
    // the choice unchanged.
    for (int i = 0; i < m_items.size(); ++i)
        if (m_items.at(i).compare(text, Qt::CaseInsensitive) == 0)
            return SetChoice(i);
}

// --- a panel's settings ----------------------------------------------------------------

FpropertyBaseClass* SettingTable::Find(const QString& name) const
{
    // Linear search; the first setting with that name wins, and null comes back when none has it.
    for (const auto& setting : m_settings)
        if (setting->Name() == name)
            return setting.get();
    return nullptr;
}

QString SettingTable::AttributeText() const
{
    QString text;
    for (const auto& setting : m_settings)
        text += setting->GetAttributeText();
    return text;
}

void SettingTable::SetObserver(SettingObserver* observer)
{
    for (const auto& setting : m_settings)
        setting->SetObserver(observer);
}
