/*
 * Parses 32-bit numbers from text, converts colours between 0x00BBGGRR values, system-colour
 * references and text, and does small file and folder chores. Colour text goes through namedColor
 * first, then parseInt32, and swapRedBlue turns the 0xRRGGBB the user writes into the stored byte
 * order. Output goes the other way: ResolveColor asks the source held in g_systemColors, which is
 * the plain-desktop table until UseSystemColors replaces it, and the hex is written red byte
 * first. The XML attribute readers reuse parseInt32 and fall back to the caller's default on any
 * failure.
 */
#include "common/Helpers.h"

#include "platform/Shell.h"
#include "platform/XmlDocument.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <optional>
#include <sys/stat.h>

namespace {

bool endsInSeparator(const QString& path)
{
    // Both separators count, so a path already ending in "\" is not given a second separator by
    // WithTrailingBackslash.
    return path.endsWith('/') || path.endsWith('\\');
}

// --- number parsing ----------------------------------------------------------------------

bool isBlank(QChar c)
{
    return c == ' ' || c == '\t';
}

// The value of an ASCII digit, or -1.
int digitValue(QChar c, bool hex)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (hex && u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (hex && u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// Callers look only at ok; value holds the number only when ok is true, and overflow makes ok stay
// false.
struct ParsedNumber {
    bool ok = false;
    bool overflow = false;
    qint32 value = 0;
};

// Skips the hexadecimal prefix ("0x", "0X", "x", "X", "$") at pos; true when there was one.
bool skipHexPrefix(const QString& text, qsizetype& pos)
{
    // The one-character prefixes are tested first; "0x" starts with '0' and so never matches them.
    // A lone "x" or "$" is taken as a prefix with no digits after it.
    if (pos < text.size() && (text[pos] == '$' || text[pos] == 'x' || text[pos] == 'X')) {
        ++pos;
        return true;
    }
    if (pos + 1 < text.size() && text[pos] == '0' && (text[pos + 1] == 'x' || text[pos + 1] == 'X')) {
        pos += 2;
        return true;
    }
    return false;
}

// A hexadecimal number fills all 32 bits ("$FFFFFFFF" is -1); a decimal one must fit the
// signed range. Digits only after the prefix: no trailing blanks or other characters.
ParsedNumber parseInt32(const QString& text)
{
    ParsedNumber result;
    qsizetype pos = 0;
    // Leading blanks are skipped, but trailing ones make the text no number.
    while (pos < text.size() && isBlank(text[pos]))
        ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+'))
        negative = text[pos++] == '-';
    const bool hex = skipHexPrefix(text, pos);
    const int base = hex ? 16 : 10;
    // A negative decimal may reach one more than a positive one: "-2147483648" gives magnitude
    // 0x80000000, equal to the limit, and is accepted, while "2147483648" overflows.
    const quint64 limit = hex ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
    quint64 magnitude = 0;
    // Nothing left after the sign or prefix ("", "-", "0x") is no number.
    if (pos >= text.size())
        return result;
    for (; pos < text.size(); ++pos) {
        const int value = digitValue(text[pos], hex);
        if (value < 0)
            return result;
        // Keep scanning after an overflow: trailing garbage still makes it no number.
        if (!result.overflow)
            magnitude = magnitude * quint64(base) + quint64(value);
        result.overflow = result.overflow || magnitude > limit;
    }
    if (result.overflow)
        return result;
    // Negation in 64 bits, then the low 32 bits: "-5" gives 0xFFFFFFFB, which is -5; "-$1" gives
    // 0xFFFFFFFF, which is -1.
    const quint32 bits = quint32(negative ? (~magnitude + 1) : magnitude);
    result.value = qint32(bits);
    result.ok = true;
    return result;
}

// --- colours -----------------------------------------------------------------------------

// The system colours of a plain light desktop (Qt's palette made from the button colour
// #F0F0F0), by the toolkit's system colour index: what a program with no desktop to ask (the
// command line) resolves them to.
struct PlainSystemColor {
    int index;
    TColor value;
};
constexpr PlainSystemColor plainSystemColors[] = {
    {0, 0xF0F0F0},  {1, 0xF0F0F0},  {2, 0x800000},  {3, 0xA0A0A0},  {4, 0xF0F0F0},  {5, 0xFFFFFF},
    {6, 0x000000},  {7, 0x000000},  {8, 0x000000},  {9, 0xFFFFFF},  {10, 0xF0F0F0}, {11, 0xF0F0F0},
    {12, 0x787878}, {13, 0x800000}, {14, 0xFFFFFF}, {15, 0xF0F0F0}, {16, 0x787878}, {17, 0x787878},
    {18, 0x000000}, {19, 0x000000}, {20, 0xFFFFFF}, {21, 0x000000}, {22, 0xF7F7F7}, {23, 0x000000},
    {24, 0xDCFFFF}, {26, 0xFF0000}, {27, 0x800000}, {28, 0xA0A0A0}, {29, 0x800000}, {30, 0xF0F0F0},
};

// Linear search; an index missing from the table gives nullopt, which systemColor turns into
// black.
std::optional<TColor> plainSystemColor(int index)
{
    for (const auto& entry : plainSystemColors)
        if (entry.index == index)
            return entry.value;
    return std::nullopt;
}

// Set once at start by a program with a desktop (see UseSystemColors).
std::atomic<SystemColorSource> g_systemColors{&plainSystemColor};

// The atomic load means a source stored by UseSystemColors on another thread is read whole.
TColor systemColor(int index)
{
    // An unknown index reads as black, as the window system answers.
    return g_systemColors.load()(index).value_or(colors::Black);
}

struct NamedColor {
    const char* name;
    TColor value;
};

// Colour names as the toolkit spells them; each gives the colour it names.
constexpr NamedColor namedColors[] = {
    {"clBlack", 0x000000},  {"clMaroon", 0x000080},  {"clGreen", 0x008000}, {"clOlive", 0x008080},
    {"clNavy", 0x800000},   {"clPurple", 0x800080},  {"clTeal", 0x808000},  {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0}, {"clRed", 0x0000FF},     {"clLime", 0x00FF00},  {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},   {"clFuchsia", 0xFF00FF}, {"clAqua", 0xFFFF00},  {"clWhite", 0xFFFFFF},
    {"clLtGray", 0xC0C0C0}, {"clDkGray", 0x808080},
};

// The name is trimmed and compared ignoring case, so " CLRED " matches clRed.
std::optional<TColor> namedColor(const QString& text)
{
    const QString name = text.trimmed();
    for (const auto& entry : namedColors)
        if (name.compare(QLatin1String(entry.name), Qt::CaseInsensitive) == 0)
            return entry.value;
    return std::nullopt;
}

TColor swapRedBlue(quint32 rgb)
{
    // Exchanges the lowest and third bytes and drops the top byte: 0x112233 becomes 0x332211.
    return TColor((rgb & 0xFF) << 16 | (rgb & 0xFF00) | (rgb >> 16 & 0xFF));
}

} // namespace

// --- folders and file names -------------------------------------------------------------

QString ExeFolder()
{
    return WithTrailingBackslash(QCoreApplication::applicationDirPath());
}

QString WithTrailingBackslash(const QString& path)
{
    if (path.isEmpty() || endsInSeparator(path))
        return path;
    return path + '/';
}

QString EnsureFolder(const QString& path, bool clear)
{
    // mkdir makes one level only, so the parent must already exist; AppState's userFolder makes
    // the parents first for this reason.
    if (!QFileInfo(path).isDir()) {
        const QByteArray native = QFile::encodeName(path);
        if (::mkdir(native.constData(), 0777) != 0) {
            // errno is read at once, before the translate and arg calls can overwrite it.
            const int error = errno;
            throw IoError(
                QCoreApplication::translate("Errors", "Cannot create folder %1: %2")
                    .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(std::strerror(error))));
        }
    }
    if (clear)
        DeleteFilesIn(path, QStringLiteral("*.*"));
    return path;
}

void DeleteFilesIn(const QString& folder, const QString& pattern)
{
    // "*.*" means every file, also those without a dot in their name.
    const QString filter = pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern;
    QDir dir(folder);
    dir.setNameFilters({filter});
    // Hidden and System are added so dot files are removed too; Files alone leaves sub-folders
    // untouched.
    dir.setFilter(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : dir.entryList())
        QFile::remove(dir.filePath(name));
}

QString MyDocumentsFolder()
{
    return Shell::documentsFolder();
}

QString FileBaseName(const QString& path)
{
    // Without any separator the maximum is -1 and the whole path is kept; "C:\a\b.tar.gz" gives
    // "b.tar.gz", then "b".
    const qsizetype cut = std::max({path.lastIndexOf('/'), path.lastIndexOf('\\'), path.lastIndexOf(':')});
    const QString name = path.mid(cut + 1);
    const qsizetype dot = name.indexOf('.');
    return dot < 0 ? name : name.left(dot);
}

QString UniqueFileName(const QString& a, const QString& b, const QString& c)
{
    QString candidate = a + b + c;
    // The first free name wins: for "out", "", ".txt" the tries are out.txt, out(2).txt,
    // out(3).txt and so on.
    for (int n = 2; QFileInfo::exists(candidate); ++n)
        candidate = a + b + '(' + QString::number(n) + ')' + c;
    return candidate;
}

bool IsPlainFileName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 0x20 ||
            c.unicode() == 0x7F)
            return false;
    return true;
}

QString FindFileIgnoringCase(const QString& folder, const QString& name)
{
    const QDir dir(folder);
    // The exact name is checked first so it wins over a case-insensitive match found in the
    // listing.
    if (QFileInfo(dir.filePath(name)).isFile())
        return dir.filePath(name);
    for (const QString& entry : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    return {};
}

void OpenWithShell(const QString& target)
{
    Shell::open(target);
}

// --- colours ----------------------------------------------------------------------------

void UseSystemColors(SystemColorSource source)
{
    g_systemColors.store(source);
}

TColor ResolveColor(TColor color)
{
    // Non-negative values are plain colours. For a negative one the low byte is the system index:
    // BtnFace 0x8000000F asks for index 15.
    if (color >= 0)
        return color;
    return systemColor(int(quint32(color) & 0xFF));
}

QString ColorToText(TColor color)
{
    return QStringLiteral("0x") + ColorToHex(color);
}

QString ColorToHex(TColor color)
{
    // Resolving first makes a system colour print its current value; the red byte comes first, so
    // 0x00332211 prints "112233".
    const quint32 c = quint32(ResolveColor(color));
    return QStringLiteral("%1%2%3")
        .arg(c & 0xFF, 2, 16, QChar('0'))
        .arg(c >> 8 & 0xFF, 2, 16, QChar('0'))
        .arg(c >> 16 & 0xFF, 2, 16, QChar('0'))
        .toUpper();
}

TColor TextToColor(const QString& text)
{
    // A colour name is tried before any number, so "clRed" never reaches parseInt32.
    if (const auto named = namedColor(text))
        return *named;
    const ParsedNumber number = parseInt32(text);
    if (!number.ok)
        throw ConvertError(
            QCoreApplication::translate("Errors", "'%1' is not a valid colour value").arg(text));
    // "$FFFFFFFF" parses to -1 and is refused here, while "$FFFFFF" is accepted.
    if (number.value < 0)
        throw RangeError(QCoreApplication::translate("Errors", "'%1' is out of the colour range").arg(text));
    return swapRedBlue(quint32(number.value));
}

TColor HexToColor(const QString& text)
{
    // Every '#' is removed, not only a leading one; "#FF0000" becomes "0xFF0000", which
    // swapRedBlue stores as 0x0000FF, red.
    const QString digits = RemoveChar(text, '#');
    if (digits.isEmpty())
        throw ConvertError(
            QCoreApplication::translate("Errors", "'%1' is not a valid colour value").arg(text));
    return TextToColor(QStringLiteral("0x") + digits);
}

QString RemoveChar(const QString& text, QChar c)
{
    QString result = text;
    return result.remove(c);
}

// --- XML attributes ---------------------------------------------------------------------

QString ReadAttrText(const XmlNode& element, const QString& name)
{
    // Any standard exception from the node gives an empty text, the same as a null element or a
    // missing attribute.
    try {
        if (element.isNull())
            return {};
        return element.attribute(name);
    } catch (const std::exception&) {
        return {};
    }
}

int ReadAttrInt(const XmlNode& element, const QString& name, int defaultValue)
{
    try {
        if (element.isNull() || !element.hasAttribute(name))
            return defaultValue;
        // Unparsable or overflowing text gives the default, the same as a missing attribute; hex
        // text may give a negative value.
        const ParsedNumber number = parseInt32(element.attribute(name));
        return number.ok ? number.value : defaultValue;
    } catch (const std::exception&) {
        return defaultValue;
    }
}

// --- text -------------------------------------------------------------------------------
