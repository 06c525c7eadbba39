#pragma once

#include "etc/markdown/markdown_node.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace zeph {

/// Parses message texts into inline nodes: "*"/"**" emphasis, "~~" strikethrough, mention
/// markers, "<u>" underline, e-mail addresses and links. The whole text is one block; line
/// breaks stay inside text nodes. Runs in time linear in the text's length.
class MarkdownService {
public:
    [[nodiscard]] static MarkdownService &instance();

    [[nodiscard]] QList<MarkdownNode> praseContent(const QString &text) const;
    /// The inline syntaxes in the order they are tried at each position.
    [[nodiscard]] static const QStringList &inlineSyntaxList();

private:
    MarkdownService() = default;
};

/// The plain text of a node list: text nodes in order; elements add nothing of their own.
class TextBuilder {
public:
    [[nodiscard]] QString build(const QList<MarkdownNode> &nodes);

private:
    void visit(const MarkdownNode &node);
    QString m_text;
};

/// Every tag and every distinct text of a node list.
class SimpleBuilder {
public:
    [[nodiscard]] QSet<QString> build(const QList<MarkdownNode> &nodes);

private:
    void visit(const MarkdownNode &node);
    QSet<QString> m_texts;
};

} // namespace zeph
