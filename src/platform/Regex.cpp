/*
 * Wraps QRegularExpression with fixed options and turns its results into RegexMatch values. A
 * pattern that does not compile throws RegexError at construction. firstMatch and allMatches copy
 * the whole match's span and its groups. replace splices each match's expanded replacement between
 * the untouched stretches of the subject, understanding only "$n", "${n}" and "$$" in the
 * replacement.
 */
#include "platform/Regex.h"

namespace {

// groups[0] is the whole match, and groups stop at lastCapturedIndex, so an unmatched trailing
// optional group leaves the list shorter than the pattern's group count.
RegexMatch toMatch(const QRegularExpressionMatch& m)
{
    RegexMatch result;
    result.position = m.capturedStart(0);
    result.length = m.capturedLength(0);
    for (int i = 0; i <= m.lastCapturedIndex(); ++i)
        result.groups << m.captured(i);
    return result;
}

// Reads the group number of "$n" or "${n}" at text[pos] == '$'; advances pos past it.
std::optional<int> groupReference(const QString& text, qsizetype& pos)
{
    // A bare '$' takes one digit only: "$12" is group 1 followed by a literal '2', while "${12}"
    // reaches group 12. "${}", "${x}", "${-1}" or a '{' with no '}' give none and leave pos where
    // it was.
    qsizetype i = pos + 1;
    if (i < text.size() && text[i].isDigit()) {
        pos = i + 1;
        return text[i].digitValue();
    }
    if (i < text.size() && text[i] == '{') {
        const qsizetype close = text.indexOf('}', i + 1);
        bool ok = false;
        const int n = close > i + 1 ? text.mid(i + 1, close - i - 1).toInt(&ok) : -1;
        if (ok && n >= 0) {
            pos = close + 1;
            return n;
        }
    }
    return std::nullopt;
}

// What "$$" or a group reference at replacement[pos] stands for; advances pos past it.
// Anything else, a lone '$' included, stands for itself and is not expanded.
std::optional<QString> expansion(const QString& replacement, qsizetype& pos, const RegexMatch& match)
{
    if (replacement[pos] != '$')
        return std::nullopt;
    if (pos + 1 < replacement.size() && replacement[pos + 1] == '$') {
        pos += 2;
        return QStringLiteral("$");
    }
    if (const auto group = groupReference(replacement, pos))
        return match.captured(*group);
    return std::nullopt;
}

QString substitute(const QString& replacement, const RegexMatch& match)
{
    QString out;
    // pos moves either inside expansion or by one literal character here. With groups {"ab","a"},
    // "[$1]" gives "[a]" and "$$1" gives the literal "$1".
    for (qsizetype pos = 0; pos < replacement.size();) {
        if (const auto text = expansion(replacement, pos, match))
            out += *text;
        else
            out += replacement[pos++];
    }
    return out;
}

} // namespace

// Quantifiers are lazy unless followed by '?', letters match either case, and '.' also matches
// line breaks.
Regex::Regex(const QString& pattern)
    : m_regex(pattern, QRegularExpression::CaseInsensitiveOption |
                           QRegularExpression::InvertedGreedinessOption |
                           QRegularExpression::DotMatchesEverythingOption)
{
    if (!m_regex.isValid())
        throw RegexError(QStringLiteral("Invalid regular expression \"%1\": %2 at offset %3")
                             .arg(pattern, m_regex.errorString())
                             .arg(m_regex.patternErrorOffset()));
}

std::optional<RegexMatch> Regex::firstMatch(const QString& subject, qsizetype from) const
{
    // from equal to the subject's size is allowed; only an empty match can be found there.
    if (from < 0 || from > subject.size())
        return std::nullopt;
    const QRegularExpressionMatch m = m_regex.match(subject, from);
    if (!m.hasMatch())
        return std::nullopt;
    return toMatch(m);
}

std::vector<RegexMatch> Regex::allMatches(const QString& subject) const
{
    std::vector<RegexMatch> result;
    auto it = m_regex.globalMatch(subject);
    while (it.hasNext())
        result.push_back(toMatch(it.next()));
    return result;
}

QString Regex::replace(const QString& subject, const QString& replacement) const
{
    QString out;
    qsizetype last = 0;
    // Matches come in order without overlapping, so each copied stretch starts where the last one
    // ended. For pattern "\d" and replacement "<$0>", "a1b2" becomes "a<1>b<2>".
    for (const RegexMatch& match : allMatches(subject)) {
        out += subject.mid(last, match.position - last);
        out += substitute(replacement, match);
        last = match.end();
    }
    return out + subject.mid(last);
}
