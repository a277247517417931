#include "ticker/draw/WebFonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QSet>

#include <gtest/gtest.h>

namespace {

TEST(WebFonts, FamilyNamesLoseTheirFoundry)
{
    const struct {
        const char* family;
        const char* plain;
    } cases[] = {
        {"Nimbus Sans [urw]", "Nimbus Sans"}, {"C059 [UKWN]", "C059"}, {"Arial", "Arial"},
        {"Odd [name", "Odd [name"},           {"[x]", "[x]"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(webfonts::PlainFamilyName(c.family), c.plain) << c.family;
}

// Browsers know a face by its family name only: the list holds no foundry names, names each
// family once, and puts the faces every visitor has first.
TEST(WebFonts, FaceListStartsWithTheWebSafeFamiliesAndNamesFamiliesOnly)
{
    const QStringList faces = webfonts::FontFaceChoices();
    ASSERT_GE(faces.size(), 10);
    EXPECT_EQ(faces.mid(0, 10),
              QStringList({"Arial", "Verdana", "Tahoma", "Trebuchet MS", "Georgia", "Times New Roman",
                           "Courier New", "sans-serif", "serif", "monospace"}));
    QSet<QString> seen;
    for (const QString& face : faces) {
        EXPECT_FALSE(face.contains(" [")) << face.toStdString();
        EXPECT_FALSE(seen.contains(face.toCaseFolded())) << face.toStdString();
        seen.insert(face.toCaseFolded());
    }
    for (const QString& family : QFontDatabase::families()) {
        if (QFontDatabase::writingSystems(family).contains(QFontDatabase::Symbol))
            continue;
        EXPECT_TRUE(seen.contains(webfonts::PlainFamilyName(family).toCaseFolded())) << family.toStdString();
    }
}

// Where a web-safe face is not installed, the Designer draws it with the font that the player
// names after it, so lines sit where a visitor's browser puts them.
TEST(WebFonts, MissingWebSafeFacesAreDrawnWithTheirMetricCompatibleFont)
{
    webfonts::InstallSubstitutes();
    int checked = 0;
    for (const QString& face : webfonts::WebSafeFamilies()) {
        const QString standIn = webfonts::MetricCompatibleFamily(face);
        if (standIn.isEmpty() || QFontDatabase::hasFamily(face) || !QFontDatabase::hasFamily(standIn))
            continue;
        EXPECT_EQ(QFontInfo(QFont(face, 12)).family(), standIn) << face.toStdString();
        ++checked;
    }
    for (const char* face : {"Arial", "Times New Roman", "Courier New", "Verdana"})
        EXPECT_FALSE(webfonts::MetricCompatibleFamily(face).isEmpty()) << face;
    EXPECT_TRUE(webfonts::MetricCompatibleFamily("serif").isEmpty());
    if (checked == 0)
        GTEST_SKIP() << "the web-safe faces are installed, or their stand-ins are not";
}

} // namespace
