#pragma once

#include "data/data/chat/rich_editor_provider.h"
#include "etc/markdown/markdown_node.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

namespace zeph {

/// The mark a style button writes around the text: "**", "~~", "*", "<u>"; none for the two
/// message tags.
[[nodiscard]] std::optional<QString> styleMarkOf(RichEditorButtonType type);

/// True when the text holds none of "<u>", "*" and "~", so it cannot carry a style.
[[nodiscard]] bool lacksStyleMarks(const QString &text);

/// The element names of a parsed text, texts left out: a selected literal word such as "strong"
/// must never light a button.
class StyleTagsBuilder {
public:
    [[nodiscard]] QSet<QString> build(const QList<MarkdownNode> &nodes);
    [[nodiscard]] bool bold() const { return m_tags.contains(QStringLiteral("strong")); }
    [[nodiscard]] bool italic() const { return m_tags.contains(QStringLiteral("em")); }
    [[nodiscard]] bool del() const { return m_tags.contains(QStringLiteral("del")); }
    [[nodiscard]] bool underscore() const { return m_tags.contains(QStringLiteral("underscore")); }

private:
    void visit(const MarkdownNode &node);
    QSet<QString> m_tags;
};

/// The style buttons lit for a selected text, in the order bold, italic, strikeThrough,
/// underscore: a button is on when its element occurs anywhere in the text.
[[nodiscard]] QList<RichEditorButtonType> litStyleButtons(const QString &selectedText);

/// The text with the mark written on both sides; a type without mark leaves it unchanged.
[[nodiscard]] QString addMarkDownCharFromButtonType(const QString &text, RichEditorButtonType type);
/// The text without the first and the last occurrence of the type's mark.
[[nodiscard]] QString deleteMarkDownCharFromButtonType(const QString &text, RichEditorButtonType type);
/// Removes the first occurrence of `mark`, then the last one (found from the end, by code
/// points, so "<u>" finds the last "<u>").
[[nodiscard]] QString deleteMarkDownChar(const QString &text, const QString &mark);

/// A body and its selection in body offsets (base where it started, extent where it ends).
struct MarkedText {
    QString text;
    int baseOffset = 0;
    int extentOffset = 0;
    friend bool operator==(const MarkedText &, const MarkedText &) = default;
};

/// What a style click does to a body: with nothing selected and `isAdd`, the mark twice at the
/// caret with the caret between them, unless the caret stands right before the closing mark of
/// a run in that style, which the caret then steps over (the click ends the style); otherwise the selection trimmed of white space (removed
/// from the text too), then the mark written around it or its first and last occurrence
/// removed, the selection following the marks. An invalid selection changes nothing.
[[nodiscard]] MarkedText applyStyleClick(const MarkedText &value, bool isAdd, const QString &mark);

} // namespace zeph
