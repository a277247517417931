#include "mynews/EntryTimeEdit.h"

#include "mynews/doc/FblogDocument.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalBlocker>

namespace {

// What a time looks like while it is typed: "1", "11:", "11:0", "11:05 p".
bool PartOfATime(const QString& text)
{
    static const QRegularExpression partial(QStringLiteral("^\\s*\\d{0,2}(:\\d{0,2})?\\s*([ap]m?)?\\s*$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return partial.match(text).hasMatch();
}

} // namespace

EntryTimeEdit::EntryTimeEdit(QWidget* parent) : QTimeEdit(parent)
{
    setLocale(QLocale::c()); // "am"/"pm" whatever the user's locale
    setDisplayFormat(QStringLiteral("h:mm ap"));
}

QValidator::State EntryTimeEdit::validate(QString& input, int& pos) const
{
    if (blogtext::TimeValue(input))
        return QValidator::Acceptable;
    if (PartOfATime(input))
        return QValidator::Intermediate;
    return QTimeEdit::validate(input, pos);
}

void EntryTimeEdit::fixup(QString& input) const
{
    if (!blogtext::TimeValue(input))
        input = textFromDateTime(dateTime());
}

QDateTime EntryTimeEdit::dateTimeFromText(const QString& text) const
{
    if (const std::optional<QTime> time = blogtext::TimeValue(text))
        return QDateTime(date(), *time);
    return QTimeEdit::dateTimeFromText(text);
}

// A character typed over a selection of all of the text starts a time of its own, typed as in
// a plain text box; the box takes it when it is left or on Enter. The box's own handling would
// take each keystroke as an edit of one part of the time and put the old time back.
void EntryTimeEdit::keyPressEvent(QKeyEvent* event)
{
    QLineEdit* edit = lineEdit();
    const QString typed = event->text();
    const bool plain = !(event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier));
    const bool printable = plain && !typed.isEmpty() && typed.at(0).isPrint();
    const bool allSelected = edit->hasSelectedText() && edit->selectedText().size() == edit->text().size();
    const bool typingATime = allSelected || !blogtext::TimeValue(edit->text());
    if (typingATime && printable &&
        PartOfATime(
            edit->text().left(edit->selectionStart() < 0 ? edit->cursorPosition() : edit->selectionStart()) +
            typed)) {
        // Unseen by the box until it is left, so that no keystroke is taken as a finished edit.
        const QSignalBlocker quiet(edit);
        edit->insert(typed);
        m_typed = true;
        event->accept();
        return;
    }
    if (typingATime && !allSelected && plain && event->key() == Qt::Key_Backspace) {
        const QSignalBlocker quiet(edit);
        edit->backspace();
        m_typed = true;
        event->accept();
        return;
    }
    if (m_typed && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))
        m_typed = false;
    QTimeEdit::keyPressEvent(event);
}

void EntryTimeEdit::focusOutEvent(QFocusEvent* event)
{
    if (m_typed) {
        m_typed = false;
        interpretText();
    }
    QTimeEdit::focusOutEvent(event);
}
