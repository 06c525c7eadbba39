#pragma once

#include "uikit/interaction/interactive_view.h"

#include <functional>

namespace zeph {

/// The picker title's invitation link: "邀请好友注册领取", the red Pro badge, "版" and an arrow, in
/// grey; a tap runs the link's action.
class ScreenShareTitleInvite final : public ui::InteractiveView {
    Q_OBJECT
public:
    explicit ScreenShareTitleInvite(std::function<void()> onTap, QWidget *parent = nullptr);
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void tapped(const QPoint &position) override;
    void paintEvent(QPaintEvent *event) override;

private:
    std::function<void()> m_onTap;
};

} // namespace zeph
