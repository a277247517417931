#include "cli/Drawing.h"

#include "platform/Errors.h"
#include "platform/RuntimeModule.h"
#include "ticker/doc/Pictures.h"

namespace {

const CliDrawing* g_drawing = nullptr;

const CliDrawing* LoadModule()
{
    // Beside the program in the build tree, or where the package installs it.
#ifdef TK_CLI_MODULE_DIR
    const QStringList folders = ProgramModuleFolders(QStringLiteral(TK_CLI_MODULE_DIR));
#else
    const QStringList folders = ProgramModuleFolders(QString());
#endif
    QString reason;
    using Entry = const CliDrawing* (*)();
    if (auto entry = reinterpret_cast<Entry>(
            ResolveModuleEntry(folders, QStringLiteral("tickerine-cli-gui"), CliDrawingEntry, reason)))
        return entry();
    throw IoError(QStringLiteral("Could not load the drawing part of tickerine-cli: %1").arg(reason));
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
