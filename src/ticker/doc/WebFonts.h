#pragma once

#include <QString>
#include <QStringList>

// The font families a ticker can name so that visitors see what the Designer drew. A browser
// knows a family by its name only, so faces are family names without a foundry. The web-safe
// families come first; where one is not installed, the Designer draws it with a font of the
// same metrics that the player names next in its CSS stack, so both lay lines out alike.
namespace webfonts {

// Arial, Verdana, Tahoma, Trebuchet MS, Georgia, Times New Roman, Courier New, then the
// generic sans-serif, serif and monospace.
const QStringList& WebSafeFamilies();

// The metric-compatible stand-in for a web-safe family ("Liberation Sans" for Arial), or
// empty.
QString MetricCompatibleFamily(const QString& family);

// A family name without its foundry: "Nimbus Sans [urw]" gives "Nimbus Sans".
QString PlainFamilyName(const QString& family);

// The "Font Face:" list: the web-safe families, then the installed families that draw
// letters (no symbol fonts), each once whatever its foundries, in alphabetical order.
QStringList FontFaceChoices();

// The face that Chromium on this machine draws the player's font stack for a web-safe family
// in ("DejaVu Sans" for Arial where fontconfig offers only Ghostscript's Nimbus Sans), as
// fontconfig's configuration leads it; empty when fontconfig has no font at all.
QString BrowserFace(const QString& family);

// Lets Qt draw each web-safe family that is not installed with the face the browser picks,
// else with its metric-compatible font.
// Run once after the application object exists, before any ticker is drawn.
void InstallSubstitutes();

} // namespace webfonts
