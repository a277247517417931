#pragma once

#include "platform/Errors.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace pugi {
class xml_document;
class xml_node;
} // namespace pugi

// True for a character XML 1.0 allows: tab, line feed, carriage return, U+0020 to U+D7FF,
// U+E000 to U+FFFD and U+10000 upwards.
bool IsXmlChar(char32_t c);
// The text without the characters XML 1.0 does not allow (control characters, U+FFFE,
// U+FFFF, unpaired surrogates). Writers run every value through it, so what they write stays
// well-formed whatever the value holds.
QString WithXmlCharsOnly(const QString& text);
// Appends text with & < > ' " written as entities, in one pass: runs without them are
// appended whole, so a long text is never copied piece by piece.
void AppendXmlEscaped(QString& out, QStringView text);
// The text as an attribute value or character data: the characters XML does not allow left
// out, & < > ' " as entities. Every writer of our XML files escapes through these two.
QString EscapeXmlText(const QString& text);
// The five predefined entities (lower case) back to characters, in one pass: as if "&lt;",
// "&gt;", "&apos;", "&quot;" and then "&amp;" were replaced one after the other, so "&amp;lt;"
// gives "&lt;". Numeric references and anything else stay as written. Every reader of text
// that our files or the catalogue escaped decodes through it.
QString DecodeXmlEntities(const QString& text);

// How an element's text is held. Embedded: the text of an element that starts with text is
// the element's own (children() leaves it out; text(), plainTextUtf8() and markup() include
// it), which saves a node for every such element in a large file.
enum class XmlText { Nodes, Embedded };

// Read-only XML DOM on pugixml. Of a DTD only the entities declared in the internal subset
// are used, with a bound on their expansion; external entities are never read. A document
// that is not well-formed (or is hostile: too deep, too large, entities expanding too far)
// raises XmlError with the parser's message and position. Nodes stay valid while their
// XmlDocument lives.
//
// The parser itself lets through characters that XML 1.0 does not allow (raw control
// characters, references such as "&#7;" or "&#xFFFF;"). Every text, attribute value and
// markup handed out has them removed: a feed with one stray control character still reads,
// and nothing read here can make a written file ill-formed. hasIllegalCharacters() tells a
// caller that keeps the document's bytes as they are that they would not pass a strict parser.
class XmlNode {
public:
    XmlNode() = default;

    bool isNull() const;
    bool isElement() const;
    bool isText() const; // text or CDATA
    // The element's name; empty for text nodes.
    QString name() const;
    std::vector<XmlNode> children() const;
    // The first child, and the node after this one under the same parent; null at the end. A
    // reader that walks a large element this way holds no list of all its children.
    XmlNode firstChild() const;
    XmlNode nextSibling() const;
    // The first child element with this name (exact comparison), or a null node.
    XmlNode child(const QString& name) const;

    bool hasAttribute(const QString& name) const;
    // Every attribute as name and value (entities decoded), in document order: one pass,
    // where looking each one up by name would walk the attributes again every time.
    std::vector<std::pair<QString, QString>> attributes() const;
    // The attribute's value with entities decoded; empty when missing.
    QString attribute(const QString& name) const;

    // The text of an element whose children are text and CDATA nodes (comments between
    // them are left out), joined; an element without children gives the empty text. An
    // element child raises XmlError with "Element does not contain a single text node".
    QString text() const;
    // "line L, column C" where the node starts in the document.
    QString position() const;
    // The UTF-8 text of an element whose only child is one text node (not CDATA), as the
    // parser holds it, without a copy; valid while the document lives. None otherwise.
    std::optional<std::string_view> plainTextUtf8() const;
    // The element's serialised markup, the element itself included.
    QString markup() const;

private:
    friend class XmlDocument;
    struct Handle;
    explicit XmlNode(std::shared_ptr<void> doc, const void* node);
    std::shared_ptr<void> m_doc;  // keeps the document alive
    const void* m_node = nullptr; // pugi::xml_node_struct*
};

class XmlDocument {
public:
    struct Parsed; // the parser's tree and the UTF-8 text it was read from (private to the reader)

    // Raises IoError when the file cannot be read, XmlError when it is not well-formed.
    static XmlDocument loadFile(const QString& path, XmlText text = XmlText::Nodes);
    static XmlDocument loadData(const QByteArray& data, XmlText text = XmlText::Nodes);

    // The document's top-level nodes, in document order (elements only: processing
    // instructions, comments and the declaration are left out).
    std::vector<XmlNode> topLevelNodes() const;
    // The first top-level element, or a null node.
    XmlNode documentElement() const;
    // Takes the node and everything inside it out of the tree and frees what they hold, so a
    // reader that has taken what it needs from a large document gives the memory back as it
    // goes. Handles to the node or to anything inside it must not be used afterwards.
    void release(const XmlNode& node);
    // The document holds characters XML 1.0 does not allow (they are left out of every value).
    bool hasIllegalCharacters() const { return m_illegalCharacters; }

private:
    XmlDocument() = default;
    std::shared_ptr<Parsed> m_doc;
    bool m_illegalCharacters = false;
};
