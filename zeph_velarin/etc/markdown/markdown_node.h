#pragma once

#include <QList>
#include <QString>

namespace zeph {

/// One inline node of a parsed message text: a text node (empty `tag`) or an element
/// ("em", "strong", "del", "mention", "underscore", "a") with child nodes.
struct MarkdownNode {
    QString tag;
    QString text;
    QList<MarkdownNode> children;

    [[nodiscard]] bool isText() const { return tag.isEmpty(); }
    [[nodiscard]] static MarkdownNode makeText(const QString &text) { return MarkdownNode{{}, text, {}}; }
    [[nodiscard]] static MarkdownNode makeElement(const QString &tag, QList<MarkdownNode> children)
    {
        return MarkdownNode{tag, {}, std::move(children)};
    }
    friend bool operator==(const MarkdownNode &, const MarkdownNode &) = default;
};

} // namespace zeph
