/*
 * Tests for XmlDocument and the free text helpers: loading from files and bytes, walking nodes,
 * reading text, attributes and markup, detecting encodings, and reporting errors with their
 * positions. Other tests cover hostile input and entity expansion, internal-subset entities, the
 * Embedded text mode, and releasing nodes from a tree. The helpers fixture, elements and errorOf
 * feed every test. errorOf returns an empty string when parsing succeeds, so a non-empty result
 * means the bytes were rejected.
 */
#include "platform/XmlDocument.h"

#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QStringDecoder>
#include <QStringList>
#include <QTemporaryDir>

namespace {

// Builds the path of a file in the platform folder of the test data directory.
QString fixture(const char* name)
{
    return testsupport::testDataDir() + "/platform/" + name;
}

// Keeps only the element children, in the order children() returns them, so text nodes and
// comments between elements do not shift the indexes the tests use.
std::vector<XmlNode> elements(const XmlNode& node)
{
    std::vector<XmlNode> result;
    for (const XmlNode& child : node.children())
        if (child.isElement())
            result.push_back(child);
    return result;
}

// Returns the XmlError message, or an empty string when the bytes load. Any other exception type
// passes through to the test.
QString errorOf(const QByteArray& data)
{
    try {
        XmlDocument::loadData(data);
    } catch (const XmlError& e) {
        return e.message();
    }
    return QString();
}

TEST(XmlDocument, WalksNodesTextsAndMarkup)
{
    const XmlDocument doc = XmlDocument::loadFile(fixture("good.xml"));
    const auto top = doc.topLevelNodes();
    ASSERT_EQ(top.size(), 1u) << "comments and the declaration are left out";
    const XmlNode rss = doc.documentElement();
    EXPECT_EQ(rss.name(), "rss");
    EXPECT_TRUE(rss.hasAttribute("version"));
    EXPECT_FALSE(rss.hasAttribute("Version")) << "names compare exactly";
    EXPECT_EQ(rss.attribute("version"), "2.0");

    const XmlNode channel = rss.child("channel");
    // The fixture's entity is decoded, so text() returns a plain ampersand.
    EXPECT_EQ(channel.child("title").text(), QString::fromUtf8("Café & News"));
    const auto items = elements(channel);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[1].name(), "item");

    const XmlNode item = items[1];
    QStringList names;
    for (const XmlNode& e : elements(item))
        names << e.name();
    EXPECT_EQ(names, (QStringList{"title", "author", "description", "pubDate", "empty"})) << "document order";
    EXPECT_EQ(item.child("title").text(), "Tom & Jerry") << "CDATA is a text node";
    // An element with no content reads as an empty string rather than throwing.
    EXPECT_EQ(item.child("author").text(), "");
    // The two spaces before 9:30 are kept, so whitespace inside text is not collapsed.
    EXPECT_EQ(item.child("pubDate").text(), "09 Dec 2026  9:30 am");
    // The markup escapes &, < and > again but leaves the apostrophe as written, although
    // EscapeXmlText would write &apos; for it.
    EXPECT_EQ(item.child("description").markup(),
              "<description>Tom &amp; Jerry's &lt;b&gt;show&lt;/b&gt;</description>");
    EXPECT_EQ(item.child("empty").markup(), "<empty></empty>");
    // A missing child is a null node, and reading its text gives an empty string instead of an
    // error.
    EXPECT_TRUE(item.child("missing").isNull());
    EXPECT_EQ(item.child("missing").text(), "");
}

TEST(XmlDocument, TextOfMixedContentFails)
{
    const XmlDocument doc = XmlDocument::loadFile(fixture("good.xml"));
    // The third item's title holds a <b> element between text parts.
    const XmlNode title = elements(doc.documentElement().child("channel"))[2].child("title");
    try {
        title.text();
        FAIL() << "expected XmlError";
    } catch (const XmlError& e) {
        EXPECT_EQ(e.message(), "Element does not contain a single text node");
    }
    EXPECT_EQ(title.markup(), "<title>Mixed <b>bold</b> text</title>");
}

// Every case checks the decoded attribute value, so a wrong guess of the encoding shows up as a
// different string.
TEST(XmlDocument, Encodings)
{
    const QString expected16 = QString::fromUtf8("日本 ü");
    for (const char* name : {"utf16le-bom.xml", "utf16be-bom.xml"})
        EXPECT_EQ(XmlDocument::loadFile(fixture(name)).documentElement().attribute("title"), expected16)
            << name;
    EXPECT_EQ(XmlDocument::loadFile(fixture("latin1.xml")).documentElement().attribute("title"),
              QString::fromUtf8("Zürich été"));
    // The UTF-8 byte order mark comes first, and é follows as two UTF-8 bytes.
    EXPECT_EQ(XmlDocument::loadData("\xEF\xBB\xBF<a b=\"\xC3\xA9\"/>").documentElement().attribute("b"),
              QString::fromUtf8("é"));
    // The declaration claims UTF-16, but the bytes are 8-bit; the expected value shows the bytes
    // are still read as UTF-8.
    EXPECT_EQ(XmlDocument::loadData("<?xml version=\"1.0\" encoding=\"UTF-16\"?><a b=\"\xC3\xA9\"/>")
                  .documentElement()
                  .attribute("b"),
              QString::fromUtf8("é"))
        << "a wrong UTF-16 declaration on 8-bit text";
    const QString ansi =
        XmlDocument::loadData("<?xml version=\"1.0\" encoding=\"windows-1252\"?><a b=\"\x80\xE9\"/>")
            .documentElement()
            .attribute("b");
    EXPECT_EQ(ansi.right(1), QString::fromUtf8("é"));
    if (QStringDecoder("windows-1252").isValid()) {
        EXPECT_EQ(ansi.left(1), QString::fromUtf8("€"));
    }
}

TEST(XmlDocument, BrokenDocumentsReportPosition)
{
    struct Case {
        QByteArray data;
        const char* position;
    } cases[] = {
        {testsupport::readFile(fixture("broken-mismatch.xml")), "line 4"},
        {testsupport::readFile(fixture("broken-truncated.xml")), "line 2"},
        {"", "line 1, column 1"},
        {"<a/><b/>", "line 1, column 5"},
        {"<a>\n <b x='1' y='2' x='3'/></a>", "line 2, column 2"},
        {"<x>\n  <a>\xC3\xA9\xC3\xA9<</a></x>", "line 2"},
    };
    for (const auto& c : cases) {
        const QString message = errorOf(c.data);
        EXPECT_TRUE(message.contains(c.position)) << c.data.constData() << " -> " << message.toStdString();
    }
    // A missing file raises IoError, which is a different type from the XmlError raised for parse
    // failures.
    EXPECT_THROW(XmlDocument::loadFile(fixture("no-such-file.xml")), IoError);
}

TEST(XmlDocument, ExternalEntitiesAreNeverResolved)
{
    const XmlDocument doc = XmlDocument::loadFile(fixture("external-entity.xml"));
    const XmlNode r = doc.documentElement();
    EXPECT_FALSE(r.attribute("a").contains("root:")) << "no file was read";
    // Both the attribute and the text are checked, so the external entity was expanded in neither
    // place.
    EXPECT_FALSE(r.text().contains("root:"));
}

TEST(XmlDocument, HostileInputFailsQuickly)
{
    QElapsedTimer timer;
    timer.start();
    const QByteArray deep = QByteArray("<a>").repeated(200000) + QByteArray("</a>").repeated(200000);
    // 200000 nested open tags must be rejected with a depth message rather than recursing until
    // the stack is exhausted.
    EXPECT_TRUE(errorOf(deep).contains("nested deeper")) << errorOf(deep).toStdString();
    const QByteArray unclosedDeep = QByteArray("<a>").repeated(1000000);
    EXPECT_FALSE(errorOf(unclosedDeep).isEmpty());
    // The explicit length of 13 bytes keeps the NUL and the bytes after it; the const char*
    // constructor alone would stop at the NUL.
    EXPECT_FALSE(errorOf(QByteArray("<a>x</a>\0<b/>", 13)).isEmpty()) << "NUL byte";
    EXPECT_FALSE(errorOf(QByteArray("<a\0/>", 5)).isEmpty());
    QByteArray garbage(4096, '\0');
    for (int i = 0; i < garbage.size(); ++i)
        garbage[i] = char((i * 7919 + 13) & 0xFF);
    EXPECT_FALSE(errorOf(garbage).isEmpty());

    // A 20 MiB attribute value (20971520 characters) must still load whole.
    const QByteArray huge = "<a v=\"" + QByteArray(20 * 1024 * 1024, 'x') + "\"/>";
    EXPECT_EQ(XmlDocument::loadData(huge).documentElement().attribute("v").size(), 20 * 1024 * 1024);
    // The time limit covers every case in this test, including the 20 MiB load.
    EXPECT_LT(timer.elapsed(), 20000);
}

TEST(XmlDocument, NodesKeepTheirDocumentAlive)
{
    XmlNode channel;
    {
        const XmlDocument doc = XmlDocument::loadData("<rss><channel><title>x</title></channel></rss>");
        channel = doc.documentElement().child("channel");
    }
    EXPECT_EQ(channel.child("title").text(), "x");
}

// The parser lets through characters XML 1.0 forbids; no value read may carry them on.
TEST(XmlDocument, CharactersXmlForbidsAreLeftOutOfEveryValue)
{
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"bell reference", "<a v=\"1&#7;2\">x&#7;y<b>x&#7;y</b></a>"},
        {"hex reference", "<a v=\"1&#x1;2\">x&#x1F;y<b>x&#x1b;y</b></a>"},
        {"U+FFFF", "<a v=\"1&#xFFFF;2\">x&#xFFFE;y<b>x&#65535;y</b></a>"},
        {"raw control", "<a v=\"1\x01"
                        "2\">x\x0By<b>x\x1Fy</b></a>"},
        {"raw U+FFFF", "<a v=\"1\xEF\xBF\xBF"
                       "2\">x\xEF\xBF\xBEy<b>x\x7Fy</b></a>"},
        {"surrogate", "<a v=\"1&#xD800;2\">x&#xDFFF;y<b>x&#x7F;y</b></a>"},
    };
    for (const Case& c : cases) {
        const XmlDocument doc = XmlDocument::loadData(c.bytes);
        const XmlNode a = doc.documentElement();
        EXPECT_TRUE(doc.hasIllegalCharacters()) << c.what;
        EXPECT_EQ(a.attribute("v"), "12") << c.what;
        // front() is the text node before <b>, so the illegal character is dropped from a text
        // node too.
        EXPECT_EQ(a.children().front().text(), "xy") << c.what;
        const QString b = a.child("b").text();
        // U+007F is allowed by XML 1.0; only the surrogate and the control cases drop all.
        EXPECT_TRUE(b == "xy" || b == QString("x\x7Fy")) << c.what << ": " << b.toStdString();
        // U+007F is removed before comparing, so one expectation fits the cases that keep it and
        // the cases that drop it.
        EXPECT_EQ(a.markup().remove(QChar(0x7F)), "<a v=\"12\">xy<b>xy</b></a>") << c.what;
    }
    // A tab and a four-byte emoji are legal, so nothing is dropped and the flag stays false.
    const XmlDocument clean = XmlDocument::loadData("<a v=\"tab\there\">caf\xC3\xA9 \xF0\x9F\x98\x80</a>");
    EXPECT_FALSE(clean.hasIllegalCharacters());
    EXPECT_EQ(clean.documentElement().text(), QString::fromUtf8("caf\xC3\xA9 \xF0\x9F\x98\x80"));

    // The lone surrogate D800, U+FFFF and 0x01 are dropped, while the pair D83D DE00 (one emoji)
    // is kept.
    EXPECT_EQ(WithXmlCharsOnly(QString("a\x01\tb") + QChar(0xFFFF) + QChar(0xD800) + "c" + QChar(0xD83D) +
                               QChar(0xDE00)),
              QString("a\tbc") + QChar(0xD83D) + QChar(0xDE00));
}

// "<br/>" read back as "<br></br>" is two line breaks to a browser.
TEST(XmlDocument, MarkupKeepsEmptyInnerElementsSelfClosing)
{
    const XmlDocument doc = XmlDocument::loadData(
        "<item><description a=\"1\">One<br/>two<br />three<img src=\"a.png\" alt=\"\"/><p></p>"
        "<b>x</b></description><empty/></item>");
    const XmlNode item = doc.documentElement();
    // Empty inner elements come back self-closing: <p></p> becomes <p/>, and the space in "<br />"
    // is gone.
    EXPECT_EQ(
        item.child("description").markup(),
        "<description a=\"1\">One<br/>two<br/>three<img src=\"a.png\" alt=\"\"/><p/><b>x</b></description>");
    EXPECT_EQ(item.child("empty").markup(), "<empty></empty>");
    EXPECT_EQ(item.markup(), "<item><description a=\"1\">One<br/>two<br/>three<img src=\"a.png\" alt=\"\"/>"
                             "<p/><b>x</b></description><empty/></item>");
}

TEST(XmlText, EntitiesDecodeOnceAndEscapeBack)
{
    const struct {
        const char* text;
        const char* resolved;
    } cases[] = {
        {"&lt;b&gt;x&lt;/b&gt;", "<b>x</b>"},
        {"&amp;lt;", "&lt;"}, // the ampersand goes last: no second round
        {"&amp;amp;&amp;", "&amp;&"},
        {"&&lt;&;&gt", "&<&;&gt"},                 // a lone ampersand, an unfinished entity
        {"&apos;&quot;&#38;&LT;", "'\"&#38;&LT;"}, // numeric and upper-case ones stay
        {"&l&lt;t;", "&l<t;"},
        {"no entities", "no entities"},
        {"", ""},
    };
    for (const auto& c : cases) {
        // Only the five lower-case named entities are decoded, in one pass. In "&l&lt;t;" the
        // result "&l<t;" is not scanned again, so the new "<t;" is not taken for an entity.
        EXPECT_EQ(DecodeXmlEntities(c.text), QString(c.resolved)) << c.text;
    }
    EXPECT_EQ(EscapeXmlText("Tom & Jerry's <show> \"x\""),
              "Tom &amp; Jerry&apos;s &lt;show&gt; &quot;x&quot;");

    // A long text of many entities, as a large description holds.
    const QString many = QString("&lt;p&gt;a &amp;amp; b\r\n").repeated(20000);
    EXPECT_EQ(DecodeXmlEntities(many), QString("<p>a &amp; b\r\n").repeated(20000));
    // Escaping and then decoding returns the original text, even over 20000 repetitions.
    EXPECT_EQ(DecodeXmlEntities(EscapeXmlText(many)), many);
}

TEST(XmlText, TheCataloguesEntitiesRunInTheirOrder)
{
    // & is escaped first, so the ampersands of the entities written afterwards are not escaped
    // twice; the input "&amp;" becomes "&amp;amp;".
    EXPECT_EQ(EscapeXmlText("a&b<c>d'e\"f&amp;"), "a&amp;b&lt;c&gt;d&apos;e&quot;f&amp;amp;");
    // "&amp;" is resolved last, so "&amp;lt;" becomes "&lt;" and not "<".
    EXPECT_EQ(DecodeXmlEntities("&lt;&gt;&apos;&quot;&amp;lt;"), "<>'\"&lt;");
}

} // namespace

// Entities declared in the internal subset are resolved in text and attribute values alike;
// what is not declared there (external, parameter, unknown) stays as written.
TEST(XmlDocument, InternalSubsetEntitiesAreResolved)
{
    // Each reference is placed in an attribute, in element text and inside CDATA. For example,
    // "&amp;&&e &e;" gives "&&&e E": the lone & and "&e " without a semicolon stay as written. In
    // "&lt;&#x41;&e;&amp;e;", the "&e;" produced by &amp; is not resolved a second time.
    const struct {
        const char* what;
        QByteArray subset;
        QByteArray reference; // in both the text and the attribute
        QString expected;
    } cases[] = {
        {"character reference", "<!ENTITY aacute \"&#225;\">", "caf&aacute;", QString::fromUtf8("cafá")},
        {"nested, predefined inside", "<!ENTITY a 'x&b;y'><!ENTITY b '&amp;'>", "&a;", "x&y"},
        {"with predefined and character references", "<!ENTITY e 'E'>", "&lt;&#x41;&e;&amp;e;", "<AE&e;"},
        {"undeclared", "<!ENTITY e 'E'>", "&nbsp;", "&nbsp;"},
        {"external is never read", "<!ENTITY e SYSTEM \"file:///etc/passwd\">", "&e;", "&e;"},
        {"parameter entity is not general", "<!ENTITY % e 'E'>", "&e;", "&e;"},
        {"first declaration binds", "<!ENTITY e '1'><!ENTITY e '2'>", "&e;", "1"},
        {"quoted > and a comment", "<!-- <!ENTITY c 'no'> --><!ENTITY g 'a>b'>", "&g;&c;", "a>b&c;"},
        {"markup in a value is text", "<!ENTITY m '<b>x</b>'>", "&m;", "<b>x</b>"},
        {"lone ampersand, unfinished reference", "<!ENTITY e 'E'>", "&amp;&&e &e;", "&&&e E"},
    };
    for (const auto& c : cases) {
        QByteArray escapedReference = c.reference;
        escapedReference.replace("<", "&lt;"); // none of the references holds one
        // The attribute gets the copy with < escaped, and the text and CDATA get the reference as
        // written.
        const QByteArray data = "<?xml version=\"1.0\"?>\n<!DOCTYPE r [\n" + c.subset + "\n]>\n<r a=\"" +
                                escapedReference + "\"><t>" + c.reference + "</t><c><![CDATA[" + c.reference +
                                "]]></c></r>";
        const XmlDocument doc = XmlDocument::loadData(data);
        const XmlNode r = doc.documentElement();
        EXPECT_EQ(r.child("t").text(), c.expected) << c.what;
        EXPECT_EQ(r.attribute("a"), c.expected) << c.what;
        EXPECT_EQ(r.child("c").text(), QString::fromUtf8(c.reference)) << c.what << ": CDATA stays raw";
        // The markup writes the resolved text escaped again, not the entity references from the
        // source.
        EXPECT_EQ(r.child("t").markup(), "<t>" + EscapeXmlText(c.expected) + "</t>") << c.what;
    }
}

// The resolving that a document with a DTD gets must give what the parser gives without one.
TEST(XmlDocument, ResolvingWithADtdMatchesTheParser)
{
    const QByteArray bodies[] = {
        "<a v=\"1&#7;2&#x41;&lt;\">x&#xD800;y&#65535;&#x1F600;&quot;&apos;&gt;<b>&#233;&#xe9;</b></a>",
        "<a v=\"&#;&#x;&#12a;&amp\">x&lt</a>",
    };
    for (const QByteArray& body : bodies) {
        const XmlDocument plain = XmlDocument::loadData(body);
        // The DOCTYPE with an unused entity sends the body through the DTD-resolving path, and
        // every output must equal the plain parse.
        const XmlDocument declared = XmlDocument::loadData("<!DOCTYPE a [<!ENTITY z 'z'>]>" + body);
        EXPECT_EQ(declared.documentElement().markup().toStdString(),
                  plain.documentElement().markup().toStdString());
        EXPECT_EQ(declared.documentElement().attribute("v").toStdString(),
                  plain.documentElement().attribute("v").toStdString());
        EXPECT_EQ(declared.hasIllegalCharacters(), plain.hasIllegalCharacters()) << body.constData();
    }
}

TEST(XmlDocument, EntityExpansionIsBounded)
{
    QByteArray laughs = "<!DOCTYPE r [<!ENTITY l0 \"lol\">";
    // l0 is 3 characters, and each level holds 10 references to the one below, so l9 would expand
    // to 3 × 10^9 characters.
    for (int i = 1; i <= 9; ++i)
        laughs += "<!ENTITY l" + QByteArray::number(i) + " \"" +
                  QByteArray("&l" + QByteArray::number(i - 1) + ";").repeated(10) + "\">";
    laughs += "]>\n<r>\n<t>&l9;</t></r>";
    // Each reference expands to only 60000 characters, but 200 of them add up to 12,000,000, so
    // the limit applies to the total expanded size and not only to each entity.
    const QByteArray big = "<!DOCTYPE r [<!ENTITY b \"" + QByteArray(60000, 'x') + "\">]><r>" +
                           QByteArray("<t>&b;</t>").repeated(200) + "</r>";
    const struct {
        const char* what;
        QByteArray data;
        const char* message;
    } cases[] = {
        {"billion laughs", laughs, "line 3, column 4"},
        {"many references to a large entity", big, "Entities expand to more than"},
        {"recursion", "<!DOCTYPE r [<!ENTITY a '&b;'><!ENTITY b '&a;'>]><r>&a;</r>", "refers to itself"},
        {"in an attribute", "<!DOCTYPE r [<!ENTITY a '&a;'>]><r x='&a;'/>", "line 1, column 33"},
    };
    QElapsedTimer timer;
    timer.start();
    for (const auto& c : cases) {
        const QString message = errorOf(c.data);
        EXPECT_TRUE(message.contains(c.message)) << c.what << ": " << message.toStdString();
    }
    EXPECT_LT(timer.elapsed(), 5000);
}

TEST(XmlDocument, TextJoinsTextCdataAndSkipsComments)
{
    const XmlDocument doc =
        XmlDocument::loadData("<r>\n  <a>Tom <![CDATA[& Jerry]]></a><b>x<!-- note -->y</b>"
                              "<c><!-- only --></c><d><![CDATA[1]]><![CDATA[2]]>3</d></r>");
    const XmlNode r = doc.documentElement();
    EXPECT_EQ(r.child("a").text(), "Tom & Jerry");
    EXPECT_EQ(r.child("b").text(), "xy");
    EXPECT_EQ(r.child("c").text(), "");
    EXPECT_EQ(r.child("d").text(), "123");
    // Columns count from 1, and two spaces precede <a>, so <a> is at column 3.
    EXPECT_EQ(r.child("a").position(), "line 2, column 3");
    // text() joins "x" and "y" across the comment, but plainTextUtf8 gives no value because the
    // content is not a single text node.
    EXPECT_FALSE(r.child("b").plainTextUtf8().has_value()) << "not one plain text node";
}

// Embedded texts save nodes; every reader of text must still see the same texts and markup.
TEST(XmlDocument, EmbeddedTextReadsAsTextNodes)
{
    // The elements cover an entity reference, mixed content, an empty element, text beside CDATA,
    // a newline, and CDATA alone.
    const QByteArray data = "<!DOCTYPE r [<!ENTITY who \"Ann &amp; Bob\">]>\n"
                            "<r><a>plain &lt;b&gt; &who;</a><b>x<i>y</i>z</b><c/><d>1<![CDATA[2]]></d>"
                            "<e>one\ntwo</e><f><![CDATA[only]]></f></r>";
    const XmlDocument nodes = XmlDocument::loadData(data);
    const XmlDocument embedded = XmlDocument::loadData(data, XmlText::Embedded);
    const std::vector<XmlNode> expected = elements(nodes.documentElement());
    const std::vector<XmlNode> actual = elements(embedded.documentElement());
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        const std::string name = expected[i].name().toStdString();
        EXPECT_EQ(actual[i].name(), expected[i].name());
        EXPECT_EQ(actual[i].markup(), expected[i].markup()) << name;
        EXPECT_EQ(actual[i].plainTextUtf8(), expected[i].plainTextUtf8()) << name;
        EXPECT_EQ(elements(actual[i]).size(), elements(expected[i]).size()) << name;
        if (name == "b") {
            // b holds the element <i>, so text() throws in Embedded mode as it does in the default
            // mode.
            EXPECT_THROW(actual[i].text(), XmlError);
        } else {
            EXPECT_EQ(actual[i].text(), expected[i].text()) << name;
        }
    }
    EXPECT_EQ(actual[0].text(), "plain <b> Ann & Bob");
    EXPECT_EQ(actual[0].markup(), "<a>plain &lt;b&gt; Ann &amp; Bob</a>");
}

// A file is parsed in place, which rewrites its text; positions still count in the file.
TEST(XmlDocument, FilePositionsCountInTheFileAsWritten)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("doc.xml");
    const QByteArray data = "<r>\r\n<a>a &amp; b\r\nc\r\nd</a>\r\n<b>x</b>\r\n<c>&lt;\r\n</x></r>";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
    file.close();
    try {
        XmlDocument::loadFile(path, XmlText::Embedded);
        FAIL() << "mismatched end tag read";
    } catch (const XmlError& error) {
        // The message must match the one from parsing the same bytes without Embedded mode.
        EXPECT_EQ(error.message(), errorOf(data));
        EXPECT_TRUE(error.message().contains("line 7")) << error.message().toStdString();
    }
    QFile good(path);
    ASSERT_TRUE(good.open(QIODevice::WriteOnly));
    good.write("<r>\r\n<a>a &amp; b\r\nc</a>\r\n<b>x</b></r>");
    good.close();
    const XmlDocument doc = XmlDocument::loadFile(path, XmlText::Embedded);
    EXPECT_EQ(doc.documentElement().child("b").position(), "line 4, column 1");
    // The CRLF inside the text reads back as a single LF.
    EXPECT_EQ(doc.documentElement().child("a").text(), "a & b\nc");
}

TEST(XmlDocument, ReleasedNodesLeaveTheTree)
{
    XmlDocument doc = XmlDocument::loadData("<r><a>1</a><b><c>2</c></b><d>3</d></r>", XmlText::Embedded);
    const std::vector<XmlNode> children = elements(doc.documentElement());
    ASSERT_EQ(children.size(), 3u);
    // Release order does not matter here: b goes before a, and only d remains.
    doc.release(children[1]);
    doc.release(children[0]);
    const std::vector<XmlNode> left = elements(doc.documentElement());
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].name(), "d");
    EXPECT_EQ(left[0].text(), "3");
    const XmlDocument other = XmlDocument::loadData("<r><d>3</d></r>");
    // A node from another document is ignored, and that document keeps its child.
    doc.release(other.documentElement().child("d")); // another document's node: nothing
    EXPECT_EQ(other.documentElement().child("d").text(), "3");
}

TEST(XmlDocument, SiblingWalkReleasingAsItGoesSeesEveryChildOnce)
{
    XmlDocument doc = XmlDocument::loadData("<r><a>1</a>text<b/><c>3</c></r>", XmlText::Embedded);
    QStringList seen;
    for (XmlNode node = doc.documentElement().firstChild(); !node.isNull();) {
        // The next sibling is read before the current node is released; walking in this order
        // visits each child exactly once.
        const XmlNode next = node.nextSibling();
        seen << (node.isElement() ? node.name() : node.text());
        doc.release(node);
        node = next;
    }
    EXPECT_EQ(seen, QStringList({"a", "text", "b", "c"}));
    // A null node gives null for both firstChild and nextSibling instead of failing.
    EXPECT_TRUE(doc.documentElement().firstChild().isNull());
    EXPECT_TRUE(XmlNode().firstChild().isNull());
    EXPECT_TRUE(XmlNode().nextSibling().isNull());
}
