/*
 * Reads the entity declarations in a DOCTYPE's internal subset and expands entity and character
 * references in raw text into UTF-8. fromDoctype walks the subset and hands each ENTITY
 * declaration to declare, which stores the replacement text undecoded. decode expands text through
 * decodeInto, which calls expansion for declared names, and expansion in turn runs decodeInto on
 * the replacement text. Expansions are cached by name, m_expanding holds the names being expanded
 * to catch cycles, and m_produced adds up top-level output across decode calls.
 */
#include "platform/XmlInternalEntities.h"

#include "platform/Errors.h"

#include <QString>

#include <charconv>
#include <cstdint>

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The position just past the next `close` at or after `from`, or the end.
std::size_t after(std::string_view text, std::size_t from, std::string_view close)
{
    const std::size_t found = text.find(close, from);
    return found == std::string_view::npos ? text.size() : found + close.size();
}

// The position just past the declaration's ">", quoted strings skipped.
std::size_t endOfDeclaration(std::string_view text, std::size_t from)
{
    for (std::size_t i = from; i < text.size(); ++i) {
        // A quoted string may hold '>', so the scan jumps to just before its closing quote and the
        // loop's ++i steps past it.
        if (text[i] == '"' || text[i] == '\'')
            i = after(text, i + 1, std::string_view(&text[i], 1)) - 1;
        else if (text[i] == '>')
            return i + 1;
    }
    // With no '>' (or an unclosed quote) the declaration runs to the end of the text.
    return text.size();
}

// The code point as the parser writes a character reference: UTF-8, a surrogate in its
// three-byte form.
void appendCodePoint(std::string& out, char32_t c)
{
    // Example: U+00E9 gives 0xC3 (0xC0 | 3) and 0xA9 (0x80 | 0x29).
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// "&#233;" or "&#xE9;" at the start of text: the code point and the reference's length.
bool characterReference(std::string_view text, char32_t& code, std::size_t& length)
{
    // The text starts with "&#". Only a lower-case x marks hexadecimal, so the digits start at
    // index 3 in "&#xE9;" and at index 2 in "&#233;".
    const bool hex = text.size() > 3 && (text[2] == 'x');
    const std::size_t digits = hex ? 3 : 2;
    const std::size_t semicolon = text.find(';', digits);
    // The text is not a reference when there is no semicolon, no digits before it, or more than
    // eight digits. In "&#xE9;" the semicolon is at 5, so the length is 6.
    if (semicolon == std::string_view::npos || semicolon == digits || semicolon > digits + 8)
        return false;
    std::uint32_t value = 0;
    const auto [end, error] =
        std::from_chars(text.data() + digits, text.data() + semicolon, value, hex ? 16 : 10);
    // from_chars must consume every character up to the semicolon, so a sign or a stray letter
    // fails, and the value must be at most U+10FFFF.
    if (error != std::errc() || end != text.data() + semicolon || value > 0x10FFFF)
        return false;
    code = value;
    length = semicolon + 1;
    return true;
}

char predefined(std::string_view name)
{
    if (name == "amp")
        return '&';
    if (name == "lt")
        return '<';
    if (name == "gt")
        return '>';
    if (name == "apos")
        return '\'';
    if (name == "quot")
        return '"';
    return 0;
}

QString quoted(std::string_view name)
{
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

} // namespace

XmlInternalEntities XmlInternalEntities::fromDoctype(std::string_view doctype)
{
    XmlInternalEntities entities;
    // The internal subset starts at the first "[" outside the quoted external identifiers.
    std::size_t i = 0;
    // In a doctype such as a SYSTEM "x[y" [ ... ], the "[" inside the quotes is skipped.
    for (; i < doctype.size() && doctype[i] != '['; ++i)
        if (doctype[i] == '"' || doctype[i] == '\'')
            i = after(doctype, i + 1, doctype.substr(i, 1)) - 1;
    // The pre-increment steps past the "[" and past whatever a branch jumped to. With no "[" at
    // all, i is already at the end. The subset ends at the first "]" outside comments, processing
    // instructions and declarations.
    while (++i < doctype.size() && doctype[i] != ']') {
        const std::string_view rest = doctype.substr(i);
        if (rest.starts_with("<!--")) {
            i = after(doctype, i + 4, "-->") - 1;
        } else if (rest.starts_with("<?")) {
            i = after(doctype, i + 2, "?>") - 1;
        } else if (rest.starts_with("<!")) {
            const std::size_t end = endOfDeclaration(doctype, i);
            // Other declarations such as ELEMENT and ATTLIST are skipped whole. Only the text
            // after the eight characters "<!ENTITY" is passed on.
            if (rest.starts_with("<!ENTITY"))
                entities.declare(doctype.substr(i + 8, end - i - 8));
            i = end - 1;
        }
    }
    return entities;
}

// `declaration` is what follows "<!ENTITY", up to and with its ">".
void XmlInternalEntities::declare(std::string_view declaration)
{
    std::size_t i = 0;
    const auto skipSpace = [&] {
        while (i < declaration.size() && isSpace(declaration[i]))
            ++i;
    };
    skipSpace();
    // i == 0 means no whitespace followed "<!ENTITY", as in "<!ENTITYx", and such a text is not
    // taken as a declaration.
    if (i == 0 || i >= declaration.size() || declaration[i] == '%')
        return; // a parameter entity: the subset's own business, never read here
    const std::size_t nameStart = i;
    while (i < declaration.size() && !isSpace(declaration[i]) && declaration[i] != '"' &&
           declaration[i] != '\'')
        ++i;
    const std::string name(declaration.substr(nameStart, i - nameStart));
    skipSpace();
    // SYSTEM or PUBLIC (an external entity) is never read.
    if (name.empty() || i >= declaration.size() || (declaration[i] != '"' && declaration[i] != '\''))
        return;
    // The value ends at the next quote of the same kind, so the other kind may appear inside it.
    // It is kept raw and expanded only when first referenced.
    const std::size_t close = declaration.find(declaration[i], i + 1);
    if (close == std::string_view::npos)
        return;
    // The first declaration of a name is binding.
    m_declared.try_emplace(name, declaration.substr(i + 1, close - i - 1));
}

std::string XmlInternalEntities::decode(std::string_view raw)
{
    std::string out;
    out.reserve(raw.size());
    // Top-level text may grow by at most maxDocumentBytes beyond its own length.
    decodeInto(out, raw, raw.size() + maxDocumentBytes);
    return out;
}

const std::string& XmlInternalEntities::expansion(const std::string& name)
{
    if (const auto known = m_expanded.find(name); known != m_expanded.end())
        return known->second;
    // A name that is already being expanded higher up means a cycle, for example a referring to b
    // and b referring to a.
    if (!m_expanding.insert(name).second)
        throw XmlError(QStringLiteral("The entity \"%1\" refers to itself").arg(quoted(name)));
    std::string out;
    // Each entity's expansion, nested references included, is bounded by maxEntityBytes. Because
    // of the cache each name is expanded once.
    decodeInto(out, m_declared.at(name), maxEntityBytes);
    m_expanding.erase(name);
    return m_expanded.emplace(name, std::move(out)).first->second;
}

void XmlInternalEntities::decodeInto(std::string& out, std::string_view raw, std::size_t limit)
{
    // topLevel is false when this is called from expansion, so only references in the text given
    // to decode count toward m_produced.
    const bool topLevel = m_expanding.empty();
    std::size_t run = 0;
    for (std::size_t amp = raw.find('&'); amp != std::string_view::npos; amp = raw.find('&', run)) {
        out.append(raw.substr(run, amp - run));
        run = amp + 1;
        const std::string_view rest = raw.substr(amp);
        char32_t code = 0;
        std::size_t length = 0;
        if (rest.size() > 2 && rest[1] == '#' && characterReference(rest, code, length)) {
            // A reference to code point 0 adds nothing to the output, but its length is still
            // skipped.
            if (code != 0)
                appendCodePoint(out, code);
            run = amp + length;
            continue;
        }
        // The '&' is kept literally and the scan resumes just after it when whitespace, '&' or '<'
        // comes before ';', when the name is empty, or when the name is longer than 255
        // characters. So "&;" and "& x" come out unchanged.
        const std::size_t semicolon = rest.find_first_of("; \t\r\n&<", 1);
        if (semicolon == std::string_view::npos || rest[semicolon] != ';' || semicolon == 1 ||
            semicolon > 256) {
            out += '&';
            continue;
        }
        const std::string_view name = rest.substr(1, semicolon - 1);
        if (const char c = predefined(name)) {
            out += c;
        } else if (const std::string key(name); m_declared.contains(key)) {
            const std::string& text = expansion(key);
            // m_produced keeps growing across calls, so many short references to one large cached
            // entity are still bounded in total.
            if (topLevel && (m_produced += text.size()) > maxDocumentBytes)
                throw XmlError(QStringLiteral("Entities expand to more than %1 bytes").arg(maxDocumentBytes));
            out += text;
        } else {
            out.append(rest.substr(0, semicolon + 1)); // unknown or external: as written
        }
        run = amp + semicolon + 1;
        // The check runs after each reference, so a runaway expansion stops early instead of at
        // the end.
        if (out.size() > limit)
            throw XmlError(QStringLiteral("An entity expands to more than %1 bytes").arg(limit));
    }
    out.append(raw.substr(run));
    if (out.size() > limit)
        throw XmlError(QStringLiteral("An entity expands to more than %1 bytes").arg(limit));
}
