#pragma once

#include "data/models/sticker.h"
#include "uikit/interaction/interactive_view.h"

#include <QWidget>

#include <functional>

class QMovie;

namespace zeph {

/// One 60 px sticker cell: the downloaded file drawn contained and centred (animated when it
/// moves), a placeholder when it cannot be drawn, a rounded outline while hovered or pressed
/// (red in remove mode). Releasing a press over it calls `onTap`.
class StickerItem final : public ui::InteractiveView {
    Q_OBJECT
public:
    static constexpr int kSize = 60;
    StickerItem(Sticker sticker, std::function<void(const Sticker &)> onTap, bool removing, QWidget *parent = nullptr);
    [[nodiscard]] const Sticker &sticker() const { return m_sticker; }
    [[nodiscard]] bool drawable() const { return !m_still.isNull() || m_movie != nullptr; }
    /// The file is still being read (off the UI thread).
    [[nodiscard]] bool loading() const { return m_loading; }
    QSize sizeHint() const override { return {kSize, kSize}; }

protected:
    void tapped(const QPoint &) override;
    void paintEvent(QPaintEvent *event) override;

private:
    Sticker m_sticker;
    std::function<void(const Sticker &)> m_onTap;
    bool m_removing;
    QImage m_still;
    QMovie *m_movie = nullptr;
    bool m_loading = false;
};

} // namespace zeph
