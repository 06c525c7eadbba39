#pragma once

#include "etc/markdown/markdown_node.h"

#include <QList>
#include <QString>

#include <optional>

namespace zeph {

/// Which side of a position a lookup leans to: downstream reads the character at the offset,
/// upstream the one before it.
enum class TextAffinity { upstream, downstream };

/// One run of a message body with its look, in body offsets [start, end).
struct InlineSpan {
    enum class Kind {
        text,         ///< body text
        mark,         ///< a style mark, drawn as dim visible text
        chip,         ///< the first position of a mention marker: draws the chip
        chipFollower, ///< the other positions of the marker: empty, zero-sized
    };
    int start = 0;
    int end = 0;
    Kind kind = Kind::text;
    bool bold = false;
    bool italic = false;
    bool strike = false;
    bool underline = false;
    bool link = false;
    QString mentionId;  ///< chip and followers: the user id ("All" for everyone)
    int chipStart = -1; ///< chip and followers: the whole marker [chipStart, chipEnd)
    int chipEnd = -1;

    [[nodiscard]] bool isChip() const { return kind == Kind::chip || kind == Kind::chipFollower; }
    friend bool operator==(const InlineSpan &, const InlineSpan &) = default;
};

/// The spans of one body, in order and without gaps: with needChar every body offset is one
/// position of exactly one span.
struct SpanTree {
    QString source;
    QList<InlineSpan> spans;

    /// The span at `offset` leaning to `affinity`, or null (empty text, past the end).
    [[nodiscard]] const InlineSpan *spanAt(int offset, TextAffinity affinity) const;
};

/// Turns parsed markdown nodes back into spans over the body they were parsed from. With
/// needChar (the composer's form) the marks stay as visible runs and each mention marker gives
/// one chip position plus a follower per further character, so span positions and body offsets
/// agree one to one. Nodes that do not line up with the body (never for the bodies the parser
/// gives) fall back to one plain run, which keeps that agreement.
class MarkdownTextSpanBuilder {
public:
    explicit MarkdownTextSpanBuilder(bool needChar = true) : m_needChar(needChar) {}

    [[nodiscard]] SpanTree build(const QString &source, const QList<MarkdownNode> &nodes) const;
    /// The spans of `nodes` over `source`; none when they do not line up with it.
    [[nodiscard]] std::optional<QList<InlineSpan>> spansOf(const QString &source, const QList<MarkdownNode> &nodes) const;
    /// Parses `source` with the application's parser, then builds.
    [[nodiscard]] SpanTree parseAndBuild(const QString &source) const;

    /// The marks an element stands between ("" for elements without marks).
    [[nodiscard]] static QString openingMark(const QString &tag);
    [[nodiscard]] static QString closingMark(const QString &tag);

private:
    bool m_needChar = true;
};

} // namespace zeph
