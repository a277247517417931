/*
 * Checks and converts fetched web feeds before they are kept as snapshot files, and turns each
 * reason a feed was not copied into a sentence. ToUtf8 takes the encoding from a byte-order mark
 * first and from the Content-Type charset second, decodes the body, rejects bytes that do not
 * decode, and rewrites the XML declaration to name UTF-8. CheckFeed requires a '<' near the start,
 * reads the whole document with the XML reader and counts item and entry start elements. Describe
 * maps each Problem kind to a translated phrase, and the TakeReport methods build their lists from
 * it.
 */
#include "ticker/doc/FeedSnapshots.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QXmlStreamReader>

namespace feedsnapshots {

namespace {

// Pairs a byte-order mark with the encoding name given to the decoder; ToUtf8 scans the table in
// order and the first match wins.
struct ByteOrderMark {
    QByteArrayView bytes;
    const char* encoding;
};

// Longest first: UTF-32LE's mark begins with UTF-16LE's.
const ByteOrderMark ByteOrderMarks[] = {
    {QByteArrayView("\x00\x00\xFE\xFF", 4), "UTF-32BE"}, {QByteArrayView("\xFF\xFE\x00\x00", 4), "UTF-32LE"},
    {QByteArrayView("\xEF\xBB\xBF", 3), "UTF-8"},        {QByteArrayView("\xFE\xFF", 2), "UTF-16BE"},
    {QByteArrayView("\xFF\xFE", 2), "UTF-16LE"},
};

// The charset parameter of a Content-Type header, lower-cased, or empty when there is none; a ';'
// must come before it. For text/xml; charset="ISO-8859-1" the capture is ISO-8859-1 and the result
// iso-8859-1. The name is limited to 1 to 40 letters, digits, dots, underscores and hyphens, so a
// closing quote is never part of it.
QByteArray HeaderCharset(const QByteArray& contentType)
{
    static const QRegularExpression charset(QStringLiteral(R"(;\s*charset\s*=\s*"?([A-Za-z0-9._\-]{1,40}))"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = charset.match(QString::fromLatin1(contentType));
    return match.hasMatch() ? match.captured(1).toLatin1().toLower() : QByteArray();
}

// Only the encoding pseudo-attribute of a declaration at the very start, after optional
// whitespace, is rewritten, and its quote kind is kept: encoding='utf-16' becomes
// encoding='UTF-8'. Text without a declaration, or with one that has no encoding, comes back
// unchanged.
QString DeclaredUtf8(QString text)
{
    static const QRegularExpression declaration(
        QStringLiteral(R"(^(\s*<\?xml\s[^>]*?\bencoding\s*=\s*)(["'])[^"']*\2)"));
    return text.replace(declaration, QStringLiteral("\\1\\2UTF-8\\2"));
}

// Up to 40 characters from the start, control characters and others outside ASCII as '?'.
QString Beginning(const QByteArray& body)
{
    // Latin-1 turns each byte into one character, so these are the first 40 bytes left after
    // surrounding whitespace is trimmed.
    QString text = QString::fromLatin1(body.trimmed().left(40));
    for (QChar& c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            c = u'?';
    return text;
}

// UTF-16 passes half a surrogate pair through into the text, where it stands for nothing.
bool HasLoneSurrogate(const QString& text)
{
    // A high surrogate followed by a low one is a pair, and both are stepped over; any other
    // surrogate counts as lone, including a high one as the last character.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (text.at(i).isSurrogate())
            return true;
    }
    return false;
}

} // namespace

// For base "/x/site" and number 3 the result is "/x/site-feed3.xml".
QString FileName(const QString& base, int number)
{
    return base + QStringLiteral("-feed%1.xml").arg(number);
}

QString Describe(const Problem& problem)
{
    using Kind = Problem::Kind;
    switch (problem.kind) {
    case Kind::None:
        return {};
    case Kind::PrivateAddress:
        return QCoreApplication::translate("FeedSnapshots",
                                           "its address %1 is on a private network or this computer")
            .arg(problem.detail);
    case Kind::Cancelled:
        return QCoreApplication::translate("FeedSnapshots", "cancelled");
    case Kind::TransferFailed:
        // An empty detail falls back to a general phrase.
        return problem.detail.isEmpty() ? QCoreApplication::translate("FeedSnapshots", "the transfer failed")
                                        : problem.detail;
    case Kind::HttpStatus:
        return QCoreApplication::translate("FeedSnapshots", "HTTP status %1").arg(problem.detail);
    case Kind::UnknownCharset:
        return QCoreApplication::translate("FeedSnapshots", "its character set \"%1\" is not known")
            .arg(problem.detail);
    case Kind::InvalidEncoding:
        return QCoreApplication::translate("FeedSnapshots", "it is not valid %1").arg(problem.detail);
    case Kind::NotXml:
        return QCoreApplication::translate("FeedSnapshots", "the answer is not XML: it begins with \"%1\"")
            .arg(problem.detail);
    case Kind::MalformedXml:
        return QCoreApplication::translate("FeedSnapshots",
                                           "the feed is not well-formed XML: %1 (line %2, column %3)")
            .arg(problem.detail)
            .arg(problem.line)
            .arg(problem.column);
    case Kind::NoEntries:
        return QCoreApplication::translate("FeedSnapshots",
                                           "the feed has no entries (no RSS item or Atom entry)");
    case Kind::NotWritten:
        // The file system's own words are given as they are, untranslated.
        return problem.detail;
    }
    // Reached only for a value outside the enumeration; the detail is returned as it is.
    return problem.detail;
}

QString Describe(const SnapshotFailure& failure)
{
    // The address and the phrase go in through one two-argument arg call, so a '%' sequence inside
    // either is not taken as a placeholder.
    return QCoreApplication::translate("FeedSnapshots", "Feed %1 (%2) was not copied: %3.")
        .arg(failure.job.number)
        .arg(failure.job.address, Describe(failure.problem));
}

QStringList TakeReport::messages() const
{
    QStringList list;
    for (const SnapshotFailure& failure : failures)
        list << Describe(failure);
    return list;
}

QList<SnapshotFailure> TakeReport::refused() const
{
    QList<SnapshotFailure> list;
    // Only PrivateAddress failures are kept, in report order.
    for (const SnapshotFailure& failure : failures)
        if (failure.problem.kind == Problem::Kind::PrivateAddress)
            list << failure;
    return list;
}

Problem CheckFeed(const QByteArray& body)
{
    // Only the first 256 bytes are looked at: an optional U+FEFF, whitespace, then '<'. Anything
    // else is NotXml, with a printable beginning as the detail.
    static const QRegularExpression start(QStringLiteral(R"(^(\x{FEFF})?\s*<)"));
    if (!start.match(QString::fromUtf8(body.left(256))).hasMatch())
        return {Problem::Kind::NotXml, Beginning(body)};
    QXmlStreamReader reader(body);
    int entries = 0;
    // Reading goes on to the end after the first entry is found, so a feed that breaks further
    // down is still reported. Names are compared without namespace prefix, so RSS item and Atom
    // entry both count, at any depth.
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement &&
            (reader.name() == QLatin1String("item") || reader.name() == QLatin1String("entry")))
            ++entries;
    }
    // An error outranks the count: a cut-off feed with entries is still MalformedXml.
    if (reader.hasError())
        return {Problem::Kind::MalformedXml, reader.errorString(), reader.lineNumber(),
                reader.columnNumber()};
    if (entries == 0)
        return {Problem::Kind::NoEntries, QString()};
    return {};
}

QString FeedProblem(const QByteArray& body)
{
    return Describe(CheckFeed(body));
}

bool IsUsableFeed(const QByteArray& body)
{
    return CheckFeed(body).isNone();
}

Utf8Feed ToUtf8(const QByteArray& body, const QByteArray& contentType)
{
    QByteArray encoding;
    qsizetype skip = 0;
    // A byte-order mark decides the encoding and is skipped; without one the header's charset is
    // used. The declaration's own encoding is not read here.
    for (const ByteOrderMark& mark : ByteOrderMarks)
        if (body.startsWith(mark.bytes)) {
            encoding = mark.encoding;
            skip = mark.bytes.size();
            break;
        }
    if (encoding.isEmpty())
        encoding = HeaderCharset(contentType);
    // UTF-8, ASCII or no charset at all return the body byte for byte, including any mark and
    // declaration.
    if (encoding.isEmpty() || encoding.toLower() == "utf-8" || encoding == "utf8" || encoding == "us-ascii")
        return {body, {}};
    // An encoding name the decoder does not know leaves it invalid, which gives UnknownCharset.
    QStringDecoder decoder(encoding.constData(), QStringConverter::Flag::Stateless);
    if (!decoder.isValid())
        return {{}, {Problem::Kind::UnknownCharset, QString::fromLatin1(encoding)}};
    const QByteArrayView bytes = QByteArrayView(body).sliced(skip);
    // A unit cut off at the end is no error to the decoder, which waits for the rest.
    const qsizetype unit = encoding.toLower().startsWith("utf-32")   ? 4
                           : encoding.toLower().startsWith("utf-16") ? 2
                                                                     : 1;
    const QString text = decoder.decode(bytes);
    // For example, 7 bytes of UTF-16 leave one byte over (7 % 2 is 1), so the feed is
    // InvalidEncoding even though the decoder reported no error.
    if (decoder.hasError() || bytes.size() % unit != 0 || HasLoneSurrogate(text))
        return {{}, {Problem::Kind::InvalidEncoding, QString::fromLatin1(encoding)}};
    // The text is encoded again as UTF-8 and its declaration made to agree, so the kept copy's
    // declaration matches its bytes.
    return {DeclaredUtf8(text).toUtf8(), {}};
}

} // namespace feedsnapshots
