#pragma once

#include "common/Helpers.h"

#include <QPushButton>

// A button that shows its colour as a swatch and opens the colour dialog when pressed (by
// mouse, Space, Enter or an assistive tool's press). The Designer's colour settings bind to it.
class ColorPicker : public QPushButton {
    Q_OBJECT
public:
    explicit ColorPicker(QWidget* parent = nullptr);

    TColor selectedColor() const { return m_color; }
    // Shows the colour without emitting changed (the program's own writes are not edits).
    void setSelectedColor(TColor color);
    // What the colour is for ("Background Color"): with the colour, the button's accessible name.
    void setSubject(const QString& subject);
    QSize sizeHint() const override;

Q_SIGNALS:
    // The user picked a colour that differs from the one shown.
    void changed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void pickColor();
    void refreshName();
    TColor m_color = colors::Black;
    QString m_subject;
};
