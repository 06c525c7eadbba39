#pragma once

#include "ui/pages/chat/send_bar/text_field/rich_editing_controller.h"

#include <QHash>
#include <QPointer>
#include <QTextLayout>
#include <QWidget>

#include <optional>

namespace zeph {

/// The text field both composer editors use: it edits a `RichEditingController` and draws its
/// spans over one `QTextLayout` whose positions are the body's offsets (a chip's first position
/// is widened to the chip, its other positions are zero-width), so every caret and selection
/// offset is a body offset. The input method's preedit is mirrored into the controller's
/// composing range.
class RichTextFieldBasic : public QWidget {
    Q_OBJECT
public:
    struct Props {
        RichEditingController *controller = nullptr; ///< required, not owned
        QString hintText;
        int minLines = 1;
        int maxLines = 19;
        int fontPixelSize = 14;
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
    QTextLayout m_layout;
    QString m_laidOutText;
    int m_laidOutWidth = -1;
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
    [[nodiscard]] QTextCharFormat styleFormat(const InlineSpan &span);
    QList<Chip> m_chips;
    /// Formats by style, and chip label widths, for the font they were made with: a keystroke
    /// reuses them instead of resolving a font per span.
    QFont m_formatFont;
    QHash<int, QTextCharFormat> m_styleFormats;
    QHash<QString, qreal> m_labelWidths;
};

} // namespace zeph
