#pragma once

#include "uikit/interaction/interactive_view.h"
#include "ui/pages/chat/send_bar/sticker/sticker_item.h"

#include <QWidget>

#include <functional>

namespace zeph {

/// The cell-sized buttons of the sticker grid.
class StickerPanelButton final : public ui::InteractiveView {
    Q_OBJECT
public:
    enum class Kind { add, remove, finish };
    StickerPanelButton(Kind kind, std::function<void()> onTap, QWidget *parent = nullptr);
    [[nodiscard]] Kind kind() const { return m_kind; }
    QSize sizeHint() const override { return {StickerItem::kSize, StickerItem::kSize}; }

protected:
    void tapped(const QPoint &) override;
    void paintEvent(QPaintEvent *event) override;

private:
    Kind m_kind;
    std::function<void()> m_onTap;
};

} // namespace zeph
