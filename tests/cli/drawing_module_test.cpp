#include "support/TestPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using testsupport::programDir;
using testsupport::writeFile;

namespace {

struct CliRun {
    int status;
    QString err;    // the command's messages and the loader's list of what it loaded
    QString loaded; // that list alone
};

// Runs the real command line with the dynamic loader naming every library it loads.
CliRun runCli(const QStringList& args)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LD_DEBUG", "files");
    process.setProcessEnvironment(env);
    process.start(programDir() + "/tickerine-cli", args);
    process.waitForFinished(60000);
    const QString err = QString::fromUtf8(process.readAllStandardError());
    QString loaded;
    for (const QString& line : err.split('\n'))
        if (line.contains("file=") && line.contains("needed by"))
            loaded += line + '\n';
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, err, loaded};
}

// Saving and publishing a ticker loads no drawing library (Qt Gui, fonts, image decoders):
// only a ticker that names a picture loads the drawing module, to decode it.
TEST(CommandLineLibraries, OnlyAPictureToDecodeLoadsTheDrawingModule)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    const CliRun plain = runCli({"save", dir.filePath("plain/news.xml")});
    ASSERT_EQ(plain.status, 0) << qPrintable(plain.err);
    ASSERT_TRUE(plain.loaded.contains("libQt6Core")) << "the loader lists what it loads";
    for (const char* library : {"libQt6Gui", "tickerine-cli-gui", "libfontconfig", "libpng"})
        EXPECT_FALSE(plain.loaded.contains(library)) << library << "\n" << qPrintable(plain.loaded);

    QImage tile(4, 4, QImage::Format_RGB32);
    tile.fill(Qt::red);
    ASSERT_TRUE(tile.save(dir.filePath("tile.png")));
    ASSERT_TRUE(
        writeFile(dir.filePath("pictured.xml"), "<velmoranews entrybkimage=\"tile.png\"></velmoranews>"));
    const CliRun pictured =
        runCli({"save", "--open", dir.filePath("pictured.xml"), dir.filePath("out/news.xml")});
    ASSERT_EQ(pictured.status, 0) << qPrintable(pictured.err);
    EXPECT_TRUE(pictured.loaded.contains("tickerine-cli-gui")) << qPrintable(pictured.loaded);
    EXPECT_EQ(QImage(dir.filePath("out/tile.png")).pixelColor(0, 0), QColor(Qt::red))
        << "the picture is copied";

    // A file that only looks like a picture by its name is reported and left out, as before.
    ASSERT_TRUE(writeFile(dir.filePath("tile.png"), "not a picture"));
    const CliRun broken =
        runCli({"save", "--open", dir.filePath("pictured.xml"), dir.filePath("broken/news.xml")});
    EXPECT_EQ(broken.status, 0) << qPrintable(broken.err);
    EXPECT_TRUE(broken.err.contains("The background image \"tile.png\" could not be loaded."))
        << qPrintable(broken.err);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("broken/tile.png")));
}

} // namespace
