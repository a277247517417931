/*
 * Drives the My News entry editor through its widgets as a user would: typing, clicking named
 * buttons, selecting rows of the News History and answering dialogs. The fixture fixes the clock,
 * makes Dialogs take answers from a queue and record what it showed, and joins a shown editor to a
 * TickerDocument on a windowless host. Entries added through the document appear in the history,
 * and saves through the editor land in the document, so each test checks both sides.
 * LinkDialogTest adds a helper that answers the modal Insert Link dialog from inside that dialog's
 * own event loop.
 */
#include "mynews/TnewsEditor.h"

#include "common/AppState.h"
#include "mynews/TlinkWindow.h"
#include "mynews/doc/FblogDocument.h"
#include "platform/Clock.h"
#include "platform/gui/Dialogs.h"
#include "support/TestPaths.h"
#include "ticker/TickerHost.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

// Lets gtest print QString values as quoted text in failure messages; it sits outside the
// anonymous namespace so lookup by argument type finds it.
void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

class TnewsEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // 15:05:42 on 9 Dec 2026 shows as "09 Dec 2026" and "3:05 pm", seconds dropped. The raw
        // pointer stays valid because the clock instance owns the object until TearDown clears it,
        // and tests use it to move time.
        auto clock = std::make_unique<FixedClock>(QDateTime(QDate(2026, 12, 9), QTime(15, 5, 42)));
        fixedClock = clock.get();
        Clock::setInstance(std::move(clock));
        // Records and answers left from earlier tests are dropped, and dialogs take their buttons
        // from the queue, so each test queues an answer before any step that asks.
        Dialogs::clearQueue();
        Dialogs::expectQueued(true);
        // The editor is shown and exposed before any test starts, because mouse clicks and
        // visualRect need a laid-out, visible window.
        editor = std::make_unique<TnewsEditor>();
        document = std::make_unique<TickerDocument>(host);
        editor->SetDocument(document.get());
        editor->resize(800, 500);
        editor->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(editor.get()));
    }
    void TearDown() override
    {
        // The editor goes first because it keeps a pointer to the document; default member
        // destruction would free the document before it.
        editor.reset();
        document.reset();
        Dialogs::expectQueued(false);
        Dialogs::clearQueue();
        Clock::setInstance(nullptr);
    }

    // A missing child is reported by its name but null is still returned to the caller.
    template <class T> T* find(const char* name) const
    {
        T* widget = editor->findChild<T*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QLineEdit* headline() const { return find<QLineEdit>("headlineEdit"); }
    QLineEdit* author() const { return find<QLineEdit>("authorEdit"); }
    QPlainTextEdit* memo() const { return find<QPlainTextEdit>("textMemo"); }
    QTreeView* history() const { return find<QTreeView>("newsHistoryListView"); }
    int historyCount() const { return history()->model()->rowCount(); }
    // The text a row of the News History shows in a column.
    QString cell(int row, int column) const
    {
        return history()->model()->index(row, column).data().toString();
    }
    const QList<FblogItem*>& entries() const { return document->NewsDocument().Entries(); }
    void click(const char* name) const { QTest::mouseClick(find<QAbstractButton>(name), Qt::LeftButton); }

    void typeInto(QWidget* widget, const QString& text) const
    {
        widget->setFocus();
        QTest::keyClicks(widget, text);
    }
    void replaceText(QLineEdit* edit, const QString& text) const
    {
        edit->selectAll();
        typeInto(edit, text);
    }
    // Clicks the row that shows the entry with this title.
    void selectRow(const QString& title) const
    {
        // A hit count of -1 returns every row showing the title, so a title shown twice fails here
        // instead of picking one.
        const QAbstractItemModel* model = history()->model();
        const QModelIndexList rows =
            model->match(model->index(0, 0), Qt::DisplayRole, title, -1, Qt::MatchExactly);
        ASSERT_EQ(rows.size(), 1) << title.toStdString();
        // The history page must be in front for the row to have a visible rectangle to click.
        editor->bringNewsHistoryToFront();
        const QRect rect = history()->visualRect(rows.first());
        QTest::mouseClick(history()->viewport(), Qt::LeftButton, {}, rect.center());
        ASSERT_TRUE(history()->selectionModel()->isRowSelected(rows.first().row(), {}));
    }
    void selectInMemo(const QString& word) const
    {
        // Selects the first occurrence of the word, anchor at its start, as a mouse drag would.
        QTextCursor cursor = memo()->textCursor();
        const int at = int(memo()->toPlainText().indexOf(word));
        ASSERT_GE(at, 0);
        cursor.setPosition(at);
        cursor.setPosition(at + int(word.size()), QTextCursor::KeepAnchor);
        memo()->setTextCursor(cursor);
    }
    FblogItem* addEntry(const QString& title, const QString& date, const QString& time = "9:00 am")
    {
        // Goes straight through the document, not the editor, with no link and author "Ann".
        return document->AddNewsEntry(title, QString(), time, "text of " + title, date, "Ann");
    }

    FixedClock* fixedClock = nullptr;
    WindowlessTickerHost host;
    std::unique_ptr<TnewsEditor> editor;
    std::unique_ptr<TickerDocument> document;
};

// --- saving --------------------------------------------------------------------------------

TEST_F(TnewsEditorTest, SaveEntryStoresTheUntouchedEditorThenStartsANewEntry)
{
    // A fresh editor shows the clock's date and time and counts as unchanged.
    EXPECT_EQ(find<QLineEdit>("dateEdit")->text(), "09 Dec 2026");
    EXPECT_EQ(find<QTimeEdit>("timeEdit")->text(), "3:05 pm");
    EXPECT_FALSE(editor->EntryChanged());

    // An untouched editor still saves its default headline and text; the editor then clears for a
    // new entry and edits none.
    click("saveEntryButton");
    ASSERT_EQ(entries().size(), 1);
    const FblogData& first = entries()[0]->Data();
    EXPECT_EQ(first.Title, "My News");
    EXPECT_EQ(first.Description, "Extra!\r\nHuns invade France!");
    EXPECT_EQ(first.Date, "09 Dec 2026");
    EXPECT_EQ(first.Time, "3:05 pm");
    EXPECT_EQ(first.Link, "");
    EXPECT_TRUE(document->Modified());
    EXPECT_FALSE(editor->EntryChanged());
    EXPECT_EQ(editor->EditingEntry(), nullptr);
    EXPECT_TRUE(headline()->text().isEmpty());
    EXPECT_TRUE(memo()->toPlainText().isEmpty());

    ASSERT_EQ(historyCount(), 1);
    // The history joins date and time with a space and shows the text's line break as a space.
    EXPECT_EQ(cell(0, 1), "09 Dec 2026 3:05 pm");
    EXPECT_EQ(cell(0, 3), "Extra! Huns invade France!");

    // An untouched empty editor saves all the same, with the default author.
    replaceText(author(), "Ann");
    // The author typed here becomes the document's default author, so the following empty save
    // gets it without typing.
    click("saveEntryButton");
    EXPECT_EQ(document->NewsDocument().DefaultAuthor(), "Ann");
    click("saveEntryButton");
    ASSERT_EQ(entries().size(), 3);
    EXPECT_EQ(entries()[0]->Title(), ""); // the newest of one day goes first in the list
    EXPECT_EQ(entries()[0]->Author(), "Ann");
    EXPECT_TRUE(Dialogs::shown().isEmpty());
}

TEST_F(TnewsEditorTest, EntitiesResolveInNewEntriesButStayInEditedOnes)
{
    // In a new entry "&amp;" is resolved to "&" on save; in an edited entry the typed text is
    // stored as is, with the line break as CR LF.
    editor->NewEntry();
    typeInto(memo(), "Tom &amp; Jerry");
    click("saveEntryButton");
    ASSERT_EQ(entries().size(), 1);
    EXPECT_EQ(entries()[0]->Description(), "Tom & Jerry");

    selectRow("");
    click("editEntryButton");
    memo()->selectAll();
    typeInto(memo(), "Tom &amp; Jerry");
    QTest::keyClick(memo(), Qt::Key_Return);
    QTest::keyClicks(memo(), "again");
    click("saveEntryButton");
    ASSERT_EQ(entries().size(), 1);
    EXPECT_EQ(entries()[0]->Description(), "Tom &amp; Jerry\r\nagain");
}

// --- editing -------------------------------------------------------------------------------

TEST_F(TnewsEditorTest, EditEntryLoadsTheRowAndSaveWritesBackIntoIt)
{
    addEntry("older", "01 Mar 1700", "7:45 am");
    FblogItem* newer = addEntry("newer", "05 Mar 2026");
    editor->NewEntry();
    EXPECT_EQ(cell(0, 0), "newer");

    // A double click on the row does what the edit button does and brings the My News page to the
    // front.
    selectRow("newer");
    QTest::mouseDClick(history()->viewport(), Qt::LeftButton, {},
                       history()->visualRect(history()->model()->index(0, 0)).center());
    EXPECT_EQ(editor->EditingEntry(), newer);
    EXPECT_FALSE(editor->EntryChanged());
    EXPECT_EQ(find<QTabWidget>("newsPageControl")->currentWidget()->objectName(), "myNewsTabSheet");
    EXPECT_EQ(headline()->text(), "newer");
    EXPECT_EQ(author()->text(), "Ann");
    EXPECT_EQ(memo()->toPlainText(), "text of newer");
    EXPECT_EQ(find<QLineEdit>("dateEdit")->text(), "05 Mar 2026");
    EXPECT_EQ(editor->TimeText(), "9:00 am");

    // A new date is stored but does not move the entry.
    find<QCalendarWidget>("dateCalendar")->setSelectedDate(QDate(2026, 1, 1));
    // The calendar pick above changes the stored date on save, but the entry keeps its place in
    // the list.
    replaceText(headline(), "newer, edited");
    EXPECT_TRUE(editor->EntryChanged());
    click("saveEntryButton");
    ASSERT_EQ(entries().size(), 2);
    EXPECT_EQ(entries()[1], newer);
    EXPECT_EQ(newer->Title(), "newer, edited");
    EXPECT_EQ(newer->Date(), "01 Jan 2026");
    EXPECT_EQ(editor->EditingEntry(), nullptr);

    // Far dates load as they are.
    selectRow("older");
    // A date centuries back loads as stored, without a warning.
    click("editEntryButton");
    EXPECT_EQ(editor->DateText(), "01 Mar 1700");
    EXPECT_EQ(editor->TimeText(), "7:45 am");
    EXPECT_TRUE(Dialogs::shown().isEmpty());
}

TEST_F(TnewsEditorTest, EditEntryWithUnreadableDateOrTimeStillEditsThatEntryAlone)
{
    FblogItem* good = addEntry("good", "01 Mar 2026", "7:45 am");
    // Its date and its time do not read as a date or a time.
    FblogItem* odd = document->AddNewsEntry("odd", QString(), "teatime", "odd text", "Mar 1st", "Bob");
    selectRow("good");
    click("editEntryButton");
    ASSERT_EQ(editor->EditingEntry(), good);

    fixedClock->set(QDateTime(QDate(2026, 12, 10), QTime(8, 30)));
    // The editor warns once for both, so one Ok is queued.
    Dialogs::queueButton(QMessageBox::Ok);
    selectRow("odd");
    click("editEntryButton");
    ASSERT_EQ(Dialogs::shown().size(), 1);
    EXPECT_EQ(Dialogs::shown()[0].kind, "information");
    EXPECT_TRUE(Dialogs::shown()[0].text.contains("Mar 1st"));
    EXPECT_TRUE(Dialogs::shown()[0].text.contains("teatime"));
    EXPECT_EQ(editor->EditingEntry(), odd);
    EXPECT_FALSE(editor->EntryChanged());
    // The editor falls back to the clock's now for both; saving writes them into the odd entry and
    // leaves the good one exactly as it was.
    EXPECT_EQ(find<QLineEdit>("dateEdit")->text(), "10 Dec 2026");
    EXPECT_EQ(editor->TimeText(), "8:30 am");

    click("saveEntryButton");
    EXPECT_EQ(good->Data(), (FblogData{"good", "Ann", "", "01 Mar 2026", "7:45 am", "text of good"}));
    EXPECT_EQ(odd->Data(), (FblogData{"odd", "Bob", "", "10 Dec 2026", "8:30 am", "odd text"}));
    EXPECT_EQ(entries().size(), 2);
}

TEST_F(TnewsEditorTest, AnEntryWithoutATimeIsEditedWithoutWarningAndKeepsItsEmptyTime)
{
    FblogItem* timeless = addEntry("timeless", "01 Mar 2026", "");
    // queuedAnswers() still being 1 at the end shows that no step of this test showed a warning.
    Dialogs::queueButton(QMessageBox::Ok); // taken only if a warning shows
    selectRow("timeless");
    click("editEntryButton");
    EXPECT_TRUE(Dialogs::shown().isEmpty());
    ASSERT_EQ(editor->EditingEntry(), timeless);
    // An empty stored time shows as an empty time box and stays empty when saved unchanged.
    EXPECT_EQ(editor->TimeText(), "");
    EXPECT_EQ(find<QTimeEdit>("timeEdit")->text().trimmed(), "");
    EXPECT_FALSE(editor->EntryChanged());

    replaceText(headline(), "still timeless");
    click("saveEntryButton");
    EXPECT_EQ(timeless->Data(),
              (FblogData{"still timeless", "Ann", "", "01 Mar 2026", "", "text of timeless"}));

    // A time the user picks is a time again; the next timed entry shows its own.
    selectRow("still timeless");
    click("editEntryButton");
    auto* time = find<QTimeEdit>("timeEdit");
    time->setFocus();
    // Stepping the time box up sets a real time and marks the entry changed, and the save stores
    // it.
    QTest::keyClick(time, Qt::Key_Up);
    EXPECT_FALSE(editor->TimeText().isEmpty());
    EXPECT_TRUE(editor->EntryChanged());
    click("saveEntryButton");
    EXPECT_EQ(timeless->Time(), editor->TimeText());
    addEntry("timed", "02 Mar 2026", "7:45 am");
    selectRow("timed");
    click("editEntryButton");
    // The next timed entry shows its own time, not the empty state before it.
    EXPECT_EQ(editor->TimeText(), "7:45 am");
    EXPECT_EQ(time->text(), "7:45 am");
    EXPECT_EQ(Dialogs::queuedAnswers(), 1);
}

TEST_F(TnewsEditorTest, EditEntryDoesNothingWhileTheProgramUpdatesOrWithoutSelection)
{
    addEntry("one", "01 Mar 2026");
    editor->NewEntry();
    // No row is selected, so nothing is loaded.
    editor->EditEntry();
    EXPECT_EQ(editor->EditingEntry(), nullptr);

    selectRow("one");
    {
        // While the guard lives the document is being updated by the program, and EditEntry
        // ignores the selected row.
        const TickerDocument::UpdatingGuard updating(*document);
        editor->EditEntry();
    }
    EXPECT_EQ(editor->EditingEntry(), nullptr);
    EXPECT_TRUE(headline()->text().isEmpty());
}

// --- the document's entries ---------------------------------------------------------------

// Rows of the News History: title, date and time, author, text, newest first.
QStringList historyRows(QTreeView* list)
{
    QStringList rows;
    const QAbstractItemModel* model = list->model();
    for (int i = 0; i < model->rowCount(); ++i) {
        QStringList cells;
        // The four columns are joined with "|" so a whole row compares as one string.
        for (int column = 0; column < 4; ++column)
            cells << model->index(i, column).data().toString();
        rows << cells.join("|");
    }
    return rows;
}

TEST_F(TnewsEditorTest, NewsHistoryShowsTheEntriesOfAnOpenedTicker)
{
    QTemporaryDir dir;
    // The RSS file uses CR LF line ends and two spaces between date and time; the settings file
    // names it relative to its own folder.
    ASSERT_TRUE(testsupport::writeFile(
        dir.filePath("my.txt"), "<?xml version=\"1.0\"?>\r\n<rss version=\"2.0\">\r\n<channel>\r\n<item>\r\n"
                                "<title>Hello</title>\r\n<author>Me</author>\r\n<pubDate>09 Dec 2026  3:05 pm"
                                "</pubDate>\r\n<description>Line1\r\nLine2</description>\r\n</item>\r\n"
                                "</channel>\r\n</rss>\r\n"));
    ASSERT_TRUE(testsupport::writeFile(dir.filePath("t.xml"),
                                       "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                                       "<velmoranews\r\n newsurl1=\"my.txt\"\r\n></velmoranews>"));
    addEntry("gone", "01 Mar 2026");
    // Resetting drops the entries, and the history follows at once.
    document->ResetToNew();
    EXPECT_EQ(historyCount(), 0);
    document->ReadSettingsFile(dir.filePath("t.xml"));
    // The double space collapses to one and the line break in the text shows as a space.
    EXPECT_EQ(historyRows(history()), QStringList{"Hello|09 Dec 2026 3:05 pm|Me|Line1 Line2"});
}

TEST_F(TnewsEditorTest, EntriesChangedThroughTheDocumentShowInTheHistory)
{
    addEntry("older", "01 Mar 2026");
    FblogItem* newer = addEntry("newer", "02 Mar 2026");
    EXPECT_EQ(historyRows(history()), (QStringList{"newer|02 Mar 2026 9:00 am|Ann|text of newer",
                                                   "older|01 Mar 2026 9:00 am|Ann|text of older"}));
    // A delete through the document, not the editor, also updates the list.
    document->DeleteNewsEntry(newer);
    EXPECT_EQ(historyRows(history()), QStringList{"older|01 Mar 2026 9:00 am|Ann|text of older"});

    // Another document: the editor shows its entries and edits none of the old ones.
    selectRow("older");
    editor->EditEntry();
    ASSERT_NE(editor->EditingEntry(), nullptr);
    TickerDocument other(host);
    other.AddNewsEntry("else", QString(), "", "x", "03 Mar 2026", "Bo");
    // Switching documents ends editing without a question; the history lists only the new
    // document's entries.
    editor->SetDocument(&other);
    EXPECT_EQ(editor->EditingEntry(), nullptr);
    EXPECT_FALSE(editor->EntryChanged());
    // An entry without a time shows its date followed by a lone space.
    EXPECT_EQ(historyRows(history()), QStringList{"else|03 Mar 2026 |Bo|x"});
    editor->SetDocument(nullptr);
    EXPECT_EQ(historyCount(), 0);
}

// A step taken back puts new entries in place of the old ones: the entry being edited is
// the one with its texts, and a save changes it rather than adding another.
TEST_F(TnewsEditorTest, EntryBeingEditedFollowsEntriesPutBack)
{
    addEntry("one", "01 Mar 2026");
    addEntry("two", "02 Mar 2026");
    selectRow("one");
    editor->EditEntry();
    QVector<FblogData> state;
    for (const FblogItem* entry : entries())
        state.append(entry->Data());
    // RestoreNewsEntries makes new entry objects from the saved data; the editor finds the one
    // with its entry's texts and goes on editing it.
    document->RestoreNewsEntries(state);
    ASSERT_NE(editor->EditingEntry(), nullptr);
    EXPECT_TRUE(entries().contains(editor->EditingEntry()));
    EXPECT_EQ(editor->EditingEntry()->Title(), "one");
    EXPECT_EQ(historyCount(), 2);

    replaceText(headline(), "one again");
    click("saveEntryButton");
    ASSERT_EQ(entries().size(), 2);
    EXPECT_EQ(historyRows(history()).join(","), "two|02 Mar 2026 9:00 am|Ann|text of two,"
                                                "one again|01 Mar 2026 9:00 am|Ann|text of one");

    // Put back without the entry being edited: the editor's texts become a new entry.
    selectRow("two");
    editor->EditEntry();
    ASSERT_NE(editor->EditingEntry(), nullptr);
    QVector<FblogData> withoutTwo;
    for (const FblogItem* entry : entries())
        if (entry->Title() != "two")
            withoutTwo.append(entry->Data());
    // With "two" missing from the restored entries editing ends, and the save adds the editor's
    // texts as a new entry, so "two" is back in the list.
    document->RestoreNewsEntries(withoutTwo);
    EXPECT_EQ(editor->EditingEntry(), nullptr);
    click("saveEntryButton");
    EXPECT_EQ(historyRows(history()).join(","), "two|02 Mar 2026 9:00 am|Ann|text of two,"
                                                "one again|01 Mar 2026 9:00 am|Ann|text of one");
}

// Deleting the entry being edited leaves the editor's texts as a new entry: saving them keeps them.
TEST_F(TnewsEditorTest, SavingAfterTheEditedEntryWasDeletedAddsIt)
{
    addEntry("one", "01 Mar 2026");
    selectRow("one");
    editor->EditEntry();
    replaceText(headline(), "kept");
    selectRow("one");
    // Deleting asks first; Yes lets it go ahead.
    Dialogs::queueButton(QMessageBox::Yes);
    editor->DeleteSelectedEntry();
    ASSERT_TRUE(entries().isEmpty());
    EXPECT_EQ(editor->EditingEntry(), nullptr);
    // selectRow put the history in front, and the save button is on the My News page.
    editor->showMyNewsPage();
    click("saveEntryButton");
    ASSERT_EQ(entries().size(), 1);
    EXPECT_EQ(entries().first()->Title(), "kept");
}

// --- the save prompt -----------------------------------------------------------------------

TEST_F(TnewsEditorTest, PromptSaveEntryAsksOnlyWhenChangedAndNoKeepsAsking)
{
    editor->PromptSaveEntry(); // untouched: no question
    EXPECT_TRUE(Dialogs::shown().isEmpty());

    // Typing goes to the end of the default headline, giving "My News!".
    typeInto(headline(), "!");
    Dialogs::queueButton(QMessageBox::No);
    Dialogs::queueButton(QMessageBox::No);
    // Each No leaves the texts and the changed flag as they were, so the next call asks again.
    editor->PromptSaveEntry();
    editor->PromptSaveEntry();
    ASSERT_EQ(Dialogs::shown().size(), 2);
    EXPECT_EQ(Dialogs::shown()[0].kind, "question");
    EXPECT_EQ(Dialogs::shown()[0].title, "Save?");
    EXPECT_EQ(Dialogs::shown()[0].text, "Would you like to save changes to the current entry?");
    EXPECT_TRUE(editor->EntryChanged());
    EXPECT_EQ(headline()->text(), "My News!");
    EXPECT_TRUE(entries().isEmpty());

    Dialogs::queueButton(QMessageBox::Yes);
    // Yes saves and clears the editor, which then counts as unchanged.
    editor->PromptSaveEntry();
    ASSERT_EQ(entries().size(), 1);
    EXPECT_EQ(entries()[0]->Title(), "My News!");
    EXPECT_FALSE(editor->EntryChanged());
    EXPECT_TRUE(headline()->text().isEmpty());
}

TEST_F(TnewsEditorTest, YesToThePromptOfEditEntrySavesAndLoadsNothing)
{
    addEntry("stored", "01 Mar 2026");
    editor->NewEntry();
    typeInto(headline(), "typed");
    selectRow("stored");
    Dialogs::queueButton(QMessageBox::Yes);
    // The changed editor asks first; Yes saves the typed entry, then nothing is loaded and the row
    // selection is cleared, leaving an empty new entry.
    click("editEntryButton");
    EXPECT_EQ(Dialogs::shown().size(), 1);
    ASSERT_EQ(entries().size(), 2);
    EXPECT_EQ(editor->EditingEntry(), nullptr);
    EXPECT_TRUE(headline()->text().isEmpty());
    EXPECT_FALSE(history()->selectionModel()->hasSelection());
}

// --- deleting ------------------------------------------------------------------------------

TEST_F(TnewsEditorTest, DeleteAsksLeavesTheEditorAloneAndMarksTheTickerModified)
{
    addEntry("keep", "01 Mar 2026");
    addEntry("drop", "02 Mar 2026");
    // Cleared so the check further down can only pass because of the delete.
    document->SetModified(false);
    typeInto(headline(), " in progress");

    selectRow("drop");
    Dialogs::queueButton(QMessageBox::No);
    // No keeps both entries; the question's title and text are checked.
    click("deleteEntryButton");
    EXPECT_EQ(entries().size(), 2);
    EXPECT_EQ(Dialogs::shown().last().title, "Delete?");
    EXPECT_EQ(Dialogs::shown().last().text, "Are you sure you want to delete this entry?");

    // The Delete key released in the list does the same.
    history()->setFocus();
    Dialogs::queueButton(QMessageBox::Yes);
    // The key in the list asks the same question; Yes deletes the selected row only, and the
    // editor's unsaved headline stays.
    QTest::keyClick(history(), Qt::Key_Delete);
    ASSERT_EQ(entries().size(), 1);
    EXPECT_EQ(entries()[0]->Title(), "keep");
    EXPECT_EQ(historyCount(), 1);
    // The deleted entry is a change of the ticker: closing without saving would bring it back.
    EXPECT_TRUE(document->Modified());
    EXPECT_EQ(headline()->text(), "My News in progress");

    // In a text box the key edits text.
    headline()->setFocus();
    headline()->setCursorPosition(0);
    // In the headline the same key removes a character and asks nothing: two questions in total.
    QTest::keyClick(headline(), Qt::Key_Delete);
    EXPECT_EQ(headline()->text(), "y News in progress");
    EXPECT_EQ(Dialogs::shown().size(), 2);
}

// --- markup and links ----------------------------------------------------------------------

TEST_F(TnewsEditorTest, MarkupButtonsWrapTheSelectionOrInsertAnEmptyPair)
{
    editor->NewEntry();
    typeInto(memo(), "a word here");
    selectInMemo("word");
    click("boldButton");
    // A selection is wrapped in the tags.
    EXPECT_EQ(memo()->toPlainText(), "a <b>word</b> here");

    QTextCursor cursor = memo()->textCursor();
    cursor.movePosition(QTextCursor::End);
    memo()->setTextCursor(cursor);
    // Cleared so the check below shows the buttons mark the entry changed; with the cursor at the
    // end and nothing selected, each button inserts an empty pair there.
    editor->SetEntryChanged(false);
    click("italicButton");
    click("underlineButton");
    EXPECT_EQ(memo()->toPlainText(), "a <b>word</b> here<i></i><u></u>");
    EXPECT_TRUE(editor->EntryChanged());
}

class LinkDialogTest : public TnewsEditorTest {
protected:
    // Presses "Add Link" and, once the dialog is up, lets answer fill and close it.
    void addLink(const std::function<void(TlinkWindow*)>& answer)
    {
        bool answered = false;
        // The dialog is modal, so the click below returns only after it closes; a zero timer
        // queued now fires inside its event loop, where it is the active modal widget. answered
        // confirms the callback ran.
        QTimer::singleShot(0, editor.get(), [&] {
            auto* dialog = qobject_cast<TlinkWindow*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            EXPECT_TRUE(dialog->isVisible());
            EXPECT_EQ(dialog->windowTitle(), "Insert Link");
            EXPECT_EQ(dialog->findChild<QLineEdit*>("urlEdit")->text(), "http://");
            answer(dialog);
            answered = true;
        });
        click("addLinkButton");
        EXPECT_TRUE(answered);
    }
    static void fill(TlinkWindow* dialog, const QString& url, int target)
    {
        auto* urlEdit = dialog->findChild<QLineEdit*>("urlEdit");
        urlEdit->selectAll();
        QTest::keyClicks(urlEdit, url);
        // A negative target leaves the target box as it is.
        if (target >= 0) {
            dialog->findChild<QComboBox*>("targetComboBox")->setCurrentIndex(target);
        }
    }
    static void press(TlinkWindow* dialog, const char* button)
    {
        QTest::mouseClick(dialog->findChild<QPushButton*>(button), Qt::LeftButton);
    }
};

TEST_F(LinkDialogTest, OkReplacesTheSelectionWithTheLink)
{
    editor->NewEntry();
    typeInto(memo(), "Please read more today.");
    selectInMemo("read more");
    editor->SetEntryChanged(false);
    // The selected text becomes the link text, and at first no target is chosen.
    addLink([](TlinkWindow* dialog) {
        EXPECT_EQ(dialog->findChild<QPlainTextEdit*>("linkTextMemo")->toPlainText(), "read more");
        EXPECT_EQ(dialog->findChild<QComboBox*>("targetComboBox")->currentIndex(), -1);
        // Target position 3 adds target="_blank" (see TargetAttribute); the URL's "&" goes in as
        // typed.
        fill(dialog, "https://example.org/a?b=1&c=2", 3);
        press(dialog, "okButton");
    });
    EXPECT_EQ(memo()->toPlainText(),
              "Please <a href=\"https://example.org/a?b=1&c=2\" target=\"_blank\">read more</a> today.");
    EXPECT_TRUE(editor->EntryChanged());
    // The cursor ends just after the inserted link.
    EXPECT_EQ(memo()->textCursor().position(), memo()->toPlainText().indexOf(" today."));

    // The target is kept; "Page Default (none)" adds none; two lines stay two lines.
    selectInMemo("Please");
    // The dialog remembers the last target; position 0 adds no attribute, and the new line in the
    // link text is stored as CR LF in MemoText.
    addLink([](TlinkWindow* dialog) {
        EXPECT_EQ(dialog->findChild<QComboBox*>("targetComboBox")->currentIndex(), 3);
        auto* text = dialog->findChild<QPlainTextEdit*>("linkTextMemo");
        text->setFocus();
        QTest::keyClick(text, Qt::Key_End);
        QTest::keyClick(text, Qt::Key_Return);
        QTest::keyClicks(text, "now");
        fill(dialog, "x.html", 0);
        press(dialog, "okButton");
    });
    EXPECT_TRUE(editor->MemoText().startsWith("<a href=\"x.html\">Please\r\nnow</a> <a href="));
}

TEST_F(LinkDialogTest, CancelChangesNothing)
{
    // The editor uses the dialog it is given rather than making its own.
    TlinkWindow shared; // the main window's dialog, made at start-up
    editor->SetLinkWindow(&shared);
    editor->NewEntry();
    typeInto(memo(), "unchanged");
    editor->SetEntryChanged(false);
    addLink([&shared](TlinkWindow* dialog) {
        EXPECT_EQ(dialog, &shared);
        fill(dialog, "http://lost.example/", 1);
        press(dialog, "cancelButton");
    });
    EXPECT_EQ(memo()->toPlainText(), "unchanged");
    EXPECT_FALSE(editor->EntryChanged());
}

TEST(TlinkWindowTargets, AddedTextDependsOnThePositionOnly)
{
    const char* expected[] = {
        "", "", " target=\"_self\"", " target=\"_top\"", " target=\"_blank\"", " target=\"_parent\""};
    // Positions -1 and 0 both add nothing; 1 to 4 give the four targets.
    for (int position = -1; position <= 4; ++position) {
        EXPECT_EQ(TlinkWindow::TargetAttribute(position), expected[position + 1]) << position;
    }
}

// --- date and time -------------------------------------------------------------------------

TEST_F(TnewsEditorTest, CalendarTodayAndNewEntryFollowTheClock)
{
    fixedClock->set(QDateTime(QDate(2027, 2, 3), QTime(23, 59)));
    editor->SetEntryChanged(false);
    // The button opens a popup with a Today button.
    click("calendarButton");
    auto* today = editor->findChild<QPushButton*>("todayButton");
    ASSERT_NE(today, nullptr);
    ASSERT_TRUE(today->isVisible());
    // Today takes the clock's date, closes the popup and marks the entry changed.
    QTest::mouseClick(today, Qt::LeftButton);
    EXPECT_FALSE(today->isVisible());
    EXPECT_EQ(find<QLineEdit>("dateEdit")->text(), "03 Feb 2027");
    EXPECT_TRUE(editor->EntryChanged());

    // NewEntry keeps the time edit's time.
    find<QCalendarWidget>("dateCalendar")->setSelectedDate(QDate(2020, 1, 1));
    // The entry is changed, so NewEntry asks; No discards the changes.
    Dialogs::queueButton(QMessageBox::No);
    editor->NewEntry();
    // NewEntry resets the date to the clock's day but keeps the time box's time, 3:05 pm, not the
    // clock's 23:59.
    EXPECT_EQ(editor->DateText(), "03 Feb 2027");
    EXPECT_EQ(editor->TimeText(), "3:05 pm");
    EXPECT_FALSE(editor->EntryChanged());
}

// A screen reader names each control of the editor; the stored forms of the date and the time
// read left to right also in a right-to-left window ("9:55 am", never "am 9:55").
TEST_F(TnewsEditorTest, EveryControlHasANameAndTheDateAndTimeReadLeftToRight)
{
    // Names come from the accessibility interface; every control must also take Tab focus.
    const std::pair<const char*, const char*> names[] = {
        {"headlineEdit", "Headline:"},     {"authorEdit", "Author:"}, {"dateEdit", "Date"},
        {"calendarButton", "Choose Date"}, {"timeEdit", "Time"},      {"textMemo", "Description"}};
    for (const auto& [objectName, name] : names) {
        QWidget* control = find<QWidget>(objectName);
        ASSERT_NE(control, nullptr);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(accessible, nullptr) << objectName;
        EXPECT_EQ(accessible->text(QAccessible::Name), name) << objectName;
        EXPECT_NE(control->focusPolicy() & Qt::TabFocus, 0) << objectName;
    }
    // The date and time edits keep left-to-right when the window turns right-to-left; the headline
    // follows the window.
    editor->setLayoutDirection(Qt::RightToLeft);
    EXPECT_EQ(find<QTimeEdit>("timeEdit")->layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(find<QLineEdit>("dateEdit")->layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(find<QLineEdit>("headlineEdit")->layoutDirection(), Qt::RightToLeft);
}

// What a person types into the time box, whole, is the entry's time once the box is left.
TEST_F(TnewsEditorTest, ATimeTypedIntoTheTimeBoxIsTaken)
{
    const std::pair<const char*, const char*> cases[] = {
        {"11:05 pm", "11:05 pm"}, {"9:30 am", "9:30 am"}, {"12:00 am", "12:00 am"}, {"7:45 PM", "7:45 pm"}};
    // The window must be active for focus moves to commit the typed time.
    editor->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
    auto* time = find<QTimeEdit>("timeEdit");
    for (const auto& [typed, stored] : cases) {
        SCOPED_TRACE(typed);
        time->setFocus(Qt::TabFocusReason);
        // Ctrl+A selects the whole box so the typed text replaces it.
        QTest::keyClick(time, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(time, QString::fromLatin1(typed));
        // Leaving the box commits the text; "PM" is stored in lower case and the date stays in
        // 2026.
        find<QLineEdit>("headlineEdit")->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(editor->TimeText(), stored);
        EXPECT_TRUE(editor->DateText().endsWith("2026"));
    }
    // Enter takes it as well; a text that is no time gives the time back when the box is left.
    time->setFocus(Qt::TabFocusReason);
    QTest::keyClick(time, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(time, "8:15 am");
    QTest::keyClick(time, Qt::Key_Return);
    EXPECT_EQ(editor->TimeText(), "8:15 am");
    QTest::keyClick(time, Qt::Key_A, Qt::ControlModifier);
    // "13:" is no time: leaving the box restores the last time taken.
    QTest::keyClicks(time, "13:");
    find<QLineEdit>("headlineEdit")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(editor->TimeText(), "8:15 am");
    EXPECT_EQ(time->text(), "8:15 am");
}

TEST_F(TnewsEditorTest, WithoutATickerNothingIsStoredOrAsked)
{
    // No ticker: saving, PromptSaveEntry and NewEntry store nothing, ask nothing and leave the
    // typed text in place.
    editor->SetDocument(nullptr);
    typeInto(headline(), "x");
    click("saveEntryButton");
    editor->PromptSaveEntry();
    editor->NewEntry();
    EXPECT_EQ(headline()->text(), "My Newsx");
    EXPECT_TRUE(Dialogs::shown().isEmpty());
}

} // namespace
