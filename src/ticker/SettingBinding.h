#pragma once

#include <QPointer>
#include <QWidget>

class FpropertyBaseClass;

// A setting bound to one Designer control. The binding looks at the control's kind when it
// reads or writes: QSpinBox / QDoubleSpinBox (spin edit), QSlider (track bar), QLineEdit
// (edit box), QCheckBox (check box), ColorPicker (colour picker), QComboBox (drop-down list,
// choice settings only). The control is not owned; one that goes away unbinds itself.
class SettingBinding {
public:
    SettingBinding(FpropertyBaseClass& setting, QWidget* control) : m_setting(&setting), m_control(control) {}

    FpropertyBaseClass& Setting() const { return *m_setting; }
    QWidget* Control() const { return m_control.data(); }

    // The setting's value into the control.
    void WriteToControl() const;
    // The control's value into the setting; a Boolean takes the sender's state instead.
    // Without a control (text, colour and number settings) the user is told and nothing
    // changes.
    bool ReadFromControl(QWidget* sender) const;

private:
    bool CheckEditControl() const;

    FpropertyBaseClass* m_setting;
    QPointer<QWidget> m_control;
};
