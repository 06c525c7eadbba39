#pragma once

#include "constants/emoji.h"
#include "uikit/interaction/interactive_view.h"

#include <functional>

namespace zeph {

/// One emoji cell: the character centred, a lighter background while hovered and a darker one
/// while pressed, the name as tooltip; releasing a press over it picks the emoji.
class EmojiIcon final : public ui::InteractiveView {
    Q_OBJECT
public:
    EmojiIcon(Emoji emoji, std::function<void(const Emoji &)> onTap, QWidget *parent = nullptr);
    [[nodiscard]] const Emoji &emoji() const { return m_emoji; }
    QSize sizeHint() const override { return {27, 27}; }

    /// Paints one cell's looks; the all-emoji grid paints its cells the same way.
    static void paintCell(QPainter &painter, const QRectF &cell, const QString &character, bool hovering, bool pressed);

protected:
    void tapped(const QPoint &) override;
    void paintEvent(QPaintEvent *event) override;

private:
    Emoji m_emoji;
    std::function<void(const Emoji &)> m_onTap;
};

} // namespace zeph
