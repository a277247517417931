#include "ticker/draw/WebFonts.h"

#include "support/TestPaths.h"

#include <fontconfig/fontconfig.h>

#include <gtest/gtest.h>

namespace {

// Makes one of the test font sets fontconfig's configuration for as long as it lives.
class FontSet {
public:
    explicit FontSet(const QString& file) : previous_(FcConfigReference(nullptr))
    {
        FcConfig* config = FcConfigCreate();
        const QByteArray path = file.toUtf8();
        loaded_ = FcConfigParseAndLoad(config, reinterpret_cast<const FcChar8*>(path.constData()), FcTrue) &&
                  FcConfigBuildFonts(config) && FcConfigSetCurrent(config);
        FcConfigDestroy(config);
    }
    ~FontSet()
    {
        FcConfigSetCurrent(previous_);
        FcConfigDestroy(previous_);
    }
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;
    bool loaded() const { return loaded_; }

private:
    FcConfig* previous_;
    bool loaded_ = false;
};

// The faces Chromium draws the player's font stacks in, as seen in it with each font set.
// With Ghostscript's fonts, fontconfig's own best match for Arial, Times New Roman and Courier
// New is a Nimbus face, which Chromium declines; with Liberation's, the generic families follow
// Chromium's default fonts (Arial, Times New Roman) and not fontconfig's preference (DejaVu).
TEST(BrowserFace, FollowsChromiumThroughThePlayersFontStack)
{
    const struct {
        const char* fontSet;
        const char* family;
        const char* face;
    } cases[] = {
        {"urw.conf", "Arial", "DejaVu Sans"},
        {"urw.conf", "Times New Roman", "DejaVu Serif"},
        {"urw.conf", "Courier New", "DejaVu Sans Mono"},
        {"urw.conf", "sans-serif", "DejaVu Sans"},
        {"urw.conf", "Nimbus Roman", "Nimbus Roman"},
        {"liberation.conf", "Arial", "Liberation Sans"},
        {"liberation.conf", "Courier New", "Liberation Mono"},
        {"liberation.conf", "Georgia", "DejaVu Serif"},
        {"liberation.conf", "sans-serif", "Liberation Sans"},
        {"liberation.conf", "serif", "Liberation Serif"},
        {"liberation.conf", "monospace", "DejaVu Sans Mono"},
        {"fonts.conf", "Arial", "DejaVu Sans"},
        {"fonts.conf", "Times New Roman", "DejaVu Serif"},
    };
    for (const auto& c : cases) {
        const FontSet fonts(testsupport::sourceDir() + "/tests/fonts/" + c.fontSet);
        ASSERT_TRUE(fonts.loaded()) << c.fontSet;
        EXPECT_EQ(webfonts::BrowserFace(c.family).toStdString(), c.face) << c.fontSet << ": " << c.family;
    }
}

} // namespace
