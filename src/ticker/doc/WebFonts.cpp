#include "ticker/doc/WebFonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QSet>

#include <utility>

namespace webfonts {

namespace {

// The stand-ins that the player names after each face too (rovanel.js keeps the same table):
// Liberation's fonts share Arial's, Times New Roman's and Courier New's metrics; DejaVu is
// the nearest Debian has for the wide Verdana and Tahoma faces and for Trebuchet MS and Georgia.
const std::pair<const char*, const char*> kStandIns[] = {
    {"Arial", "Liberation Sans"},       {"Verdana", "DejaVu Sans"},  {"Tahoma", "DejaVu Sans"},
    {"Trebuchet MS", "DejaVu Sans"},    {"Georgia", "DejaVu Serif"}, {"Times New Roman", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
};

} // namespace

const QStringList& WebSafeFamilies()
{
    static const QStringList families = {"Arial",   "Verdana",         "Tahoma",      "Trebuchet MS",
                                         "Georgia", "Times New Roman", "Courier New", "sans-serif",
                                         "serif",   "monospace"};
    return families;
}

QString MetricCompatibleFamily(const QString& family)
{
    for (const auto& [face, standIn] : kStandIns)
        if (family.compare(QLatin1String(face), Qt::CaseInsensitive) == 0)
            return QLatin1String(standIn);
    return {};
}

QString PlainFamilyName(const QString& family)
{
    const qsizetype bracket = family.indexOf(QLatin1String(" ["));
    return bracket > 0 && family.endsWith(QLatin1Char(']')) ? family.left(bracket) : family;
}

QStringList FontFaceChoices()
{
    QStringList faces = WebSafeFamilies();
    QSet<QString> seen;
    for (const QString& face : faces)
        seen.insert(face.toCaseFolded());
    QStringList installed;
    for (const QString& family : QFontDatabase::families()) {
        // Symbol fonts draw pictures in place of letters: no use for news text.
        if (QFontDatabase::writingSystems(family).contains(QFontDatabase::Symbol))
            continue;
        const QString plain = PlainFamilyName(family);
        if (!seen.contains(plain.toCaseFolded())) {
            seen.insert(plain.toCaseFolded());
            installed << plain;
        }
    }
    installed.sort(Qt::CaseInsensitive);
    return faces + installed;
}

void InstallSubstitutes()
{
    // Qt tries a family's substitutes only when the family itself is missing, so an installed
    // Arial is still drawn as Arial.
    for (const auto& [face, standIn] : kStandIns)
        QFont::insertSubstitution(QLatin1String(face), QLatin1String(standIn));
}

} // namespace webfonts
