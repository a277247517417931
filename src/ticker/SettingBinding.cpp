/*
 * Moves values between a setting and its bound control from outside the setting: the setting's
 * kind is found with dynamic_cast and the control's with qobject_cast, and only matching pairs
 * exchange a value. The helpers cover the three numeric control kinds. In ReadFromControl, Boolean
 * and choice settings are handled before the control check, so they never show the missing-control
 * message.
 */
#include "ticker/SettingBinding.h"

#include "platform/gui/Dialogs.h"
#include "ticker/ColorPicker.h"
#include "ticker/doc/Properties.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>

#include <cmath>

namespace {

// A null control, or one of none of the three kinds, gets nothing.
void WriteInt(const FpropertyIntClass& setting, QWidget* control)
{
    if (auto* spin = qobject_cast<QSpinBox*>(control))
        spin->setValue(setting.GetInt());
    else if (auto* fractional = qobject_cast<QDoubleSpinBox*>(control))
        fractional->setValue(setting.GetInt());
    else if (auto* slider = qobject_cast<QSlider*>(control))
        slider->setValue(setting.GetInt());
}

void ReadInt(FpropertyIntClass& setting, QWidget* control)
{
    // Starting from the current value makes an unmatched control store it back unchanged; 7.8 in a
    // double spin box gives 7.
    int value = setting.GetInt();
    if (auto* spin = qobject_cast<QSpinBox*>(control))
        value = spin->value();
    else if (auto* fractional = qobject_cast<QDoubleSpinBox*>(control))
        value = int(std::trunc(fractional->value()));
    else if (auto* slider = qobject_cast<QSlider*>(control))
        value = slider->value();
    setting.SetInt(value);
}

} // namespace

bool SettingBinding::CheckEditControl() const
{
    // The QPointer makes a deleted control count as missing; the message names the setting's
    // class.
    if (m_control)
        return true;
    Dialogs::information(nullptr, QString(),
                         QString::fromLatin1(m_setting->ClassName()) + ": Edit Object not assigned");
    return false;
}

void SettingBinding::WriteToControl() const
{
    QWidget* control = m_control.data();
    // Only text and colour settings report a missing control here; number, Boolean and choice
    // settings quietly do nothing.
    if (auto* number = dynamic_cast<FpropertyIntClass*>(m_setting)) {
        WriteInt(*number, control);
    } else if (auto* text = dynamic_cast<FpropertyStringClass*>(m_setting)) {
        if (!CheckEditControl())
            return;
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            edit->setText(text->GetText());
    } else if (auto* flag = dynamic_cast<FpropertyBooleanClass*>(m_setting)) {
        if (auto* box = qobject_cast<QCheckBox*>(control))
            box->setChecked(flag->GetBool());
    } else if (auto* color = dynamic_cast<FpropertyColorClass*>(m_setting)) {
        if (!CheckEditControl())
            return;
        if (auto* picker = qobject_cast<ColorPicker*>(control))
            picker->setSelectedColor(color->GetColor());
    } else if (auto* choice = dynamic_cast<FpropertyChoiceClass*>(m_setting)) {
        if (auto* list = qobject_cast<QComboBox*>(control))
            list->setCurrentIndex(choice->GetChoice());
    }
}

bool SettingBinding::ReadFromControl(QWidget* sender) const
{
    QWidget* control = m_control.data();
    if (auto* flag = dynamic_cast<FpropertyBooleanClass*>(m_setting)) {
        // The sender decides, not the bound control: any other sender counts as a tick.
        if (auto* box = qobject_cast<QCheckBox*>(sender))
            flag->SetBool(box->isChecked());
        else
            flag->SetBool(sender != nullptr);
        // A null sender has stored false; any sender that is not a check box has stored true.
        return true;
    }
    if (auto* choice = dynamic_cast<FpropertyChoiceClass*>(m_setting)) {
        // Without a list this returns false with no message; a current index of -1 becomes item 0
        // in SetChoice.
        auto* list = qobject_cast<QComboBox*>(control);
        if (!list)
            return false;
        choice->SetChoice(list->currentIndex());
        return true;
    }
    // From here on a missing control is reported and false returned before any value changes.
    if (!CheckEditControl())
        return false;
    if (auto* number = dynamic_cast<FpropertyIntClass*>(m_setting)) {
        ReadInt(*number, control);
    } else if (auto* text = dynamic_cast<FpropertyStringClass*>(m_setting)) {
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            text->SetText(edit->text());
    } else if (auto* color = dynamic_cast<FpropertyColorClass*>(m_setting)) {
        if (auto* picker = qobject_cast<ColorPicker*>(control))
            color->SetColor(picker->selectedColor());
    }
    // A text or colour control of the wrong kind leaves the value as it was, yet the call still
    // returns true.
    return true;
}
