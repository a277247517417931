#include "ticker/draw/WebFonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QSet>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <iterator>
#include <memory>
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

struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

// The families Chromium takes as each other's stand-ins whatever fontconfig says (their
// metrics agree): a match from one of these groups is accepted for any other of the group.
const char* const kMetricGroups[][3] = {
    {"Arial", "Arimo", "Liberation Sans"},
    {"Times New Roman", "Tinos", "Liberation Serif"},
    {"Courier New", "Cousine", "Liberation Mono"},
};

bool SameFamily(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool MetricCompatible(const QString& requested, const QString& found)
{
    for (const auto& group : kMetricGroups) {
        const auto inGroup = [&group](const QString& family) {
            return std::any_of(std::begin(group), std::end(group), [&family](const char* member) {
                return SameFamily(family, QLatin1String(member));
            });
        };
        if (inGroup(requested) && inGroup(found))
            return true;
    }
    return false;
}

QStringList FamiliesOf(FcPattern* pattern)
{
    QStringList families;
    FcChar8* value = nullptr;
    for (int i = 0; FcPatternGetString(pattern, FC_FAMILY, i, &value) == FcResultMatch; ++i)
        families << QString::fromUtf8(reinterpret_cast<const char*>(value));
    return families;
}

bool Scalable(FcPattern* font)
{
    FcBool scalable = FcFalse;
    return FcPatternGetBool(font, FC_SCALABLE, 0, &scalable) == FcResultMatch && scalable;
}

// The face Chromium draws one family of a CSS font stack in, or empty when it goes on to the
// next. Like Chromium, it takes fontconfig's best match only if that is the family asked for,
// the family fontconfig's rules put first, or a metric-compatible one: fontconfig always finds
// some font, and a page's later choices would never count otherwise. Generic families take any
// match.
QString MatchBrowserFace(const QString& family)
{
    const Pattern pattern(FcPatternCreate());
    const QByteArray name = family.toUtf8();
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    const QString firstAfterRules = FamiliesOf(pattern.get()).value(0);

    FcResult result = FcResultNoMatch;
    const Pattern match(FcFontMatch(nullptr, pattern.get(), &result));
    if (!match || !Scalable(match.get()))
        return {};
    const QStringList found = FamiliesOf(match.get());
    if (found.isEmpty())
        return {};
    const bool generic = SameFamily(family, QLatin1String("sans")) ||
                         SameFamily(family, QLatin1String("serif")) ||
                         SameFamily(family, QLatin1String("monospace"));
    if (generic)
        return found.first();
    for (const QString& candidate : found)
        if (SameFamily(candidate, family) || SameFamily(candidate, firstAfterRules) ||
            MetricCompatible(family, candidate))
            return found.first();
    return {};
}

// What MatchBrowserFace found for each family asked so far. The web-safe families lead to
// one another (a generic family to Arial, Verdana to its stand-in, ...), and each match costs
// fontconfig a substitution and a sort through every installed font.
using Faces = QHash<QString, QString>;

QString BrowserFaceOf(const QString& family, Faces& faces)
{
    const auto known = faces.constFind(family);
    if (known != faces.constEnd())
        return *known;
    return *faces.insert(family, MatchBrowserFace(family));
}

// Chromium's generic families name a family of their own first (its default fonts on Linux),
// and fall back to fontconfig's generic when that one is declined.
QString BrowserGenericFace(const QString& generic, Faces& faces)
{
    if (generic == QLatin1String("monospace"))
        return BrowserFaceOf(QStringLiteral("monospace"), faces);
    const QString preferred =
        generic == QLatin1String("serif") ? QStringLiteral("Times New Roman") : QStringLiteral("Arial");
    const QString face = BrowserFaceOf(preferred, faces);
    return face.isEmpty()
               ? BrowserFaceOf(generic == QLatin1String("serif") ? generic : QStringLiteral("sans"), faces)
               : face;
}

// The generic family that ends the player's font stack for a web-safe face.
QString GenericOf(const QString& family)
{
    if (SameFamily(family, QLatin1String("Courier New")))
        return QStringLiteral("monospace");
    if (SameFamily(family, QLatin1String("Georgia")) || SameFamily(family, QLatin1String("Times New Roman")))
        return QStringLiteral("serif");
    return QStringLiteral("sans-serif");
}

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

// BrowserFace, with what earlier families found.
static QString BrowserFace(const QString& family, Faces& faces)
{
    const QString generic = family.toLower();
    if (generic == QLatin1String("sans-serif") || generic == QLatin1String("serif") ||
        generic == QLatin1String("monospace"))
        return BrowserGenericFace(generic, faces);
    for (const QString& choice : {family, MetricCompatibleFamily(family)}) {
        QString face = choice.isEmpty() ? QString() : BrowserFaceOf(choice, faces);
        if (!face.isEmpty())
            return face;
    }
    return BrowserGenericFace(GenericOf(family), faces);
}

QString BrowserFace(const QString& family)
{
    Faces faces;
    return BrowserFace(family, faces);
}

Substitutes BrowserSubstitutes()
{
    // Qt tries a family's substitutes only when the family itself is missing, so an installed
    // Arial is still drawn as Arial. Otherwise Qt would take fontconfig's best match, which
    // the browser may decline (Nimbus Sans for Arial where Ghostscript's fonts are installed):
    // the face the browser draws comes first, the metric-compatible one after it.
    Substitutes substitutes;
    Faces faces;
    for (const QString& family : WebSafeFamilies()) {
        const QString face = BrowserFace(family, faces);
        if (!face.isEmpty() && !SameFamily(face, family))
            substitutes.append({family, face});
    }
    for (const auto& [face, standIn] : kStandIns)
        substitutes.append({QLatin1String(face), QLatin1String(standIn)});
    return substitutes;
}

void InstallSubstitutes(const Substitutes& substitutes)
{
    for (const auto& [family, face] : substitutes)
        QFont::insertSubstitution(family, face);
}

void InstallSubstitutes()
{
    InstallSubstitutes(BrowserSubstitutes());
}

} // namespace webfonts
