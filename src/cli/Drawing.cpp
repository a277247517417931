/*
 * Reaches the drawing half through one pointer, either handed over by UseLinkedDrawing or filled
 * from the module on the first Drawing() call. ModuleDecoder defers even that load until a picture
 * is decoded.
 */
#include "cli/Drawing.h"

#include "cli/Modules.h"
#include "ticker/doc/Pictures.h"

namespace {

const CliDrawing* g_drawing = nullptr;

const CliDrawing* LoadModule()
{
    using Entry = const CliDrawing* (*)();
    // The entry is resolved and called at once. When resolving raises IoError, the pointer stays
    // null, so a later call tries again.
    return reinterpret_cast<Entry>(
        ResolveCliModule(QStringLiteral("tickerine-cli-gui"), CliDrawingEntry, "drawing"))();
}

class ModuleDecoder : public PictureDecoder {
public:
    PictureHandle decode(const QString& path) const override { return Drawing().decoder().decode(path); }
    bool readsAsPicture(const QString& path) const override
    {
        return Drawing().decoder().readsAsPicture(path);
    }
};

} // namespace

const CliDrawing& Drawing()
{
    // After UseLinkedDrawing the pointer is already set, so the module is never loaded.
    if (!g_drawing)
        g_drawing = LoadModule();
    return *g_drawing;
}

void UseLinkedDrawing(const CliDrawing& drawing)
{
    g_drawing = &drawing;
}

const PictureDecoder& DecoderOnFirstPicture()
{
    static const ModuleDecoder decoder;
    return decoder;
}
