#include "ticker/draw/Drawing.h"

#include "ticker/doc/EntryStyleModel.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QPalette>

namespace {

class QtPicture : public DecodedPicture {
public:
    explicit QtPicture(QImage image) : Image(std::move(image)) {}
    const QImage Image;
};

struct SystemColorRole {
    int index;
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// The toolkit's system colour indices and the palette colours that stand for them here.
constexpr SystemColorRole systemColorRoles[] = {
    {0, QPalette::Active, QPalette::Button},           // scroll bar
    {1, QPalette::Active, QPalette::Window},           // desktop background
    {2, QPalette::Active, QPalette::Highlight},        // active caption
    {3, QPalette::Inactive, QPalette::Mid},            // inactive caption
    {4, QPalette::Active, QPalette::Window},           // menu
    {5, QPalette::Active, QPalette::Base},             // window
    {6, QPalette::Active, QPalette::Shadow},           // window frame
    {7, QPalette::Active, QPalette::WindowText},       // menu text
    {8, QPalette::Active, QPalette::Text},             // window text
    {9, QPalette::Active, QPalette::HighlightedText},  // caption text
    {10, QPalette::Active, QPalette::Window},          // active border
    {11, QPalette::Inactive, QPalette::Window},        // inactive border
    {12, QPalette::Active, QPalette::Dark},            // application workspace
    {13, QPalette::Active, QPalette::Highlight},       // highlight
    {14, QPalette::Active, QPalette::HighlightedText}, // highlighted text
    {15, QPalette::Active, QPalette::Button},          // button face
    {16, QPalette::Active, QPalette::Dark},            // button shadow
    {17, QPalette::Disabled, QPalette::Text},          // grey text
    {18, QPalette::Active, QPalette::ButtonText},      // button text
    {19, QPalette::Inactive, QPalette::WindowText},    // inactive caption text
    {20, QPalette::Active, QPalette::Light},           // button highlight
    {21, QPalette::Active, QPalette::Shadow},          // 3D dark shadow
    {22, QPalette::Active, QPalette::Midlight},        // 3D light
    {23, QPalette::Active, QPalette::ToolTipText},     // info text
    {24, QPalette::Active, QPalette::ToolTipBase},     // info background
    {26, QPalette::Active, QPalette::Link},            // hot light
    {27, QPalette::Active, QPalette::Highlight},       // gradient active caption
    {28, QPalette::Inactive, QPalette::Mid},           // gradient inactive caption
    {29, QPalette::Active, QPalette::Highlight},       // menu highlight
    {30, QPalette::Active, QPalette::Window},          // menu bar
};

std::optional<TColor> paletteColor(int index)
{
    const QPalette palette = qGuiApp ? QGuiApplication::palette() : QPalette(QColor(0xF0, 0xF0, 0xF0));
    for (const auto& entry : systemColorRoles)
        if (entry.index == index)
            return FromQColor(palette.color(entry.group, entry.role));
    return std::nullopt;
}

} // namespace

// The resources live in this static library: make sure they are registered before use (at
// file scope, where the resource's registration function is declared).
static void initTickerResources()
{
    Q_INIT_RESOURCE(ticker);
}

QFont ToQFont(const FontSpec& spec)
{
    QFont font(spec.family(), spec.pointSize());
    font.setBold(spec.bold());
    font.setItalic(spec.italic());
    font.setUnderline(spec.underline());
    font.setStrikeOut(spec.strikeOut());
    return font;
}

QColor ToQColor(TColor color)
{
    const quint32 c = quint32(ResolveColor(color));
    return QColor(int(c & 0xFF), int(c >> 8 & 0xFF), int(c >> 16 & 0xFF));
}

TColor FromQColor(const QColor& color)
{
    return TColor(quint32(color.red()) | quint32(color.green()) << 8 | quint32(color.blue()) << 16);
}

QImage ImageOf(const PictureHandle& picture)
{
    const auto* decoded = dynamic_cast<const QtPicture*>(picture.get());
    return decoded ? decoded->Image : QImage();
}

PictureHandle PictureOf(const QImage& image)
{
    if (image.isNull())
        return nullptr;
    return std::make_shared<const QtPicture>(image);
}

QImage BuiltInNextButton()
{
    static const QImage picture = [] {
        initTickerResources();
        return QImage(QStringLiteral(":/ticker/nextbutton.png"));
    }();
    return picture;
}

QImage BuiltInBackButton()
{
    static const QImage picture = [] {
        initTickerResources();
        return QImage(QStringLiteral(":/ticker/backbutton.png"));
    }();
    return picture;
}

QImage ButtonImage(const FblogImage& button, QImage (*builtIn)())
{
    return button.IsBuiltIn() ? builtIn() : ImageOf(button.Picture());
}

PictureHandle QtPictureDecoder::decode(const QString& path) const
{
    QImageReader reader(path);
    reader.setAutoTransform(false);
    return PictureOf(reader.read());
}

bool QtPictureDecoder::readsAsPicture(const QString& path) const
{
    return QImageReader(path).canRead();
}

namespace drawing {

void Install()
{
    static const QtPictureDecoder decoder;
    pictures::UseDecoder(decoder);
    UseSystemColors(&paletteColor);
}

} // namespace drawing
