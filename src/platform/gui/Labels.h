#pragma once

class QLabel;
class QString;
class QWidget;

// A heading or an instruction the user must not miss: its font's bold face, wrapped to the
// width it gets.
QLabel* BoldLabel(const QString& text, QWidget* parent);
