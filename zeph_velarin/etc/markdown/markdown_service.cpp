#include "etc/markdown/markdown_service.h"

#include <algorithm>
#include <array>
#include <list>
#include <string_view>
#include <vector>

namespace zeph {
namespace {

// Every syntax below is matched with precomputed run tables instead of a backtracking regular
// expression, so no input (long "a.a.a" runs, many markers) can make parsing super-linear.

const QString kMarker = QStringLiteral("(met)");
const QString kUnderline = QStringLiteral("<u>");

// In the order the link pattern tries them: the first that follows the dot wins.
constexpr std::string_view kTopLevelDomains[] = {
    "vip", "com", "org", "net", "int", "edu", "gov", "mil", "arpa", "us", "uk", "ca", "au", "de", "fr", "jp", "cn",
    "in", "br", "mx", "ru", "za", "eg", "ng", "ae", "sa", "ch", "es", "it", "nl", "be", "se", "no", "dk", "fi", "cz",
    "pl", "hu", "at", "gr", "tr", "is", "ie", "si", "sk", "lt", "lv", "ee", "ro", "bg", "ua", "by", "rs", "hr", "ba",
    "mk", "me", "al", "cy", "lu", "mt", "ad", "li", "mc", "sm", "va", "am", "ge", "az", "kz", "uz", "tm", "kg", "tj",
    "af", "pk", "bd", "lk", "np", "bt", "mv", "iq", "ir", "kw", "qa", "om", "ye", "sy", "jo", "lb", "ps", "il", "th",
    "vn", "my", "sg", "id", "ph", "mm", "kh", "la", "bn", "tw", "hk", "mo", "kp", "kr", "mn"};

bool isAsciiAlnum(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'); }
bool isLowerAlnum(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'); }

// The white space of the parser's patterns ("\s"): Unicode spaces plus the byte-order mark.
bool isSpace(char16_t c) { return QChar(c).isSpace() || c == 0xFEFF; }

// Full-width and CJK punctuation ("，", "。", "：", "）", "、", "“"…) ends a link as white space
// does: Chinese text puts it right after an address, with no space between.
bool isFullWidthPunctuation(char16_t c)
{
    return (c >= 0x3000 && c <= 0x303F) || (c >= 0xFF01 && c <= 0xFF0F) || (c >= 0xFF1A && c <= 0xFF20)
           || (c >= 0xFF3B && c <= 0xFF40) || (c >= 0xFF5B && c <= 0xFF65) || (c >= 0x2018 && c <= 0x201F)
           || c == 0x2026 || c == 0x2014;
}

// Where the run of a link ends.
bool endsLink(char16_t c) { return isSpace(c) || isFullWidthPunctuation(c); }

bool isLineBreak(char16_t c) { return c == u'\n' || c == u'\r' || c == 0x2028 || c == 0x2029; }

bool isEmailLocal(char16_t c)
{
    return isAsciiAlnum(c) || std::u16string_view(u".!#$%&'*+/=?^_`{|}~-").find(c) != std::u16string_view::npos;
}

bool isPunctuation(char16_t c)
{
    if (c < 0x80)
        return std::u16string_view(u"!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~").find(c) != std::u16string_view::npos;
    return QChar(c).isPunct();
}

// A character no syntax starts, ends or reads at: letters and digits (no surrogate halves).
bool isPlainWordChar(char16_t c)
{
    if (c < 0x80)
        return isAsciiAlnum(c);
    return !QChar::isSurrogate(c) && QChar(c).isLetterOrNumber() && !endsLink(c);
}

bool isTrailing(char16_t c) { return std::u16string_view(u"?!.,:*_~").find(c) != std::u16string_view::npos; }

struct ParseNode {
    QString tag; // empty for text
    QString text;
    std::list<ParseNode> children;
};
using NodeList = std::list<ParseNode>;

struct Delimiter {
    NodeList::iterator node;
    char16_t ch = 0;
    int length = 0;
    bool canOpen = false;
    bool canClose = false;
    qsizetype seq = 0; // push order; stays valid while delimiters are erased
};
using DelimiterList = std::list<Delimiter>;

class InlineParser {
public:
    explicit InlineParser(const QString &source) : m_source(source), m_n(source.size()) { precompute(); }

    QList<MarkdownNode> parse()
    {
        while (m_pos < m_n) {
            if (!tryMatchAny())
                ++m_pos;
        }
        writeText();
        processEmphasis();
        return convert(m_tree);
    }

    // After `parse`: the kinds of mark left open, and of closing marks that found no opener.
    [[nodiscard]] int openKinds() const { return m_openKinds; }
    [[nodiscard]] int unmatchedKinds() const { return m_unmatchedKinds; }
    [[nodiscard]] const QString &marks() const { return m_marks; }

private:
    char16_t at(qsizetype i) const { return i >= 0 && i < m_n ? m_source.at(i).unicode() : 0; }

    void precompute()
    {
        const auto size = std::size_t(m_n) + 1;
        m_emailLocalEnd.assign(size, m_n);
        m_alnumEnd.assign(size, m_n);
        m_alnumHyphenEnd.assign(size, m_n);
        m_lowerLabelEnd.assign(size, m_n);
        m_linkEnd.assign(size, m_n);
        m_linkRunEnd.assign(size, m_n);
        m_hostRunEnd.assign(size, m_n);
        m_underscoreEnd.assign(size, m_n);
        m_minDomainEnd.assign(size, -1);
        m_nextMarker.assign(size, -1);
        for (qsizetype i = m_n - 1; i >= 0; --i) {
            const char16_t c = at(i);
            const auto next = [&](std::vector<qsizetype> &table, bool in) { table[i] = in ? table[i + 1] : i; };
            next(m_emailLocalEnd, isEmailLocal(c));
            next(m_alnumEnd, isAsciiAlnum(c));
            next(m_alnumHyphenEnd, isAsciiAlnum(c) || c == u'-');
            next(m_lowerLabelEnd, isLowerAlnum(c) || c == u'-' || c == u'_');
            next(m_underscoreEnd, c != u'_');
            next(m_linkEnd, !endsLink(c));
            next(m_linkRunEnd, !endsLink(c) && c != u'<');
            next(m_hostRunEnd, isAsciiAlnum(c) || c == u'.' || c == u'-');
            m_nextMarker[i] = QStringView(m_source).mid(i, kMarker.size()) == kMarker ? i : m_nextMarker[i + 1];
        }
        // Shortest "label.label" (earlier labels may hold "_", the last two may not) from each start.
        for (qsizetype i = m_n - 1; i >= 0; --i) {
            const qsizetype r = m_lowerLabelEnd[i];
            if (r == i || at(r) != u'.')
                continue;
            const bool plainLabel = m_underscoreEnd[i] >= r;
            const char16_t after = at(r + 1);
            if (plainLabel && (isLowerAlnum(after) || after == u'-'))
                m_minDomainEnd[i] = r + 2;
            else if (r + 1 < m_n)
                m_minDomainEnd[i] = m_minDomainEnd[r + 1];
        }
        m_breaksBefore.assign(size, 0);
        m_lastNonTrailing.assign(size, -1);
        m_tldEnd.assign(size, -1);
        m_lastTldDot.assign(size, -1);
        for (qsizetype i = 0; i < m_n; ++i) {
            const char16_t c = at(i);
            m_breaksBefore[i + 1] = m_breaksBefore[i] + (isLineBreak(c) ? 1 : 0);
            m_lastNonTrailing[i + 1] = isTrailing(c) ? m_lastNonTrailing[i] : i;
            if (c == u'.')
                m_tldEnd[i] = tldEndAfter(i + 1);
            m_lastTldDot[i + 1] = m_tldEnd[i] >= 0 ? i : m_lastTldDot[i];
        }
    }

    qsizetype tldEndAfter(qsizetype start) const
    {
        for (const auto tld : kTopLevelDomains) {
            bool matches = start + qsizetype(tld.size()) <= m_n;
            for (std::size_t k = 0; matches && k < tld.size(); ++k)
                matches = at(start + qsizetype(k)) == char16_t(tld[k]);
            if (matches)
                return start + qsizetype(tld.size());
        }
        return -1;
    }

    bool startsWith(qsizetype pos, QLatin1String text) const
    {
        return QStringView(m_source).mid(pos).startsWith(text);
    }

    bool tryMatchAny()
    {
        const char16_t c = at(m_pos);
        if (c == u'*' || c == u'~')
            return matchDelimiterRun(c);
        if (c == u'(' && matchMention())
            return true;
        if (c == u'<' && startsWith(m_pos, QLatin1String("<u>"))) {
            pushDelimiter(u'<', 3, true, true);
            return true;
        }
        if (qsizetype end = matchEmail(); end > 0)
            return addElement(QStringLiteral("a"), end);
        if (qsizetype end = matchLink(); end > 0)
            return addElement(QStringLiteral("a"), end);
        if (qsizetype end = matchExtendedLink(); end > 0)
            return addElement(QStringLiteral("a"), end);
        // Words followed by white space are plain text: no syntax may start inside them.
        if (const qsizetype end = m_alnumEnd[m_pos]; end > m_pos && end < m_n && isSpace(at(end))) {
            writeText();
            m_tree.push_back(ParseNode{{}, m_source.mid(m_pos, end - m_pos), {}});
            m_pos = end;
            m_textStart = end;
            return true;
        }
        return false;
    }

    void writeText()
    {
        if (m_pos > m_textStart)
            m_tree.push_back(ParseNode{{}, m_source.mid(m_textStart, m_pos - m_textStart), {}});
        m_textStart = m_pos;
    }

    bool addElement(const QString &tag, qsizetype end)
    {
        writeText();
        ParseNode element{tag, {}, {}};
        element.children.push_back(ParseNode{{}, m_source.mid(m_pos, end - m_pos), {}});
        m_tree.push_back(std::move(element));
        m_pos = end;
        m_textStart = end;
        return true;
    }

    void pushDelimiter(char16_t ch, int length, bool canOpen, bool canClose)
    {
        m_marks += QChar(ch);
        m_marks += QChar(char16_t(length & 0xFFFF));
        m_marks += QChar(char16_t(unsigned(length) >> 16));
        m_marks += QChar(char16_t((canOpen ? 1 : 0) | (canClose ? 2 : 0)));
        writeText();
        m_tree.push_back(ParseNode{{}, m_source.mid(m_pos, length), {}});
        m_delimiters.push_back(Delimiter{std::prev(m_tree.end()), ch, length, canOpen, canClose, m_nextSeq++});
        m_pos += length;
        m_textStart = m_pos;
    }

    bool matchDelimiterRun(char16_t ch)
    {
        qsizetype end = m_pos;
        while (end < m_n && at(end) == ch)
            ++end;
        const int length = int(end - m_pos);
        const char16_t preceding = m_pos == 0 ? u'\n' : at(m_pos - 1);
        const char16_t following = end >= m_n ? u'\n' : at(end);
        const bool precededByPunct = isPunctuation(preceding);
        const bool followedByPunct = isPunctuation(following);
        const bool leftFlanking = !isSpace(following) && (!followedByPunct || isSpace(preceding) || precededByPunct);
        const bool rightFlanking = !isSpace(preceding) && (!precededByPunct || isSpace(following) || followedByPunct);
        if (!leftFlanking && !rightFlanking) {
            m_pos = end; // stays text
            return true;
        }
        pushDelimiter(ch, length, leftFlanking, rightFlanking);
        return true;
    }

    bool matchMention()
    {
        if (m_nextMarker[m_pos] != m_pos)
            return false;
        const qsizetype idStart = m_pos + kMarker.size();
        if (idStart + 1 > m_n)
            return false;
        const qsizetype close = m_nextMarker[idStart + 1];
        if (close < 0 || m_breaksBefore[close] != m_breaksBefore[idStart])
            return false;
        writeText();
        ParseNode element{QStringLiteral("mention"), {}, {}};
        element.children.push_back(ParseNode{{}, m_source.mid(idStart, close - idStart), {}});
        m_tree.push_back(std::move(element));
        m_pos = close + kMarker.size();
        m_textStart = m_pos;
        return true;
    }

    // [local chars]+@[a-zA-Z0-9]+\.com
    qsizetype matchEmail() const
    {
        const qsizetype localEnd = m_emailLocalEnd[m_pos];
        if (localEnd == m_pos || at(localEnd) != u'@')
            return -1;
        const qsizetype domainEnd = m_alnumEnd[localEnd + 1];
        if (domainEnd == localEnd + 1 || !startsWith(domainEnd, QLatin1String(".com")))
            return -1;
        return domainEnd + 4;
    }

    // Scheme or "www." after a line start, white space, full-width punctuation or one of "*_~(>",
    // a lower-case domain, then the rest of the run up to its last character that is not
    // trailing punctuation.
    qsizetype matchLink() const
    {
        if (m_pos > 0) {
            const char16_t before = at(m_pos - 1);
            if (!endsLink(before) && std::u16string_view(u"*_~(>").find(before) == std::u16string_view::npos)
                return -1;
        }
        qsizetype hostStart = -1;
        for (const auto prefix : {QLatin1String("http://"), QLatin1String("https://"), QLatin1String("ftp://"),
                                  QLatin1String("www.")}) {
            if (startsWith(m_pos, prefix)) {
                hostStart = m_pos + prefix.size();
                break;
            }
        }
        if (hostStart < 0 || hostStart >= m_n)
            return -1;
        const qsizetype domainEnd = m_minDomainEnd[hostStart];
        if (domainEnd < 0)
            return -1;
        const qsizetype last = m_lastNonTrailing[m_linkRunEnd[m_pos]];
        return last >= domainEnd ? last + 1 : -1;
    }

    // host of [a-zA-Z0-9-] (ends with alnum, at least 3 long when `hyphenated`) or of
    // [a-zA-Z0-9], then ".", then at least two non-space characters: the whole run.
    qsizetype hostThenRest(qsizetype hostStart, bool hyphenated) const
    {
        if (hostStart >= m_n || !isAsciiAlnum(at(hostStart)))
            return -1;
        const qsizetype hostEnd = hyphenated ? m_alnumHyphenEnd[hostStart] : m_alnumEnd[hostStart];
        if (hyphenated && (hostEnd - hostStart < 3 || !isAsciiAlnum(at(hostEnd - 1))))
            return -1;
        if (at(hostEnd) != u'.')
            return -1;
        const qsizetype runEnd = m_linkEnd[hostEnd + 1 <= m_n ? hostEnd + 1 : m_n];
        return runEnd - (hostEnd + 1) >= 2 ? runEnd : -1;
    }

    qsizetype matchExtendedLink() const
    {
        qsizetype scheme = -1;
        if (startsWith(m_pos, QLatin1String("https://")))
            scheme = m_pos + 8;
        else if (startsWith(m_pos, QLatin1String("http://")))
            scheme = m_pos + 7;
        const bool www = startsWith(m_pos, QLatin1String("www."));
        // First alternative: URLs with a scheme or "www." and a dotted host.
        for (const bool hyphenated : {true, false}) {
            if (scheme >= 0) {
                qsizetype end = -1;
                if (startsWith(scheme, QLatin1String("www.")))
                    end = hostThenRest(scheme + 4, hyphenated);
                else if (!startsWith(scheme, QLatin1String("www")))
                    end = hostThenRest(scheme, hyphenated);
                if (end > 0)
                    return end;
            }
            if (www) {
                if (const qsizetype end = hostThenRest(m_pos + 4, hyphenated); end > 0)
                    return end;
            }
        }
        // Second alternative: optional scheme and "www.", a host run ending in a known domain.
        for (const qsizetype start : {scheme, m_pos}) {
            if (start < 0)
                continue;
            if (startsWith(start, QLatin1String("www."))) {
                if (const qsizetype end = domainMatch(start + 4); end > 0)
                    return end;
            }
            if (const qsizetype end = domainMatch(start); end > 0)
                return end;
        }
        return -1;
    }

    qsizetype domainMatch(qsizetype hostStart) const
    {
        if (hostStart >= m_n)
            return -1;
        const qsizetype runEnd = m_hostRunEnd[hostStart];
        const qsizetype dot = m_lastTldDot[runEnd];
        if (dot <= hostStart)
            return -1;
        const qsizetype end = m_tldEnd[dot];
        const char16_t next = at(end);
        if (end < m_n && (next == u'/' || next == u'?' || next == u'#'))
            return m_linkEnd[end + 1 <= m_n ? end + 1 : m_n];
        return end;
    }

    static bool canFormEmphasis(const Delimiter &opener, const Delimiter &closer)
    {
        if ((opener.canOpen && opener.canClose) || (closer.canOpen && closer.canClose))
            return (opener.length + closer.length) % 3 != 0 || (opener.length % 3 == 0 && closer.length % 3 == 0);
        return true;
    }

    static QString tagFor(char16_t ch, int openerLength, int closerLength, int &indicator)
    {
        if (ch == u'*') {
            indicator = openerLength >= 2 && closerLength >= 2 ? 2 : 1;
            return indicator == 2 ? QStringLiteral("strong") : QStringLiteral("em");
        }
        if (ch == u'~') {
            indicator = 2;
            return openerLength >= 2 && closerLength >= 2 ? QStringLiteral("del") : QString();
        }
        indicator = 3;
        return QStringLiteral("underscore");
    }

    static int bottomSlot(char16_t ch, int length)
    {
        const int kind = ch == u'*' ? 0 : ch == u'~' ? 1 : 2;
        return kind * 3 + length % 3;
    }

    void processEmphasis()
    {
        // Lowest position an opener may sit at, per delimiter kind and closer length modulo 3;
        // it only moves up, which keeps the whole pass linear.
        std::array<qsizetype, 9> bottoms;
        bottoms.fill(-1);
        auto current = m_delimiters.begin();
        while (current != m_delimiters.end()) {
            if (!current->canClose) {
                ++current;
                continue;
            }
            const int slot = bottomSlot(current->ch, current->length);
            auto opener = m_delimiters.end();
            for (auto it = current; it != m_delimiters.begin();) {
                --it;
                if (it->seq <= bottoms[slot])
                    break;
                if (it->ch == current->ch && it->canOpen && canFormEmphasis(*it, *current)) {
                    opener = it;
                    break;
                }
            }
            if (opener == m_delimiters.end()) {
                m_unmatchedKinds |= kindBit(current->ch);
                bottoms[slot] = current->seq - 1;
                if (!current->canOpen)
                    current = m_delimiters.erase(current);
                else
                    ++current;
                continue;
            }
            int indicator = 0;
            const QString tag = tagFor(current->ch, opener->length, current->length, indicator);
            if (tag.isEmpty()) {
                ++current;
                continue;
            }
            // Nodes between the two runs become the element's children.
            ParseNode element{tag, {}, {}};
            element.children.splice(element.children.end(), m_tree, std::next(opener->node), current->node);
            m_tree.insert(current->node, std::move(element));
            m_delimiters.erase(std::next(opener), current);

            opener->length -= indicator;
            if (opener->length == 0) {
                m_tree.erase(opener->node);
                m_delimiters.erase(opener);
            } else {
                opener->node->text.chop(indicator);
            }
            current->length -= indicator;
            if (current->length == 0) {
                m_tree.erase(current->node);
                current = m_delimiters.erase(current);
            } else {
                current->node->text.remove(0, indicator);
            }
        }
        for (const Delimiter &left : m_delimiters) {
            if (left.canOpen && left.length > 0)
                m_openKinds |= kindBit(left.ch);
        }
        m_delimiters.clear();
    }

    static int kindBit(char16_t ch)
    {
        return ch == u'*' ? MarkdownService::asterisk : ch == u'~' ? MarkdownService::tilde : MarkdownService::underline;
    }

    static QList<MarkdownNode> convert(const NodeList &nodes)
    {
        QList<MarkdownNode> result;
        for (const auto &node : nodes) {
            if (node.tag.isEmpty()) {
                if (node.text.isEmpty())
                    continue;
                if (!result.isEmpty() && result.last().isText())
                    result.last().text += node.text;
                else
                    result.append(MarkdownNode::makeText(node.text));
            } else {
                result.append(MarkdownNode::makeElement(node.tag, convert(node.children)));
            }
        }
        return result;
    }

    const QString &m_source;
    const qsizetype m_n;
    qsizetype m_pos = 0;
    qsizetype m_textStart = 0;
    NodeList m_tree;
    DelimiterList m_delimiters;
    qsizetype m_nextSeq = 0;
    int m_openKinds = 0;
    int m_unmatchedKinds = 0;
    QString m_marks;

    std::vector<qsizetype> m_emailLocalEnd, m_alnumEnd, m_alnumHyphenEnd, m_lowerLabelEnd, m_underscoreEnd,
        m_linkEnd, m_linkRunEnd, m_hostRunEnd, m_minDomainEnd, m_nextMarker, m_breaksBefore, m_lastNonTrailing,
        m_tldEnd, m_lastTldDot;
};

} // namespace

MarkdownService &MarkdownService::instance()
{
    static MarkdownService service;
    return service;
}

QList<MarkdownNode> MarkdownService::praseContent(const QString &text) const { return InlineParser(text).parse(); }

MarkdownService::Paragraph MarkdownService::parseParagraph(const QString &paragraph) const
{
    InlineParser parser(paragraph);
    Paragraph out;
    out.nodes = parser.parse();
    out.open = parser.openKinds();
    out.unmatched = parser.unmatchedKinds();
    out.marks = parser.marks();
    return out;
}

std::optional<std::pair<qsizetype, qsizetype>> MarkdownService::plainEditRange(QStringView text, qsizetype from, qsizetype to,
                                                                               QStringView inserted)
{
    if (from < 0 || to < from || to > text.size())
        return std::nullopt;
    const auto plain = [](QChar c) { return isPlainWordChar(c.unicode()); };
    const auto plainOrSpace = [](QChar c) { return c == u' ' || isPlainWordChar(c.unicode()); };
    if (!std::all_of(inserted.begin(), inserted.end(), plainOrSpace))
        return std::nullopt;
    qsizetype wordStart = from;
    while (wordStart > 0 && !endsLink(text[wordStart - 1].unicode()))
        --wordStart;
    qsizetype wordEnd = to;
    while (wordEnd < text.size() && !endsLink(text[wordEnd].unicode()))
        ++wordEnd;
    const QStringView word = text.sliced(wordStart, wordEnd - wordStart);
    if (std::all_of(word.begin(), word.end(), plainOrSpace))
        return std::pair{wordStart, wordEnd};

    // Letters in place of letters, inside a run of them.
    const QStringView removed = text.sliced(from, to - from);
    if (!std::all_of(inserted.begin(), inserted.end(), plain) || !std::all_of(removed.begin(), removed.end(), plain))
        return std::nullopt;
    qsizetype start = from;
    while (start > 0 && plain(text[start - 1]))
        --start;
    qsizetype end = to;
    while (end < text.size() && plain(text[end]))
        ++end;
    if (end == start || (end - start) - (to - from) + inserted.size() == 0)
        return std::nullopt;
    const char16_t before = start > 0 ? text[start - 1].unicode() : 0;
    const char16_t after = end < text.size() ? text[end].unicode() : 0;
    if ((before == u'(' && after == u')') || (before == u'<' && after == u'>'))
        return std::nullopt;
    // The dot is checked in the word the edit falls in: a link never reaches past it.
    if (word.contains(u'.'))
        return std::nullopt;
    return std::pair{start, end};
}

const QStringList &MarkdownService::inlineSyntaxList()
{
    static const QStringList kSyntaxes{QStringLiteral("EmphasisSyntax"),        QStringLiteral("StrikethroughSyntax"),
                                       QStringLiteral("MentionScriptSyntax"),   QStringLiteral("UnderlineScriptSyntax"),
                                       QStringLiteral("EmailSyntax"),           QStringLiteral("LinkScriptSyntax"),
                                       QStringLiteral("ExtendLinkScriptSyntax")};
    return kSyntaxes;
}

QString TextBuilder::build(const QList<MarkdownNode> &nodes)
{
    m_text.clear();
    for (const auto &node : nodes)
        visit(node);
    return m_text;
}

void TextBuilder::visit(const MarkdownNode &node)
{
    if (node.isText()) {
        m_text += node.text;
        return;
    }
    for (const auto &child : node.children)
        visit(child);
}

QSet<QString> SimpleBuilder::build(const QList<MarkdownNode> &nodes)
{
    m_texts.clear();
    for (const auto &node : nodes)
        visit(node);
    return m_texts;
}

void SimpleBuilder::visit(const MarkdownNode &node)
{
    if (node.isText()) {
        m_texts.insert(node.text);
        return;
    }
    m_texts.insert(node.tag);
    for (const auto &child : node.children)
        visit(child);
}

} // namespace zeph
