#pragma once

#include "ui/pages/chat/send_bar/text_field/rich_editing_controller.h"

#include <QHash>
#include <QPointer>
#include <QTextLayout>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

namespace zeph {

/// The text field both composer editors use: it edits a `RichEditingController` and draws its
/// spans over text layouts whose positions are the body's offsets (a chip's first position is
/// widened to the chip, its other positions are zero-width), so every caret and selection offset
/// is a body offset. A body of left-to-right text is laid out one paragraph per layout (a long
/// paragraph in stretches that begin at its line starts), and an edit lays out again only the
/// paragraphs or stretches it changed; a body with right-to-left letters is one layout, as their
/// order may cross its line breaks.
/// The input method's preedit is mirrored into the controller's composing range.
class RichTextFieldBasic : public QWidget {
    Q_OBJECT
public:
    struct Props {
        RichEditingController *controller = nullptr; ///< required, not owned
        QString hintText;
        int minLines = 1;
        int maxLines = 19;
        int fontPixelSize = 14;
        /// A long paragraph is laid out in stretches of about this many characters, so a
        /// keystroke lays out its own stretch, not the whole paragraph.
        int stretchLength = 300;
    };

    explicit RichTextFieldBasic(Props props, QWidget *parent = nullptr);
    ~RichTextFieldBasic() override;

    /// Top-left of the caret at the selection's base in this field's coordinates; none before
    /// the first layout or without a selection.
    [[nodiscard]] std::optional<QPoint> getCursorRelativePosition();
    /// The same caret position measured from the text's first line (0 on the first line).
    [[nodiscard]] std::optional<QPoint> getCursorOffsetFromFirstLine();
    /// Ends the input method's composition, keeping the preedit text as typed.
    void commitComposing();
    /// Replaces the composing range with `replacement`, ends the composition and resets the
    /// input method; whatever the input method commits while being reset is dropped, so the
    /// letters never arrive twice. Nothing without a composing range.
    void replaceComposing(const QString &replacement);
    /// Null once the controller is gone (a page can end its controller before its children).
    [[nodiscard]] RichEditingController *controller() const { return m_controller.data(); }
    void setHintText(const QString &hint);
    [[nodiscard]] const QString &hintText() const { return m_props.hintText; }
    [[nodiscard]] int lineCount();
    /// Focused, or the focus widget of a window that is not active: drawn bright, with a caret.
    [[nodiscard]] bool holdsFocus() const;
    /// The display string: the body with chip positions replaced one for one.
    [[nodiscard]] QString displayText();

    /// The layouts the field has made since it was built and the characters they held: a
    /// keystroke lays out only the paragraph it changed.
    struct LayoutCounts {
        int layouts = 0;
        qsizetype characters = 0;
    };
    [[nodiscard]] LayoutCounts layoutCounts() const { return m_layoutCounts; }
    /// The body offsets where each layout's own lines begin: paragraphs, and the stretches of
    /// long ones.
    [[nodiscard]] QList<int> layoutStarts();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

Q_SIGNALS:
    /// Enter without Shift: the send bar decides what it does.
    void enterPressed();
    void focusChanged(bool focused);
    /// A right click or the menu key: the owner shows the field's menu at `globalPosition`.
    void contextMenuRequested(const QPoint &globalPosition);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void ensureLayout();
    [[nodiscard]] int hitTest(const QPoint &point);
    [[nodiscard]] QRectF caretRect(int offset);
    void moveTo(int offset, bool extend);
    [[nodiscard]] int nextPosition(int offset) const;
    [[nodiscard]] int previousPosition(int offset) const;
    [[nodiscard]] int lineHeight() const;

    Props m_props;
    QPointer<RichEditingController> m_controller;
    int m_listener = 0;
    /// A stretch of the style runs: `spacing` widens a chip's first position (negative: no chip).
    struct Run {
        int start = 0;
        int length = 0;
        int key = 0;
        qreal spacing = -1;
        bool operator==(const Run &) const = default;
    };
    /// A paragraph (its closing line break included) laid out on its own, or a stretch of a long
    /// one from a line start of the paragraph's wrap; its layout may hold text past `length`, in
    /// lines put out of sight.
    struct Block {
        int start = 0;
        int length = 0;
        int lines = 0; ///< its lines: all of `layout`'s but an empty one after its line break
        qreal top = 0;
        qreal height = 0;
        std::unique_ptr<QTextLayout> layout;
    };
    void layOutBlocks(std::vector<Block> old, const QString &oldDisplay, const QList<Run> &oldRuns);
    /// Lays out from `pos` (a line start) to its paragraph's end, or to a line start where a
    /// long paragraph is cut: `target` when the wrap meets it there (a stretch kept from before).
    [[nodiscard]] Block layOutBlock(int pos, qreal top, int target);
    [[nodiscard]] QList<QTextLayout::FormatRange> formatsIn(int from, int to);
    [[nodiscard]] const Block &blockAt(int offset) const;
    [[nodiscard]] int ownLineCount() const;

    std::vector<Block> m_blocks;
    QString m_display;
    QList<Run> m_runs;
    /// Left to right while the body is laid out by paragraph; automatic while it is one layout.
    Qt::LayoutDirection m_direction = Qt::LayoutDirectionAuto;
    LayoutCounts m_layoutCounts;
    QString m_laidOutText;
    int m_laidOutWidth = -1;
    /// The longest line, in characters, of the stretches laid out at this width: how far a
    /// stretch reads on past its end.
    int m_lineChars = 0;
    /// The body is laid out without blocks from before (a new width, font or text).
    bool m_layingOutAfresh = false;
    bool m_dirty = true;
    bool m_focused = false;
    bool m_droppingImeInput = false;
    struct Chip {
        int start;
        QString label;
        /// Where the label is drawn, in layout coordinates; measured on its first paint after
        /// each layout, so a repaint of the caret or of another part measures nothing.
        std::optional<QRectF> box;
    };
    [[nodiscard]] QRectF chipBox(Chip &chip);
    [[nodiscard]] bool chipLabelsChanged(const SpanTree &tree) const;
    [[nodiscard]] QTextCharFormat styleFormat(int key);
    QList<Chip> m_chips;
    /// Formats by style, and chip label widths, for the font they were made with: a keystroke
    /// reuses them instead of resolving a font per span.
    QFont m_formatFont;
    QHash<int, QTextCharFormat> m_styleFormats;
    QHash<QString, qreal> m_labelWidths;
};

} // namespace zeph
