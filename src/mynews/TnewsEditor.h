#pragma once

#include "mynews/TlinkWindow.h"
#include "mynews/doc/FblogDocument.h"
#include "ticker/doc/TickerDocument.h"

#include <QDate>
#include <QIcon>
#include <QPointer>
#include <QTime>
#include <QWidget>

class QCalendarWidget;
class QFrame;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTimeEdit;
class QToolButton;
class NewsHistoryModel;
class QModelIndex;
class QTreeView;

// The "My News" view of the "Create and Upload" tab: the entry editor ("My News" page) and
// the list of the current ticker's entries ("News History" page), tabs at the bottom.
// It works on the ticker document it was last given: it changes the entries through the
// document, which announces the change, and the list follows the document's announcements.
// The edit session is the editor's own: which entry is being edited and whether its
// texts changed since it was loaded, saved or started.
class TnewsEditor : public QWidget {
    Q_OBJECT
public:
    explicit TnewsEditor(QWidget* parent = nullptr);
    ~TnewsEditor() override;

    // The current ticker's document; null while there is none. The controls keep what they
    // show; a new document starts a new entry session and fills the News History.
    void SetDocument(TickerDocument* document);

    // The entry being edited (loaded from the News History), or null for a new entry.
    FblogItem* EditingEntry() const { return m_editingEntry; }
    // The editor's texts changed since the entry was loaded, saved or started.
    bool EntryChanged() const { return m_entryChanged; }
    void SetEntryChanged(bool changed) { m_entryChanged = changed; }

    // Asks "Would you like to save changes to the current entry?" when the entry changed;
    // Yes saves it and starts a new one. Never cancels the caller.
    void PromptSaveEntry();
    // Stores the editor's content: into the entry being edited, else as a new entry.
    void SaveEntry();
    // Empties the editor for a new entry (after the save prompt). Ctrl+E of the main window.
    void NewEntry();
    // Loads the selected News History row into the editor.
    void EditEntry();
    // Deletes the selected row's entry after asking.
    void DeleteSelectedEntry();

    // The date picker and the time edit to today and now (the main window's creation).
    void SetDateAndTimeToNow();

    // --- the News History list --------------------------------------------------------------
    // The document's entries, newest first.
    void RefreshNewsHistory();
    void bringNewsHistoryToFront();
    void showMyNewsPage();
    // The read-only date box shows the picker's date as "dd mmm yyyy".
    void refreshEntryDateText();
    // The Insert Link dialog that lives for the whole run; without one the editor makes its own.
    void SetLinkWindow(TlinkWindow* window) { m_linkWindow = window; }

    // The editor's texts as they are stored (line breaks as CR LF).
    QString DateText() const;
    QString TimeText() const;
    QString MemoText() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* createMyNewsPage();
    QWidget* createNewsHistoryPage();
    QWidget* createDateBox(QWidget* parent);
    void createCalendarPopup();
    void connectChangeHandlers();

    // Handlers.
    void btnSaveEntryClick();
    void btnAddLinkClick();
    void btnBoldClick();
    void btnItalicClick();
    void btnUnderlineClick();
    void btnEditEntryClick();
    void btnDeleteEntryClick();
    void btnCalendarClick();
    void calendarClicked(const QDate& date);
    void btnTodayClick();
    void lvNewsHistoryDblClick(const QModelIndex& index);
    void EntryInputChange();

    void WrapSelection(const QString& open, const QString& close);
    void ReplaceSelection(const QString& text);
    QString SelectedMemoText() const;
    void SetMemoText(const QString& text);
    void SetCalendarDate(const QDate& date);
    void SetTimeEmpty(bool empty);
    // Date and time of an entry into the picker and the time edit; what could not be read.
    QStringList LoadDateAndTime(const FblogData& data);
    FblogItem* SelectedEntry() const;
    void StartSession(FblogItem* entry);
    // The document's entries changed: an entry being edited that is gone is edited no more.
    void EntriesChanged();
    // The entries were replaced whole: the one being edited is the one with its texts, if any.
    void EntriesReset();

    QPointer<TickerDocument> m_document;
    FblogItem* m_editingEntry = nullptr;
    FblogData m_editingData; // the texts of m_editingEntry when it was loaded
    bool m_entryChanged = false;
    QIcon m_newsIcon;

    QTabWidget* m_newsPageControl = nullptr;
    QWidget* m_myNewsPage = nullptr;
    QWidget* m_newsHistoryPage = nullptr;
    QLineEdit* m_headlineEdit = nullptr;
    QLineEdit* m_authorEdit = nullptr;
    QLineEdit* m_dateEdit = nullptr;
    QToolButton* m_calendarButton = nullptr;
    QFrame* m_calendarPopup = nullptr;
    QCalendarWidget* m_dateCalendar = nullptr;
    QTimeEdit* m_timeEdit = nullptr;
    QPlainTextEdit* m_textMemo = nullptr;
    QTreeView* m_newsHistoryList = nullptr;
    NewsHistoryModel* m_newsHistory = nullptr;
    QPointer<TlinkWindow> m_linkWindow;
    bool m_timeEmpty = false; // the entry being edited has no time
};
