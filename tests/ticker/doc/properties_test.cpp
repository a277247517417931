/*
 * Checks the setting objects that write one attribute line each: a leading space, the name, the
 * value and CRLF, for integers, text, flags and colours. It also checks that a system colour keeps
 * its code while its current value is written, and that text is escaped only on writing.
 */
#include "ticker/doc/Properties.h"

#include <gtest/gtest.h>

namespace {

// Builds a setting from its name, passing the prefix name=" and the suffix "; "mainwidth" writes
// as ` mainwidth="1"\r\n`.
template <class T> std::unique_ptr<T> make(const char* name)
{
    return std::make_unique<T>(QString::fromLatin1(name) + "=\"", "\"");
}

TEST(SettingObjects, AttributeLineFollowsEveryKindOfValue)
{
    auto width = make<FpropertyIntClass>("mainwidth");
    EXPECT_EQ(width->GetAttributeText(), " mainwidth=\"1\"\r\n"); // before any default
    width->SetInt(-200);
    EXPECT_EQ(width->GetAttributeText(), " mainwidth=\"-200\"\r\n");

    auto name = make<FpropertyStringClass>("entrybkimage");
    name->SetText("");
    EXPECT_EQ(name->GetAttributeText(), " entrybkimage=\"\"\r\n");

    auto flag = make<FpropertyBooleanClass>("bkgdt");
    EXPECT_EQ(flag->GetAttributeText(), " bkgdt=\"1\"\r\n");
    flag->SetBool(false);
    // A cleared flag writes "false", while the untouched one above writes "1".
    EXPECT_EQ(flag->GetAttributeText(), " bkgdt=\"false\"\r\n");

    auto color = make<FpropertyColorClass>("bkcolor");
    color->SetColor(colors::Blue);
    // Colours write as 0x followed by six hex digits, red first: blue is 0x0000FF.
    EXPECT_EQ(color->GetAttributeText(), " bkcolor=\"0x0000FF\"\r\n");
}

TEST(SettingObjects, SystemColourKeepsItsCodeAndWritesItsCurrentValue)
{
    auto color = make<FpropertyColorClass>("bkcolor");
    color->SetColor(colors::BtnFace);
    EXPECT_EQ(color->GetColor(), colors::BtnFace);
    EXPECT_EQ(color->GetValueText(), ColorToText(ResolveColor(colors::BtnFace)));
    EXPECT_FALSE(color->GetValueText().isEmpty());
}

TEST(SettingObjects, TextIsKeptAsTypedButWrittenEscaped)
{
    auto font = make<FpropertyStringClass>("titlefontname");
    font->SetText("A&B <\"x\"> 'y'");
    EXPECT_EQ(font->GetText(), "A&B <\"x\"> 'y'");
    // All five XML special characters are escaped in the line, while GetText keeps them as typed.
    EXPECT_EQ(font->GetAttributeText(), " titlefontname=\"A&amp;B &lt;&quot;x&quot;&gt; &apos;y&apos;\"\r\n");
}

} // namespace
