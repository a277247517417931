/*
 * Implements render: reads the ticker, draws it with tickerpicture::Render, writes the image as
 * PNG and prints the absolute target path.
 */
#include "cli/gui/LinkedDrawing.h"

#include "ticker/doc/TickerDocument.h"
#include "ticker/draw/TickerPicture.h"

#include <QFileInfo>
#include <QImageWriter>

namespace {

void WritePng(const QImage& image, const QString& path)
{
    QImageWriter writer(path, "png");
    // A failed write raises IoError carrying the writer's reason, which RunCommandLine reports
    // with status 1.
    if (!writer.write(image))
        throw IoError(QStringLiteral("Could not write \"%1\": %2").arg(path, writer.errorString()));
}

} // namespace

int RenderPicture(CliContext& context, const QStringList& args)
{
    const CommandArgs parsed = ParseCommandArgs(args, 1);
    auto ticker = OpenTicker(context, parsed.settings);
    // Resolved against the working directory; unlike save, no folder is made for it.
    const QString target = QFileInfo(parsed.positional.first()).absoluteFilePath();
    WritePng(tickerpicture::Render(*ticker), target);
    context.out << target << '\n';
    return 0;
}
