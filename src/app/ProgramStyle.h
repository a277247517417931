#pragma once

#include <QProxyStyle>

// The style the program's windows are drawn in: the one Qt chose (the desktop's, or the one
// named by -style or QT_STYLE_OVERRIDE), with the arrows of a bar's extension button drawn
// by the program itself. Qt's own arrows are pictures: a menu bar reads one as it is made,
// and reading a picture of no known format first loads every image plugin (SVG, JPEG, TIFF,
// WebP, ...) to ask each whether it is its format, on the main window's way to the screen.
class ProgramStyle : public QProxyStyle {
    Q_OBJECT
public:
    explicit ProgramStyle(const QString& baseStyle);

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

// Points at what a bar cannot show: down for a vertical bar, else towards the end of the
// line (left where text runs right to left); in the palette's button text colour.
QIcon ExtensionArrowIcon(Qt::Orientation bar, Qt::LayoutDirection direction);
