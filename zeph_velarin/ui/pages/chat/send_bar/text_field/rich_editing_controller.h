#pragma once

#include "etc/markdown/markdown_service.h"
#include "ui/pages/chat/send_bar/text_widget/markdown_text_span_builder.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zeph {

/// A selection in body offsets: the base stays where it started, the extent moves.
struct TextSelection {
    int baseOffset = -1;
    int extentOffset = -1;
    TextAffinity affinity = TextAffinity::downstream;

    [[nodiscard]] static TextSelection collapsed(int offset, TextAffinity affinity = TextAffinity::downstream)
    {
        return {offset, offset, affinity};
    }
    [[nodiscard]] bool isValid() const { return baseOffset >= 0 && extentOffset >= 0; }
    [[nodiscard]] bool isCollapsed() const { return baseOffset == extentOffset; }
    [[nodiscard]] int start() const { return std::min(baseOffset, extentOffset); }
    [[nodiscard]] int end() const { return std::max(baseOffset, extentOffset); }
    friend bool operator==(const TextSelection &, const TextSelection &) = default;
};

/// The input method's uncommitted range [start, end); empty when none.
struct TextRange {
    int start = -1;
    int end = -1;
    [[nodiscard]] bool isValid() const { return start >= 0 && end >= start; }
    [[nodiscard]] bool isCollapsed() const { return start == end; }
    friend bool operator==(const TextRange &, const TextRange &) = default;
};

struct TextEditingValue {
    QString text;
    TextSelection selection;
    TextRange composing;
    friend bool operator==(const TextEditingValue &, const TextEditingValue &) = default;
};

/// The composer's text of one chat page. Its text is the message body itself (style marks and
/// mention markers as they are sent); both editing fields of the page edit this one controller.
/// Rendering goes through `buildTextSpan`, and with `loadMentionConfig` each mention marker
/// behaves as one unit for the arrow keys and Backspace. No widget is needed to use it.
class RichEditingController final : public QObject {
    Q_OBJECT
public:
    using Listener = std::function<void()>;
    enum class Key { left, right, backspace };

    explicit RichEditingController(QObject *parent = nullptr);
    ~RichEditingController() override;

    [[nodiscard]] const TextEditingValue &value() const { return m_value; }
    [[nodiscard]] const QString &text() const { return m_value.text; }
    [[nodiscard]] const TextSelection &selection() const { return m_value.selection; }
    /// Sets the value (offsets clamped into the text) and, when it changed, tells every listener
    /// in the order they were added. A listener that sets the value again has that change told
    /// to every listener before the rest of the first announcement goes on.
    void setValue(TextEditingValue value);
    /// Replaces the text; the caret goes to its end, the composing range is dropped.
    void setText(const QString &text);
    void setSelection(TextSelection selection);
    void clear() { setText({}); }

    /// Writes `text` over the selection as plain text ("\r\n" and "\r" become "\n") and puts
    /// the caret after it.
    void replaceSelection(const QString &text);
    /// Line breaks made plain: "\r\n" and "\r" become "\n", so offsets stay aligned.
    [[nodiscard]] static QString normalizeLineBreaks(const QString &text);

    int addListener(Listener listener);
    void removeListener(int id);

    /// Switches the chip rules on: the two chip listeners, and an application-wide key filter
    /// that remembers Left, Right and Backspace and never consumes a key.
    void loadMentionConfig();
    [[nodiscard]] bool mentionConfigLoaded() const { return m_mentionConfigLoaded; }
    /// Records a watched key as the application filter does.
    void keyHandler(Key key) { m_lastKey = key; }
    [[nodiscard]] std::optional<Key> lastKey() const { return m_lastKey; }

    /// The spans the fields draw: the text parsed, marks visible, markers as chips. The empty
    /// text gives no span and keeps `lastSpan`. Paragraphs the last text had unchanged are not
    /// parsed again (the spans are those of parsing the whole text).
    const SpanTree &buildTextSpan();
    /// Paragraphs parsed since the controller was made (a whole-text parse counts each of its own;
    /// a paragraph whose last parse was kept, shifted, counts once too).
    [[nodiscard]] qsizetype parsedParagraphs() const { return m_parsedParagraphs; }
    /// Of those, the paragraphs whose last parse was only stretched by a plain edit inside it.
    [[nodiscard]] qsizetype shiftedParagraphs() const { return m_shiftedParagraphs; }
    [[nodiscard]] const std::optional<SpanTree> &lastSpan() const { return m_lastSpan; }

    /// Removes the listeners and the key filter.
    void dispose();

Q_SIGNALS:
    /// Every change of the value, after the listeners.
    void valueChanged();

private:
    /// One paragraph of the text (with its closing line break) as parsed alone; its nodes are
    /// dropped once its spans are made.
    struct ParsedParagraph {
        QString text;
        MarkdownService::Paragraph parse;
        std::optional<QList<InlineSpan>> spans; ///< none: the nodes do not line up with the text
    };
    [[nodiscard]] SpanTree spansOf(const QString &text);
    /// The paragraph `before` edited into `text` inside one plain run of its own, where no
    /// syntax can start, end or read a neighbour (`MarkdownService::plainEditRange`): its last
    /// parse with that run stretched; null otherwise.
    [[nodiscard]] static std::shared_ptr<const ParsedParagraph> shiftedParagraph(const ParsedParagraph &before, const QString &text);
    /// The last spans with one plain run stretched by an edit inside it that changed nothing
    /// else its paragraph parses to (no mark, marker or link came or went); none otherwise.
    [[nodiscard]] std::optional<SpanTree> stretchedSpans(const QString &text, int paragraphStart, const ParsedParagraph &before,
                                                         const ParsedParagraph &after) const;
    void notifyListeners();
    void dealMentionDeleteAndCursor();
    void onSelectedMention();

    TextEditingValue m_value{{}, TextSelection::collapsed(0), {}};
    struct Entry {
        int id;
        Listener listener;
    };
    std::vector<Entry> m_listeners;
    int m_nextListenerId = 1;

    std::optional<SpanTree> m_lastSpan;
    std::vector<std::shared_ptr<const ParsedParagraph>> m_paragraphs;
    qsizetype m_parsedParagraphs = 0;
    qsizetype m_shiftedParagraphs = 0;
    SpanTree m_empty;
    QString m_currentText;
    QString m_previousText;
    std::optional<Key> m_lastKey;
    bool m_mentionConfigLoaded = false;
    int m_dealListener = 0;
    int m_selectListener = 0;
    QPointer<QObject> m_keyFilter;
};

} // namespace zeph
