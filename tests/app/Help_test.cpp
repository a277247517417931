/*
 * Checks the shipped help.html against a live main window. Every shortcut of every action must
 * appear in a `<kbd>` element, and every `<img src>` must name a file under data/program. The text
 * must hold no escaped ampersand before a letter, and it must keep a few fixed topics.
 */
#include "AppTestWorld.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFileInfo>
#include <QKeySequence>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

QString manual()
{
    // The manual is read from the source tree, so the test checks the file in data/program itself.
    return QString::fromUtf8(testsupport::readFile(testsupport::sourceDir() + "/data/program/help.html"));
}

// F1 opens the manual: it names every key the main window answers, shows pictures the program
// ships, and reads as text (no access-key marks such as "&New").
TEST(Help, TheManualNamesEveryKeyAndShowsPicturesThatShip)
{
    QTemporaryDir dir;
    testsupport::UseOwnProgramFolder(dir.path());
    std::unique_ptr<TwMain> main = std::make_unique<TwMain>();
    const QString help = manual();
    ASSERT_FALSE(help.isEmpty());

    int keys = 0;
    for (const QAction* action : main->findChildren<QAction*>()) {
        for (const QKeySequence& key : action->shortcuts()) {
            // PortableText spells keys the same on every platform, for example "Ctrl+Shift+Z", so
            // the `<kbd>` text can be matched literally.
            const QString text = key.toString(QKeySequence::PortableText);
            EXPECT_TRUE(help.contains("<kbd>" + text + "</kbd>"))
                << qPrintable(text) << " of " << qPrintable(action->objectName());
            ++keys;
        }
    }
    // The lower bound keeps the loop from passing when no actions or shortcuts are found.
    EXPECT_GE(keys, 12) << "the main window's keys were found";

    const QRegularExpression picture("<img src=\"([^\"]+)\"");
    int pictures = 0;
    // The counter advances in the loop's step, once per `<img>` match.
    for (auto it = picture.globalMatch(help); it.hasNext(); ++pictures) {
        const QString file = it.next().captured(1);
        EXPECT_TRUE(QFileInfo(testsupport::sourceDir() + "/data/program/" + file).isFile())
            << qPrintable(file);
    }
    EXPECT_GE(pictures, 2);

    // In HTML, the "&" of "&New" is written "&amp;", so "&amp;" followed by a letter would show
    // the access-key mark on the page.
    EXPECT_FALSE(help.contains(QRegularExpression("&amp;[A-Za-z]"))) << "an access-key mark shows as text";
    for (const char* topic : {"id=\"undo\"", "id=\"drop\"", "Ctrl+Shift+Z"})
        EXPECT_TRUE(help.contains(topic)) << topic;
    testsupport::CloseMainWindow(main);
}

} // namespace
