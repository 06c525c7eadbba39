#pragma once

#include "etc/markdown/markdown_node.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace zeph {

/// Parses message texts into inline nodes: "*"/"**" emphasis, "~~" strikethrough, mention
/// markers, "<u>" underline, e-mail addresses and links. The whole text is one block; line
/// breaks stay inside text nodes. Runs in time linear in the text's length.
class MarkdownService {
public:
    [[nodiscard]] static MarkdownService &instance();

    [[nodiscard]] QList<MarkdownNode> praseContent(const QString &text) const;

    /// One paragraph of a longer text (with its closing line break, if any) parsed alone, and
    /// the style marks it leaves open at its end and the closing marks that found no opening
    /// one in it (bits of `MarkKind`). Paragraphs parsed alone read exactly as the whole text
    /// parsed at once when no paragraph's unmatched closing mark follows a paragraph that left
    /// a mark of that kind open (`paragraphsReadAlone`): only emphasis crosses a line break.
    struct Paragraph {
        QList<MarkdownNode> nodes;
        int open = 0;
        int unmatched = 0;
        /// Every emphasis mark found, in order, with its length and whether it may open and
        /// close: all that pairing marks across paragraphs reads of the paragraph.
        QString marks;
    };
    enum MarkKind { asterisk = 1, tilde = 2, underline = 4 };
    [[nodiscard]] Paragraph parseParagraph(const QString &paragraph) const;
    /// Whether paragraphs in this order read alone as they read together.
    template<typename Range, typename Get>
    [[nodiscard]] static bool paragraphsReadAlone(const Range &paragraphs, Get paragraphOf)
    {
        int open = 0;
        for (const auto &item : paragraphs) {
            const Paragraph &paragraph = paragraphOf(item);
            if ((paragraph.unmatched & open) != 0) {
                return false;
            }
            open |= paragraph.open;
        }
        return true;
    }
    /// Whether writing `inserted` over [from, to) of `text` keeps every mark, marker and link
    /// of its parse, only moved, and then the range of `text` that must lie inside one plain run
    /// of the parse (the caller checks that: a mention marker's id may hold it). Either the
    /// edit and the word around it (up to white space or full-width punctuation) hold only
    /// letters, digits and spaces, so no syntax starts, ends or reads a neighbour there; or the
    /// edit only puts letters and digits in place of others inside a run of them (then that
    /// run) that stays non-empty, whose word has no dot (every link and address has one) and
    /// is not the "met" of a marker or the "u" of an underline mark: a mark next to the run
    /// still sees a letter, and no marker or link can start or end in it.
    [[nodiscard]] static std::optional<std::pair<qsizetype, qsizetype>> plainEditRange(QStringView text, qsizetype from, qsizetype to,
                                                                                      QStringView inserted);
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
