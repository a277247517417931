#pragma once

#include "common/Helpers.h"
#include "ticker/doc/FontSpec.h"
#include "ticker/doc/Pictures.h"

#include <QColor>
#include <QFont>
#include <QImage>

class FblogImage;

// What the document keeps in its own plain terms, in Qt Gui's: fonts, colours, pictures.
QFont ToQFont(const FontSpec& font);
QColor ToQColor(TColor color);
TColor FromQColor(const QColor& color);

// The decoded image of a picture handle; a null image for a null handle.
QImage ImageOf(const PictureHandle& picture);
// A handle holding an image (null for a null image), as a decoded file would give.
PictureHandle PictureOf(const QImage& image);

// The built-in next and back button pictures.
QImage BuiltInNextButton();
QImage BuiltInBackButton();
// What a button shows: its picture file's picture, else the given built-in one.
QImage ButtonImage(const FblogImage& button, QImage (*builtIn)());

// Decodes picture files with Qt's image readers, as drawn on the canvas and in pictures.
class QtPictureDecoder : public PictureDecoder {
public:
    PictureHandle decode(const QString& path) const override;
    bool readsAsPicture(const QString& path) const override;
};

namespace drawing {

// Hands this program's documents Qt's picture decoder and the desktop's system colours
// (the application palette, once there is a QGuiApplication).
void Install();

} // namespace drawing
