/*
 * Checks that a SettingBinding copies a document property into its Qt control with WriteToControl
 * and back with ReadFromControl, for spin boxes, sliders, line edits, colour pickers and check
 * boxes. Each case builds a property with make, binds it to one widget, changes one side and reads
 * the other. The last test checks that a binding without a control reports that once through the
 * Dialogs seam and leaves the value alone.
 */
#include "platform/gui/Dialogs.h"
#include "ticker/ColorPicker.h"
#include "ticker/SettingBinding.h"
#include "ticker/doc/Properties.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

// The property gets name=" and " as its two strings, and these frame the value in its attribute
// text. For mainwidth and 123 that text is  mainwidth="123" followed by CRLF.
template <class T> std::unique_ptr<T> make(const char* name)
{
    return std::make_unique<T>(QString::fromLatin1(name) + "=\"", "\"");
}

TEST(SettingBindings, ExchangeValuesWithEachKindOfControl)
{
    QSpinBox spin;
    // A QSpinBox defaults to the range 0 to 99, which would clamp the 350 written below.
    spin.setRange(0, 1000);
    QDoubleSpinBox fractional;
    QSlider slider;
    slider.setRange(0, 300);
    QLineEdit edit;
    ColorPicker picker;

    auto viaSpinValue = make<FpropertyIntClass>("mainwidth");
    const SettingBinding viaSpin(*viaSpinValue, &spin);
    viaSpinValue->SetInt(350);
    viaSpin.WriteToControl();
    EXPECT_EQ(spin.value(), 350);
    spin.setValue(123);
    EXPECT_TRUE(viaSpin.ReadFromControl(&spin));
    // Reading back reaches the attribute text, which keeps its leading space and its CRLF ending.
    EXPECT_EQ(viaSpinValue->GetAttributeText(), " mainwidth=\"123\"\r\n");

    auto viaFractionValue = make<FpropertyIntClass>("entrybkalpha");
    const SettingBinding viaFraction(*viaFractionValue, &fractional);
    fractional.setValue(12.9);
    // A null sender still reads the bound control, and 12.9 becomes 12: the fraction is dropped,
    // not rounded.
    viaFraction.ReadFromControl(nullptr);
    EXPECT_EQ(viaFractionValue->GetInt(), 12);

    auto viaSliderValue = make<FpropertyIntClass>("scrollpause");
    const SettingBinding viaSlider(*viaSliderValue, &slider);
    slider.setValue(10);
    viaSlider.ReadFromControl(&slider);
    EXPECT_EQ(viaSliderValue->GetInt(), 10);

    auto viaEditValue = make<FpropertyStringClass>("entrybkimage");
    const SettingBinding viaEdit(*viaEditValue, &edit);
    edit.setText("tile.png");
    viaEdit.ReadFromControl(&edit);
    EXPECT_EQ(viaEditValue->GetText(), "tile.png");

    auto viaPickerValue = make<FpropertyColorClass>("bkcolor");
    const SettingBinding viaPicker(*viaPickerValue, &picker);
    viaPickerValue->SetColor(colors::Red);
    viaPicker.WriteToControl();
    EXPECT_EQ(picker.selectedColor(), colors::Red);
    picker.setSelectedColor(colors::Navy);
    viaPicker.ReadFromControl(&picker);
    // Navy read from the picker comes back as the hex value text 0x000080.
    EXPECT_EQ(viaPickerValue->GetValueText(), "0x000080");
}

TEST(SettingBindings, BooleanTakesTheSendersState)
{
    QCheckBox bound, other;
    auto flagValue = make<FpropertyBooleanClass>("entrydrawborder");
    const SettingBinding flag(*flagValue, &bound);
    bound.setChecked(true);
    other.setChecked(false);
    // The sender's own state wins over the bound box: the bound box is checked, but the unchecked
    // sender gives false.
    flag.ReadFromControl(&other);
    EXPECT_FALSE(flagValue->GetBool());
    QSlider notACheckBox;
    // A sender that is not a check box falls back to the bound box, which is checked.
    flag.ReadFromControl(&notACheckBox);
    EXPECT_TRUE(flagValue->GetBool());
    // A null sender reads as false even though the bound box is still checked.
    flag.ReadFromControl(nullptr);
    EXPECT_FALSE(flagValue->GetBool());
}

TEST(SettingBindings, MissingControlIsReportedByClassNameAndChangesNothing)
{
    Dialogs::clearQueue();
    // Ok is queued as the answer to the one message box that the failed read shows.
    Dialogs::queueButton(QMessageBox::Ok);
    auto nameValue = make<FpropertyStringClass>("entrybkimage");
    const SettingBinding name(*nameValue, nullptr);
    nameValue->SetText("keep.png");
    EXPECT_FALSE(name.ReadFromControl(nullptr));
    EXPECT_EQ(nameValue->GetText(), "keep.png");
    ASSERT_EQ(Dialogs::shown().size(), 1);
    EXPECT_EQ(Dialogs::shown().first().text, "FpropertyStringClass: Edit Object not assigned");

    // An integer without a control shows nothing when written.
    Dialogs::clearQueue();
    SettingBinding(*make<FpropertyIntClass>("mainwidth"), nullptr).WriteToControl();
    EXPECT_TRUE(Dialogs::shown().isEmpty());
}

} // namespace
