#include "ui/pages/chat/send_bar/text_widget/markdown_text_span_builder.h"

#include "etc/markdown/markdown_service.h"

#include <algorithm>

namespace zeph {

namespace {

const QString kMentionMark = QStringLiteral("(met)");

struct Misaligned {};

struct Style {
    bool bold = false;
    bool italic = false;
    bool strike = false;
    bool underline = false;
    bool link = false;
};

class Walker {
public:
    Walker(const QString &source, bool needChar) : m_source(source), m_needChar(needChar) {}

    void walk(const QList<MarkdownNode> &nodes, Style style)
    {
        for (const MarkdownNode &node : nodes) {
            if (node.isText()) {
                consume(node.text, InlineSpan::Kind::text, style);
            } else if (node.tag == QLatin1String("mention")) {
                mention(node);
            } else {
                Style inner = style;
                if (node.tag == QLatin1String("strong")) {
                    inner.bold = true;
                } else if (node.tag == QLatin1String("em")) {
                    inner.italic = true;
                } else if (node.tag == QLatin1String("del")) {
                    inner.strike = true;
                } else if (node.tag == QLatin1String("underscore")) {
                    inner.underline = true;
                } else if (node.tag == QLatin1String("a")) {
                    inner.link = true;
                }
                // The marks themselves are plain: only the text between them takes the style.
                consume(MarkdownTextSpanBuilder::openingMark(node.tag), InlineSpan::Kind::mark, {});
                walk(node.children, inner);
                consume(MarkdownTextSpanBuilder::closingMark(node.tag), InlineSpan::Kind::mark, {});
            }
        }
    }

    [[nodiscard]] int position() const { return m_pos; }
    QList<InlineSpan> spans;

private:
    void consume(const QString &text, InlineSpan::Kind kind, const Style &style)
    {
        if (text.isEmpty()) {
            return;
        }
        if (QStringView(m_source).mid(m_pos, text.size()) != text) {
            throw Misaligned{};
        }
        if (kind != InlineSpan::Kind::mark || m_needChar) {
            InlineSpan span;
            span.start = m_pos;
            span.end = m_pos + int(text.size());
            span.kind = kind;
            span.bold = style.bold;
            span.italic = style.italic;
            span.strike = style.strike;
            span.underline = style.underline;
            span.link = style.link;
            // Runs of one look are merged so long plain bodies stay a few spans.
            if (!spans.isEmpty() && kind == InlineSpan::Kind::text) {
                InlineSpan &last = spans.last();
                if (last.kind == kind && last.end == span.start && last.bold == span.bold && last.italic == span.italic
                    && last.strike == span.strike && last.underline == span.underline && last.link == span.link) {
                    last.end = span.end;
                    m_pos = span.end;
                    return;
                }
            }
            spans.append(span);
        }
        m_pos += int(text.size());
    }

    void mention(const MarkdownNode &node)
    {
        QString id;
        for (const MarkdownNode &child : node.children) {
            if (!child.isText()) {
                throw Misaligned{};
            }
            id += child.text;
        }
        const QString marker = kMentionMark + id + kMentionMark;
        if (QStringView(m_source).mid(m_pos, marker.size()) != marker) {
            throw Misaligned{};
        }
        const int start = m_pos;
        const int end = m_pos + int(marker.size());
        const int last = m_needChar ? end : start + 1;
        for (int at = start; at < last; ++at) {
            InlineSpan span;
            span.start = at;
            span.end = at + 1;
            span.kind = at == start ? InlineSpan::Kind::chip : InlineSpan::Kind::chipFollower;
            span.mentionId = id;
            span.chipStart = start;
            span.chipEnd = end;
            spans.append(span);
        }
        m_pos = end;
    }

    const QString &m_source;
    bool m_needChar;
    int m_pos = 0;
};

} // namespace

QString MarkdownTextSpanBuilder::openingMark(const QString &tag)
{
    if (tag == QLatin1String("strong")) {
        return QStringLiteral("**");
    }
    if (tag == QLatin1String("em")) {
        return QStringLiteral("*");
    }
    if (tag == QLatin1String("del")) {
        return QStringLiteral("~~");
    }
    if (tag == QLatin1String("underscore")) {
        return QStringLiteral("<u>");
    }
    return {};
}

QString MarkdownTextSpanBuilder::closingMark(const QString &tag)
{
    return openingMark(tag);
}

std::optional<QList<InlineSpan>> MarkdownTextSpanBuilder::spansOf(const QString &source, const QList<MarkdownNode> &nodes) const
{
    if (source.isEmpty()) {
        return QList<InlineSpan>{};
    }
    Walker walker(source, m_needChar);
    try {
        walker.walk(nodes, {});
        if (walker.position() != source.size()) {
            throw Misaligned{};
        }
        return std::move(walker.spans);
    } catch (const Misaligned &) {
        return std::nullopt;
    }
}

SpanTree MarkdownTextSpanBuilder::build(const QString &source, const QList<MarkdownNode> &nodes) const
{
    SpanTree tree;
    tree.source = source;
    if (source.isEmpty()) {
        return tree;
    }
    auto spans = spansOf(source, nodes);
    tree.spans = spans ? std::move(*spans) : QList<InlineSpan>{InlineSpan{0, int(source.size())}};
    return tree;
}

SpanTree MarkdownTextSpanBuilder::parseAndBuild(const QString &source) const
{
    return build(source, source.isEmpty() ? QList<MarkdownNode>{} : MarkdownService::instance().praseContent(source));
}

const InlineSpan *SpanTree::spanAt(int offset, TextAffinity affinity) const
{
    const int target = affinity == TextAffinity::downstream ? offset : offset - 1;
    if (target < 0) {
        return nullptr;
    }
    const auto found = std::upper_bound(spans.begin(), spans.end(), target,
                                        [](int value, const InlineSpan &span) { return value < span.start; });
    if (found == spans.begin()) {
        return nullptr;
    }
    const InlineSpan &span = *(found - 1);
    return target < span.end ? &span : nullptr;
}

} // namespace zeph
