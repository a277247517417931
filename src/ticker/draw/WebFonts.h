#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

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

// Family and the face Qt draws it with when the family is not installed, in the order Qt
// tries them.
using Substitutes = QList<std::pair<QString, QString>>;

// For each web-safe family, the face the browser picks, then its metric-compatible font.
// Asks fontconfig only: may run on any thread, also before the application object exists.
Substitutes BrowserSubstitutes();

// Lets Qt draw each web-safe family that is not installed with its substitutes.
// Run once after the application object exists, before any ticker is drawn.
void InstallSubstitutes(const Substitutes& substitutes);
void InstallSubstitutes();

} // namespace webfonts
