#pragma once

#include <QString>

#include <memory>

// A picture read from a file, in the form the layer that draws it keeps (a decoded image).
// The document only holds it, tells whether there is one, and hands it back for drawing, so
// that reading, editing and saving a ticker need no image library.
class DecodedPicture {
public:
    virtual ~DecodedPicture() = default;
};

// Shared and never changed once made: copies of a document's state share one decoded picture,
// and the same handle means the same picture. Null when there is none.
using PictureHandle = std::shared_ptr<const DecodedPicture>;

// Decodes picture files for the documents of the program: given by whoever draws them (the
// windows, the command line's drawing module, the tests) before a document reads a file.
class PictureDecoder {
public:
    virtual ~PictureDecoder() = default;
    // The picture the file holds, or null when it does not decode as one.
    virtual PictureHandle decode(const QString& path) const = 0;
    // Whether the file still reads as a picture (its header), without decoding it.
    virtual bool readsAsPicture(const QString& path) const = 0;
};

namespace pictures {

// The decoder every document uses from now on; it must outlive them. Without one, no picture
// decodes, and every named picture is reported as one that could not be loaded.
void UseDecoder(const PictureDecoder& decoder);
PictureHandle Decode(const QString& path);
bool ReadsAsPicture(const QString& path);

} // namespace pictures
