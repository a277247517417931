#pragma once

#include <QTimeEdit>

// The entry's time box ("h:mm am"). Besides the arrows and typing into one part at a time,
// it takes a whole time typed over its text ("11:05 pm"), which a plain time box would drop
// keystroke by keystroke; a text that is no time when the box is left gives the time back.
class EntryTimeEdit : public QTimeEdit {
    Q_OBJECT
public:
    explicit EntryTimeEdit(QWidget* parent = nullptr);

    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

protected:
    QDateTime dateTimeFromText(const QString& text) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Characters were typed that the box has not taken yet.
    bool m_typed = false;
};
