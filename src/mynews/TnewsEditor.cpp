/*
 * Edits the My News entries of a ticker document. One tab holds a form for a single entry
 * (headline, author, date, time, and text with markup buttons), and the other lists the document's
 * entries through a NewsHistoryModel. The form edits either an existing entry, held in
 * m_editingEntry together with a copy of its data, or a new one. Save updates that entry or adds a
 * new one inside a named document edit, then clears the form. Any change to a field sets
 * m_entryChanged, and a pending change is offered for saving before the form is cleared or another
 * entry is loaded. The document's entriesChanged and entriesReset signals keep the edited entry
 * and the list in step with the document.
 */
#include "mynews/TnewsEditor.h"

#include "common/AppState.h"
#include "mynews/EntryTimeEdit.h"
#include "mynews/NewsHistoryModel.h"
#include "mynews/TlinkWindow.h"
#include "mynews/doc/FblogDocument.h"
#include "platform/Clock.h"
#include "platform/gui/Dialogs.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimeEdit>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// The line break of stored entry texts; SetMemoText turns it back into "\n" for the memo.
const QString CrLf = QStringLiteral("\r\n");

QToolButton* markupButton(QWidget* parent, const char* objectName, const char* caption, const char* hint)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(objectName));
    // Uses the same context as QT_TR_NOOP inside TnewsEditor, so captions marked there are found
    // in the translations.
    button->setText(QCoreApplication::translate("TnewsEditor", caption));
    button->setToolTip(QCoreApplication::translate("TnewsEditor", hint));
    return button;
}

QPushButton* pushButton(QWidget* parent, const char* objectName, const char* caption,
                        const char* hint = nullptr)
{
    auto* button = new QPushButton(QCoreApplication::translate("TnewsEditor", caption), parent);
    button->setObjectName(QLatin1String(objectName));
    if (hint) {
        button->setToolTip(QCoreApplication::translate("TnewsEditor", hint));
    }
    return button;
}

// The memo's editor text uses paragraph separators; stored texts use CR LF.
QString toStoredText(QString text)
{
    // Both separators become "\n" first, and then every "\n" becomes CR LF: "a", a paragraph
    // separator and "b" give "a\r\nb".
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), CrLf);
    return text;
}

} // namespace

TnewsEditor::TnewsEditor(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("newsEditor"));
    m_newsIcon = style()->standardIcon(QStyle::SP_FileDialogDetailedView);
    m_newsPageControl = new QTabWidget(this);
    m_newsPageControl->setObjectName(QStringLiteral("newsPageControl"));
    m_newsPageControl->setTabPosition(QTabWidget::South);
    m_myNewsPage = createMyNewsPage();
    m_newsHistoryPage = createNewsHistoryPage();
    m_newsPageControl->addTab(m_myNewsPage, tr("My News"));
    m_newsPageControl->addTab(m_newsHistoryPage, tr("News History"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_newsPageControl);
    // Must run before SetDateAndTimeToNow and the change handlers, which use m_dateCalendar.
    createCalendarPopup();

    // Sample texts shown before any document is set.
    m_headlineEdit->setText(QStringLiteral("My News"));
    SetMemoText(QStringLiteral("Extra!\r\nHuns invade France!"));
    SetDateAndTimeToNow();
    // Connected last, so the settings above never count as a user change.
    connectChangeHandlers();
}

TnewsEditor::~TnewsEditor() = default;

QWidget* TnewsEditor::createMyNewsPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("myNewsTabSheet"));
    m_headlineEdit = new QLineEdit(page);
    m_headlineEdit->setObjectName(QStringLiteral("headlineEdit"));
    m_authorEdit = new QLineEdit(page);
    m_authorEdit->setObjectName(QStringLiteral("authorEdit"));
    m_timeEdit = new EntryTimeEdit(page);
    m_timeEdit->setObjectName(QStringLiteral("timeEdit"));
    // "9:55 am" reads left to right in every language; a right-to-left field would show "am 9:55".
    m_timeEdit->setLayoutDirection(Qt::LeftToRight);
    m_timeEdit->setAccessibleName(tr("Time"));
    m_textMemo = new QPlainTextEdit(page);
    m_textMemo->setObjectName(QStringLiteral("textMemo"));
    m_textMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_textMemo->setAccessibleName(tr("Description"));

    auto* bold = markupButton(page, "boldButton", QT_TR_NOOP("B"), QT_TR_NOOP("Bold"));
    auto* italic = markupButton(page, "italicButton", QT_TR_NOOP("I"), QT_TR_NOOP("Italic"));
    auto* underline = markupButton(page, "underlineButton", QT_TR_NOOP("U"), QT_TR_NOOP("Underline"));
    auto* save = pushButton(page, "saveEntryButton", QT_TR_NOOP("Save Entry"));
    auto* addLink = pushButton(page, "addLinkButton", QT_TR_NOOP("Add Link"));
    connect(bold, &QToolButton::clicked, this, &TnewsEditor::btnBoldClick);
    connect(italic, &QToolButton::clicked, this, &TnewsEditor::btnItalicClick);
    connect(underline, &QToolButton::clicked, this, &TnewsEditor::btnUnderlineClick);
    connect(save, &QPushButton::clicked, this, &TnewsEditor::btnSaveEntryClick);
    connect(addLink, &QPushButton::clicked, this, &TnewsEditor::btnAddLinkClick);

    auto* dateRow = new QHBoxLayout;
    // createDateBox creates m_dateEdit and m_calendarButton, which the date label's buddy and the
    // tab order below use.
    dateRow->addWidget(createDateBox(page));
    dateRow->addWidget(m_timeEdit);
    dateRow->addStretch();
    auto* tools = new QHBoxLayout;
    for (QWidget* w :
         {static_cast<QWidget*>(bold), static_cast<QWidget*>(italic), static_cast<QWidget*>(underline)}) {
        tools->addWidget(w);
    }
    tools->addStretch();
    tools->addWidget(addLink);
    tools->addWidget(save);

    auto* grid = new QGridLayout(page);
    auto* headlineLabel = new QLabel(tr("Headline:"), page);
    headlineLabel->setBuddy(m_headlineEdit);
    grid->addWidget(headlineLabel, 0, 0);
    grid->addWidget(m_headlineEdit, 0, 1);
    auto* authorLabel = new QLabel(tr("Author:"), page);
    authorLabel->setBuddy(m_authorEdit);
    grid->addWidget(authorLabel, 1, 0);
    grid->addWidget(m_authorEdit, 1, 1);
    auto* dateLabel = new QLabel(tr("Date:"), page);
    dateLabel->setBuddy(m_dateEdit);
    grid->addWidget(dateLabel, 2, 0);
    grid->addLayout(dateRow, 2, 1);
    grid->addLayout(tools, 3, 0, 1, 2);
    grid->addWidget(m_textMemo, 4, 0, 1, 2);
    grid->setRowStretch(4, 1);

    // Tab goes through the page as it reads, top to bottom and left to right, and leaves the
    // text box too (a tab character means nothing in a news entry's text).
    m_textMemo->setTabChangesFocus(true);
    const QList<QWidget*> order = {m_headlineEdit, m_authorEdit, m_dateEdit, m_calendarButton,
                                   m_timeEdit,     bold,         italic,     underline,
                                   addLink,        save,         m_textMemo};
    // Each widget is chained to the one before it, which gives the list's order.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
    return page;
}

QWidget* TnewsEditor::createDateBox(QWidget* parent)
{
    auto* box = new QWidget(parent);
    m_dateEdit = new QLineEdit(box);
    m_dateEdit->setObjectName(QStringLiteral("dateEdit"));
    // The date changes only through the calendar popup, and DateText reads the calendar rather
    // than this box.
    m_dateEdit->setReadOnly(true);
    // The stored form of the date ("13 Dec 2026"), which reads left to right in every language.
    m_dateEdit->setLayoutDirection(Qt::LeftToRight);
    m_dateEdit->setAccessibleName(tr("Date"));
    m_calendarButton = new QToolButton(box);
    m_calendarButton->setObjectName(QStringLiteral("calendarButton"));
    m_calendarButton->setArrowType(Qt::DownArrow);
    m_calendarButton->setAccessibleName(tr("Choose Date"));
    m_calendarButton->setToolTip(tr("Choose Date"));
    connect(m_calendarButton, &QToolButton::clicked, this, &TnewsEditor::btnCalendarClick);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_dateEdit);
    row->addWidget(m_calendarButton);
    return box;
}

void TnewsEditor::createCalendarPopup()
{
    // As a popup it closes when the user clicks anywhere outside it.
    m_calendarPopup = new QFrame(this, Qt::Popup);
    m_calendarPopup->setObjectName(QStringLiteral("calendarPopup"));
    m_calendarPopup->setFrameShape(QFrame::StyledPanel);
    m_dateCalendar = new QCalendarWidget(m_calendarPopup);
    m_dateCalendar->setObjectName(QStringLiteral("dateCalendar"));
    m_dateCalendar->setGridVisible(true);
    // Every date the entry texts can hold, so that loading an entry never clamps its date.
    m_dateCalendar->setDateRange(QDate(1, 1, 1), QDate(9999, 12, 31));
    auto* today = pushButton(m_calendarPopup, "todayButton", QT_TR_NOOP("Today"));
    connect(m_dateCalendar, &QCalendarWidget::clicked, this, &TnewsEditor::calendarClicked);
    // Clicking a day, and pressing Enter or double-clicking on one, both set the date and close
    // the popup.
    connect(m_dateCalendar, &QCalendarWidget::activated, this, &TnewsEditor::calendarClicked);
    connect(today, &QPushButton::clicked, this, &TnewsEditor::btnTodayClick);
    auto* layout = new QVBoxLayout(m_calendarPopup);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_dateCalendar);
    layout->addWidget(today);
}

QWidget* TnewsEditor::createNewsHistoryPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("newsHistoryTabSheet"));
    auto* caption = new QLabel(tr("Here are your news entries. Click on one to edit or delete it."), page);
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    auto* remove = pushButton(page, "deleteEntryButton", QT_TR_NOOP("Delete Entry"),
                              QT_TR_NOOP("Delete the Selected Blog Entry"));
    auto* edit = pushButton(page, "editEntryButton", QT_TR_NOOP("Edit Entry"),
                            QT_TR_NOOP("Edit the Selected Blog Entry"));
    connect(remove, &QPushButton::clicked, this, &TnewsEditor::btnDeleteEntryClick);
    connect(edit, &QPushButton::clicked, this, &TnewsEditor::btnEditEntryClick);

    // Parented to the editor, so it lives as long as the editor does.
    m_newsHistory = new NewsHistoryModel(this);
    m_newsHistory->setIcon(m_newsIcon);
    m_newsHistory->setHeaderLabels({tr("Entry Title:"), tr("Date"), tr("Author"), tr("Text")});
    m_newsHistoryList = new QTreeView(page);
    m_newsHistoryList->setObjectName(QStringLiteral("newsHistoryListView"));
    m_newsHistoryList->setModel(m_newsHistory);
    m_newsHistoryList->setAccessibleName(tr("News History"));
    m_newsHistoryList->setRootIsDecorated(false);
    m_newsHistoryList->setItemsExpandable(false);
    m_newsHistoryList->setUniformRowHeights(true);
    m_newsHistoryList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_newsHistoryList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Column 2, the author, keeps the view's default width.
    m_newsHistoryList->setColumnWidth(0, 100);
    m_newsHistoryList->setColumnWidth(1, 150);
    m_newsHistoryList->setColumnWidth(3, 450);
    // Lets eventFilter take the Delete key for this list.
    m_newsHistoryList->installEventFilter(this);
    connect(m_newsHistoryList, &QTreeView::doubleClicked, this, &TnewsEditor::lvNewsHistoryDblClick);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(caption);
    buttons->addStretch();
    buttons->addWidget(remove);
    buttons->addWidget(edit);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(buttons);
    layout->addWidget(m_newsHistoryList);
    return page;
}

void TnewsEditor::connectChangeHandlers()
{
    connect(m_headlineEdit, &QLineEdit::textChanged, this, &TnewsEditor::EntryInputChange);
    connect(m_authorEdit, &QLineEdit::textChanged, this, &TnewsEditor::EntryInputChange);
    connect(m_textMemo, &QPlainTextEdit::textChanged, this, &TnewsEditor::EntryInputChange);
    // The date box is refreshed from the calendar first, and then the entry counts as changed.
    connect(m_dateCalendar, &QCalendarWidget::selectionChanged, this, [this] {
        refreshEntryDateText();
        EntryInputChange();
    });
    connect(m_timeEdit, &QTimeEdit::timeChanged, this, [this] {
        // A time the user picks replaces an entry's empty time.
        if (m_timeEmpty)
            SetTimeEmpty(false);
        refreshEntryDateText();
        EntryInputChange();
    });
}

// --- the ticker ----------------------------------------------------------------------------

void TnewsEditor::SetDocument(TickerDocument* document)
{
    // Drops every connection from the old document to this editor, including the two made below.
    if (m_document)
        disconnect(m_document, nullptr, this, nullptr);
    m_document = document;
    // An entry of the old document cannot be edited in the new one. The form's texts stay, and a
    // save would add them as a new entry.
    StartSession(nullptr);
    if (document) {
        connect(document, &TickerDocument::entriesChanged, this, &TnewsEditor::EntriesChanged);
        connect(document, &TickerDocument::entriesReset, this, &TnewsEditor::EntriesReset);
    }
    // The list is reset even when the document is the same one or null.
    RefreshNewsHistory();
}

void TnewsEditor::StartSession(FblogItem* entry)
{
    m_editingEntry = entry;
    // The copy lets EntriesReset find the entry again by its texts once its pointer is no longer
    // good.
    m_editingData = entry ? entry->Data() : FblogData();
    m_entryChanged = false;
}

void TnewsEditor::EntriesChanged()
{
    // m_document is set whenever this slot is connected. An entry that has left the document is no
    // longer edited, so the next save adds the form as a new entry.
    if (m_editingEntry && !m_document->NewsDocument().Contains(m_editingEntry))
        m_editingEntry = nullptr;
    RefreshNewsHistory();
}

void TnewsEditor::EntriesReset()
{
    // The old entries are gone (their addresses may be taken again): the entry being edited
    // is found again by its texts.
    FblogItem* found = nullptr;
    if (m_editingEntry) {
        const QList<FblogItem*>& entries = m_document->NewsDocument().Entries();
        // Searched from the end of the list, so among entries with identical texts the last one in
        // the list is taken.
        for (auto it = entries.crbegin(); it != entries.crend() && !found; ++it)
            if ((*it)->Data() == m_editingData)
                found = *it;
    }
    // Null when no entry has the saved texts, in which case the next save adds a new entry.
    m_editingEntry = found;
    RefreshNewsHistory();
}

void TnewsEditor::PromptSaveEntry()
{
    // There is nothing to ask without a document, or when nothing has changed since the session
    // began.
    if (!m_document || !m_entryChanged) {
        return;
    }
    const auto answer =
        Dialogs::question(this, tr("Save?"), tr("Would you like to save changes to the current entry?"),
                          QMessageBox::Yes | QMessageBox::No);
    if (answer == QMessageBox::Yes) {
        // Saving also clears the form for a new entry. The nested NewEntry asks nothing, because
        // the save has just cleared m_entryChanged.
        btnSaveEntryClick();
    }
}

void TnewsEditor::SaveEntry()
{
    if (!m_document) {
        return;
    }
    TickerDocument& ticker = *m_document;
    // Held until the function returns, so the entry change and the default author both fall inside
    // one edit named "Save Entry".
    const TickerDocument::Edit edit(ticker, tr("Save Entry"));
    if (m_editingEntry) {
        FblogData data;
        data.Title = m_headlineEdit->text();
        data.Author = m_authorEdit->text();
        data.Date = DateText();
        data.Time = TimeText();
        data.Description = MemoText();
        // The existing entry gets all five fields of the form at once.
        ticker.SetNewsEntryData(m_editingEntry, data);
    } else {
        // AddNewsEntry takes its texts in its own order: title, an empty text, time, description,
        // date, author.
        ticker.AddNewsEntry(m_headlineEdit->text(), QString(), TimeText(), MemoText(), DateText(),
                            m_authorEdit->text());
    }
    // An empty author box leaves the default author as it was.
    if (!m_authorEdit->text().isEmpty()) {
        ticker.NewsDocument().SetDefaultAuthor(m_authorEdit->text());
    }
    // Either way, the form no longer belongs to an entry and counts as unchanged.
    StartSession(nullptr);
}

void TnewsEditor::NewEntry()
{
    if (!m_document) {
        return;
    }
    PromptSaveEntry();
    // Clearing and setting the fields may mark the entry changed; StartSession at the end clears
    // that again. The time box keeps its value.
    m_headlineEdit->clear();
    m_authorEdit->setText(m_document->NewsDocument().DefaultAuthor());
    SetCalendarDate(Clock::currentDate());
    m_textMemo->clear();
    StartSession(nullptr);
}

void TnewsEditor::EditEntry()
{
    // Nothing happens while the document is updating or when no row is selected.
    if (!m_document || m_document->Updating() || !SelectedEntry()) {
        return;
    }
    PromptSaveEntry();
    // Saving refreshes the list, which leaves nothing selected.
    FblogItem* entry = SelectedEntry();
    FblogData data;
    // GetEntryData may fail, and the entry may be gone after the save prompt; in either case the
    // form is left as it is.
    if (!entry || !m_document->NewsDocument().GetEntryData(entry, data)) {
        return;
    }
    m_headlineEdit->setText(data.Title);
    m_authorEdit->setText(data.Author);
    SetMemoText(data.Description);

    const QStringList problems = LoadDateAndTime(data);
    // The session starts only after the fields are filled, so filling them does not count as a
    // change.
    StartSession(entry);
    showMyNewsPage();
    if (!problems.isEmpty()) {
        // Shown once the My News page is in front, with one line for each problem.
        Dialogs::information(this, tr("Edit Entry"), problems.join(QLatin1Char('\n')));
    }
}

QStringList TnewsEditor::LoadDateAndTime(const FblogData& data)
{
    // An entry whose date or time does not read is still loaded whole, with today or now in
    // place of what could not be read, so that a save never mixes two entries.
    QStringList problems;
    const std::optional<QDate> date = blogtext::DateValue(data.Date);
    // An unreadable date puts today in the calendar, so a save stores today's date for this entry.
    SetCalendarDate(date.value_or(Clock::currentDate()));
    if (!date) {
        problems << tr("The date of this entry (\"%1\") could not be read; today's date is shown "
                       "in its place.")
                        .arg(data.Date);
    }
    // An entry may have no time at all: that is kept as it is.
    if (data.Time.trimmed().isEmpty()) {
        // The time box shows a blank and TimeText gives an empty text, so a save keeps the entry
        // without a time.
        SetTimeEmpty(true);
        return problems;
    }
    // Clears the blank, so that a read time equal to the box's lowest time shows as a time rather
    // than as a blank.
    SetTimeEmpty(false);
    const QTime now = Clock::currentDateTime().time();
    const std::optional<QTime> time = blogtext::TimeValue(data.Time);
    // Seconds are dropped from the current time, since the box shows only hours and minutes.
    m_timeEdit->setTime(time.value_or(QTime(now.hour(), now.minute())));
    if (!time) {
        problems << tr("The time of this entry (\"%1\") could not be read; the current time is "
                       "shown in its place.")
                        .arg(data.Time);
    }
    return problems;
}

void TnewsEditor::DeleteSelectedEntry()
{
    FblogItem* entry = SelectedEntry();
    if (!m_document || !entry) {
        return;
    }
    const auto answer =
        Dialogs::question(this, tr("Delete?"), tr("Are you sure you want to delete this entry?"),
                          QMessageBox::Yes | QMessageBox::No);
    if (answer == QMessageBox::Yes) {
        // The deletion falls inside one edit named "Delete Entry".
        const TickerDocument::Edit edit(*m_document, tr("Delete Entry"));
        m_document->DeleteNewsEntry(entry);
    }
}

void TnewsEditor::SetDateAndTimeToNow()
{
    const QDateTime now = Clock::currentDateTime();
    SetCalendarDate(now.date());
    SetTimeEmpty(false);
    // Seconds are dropped: at 9:55:42 the box shows 9:55 am.
    m_timeEdit->setTime(QTime(now.time().hour(), now.time().minute()));
}

// The time edit cannot be empty: an empty time shows as a blank at the edit's lowest time,
// and TimeText gives the empty text until the user picks a time.
void TnewsEditor::SetTimeEmpty(bool empty)
{
    if (empty) {
        m_timeEmpty = false; // the change below is the program's own
        // A special value text shows in place of the box's lowest time, so the box looks blank.
        m_timeEdit->setSpecialValueText(QStringLiteral(" "));
        // Because m_timeEmpty is false during this change, the timeChanged handler does not call
        // SetTimeEmpty(false), which would remove the blank again.
        m_timeEdit->setTime(m_timeEdit->minimumTime());
        m_timeEmpty = true;
        return;
    }
    m_timeEmpty = false;
    // The lowest time shows as a time again.
    m_timeEdit->setSpecialValueText(QString());
}

// --- the News History list -----------------------------------------------------------------

void TnewsEditor::RefreshNewsHistory()
{
    // A full model reset, so the list's selection is lost each time this runs.
    m_newsHistory->setDocument(m_document);
}

void TnewsEditor::bringNewsHistoryToFront()
{
    m_newsPageControl->setCurrentWidget(m_newsHistoryPage);
}

void TnewsEditor::showMyNewsPage()
{
    m_newsPageControl->setCurrentWidget(m_myNewsPage);
}

void TnewsEditor::refreshEntryDateText()
{
    m_dateEdit->setText(DateText());
}

FblogItem* TnewsEditor::SelectedEntry() const
{
    // The list allows only a single selection, so there is at most one row here.
    const QModelIndexList selected = m_newsHistoryList->selectionModel()->selectedRows();
    return selected.isEmpty() ? nullptr : m_newsHistory->entryAt(selected.first().row());
}

// --- texts ---------------------------------------------------------------------------------

QString TnewsEditor::DateText() const
{
    // Taken from the calendar's selected date, not from the read-only box.
    return blogtext::DateText(m_dateCalendar->selectedDate());
}

QString TnewsEditor::TimeText() const
{
    if (m_timeEmpty)
        return QString();
    return blogtext::TimeText(m_timeEdit->time());
}

QString TnewsEditor::MemoText() const
{
    // The raw text keeps non-breaking spaces, which the plain-text view would turn into spaces.
    return toStoredText(m_textMemo->document()->toRawText());
}

void TnewsEditor::SetMemoText(const QString& text)
{
    QString plain = text;
    // Only CR LF pairs become "\n", and each resulting line is a paragraph in the memo.
    plain.replace(CrLf, QStringLiteral("\n"));
    m_textMemo->setPlainText(plain);
}

QString TnewsEditor::SelectedMemoText() const
{
    // selectedText marks line breaks with Unicode separators, which become "\n" here rather than
    // CR LF, since the text goes back into the memo.
    QString text = m_textMemo->textCursor().selectedText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

void TnewsEditor::ReplaceSelection(const QString& text)
{
    QTextCursor cursor = m_textMemo->textCursor();
    // Replaces the selection, or inserts at the cursor when nothing is selected.
    cursor.insertText(text);
    // Puts the view's cursor after the inserted text.
    m_textMemo->setTextCursor(cursor);
}

void TnewsEditor::WrapSelection(const QString& open, const QString& close)
{
    // With nothing selected, the bold button inserts "<b></b>" at the cursor.
    ReplaceSelection(open + SelectedMemoText() + close);
    m_textMemo->setFocus();
}

void TnewsEditor::SetCalendarDate(const QDate& date)
{
    m_dateCalendar->setSelectedDate(date);
    // Turns the calendar to the date's month, so the popup opens on that month.
    m_dateCalendar->setCurrentPage(date.year(), date.month());
    // Done here as well as in the selectionChanged handler, so the box follows the calendar
    // however the date is set.
    refreshEntryDateText();
}

// --- handlers ------------------------------------------------------------------------------

void TnewsEditor::btnSaveEntryClick()
{
    if (!m_document) {
        return;
    }
    // Saves, then clears the form for a new entry with the default author and today's date.
    SaveEntry();
    NewEntry();
}

void TnewsEditor::btnAddLinkClick()
{
    if (!m_linkWindow) {
        // Made once, parented to the editor, and reused for every link.
        m_linkWindow = new TlinkWindow(this);
    }
    // The selected text fills in the link text; on Ok the selection is replaced by the whole
    // anchor.
    if (m_linkWindow->Open(SelectedMemoText())) {
        ReplaceSelection(m_linkWindow->Link());
    }
}

void TnewsEditor::btnBoldClick()
{
    WrapSelection(QStringLiteral("<b>"), QStringLiteral("</b>"));
}

void TnewsEditor::btnItalicClick()
{
    WrapSelection(QStringLiteral("<i>"), QStringLiteral("</i>"));
}

void TnewsEditor::btnUnderlineClick()
{
    WrapSelection(QStringLiteral("<u>"), QStringLiteral("</u>"));
}

void TnewsEditor::btnEditEntryClick()
{
    EditEntry();
}

void TnewsEditor::btnDeleteEntryClick()
{
    DeleteSelectedEntry();
}

void TnewsEditor::btnCalendarClick()
{
    // Turns back to the selected date's month, which the user may have left while browsing in the
    // popup.
    m_dateCalendar->setCurrentPage(m_dateCalendar->selectedDate().year(),
                                   m_dateCalendar->selectedDate().month());
    // The popup is sized before it is placed. mapToGlobal is needed because the popup is a window
    // of its own.
    m_calendarPopup->adjustSize();
    // Opens just below the date box, at its left edge.
    m_calendarPopup->move(m_dateEdit->mapToGlobal(QPoint(0, m_dateEdit->height())));
    m_calendarPopup->show();
    m_dateCalendar->setFocus();
}

void TnewsEditor::calendarClicked(const QDate& date)
{
    SetCalendarDate(date);
    // Hidden once the date is set, whether by a click, by Enter or by the Today button.
    m_calendarPopup->hide();
}

void TnewsEditor::btnTodayClick()
{
    calendarClicked(Clock::currentDate());
}

void TnewsEditor::lvNewsHistoryDblClick(const QModelIndex& index)
{
    // A double-click on empty space gives an invalid index. EditEntry works from the list's
    // selection, not from this index.
    if (index.isValid()) {
        EditEntry();
    }
}

void TnewsEditor::EntryInputChange()
{
    if (m_document) {
        // Without a document no change is recorded, so the constructor's sample texts never prompt
        // for a save.
        m_entryChanged = true;
    }
}

bool TnewsEditor::eventFilter(QObject* watched, QEvent* event)
{
    // Reacts to the key's release, not to its press.
    if (watched == m_newsHistoryList && event->type() == QEvent::KeyRelease &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        DeleteSelectedEntry();
        // Consumed here, so the list itself never sees the release.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
