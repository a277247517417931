/*
 * Tests the window that lists a document's upload files and shows its embed code. Each test hands
 * whenShown a callback that inspects the shown window and closes it, and the checks after
 * showFilesToUpload rely on that callback having run. The upload-now test gives the window a
 * callback that starts publishing, and a host counts the publish windows that start.
 */
#include "PublishFixture.h"

#include "publish/TForm2.h"
#include "ticker/TickerHost.h"

#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Counts startPublishWindows calls so a test can see that publishing started, and how often.
struct PublishHost : WindowlessTickerHost {
    int publishWindows = 0;
    void startPublishWindows() override { ++publishWindows; }
};

} // namespace

using FilesWindow = PublishFixture;

TEST_F(FilesWindow, ListsTheUploadFilesOfTheFolderAndCopiesTheWholeCode)
{
    // A file in the output folder that is not in UploadFileList, so the expected list comes from
    // UploadFileList and not from the folder's contents.
    testsupport::writeFile(out.path() + "/unrelated.txt", "not for the server");
    TForm2 window(&ticker->Document());
    bool checked = false;
    whenShown<TForm2>([&](TForm2* shown) {
        QStringList expected;
        for (const QString& path : ticker->Document().UploadFileList())
            expected << QFileInfo(path).fileName();
        EXPECT_EQ(shown->listedFiles(), expected);
        EXPECT_FALSE(shown->listedFiles().contains("unrelated.txt"));
        EXPECT_FALSE(shown->listedFiles().contains("news.txt")); // no entries: not uploaded
        EXPECT_TRUE(shown->findChild<QLabel*>("folderLinkLabel")
                        ->text()
                        .contains(ticker->Document().PublishedFolder));
        auto* code = shown->findChild<QPlainTextEdit*>("codePlainTextEdit");
        // A bare cursor at position 5, with nothing selected: the copy button must still copy the
        // whole code, not a part of it.
        QTextCursor part = code->textCursor();
        part.setPosition(5);
        code->setTextCursor(part);
        shown->findChild<QPushButton*>("copyButton")->click();
        EXPECT_EQ(QApplication::clipboard()->text(),
                  ticker->Document().EmbedCode(ticker->Document().PlayerFileName));
        checked = true;
        shown->reject();
    });
    window.showFilesToUpload();
    EXPECT_TRUE(checked);
}

// The user may change the code before copying it (a class for the page's style sheet):
// the clipboard gets what the box shows, with the code's CR LF line ends.
TEST_F(FilesWindow, CopiesTheCodeAsTheUserEditedIt)
{
    TForm2 window(&ticker->Document());
    QString copied;
    whenShown<TForm2>([&](TForm2* shown) {
        auto* code = shown->findChild<QPlainTextEdit*>("codePlainTextEdit");
        // Typing at the start puts the edited line before the embed code; the clipboard then holds
        // it with a CR LF line end.
        code->moveCursor(QTextCursor::Start);
        QTest::keyClicks(code, "<!-- news -->");
        QTest::keyClick(code, Qt::Key_Return);
        shown->findChild<QPushButton*>("copyButton")->click();
        copied = QApplication::clipboard()->text();
        shown->reject();
    });
    window.showFilesToUpload();
    EXPECT_EQ(copied, "<!-- news -->\r\n" + ticker->Document().EmbedCode(ticker->Document().PlayerFileName));
}

TEST_F(FilesWindow, UploadNowPublishesAfterTheWindowHasClosed)
{
    PublishHost host;
    Fmovie saved(nullptr, &host);
    // A second document with its own output name and saved files, published through the window's
    // callback.
    saved.Document().SetOutputNames(out.path() + "/other.xml");
    saved.SaveAllFiles(QString(), QString(), false);
    TForm2 window(&saved.Document(), [&saved] { saved.StartPublish(); });
    int shownCount = 0;
    whenShown<TForm2>([&](TForm2* shown) {
        ++shownCount;
        // There is no reject here: the upload-now button alone must close the window, then
        // publishing starts exactly once.
        shown->findChild<QPushButton*>("uploadNowButton")->click();
    });
    window.showFilesToUpload();
    EXPECT_EQ(host.publishWindows, 1);
    EXPECT_EQ(shownCount, 1);
    EXPECT_FALSE(window.isVisible());
}

// The Flash player no longer runs in browsers: its code comes with the note, the HTML5 code without.
TEST_F(FilesWindow, FlashCodeComesWithTheNoteAboutTheBrowserPlayer)
{
    // Each player kind gets a fresh window, because the note follows the document's player
    // setting.
    for (const PlayerKind kind : {PlayerKind::Flash, PlayerKind::HTML5}) {
        ticker->Document().SetPlayer(kind);
        TForm2 window(&ticker->Document());
        bool noted = false;
        whenShown<TForm2>([&](TForm2* shown) {
            noted = shown->flashNoteShown();
            shown->reject();
        });
        window.showFilesToUpload();
        EXPECT_EQ(noted, kind == PlayerKind::Flash);
    }
}
