#include "platform/XmlDocument.h"

#include "platform/XmlInternalEntities.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

#include <pugixml.hpp>

#include <array>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_set>
#include <utility>

struct XmlDocument::Parsed {
    // What the parser read, where node offsets count. A file's text is parsed in place: the
    // tree's strings point into it, so it lives as long as the tree and is no longer the text
    // that was read; a position is then found in the file read again (only error messages ask).
    QByteArray utf8;
    QString path;
    pugi::xml_document doc;
};

namespace {

// Deeper documents are refused: nothing this program reads nests more than a few levels,
// and a limit keeps every later walk over the tree cheap and bounded.
constexpr int maxDepth = 10000;
constexpr qsizetype maxDocumentBytes = qsizetype(256) * 1024 * 1024;
const char* const notSingleText = "Element does not contain a single text node";

pugi::xml_node toPugi(const void* node)
{
    return pugi::xml_node(static_cast<pugi::xml_node_struct*>(const_cast<void*>(node)));
}

// The parser writes a reference to a surrogate ("&#xD800;") as its three-byte form, which a
// UTF-8 decoder would turn into replacement characters; such sequences are left out.
QByteArray withoutEncodedSurrogates(QByteArrayView bytes)
{
    QByteArray clean;
    clean.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (uchar(bytes[i]) == 0xED && i + 2 < bytes.size() && uchar(bytes[i + 1]) >= 0xA0) {
            i += 2;
            continue;
        }
        clean += bytes[i];
    }
    return clean;
}

// Every string leaves this reader without the characters XML does not allow.
QString fromUtf8(const char* text, qsizetype size = -1)
{
    const QByteArrayView bytes = size < 0 ? QByteArrayView(text) : QByteArrayView(text, size);
    if (bytes.contains('\xED'))
        return WithXmlCharsOnly(QString::fromUtf8(withoutEncodedSurrogates(bytes)));
    return WithXmlCharsOnly(QString::fromUtf8(bytes));
}

// Whether UTF-8 text holds a character XML does not allow: a control character, U+FFFE,
// U+FFFF or an encoded surrogate (the parser writes "&#xD800;" that way).
bool hasIllegalUtf8(const char* text)
{
    for (const auto* s = reinterpret_cast<const unsigned char*>(text); *s; ++s) {
        if (*s < 0x20 && *s != '\t' && *s != '\n' && *s != '\r')
            return true;
        if (s[0] == 0xEF && s[1] == 0xBF && (s[2] == 0xBE || s[2] == 0xBF))
            return true;
        if (s[0] == 0xED && s[1] >= 0xA0)
            return true;
    }
    return false;
}

bool hasIllegalCharacters(pugi::xml_node node)
{
    if (hasIllegalUtf8(node.value()))
        return true;
    for (auto attr = node.first_attribute(); attr; attr = attr.next_attribute())
        if (hasIllegalUtf8(attr.value()))
            return true;
    return false;
}

QByteArray toUtf8Name(const QString& name)
{
    return name.toUtf8();
}

// --- decoding -----------------------------------------------------------------------------

// The prefix is a literal that may hold NUL bytes; all of it counts but its terminator.
template <std::size_t N> bool startsWith(const QByteArray& data, const char (&prefix)[N])
{
    return data.startsWith(QByteArrayView(prefix, qsizetype(N - 1)));
}

// The name in the declaration's encoding="..." (lower case), or empty.
QString declaredEncoding(const QByteArray& data)
{
    static const QRegularExpression decl(R"(^\s*<\?xml[^>]*?encoding\s*=\s*["']([A-Za-z0-9._:-]+)["'])");
    const auto match = decl.match(QString::fromLatin1(data.left(512)));
    return match.hasMatch() ? match.captured(1).toLower() : QString();
}

bool isLatin1Name(const QString& name)
{
    return name == "iso-8859-1" || name == "latin1" || name == "latin-1" || name == "l1" ||
           name == "us-ascii" || name == "ascii" || name == "iso_8859-1" || name == "iso8859-1";
}

QByteArray decodeWith(QStringConverter::Encoding encoding, const QByteArray& data)
{
    QStringDecoder decoder(encoding, QStringConverter::Flag::ConvertInvalidToNull);
    return QString(decoder(data)).toUtf8();
}

// Everything is handed to the parser as UTF-8: a BOM (or the pattern of "<?" without one)
// names UTF-16 or UTF-32, a declared Latin-1 (or Windows ANSI) encoding is decoded as such,
// anything else is read as UTF-8.
QByteArray toUtf8(const QByteArray& data)
{
    if (startsWith(data, "\xEF\xBB\xBF"))
        return data.mid(3);
    if (startsWith(data, "\xFF\xFE\x00\x00") || startsWith(data, "<\0\0\0"))
        return decodeWith(QStringConverter::Utf32LE, startsWith(data, "\xFF\xFE") ? data.mid(4) : data);
    if (startsWith(data, "\x00\x00\xFE\xFF") || startsWith(data, "\0\0\0<"))
        return decodeWith(QStringConverter::Utf32BE, startsWith(data, "\0\0\xFE\xFF") ? data.mid(4) : data);
    if (startsWith(data, "\xFF\xFE") || startsWith(data, "<\0"))
        return decodeWith(QStringConverter::Utf16LE, startsWith(data, "\xFF\xFE") ? data.mid(2) : data);
    if (startsWith(data, "\xFE\xFF") || startsWith(data, "\0<"))
        return decodeWith(QStringConverter::Utf16BE, startsWith(data, "\xFE\xFF") ? data.mid(2) : data);
    const QString encoding = declaredEncoding(data);
    // A UTF-16 or UTF-32 name on text without their byte pattern is a wrong declaration on
    // 8-bit text; such text is taken as UTF-8.
    if (encoding.isEmpty() || encoding.startsWith("utf") || encoding.startsWith("ucs"))
        return data;
    if (isLatin1Name(encoding))
        return QString::fromLatin1(data).toUtf8();
    // Other 8-bit encodings as far as this Qt knows them (Windows ANSI pages among them);
    // an unknown name is read as UTF-8, as the parser would.
    QStringDecoder decoder(encoding.toLatin1().constData());
    if (decoder.isValid())
        return QString(decoder(data)).toUtf8();
    if (encoding == "windows-1252" || encoding == "cp1252")
        return QString::fromLatin1(data).toUtf8();
    return data;
}

// --- errors -------------------------------------------------------------------------------

// "line L, column C" of a byte offset into UTF-8 text; columns count characters.
QString position(const QByteArray& utf8, qsizetype offset)
{
    offset = std::clamp<qsizetype>(offset, 0, utf8.size());
    int line = 1;
    int column = 1;
    for (qsizetype i = 0; i < offset; ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c == '\n') {
            ++line;
            column = 1;
        } else if ((c & 0xC0) != 0x80) {
            ++column;
        }
    }
    return QStringLiteral("line %1, column %2").arg(line).arg(column);
}

// "line L, column C" of a byte offset into the text the parser read.
QString sourcePosition(const XmlDocument::Parsed& source, qsizetype offset)
{
    if (source.path.isEmpty())
        return position(source.utf8, offset);
    QFile file(source.path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("byte %1").arg(offset);
    return position(toUtf8(file.readAll()), offset);
}

[[noreturn]] void fail(const QString& message, const XmlDocument::Parsed& utf8, qsizetype offset)
{
    offset = std::max<qsizetype>(offset, 0);
    throw XmlError(QStringLiteral("%1 at %2").arg(message, sourcePosition(utf8, offset)));
}

// --- structure checks the parser leaves to us ----------------------------------------------

// Where a node starts: the parser records an element at its name, one past the "<".
qsizetype nodeOffset(pugi::xml_node node)
{
    const qsizetype offset = qsizetype(node.offset_debug());
    return node.type() == pugi::node_element ? offset - 1 : offset;
}

void checkTopLevel(const pugi::xml_document& doc, const XmlDocument::Parsed& utf8)
{
    int elements = 0;
    for (auto node = doc.first_child(); node; node = node.next_sibling()) {
        if (node.type() == pugi::node_element && ++elements > 1)
            fail("Only one top level element is allowed", utf8, nodeOffset(node));
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata)
            fail("Text is not allowed outside the document element", utf8, nodeOffset(node));
    }
    if (elements == 0)
        fail("No document element found", utf8, utf8.utf8.size());
}

// The parser does not look for an attribute given twice in one element.
void checkAttributes(pugi::xml_node element, const XmlDocument::Parsed& utf8)
{
    std::unordered_set<std::string_view> names;
    for (auto attr = element.first_attribute(); attr; attr = attr.next_attribute())
        if (!names.insert(attr.name()).second)
            fail(QStringLiteral("Duplicate attribute \"%1\"").arg(fromUtf8(attr.name())), utf8,
                 nodeOffset(element));
}

// Walks the tree without recursion, so that a hostile nesting cannot exhaust the stack.
// True when a text or attribute value holds characters XML does not allow.
bool checkTree(const pugi::xml_document& doc, const XmlDocument::Parsed& utf8)
{
    int depth = 0;
    bool illegal = false;
    pugi::xml_node node = doc.first_child();
    while (node) {
        if (node.first_attribute())
            checkAttributes(node, utf8);
        illegal = illegal || hasIllegalCharacters(node);
        if (node.first_child()) {
            node = node.first_child();
            if (++depth > maxDepth)
                fail(QStringLiteral("Elements are nested deeper than %1 levels").arg(maxDepth), utf8,
                     nodeOffset(node));
            continue;
        }
        while (node && !node.next_sibling()) {
            node = node.parent();
            --depth;
        }
        if (node)
            node = node.next_sibling();
    }
    return illegal;
}

// Where an element's embedded text starts: found in a text parsed in place, else the element's
// own start.
qsizetype embeddedTextOffset(pugi::xml_node element, const XmlDocument::Parsed& source)
{
    const char* begin = source.utf8.constData();
    const char* value = element.value();
    if (!source.path.isEmpty() && value >= begin && value < begin + source.utf8.size())
        return qsizetype(value - begin);
    return nodeOffset(element);
}

// Resolves the references the parser left in every text and attribute value (it was told
// not to, so that the internal subset's entities are resolved in the same pass as the five
// predefined ones and character references). Walks without recursion.
void resolveEntities(pugi::xml_document& doc, const XmlDocument::Parsed& utf8)
{
    XmlInternalEntities entities;
    for (auto node = doc.first_child(); node; node = node.next_sibling()) {
        if (node.type() == pugi::node_doctype) {
            entities = XmlInternalEntities::fromDoctype(node.value());
            doc.remove_child(node);
            break;
        }
    }
    const auto resolve = [&](auto holder, const char* value, qsizetype offset) {
        if (!std::strchr(value, '&'))
            return;
        try {
            if constexpr (std::is_same_v<decltype(holder), pugi::xml_text>)
                holder.set(entities.decode(value).c_str());
            else
                holder.set_value(entities.decode(value).c_str());
        } catch (const XmlError& error) {
            fail(error.message(), utf8, offset);
        }
    };
    pugi::xml_node node = doc.first_child();
    while (node) {
        if (node.type() == pugi::node_pcdata)
            resolve(node, node.value(), nodeOffset(node));
        else if (node.type() == pugi::node_element && *node.value())
            resolve(node.text(), node.value(), embeddedTextOffset(node, utf8));
        for (auto attr = node.first_attribute(); attr; attr = attr.next_attribute())
            resolve(attr, attr.value(), nodeOffset(node));
        if (node.first_child()) {
            node = node.first_child();
            continue;
        }
        while (node && !node.next_sibling())
            node = node.parent();
        if (node)
            node = node.next_sibling();
    }
}

// A file's text (path not empty) is parsed in place, without the parser's own copy.
std::shared_ptr<XmlDocument::Parsed> parse(QByteArray data, const QString& path, XmlText text,
                                           bool& illegalCharacters)
{
    if (data.size() > maxDocumentBytes)
        throw XmlError(QCoreApplication::translate("Errors", "The document is larger than %1 bytes")
                           .arg(maxDocumentBytes));
    auto parsed = std::make_shared<XmlDocument::Parsed>();
    parsed->utf8 = toUtf8(data);
    data = QByteArray(); // the text is now held once, so parsing in place does not copy it
    const QByteArray& utf8 = parsed->utf8;
    if (const qsizetype nul = utf8.indexOf('\0'); nul >= 0)
        fail("Invalid character (NUL)", *parsed, nul);
    // Only a document that declares entities needs its DOCTYPE and its references raw.
    const bool declaresEntities = utf8.contains("<!ENTITY");
    unsigned options = declaresEntities ? (pugi::parse_default | pugi::parse_doctype) & ~pugi::parse_escapes
                                        : pugi::parse_default & ~pugi::parse_doctype;
    if (text == XmlText::Embedded)
        options |= pugi::parse_embed_pcdata;
    pugi::xml_document& doc = parsed->doc;
    pugi::xml_parse_result result;
    if (path.isEmpty()) {
        result = doc.load_buffer(utf8.constData(), size_t(utf8.size()), options, pugi::encoding_utf8);
    } else {
        parsed->path = path;
        result =
            doc.load_buffer_inplace(parsed->utf8.data(), size_t(utf8.size()), options, pugi::encoding_utf8);
    }
    if (!result)
        fail(fromUtf8(result.description()), *parsed, qsizetype(result.offset));
    checkTopLevel(doc, *parsed);
    if (declaresEntities)
        resolveEntities(doc, *parsed);
    illegalCharacters = checkTree(doc, *parsed);
    return parsed;
}

} // namespace

// --- characters ---------------------------------------------------------------------------

bool IsXmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

QString WithXmlCharsOnly(const QString& text)
{
    const qsizetype size = text.size();
    qsizetype i = 0;
    // Most texts are clean: look before copying.
    for (; i < size; ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < size && text.at(i + 1).isLowSurrogate()) {
            ++i;
            continue;
        }
        if (c.isSurrogate() || !IsXmlChar(c.unicode()))
            break;
    }
    if (i == size)
        return text;
    QString result = text.left(i);
    for (; i < size; ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < size && text.at(i + 1).isLowSurrogate()) {
            result += c;
            result += text.at(++i);
        } else if (!c.isSurrogate() && IsXmlChar(c.unicode())) {
            result += c;
        }
    }
    return result;
}

void AppendXmlEscaped(QString& out, QStringView text)
{
    qsizetype run = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        QLatin1String entity;
        switch (text[i].unicode()) {
        case '&':
            entity = QLatin1String("&amp;");
            break;
        case '<':
            entity = QLatin1String("&lt;");
            break;
        case '>':
            entity = QLatin1String("&gt;");
            break;
        case '\'':
            entity = QLatin1String("&apos;");
            break;
        case '"':
            entity = QLatin1String("&quot;");
            break;
        default:
            continue;
        }
        out += text.mid(run, i - run);
        out += entity;
        run = i + 1;
    }
    out += text.mid(run);
}

QString EscapeXmlText(const QString& text)
{
    const QString clean = WithXmlCharsOnly(text);
    QString out;
    out.reserve(clean.size() + clean.size() / 8);
    AppendXmlEscaped(out, clean);
    return out;
}

QString DecodeXmlEntities(const QString& text)
{
    // One pass, equivalent to replacing "&lt;", "&gt;", "&apos;", "&quot;" and then "&amp;"
    // one after the other: an entity starts at its only "&" and ends at its only ";", so two
    // never overlap, and no replacement but the last one's can start a new entity.
    if (!text.contains(QLatin1Char('&'))) {
        return text;
    }
    static const std::array<std::pair<QLatin1String, QChar>, 5> entities = {{
        {QLatin1String("&lt;"), QLatin1Char('<')},
        {QLatin1String("&gt;"), QLatin1Char('>')},
        {QLatin1String("&apos;"), QLatin1Char('\'')},
        {QLatin1String("&quot;"), QLatin1Char('"')},
        {QLatin1String("&amp;"), QLatin1Char('&')},
    }};
    QString out;
    out.reserve(text.size());
    const QStringView view(text);
    qsizetype from = 0;
    for (qsizetype amp = text.indexOf(QLatin1Char('&')); amp >= 0;
         amp = text.indexOf(QLatin1Char('&'), amp + 1)) {
        for (const auto& [entity, character] : entities) {
            if (view.mid(amp).startsWith(entity)) {
                out += view.mid(from, amp - from);
                out += character;
                from = amp + entity.size();
                amp = from - 1;
                break;
            }
        }
    }
    out += view.mid(from);
    return out;
}

// --- XmlNode ------------------------------------------------------------------------------

XmlNode::XmlNode(std::shared_ptr<void> doc, const void* node) : m_doc(std::move(doc)), m_node(node) {}

bool XmlNode::isNull() const
{
    return m_node == nullptr;
}

bool XmlNode::isElement() const
{
    return m_node && toPugi(m_node).type() == pugi::node_element;
}

bool XmlNode::isText() const
{
    const auto type = m_node ? toPugi(m_node).type() : pugi::node_null;
    return type == pugi::node_pcdata || type == pugi::node_cdata;
}

QString XmlNode::name() const
{
    return isElement() ? fromUtf8(toPugi(m_node).name()) : QString();
}

std::vector<XmlNode> XmlNode::children() const
{
    std::vector<XmlNode> result;
    if (!m_node)
        return result;
    for (auto child = toPugi(m_node).first_child(); child; child = child.next_sibling())
        result.push_back(XmlNode(m_doc, child.internal_object()));
    return result;
}

XmlNode XmlNode::firstChild() const
{
    const auto found = m_node ? toPugi(m_node).first_child() : pugi::xml_node();
    return found ? XmlNode(m_doc, found.internal_object()) : XmlNode();
}

XmlNode XmlNode::nextSibling() const
{
    const auto found = m_node ? toPugi(m_node).next_sibling() : pugi::xml_node();
    return found ? XmlNode(m_doc, found.internal_object()) : XmlNode();
}

XmlNode XmlNode::child(const QString& name) const
{
    if (!m_node)
        return {};
    const auto found = toPugi(m_node).child(toUtf8Name(name).constData());
    return found ? XmlNode(m_doc, found.internal_object()) : XmlNode();
}

bool XmlNode::hasAttribute(const QString& name) const
{
    return isElement() && bool(toPugi(m_node).attribute(toUtf8Name(name).constData()));
}

std::vector<std::pair<QString, QString>> XmlNode::attributes() const
{
    std::vector<std::pair<QString, QString>> result;
    if (!isElement())
        return result;
    for (auto attr = toPugi(m_node).first_attribute(); attr; attr = attr.next_attribute())
        result.emplace_back(fromUtf8(attr.name()), fromUtf8(attr.value()));
    return result;
}

QString XmlNode::attribute(const QString& name) const
{
    if (!isElement())
        return {};
    return fromUtf8(toPugi(m_node).attribute(toUtf8Name(name).constData()).value());
}

QString XmlNode::text() const
{
    if (!m_node)
        return {};
    const auto node = toPugi(m_node);
    if (isText())
        return fromUtf8(node.value());
    const auto first = node.first_child();
    if (!first)
        return fromUtf8(node.value()); // the embedded text, else empty
    const auto isTextNode = [](pugi::xml_node n) {
        return n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata;
    };
    if (!first.next_sibling() && isTextNode(first) && !*node.value())
        return fromUtf8(first.value());
    // Text, CDATA and a comment between them (which the parser leaves out) read as one text.
    std::string joined = node.value();
    for (auto child = first; child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element)
            throw XmlError(notSingleText);
        if (isTextNode(child))
            joined += child.value();
    }
    return fromUtf8(joined.data(), qsizetype(joined.size()));
}

QString XmlNode::position() const
{
    if (!m_node)
        return {};
    const auto* parsed = static_cast<const XmlDocument::Parsed*>(m_doc.get());
    return sourcePosition(*parsed, nodeOffset(toPugi(m_node)));
}

std::optional<std::string_view> XmlNode::plainTextUtf8() const
{
    if (!isElement())
        return std::nullopt;
    const auto node = toPugi(m_node);
    const auto first = node.first_child();
    if (*node.value())
        return first ? std::nullopt : std::optional<std::string_view>(node.value());
    if (!first || first.next_sibling() || first.type() != pugi::node_pcdata)
        return std::nullopt;
    return std::string_view(first.value());
}

namespace {

struct StringWriter : pugi::xml_writer {
    std::string text;
    void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
};

} // namespace

QString XmlNode::markup() const
{
    if (!m_node)
        return {};
    const auto node = toPugi(m_node);
    // Control characters are left out rather than written as references XML does not allow.
    const unsigned flags = pugi::format_raw | pugi::format_skip_control_chars;
    StringWriter writer;
    if (node.type() != pugi::node_element) {
        node.print(writer, "", flags, pugi::encoding_utf8);
        return fromUtf8(writer.text.data(), qsizetype(writer.text.size()));
    }
    // The element itself always has an end tag, so an empty one still reads "<name></name>";
    // empty elements inside it stay self-closing ("<br/>"), as a browser must read them.
    pugi::xml_document shell;
    pugi::xml_node copy = shell.append_child(node.name());
    for (auto attr = node.first_attribute(); attr; attr = attr.next_attribute())
        copy.append_copy(attr);
    shell.print(writer, "", flags | pugi::format_no_empty_element_tags | pugi::format_no_declaration,
                pugi::encoding_utf8);
    const std::string endTag = std::string("</") + node.name() + ">";
    std::string text = writer.text.substr(0, writer.text.size() - endTag.size());
    if (*node.value()) {
        // Embedded text, written as the text node it was.
        pugi::xml_document textShell;
        textShell.append_child(pugi::node_pcdata).set_value(node.value());
        StringWriter inner;
        textShell.first_child().print(inner, "", flags, pugi::encoding_utf8);
        text += inner.text;
    }
    for (auto child = node.first_child(); child; child = child.next_sibling()) {
        StringWriter inner;
        child.print(inner, "", flags, pugi::encoding_utf8);
        text += inner.text;
    }
    text += endTag;
    return fromUtf8(text.data(), qsizetype(text.size()));
}

// --- XmlDocument --------------------------------------------------------------------------

XmlDocument XmlDocument::loadFile(const QString& path, XmlText text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw IoError(
            QCoreApplication::translate("Errors", "Cannot open %1: %2").arg(path, file.errorString()));
    if (file.size() > maxDocumentBytes)
        throw XmlError(QCoreApplication::translate("Errors", "The document is larger than %1 bytes")
                           .arg(maxDocumentBytes));
    // Read at its size: readAll() grows its buffer as it goes and may leave it nearly twice
    // the file's size, which the in-place tree would then keep.
    QByteArray data(file.size(), Qt::Uninitialized);
    const qint64 read = file.read(data.data(), data.size());
    if (read < 0)
        throw IoError(
            QCoreApplication::translate("Errors", "Cannot open %1: %2").arg(path, file.errorString()));
    data.truncate(qsizetype(read));
    if (read == file.size())
        data += file.readAll(); // a file that grew meanwhile, or one without a known size
    XmlDocument document;
    document.m_doc = parse(std::move(data), path, text, document.m_illegalCharacters);
    return document;
}

XmlDocument XmlDocument::loadData(const QByteArray& data, XmlText text)
{
    XmlDocument document;
    document.m_doc = parse(data, QString(), text, document.m_illegalCharacters);
    return document;
}

std::vector<XmlNode> XmlDocument::topLevelNodes() const
{
    std::vector<XmlNode> result;
    if (!m_doc)
        return result;
    for (auto node = m_doc->doc.first_child(); node; node = node.next_sibling())
        if (node.type() == pugi::node_element)
            result.push_back(XmlNode(m_doc, node.internal_object()));
    return result;
}

XmlNode XmlDocument::documentElement() const
{
    if (!m_doc)
        return {};
    const auto element = m_doc->doc.document_element();
    return element ? XmlNode(m_doc, element.internal_object()) : XmlNode();
}

void XmlDocument::release(const XmlNode& node)
{
    if (!m_doc || !node.m_node || node.m_doc != m_doc)
        return;
    const pugi::xml_node target = toPugi(node.m_node);
    if (pugi::xml_node parent = target.parent())
        parent.remove_child(target);
}
