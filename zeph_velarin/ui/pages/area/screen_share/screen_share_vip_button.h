#pragma once

#include "uikit/interaction/interactive_view.h"

#include <functional>

namespace zeph {

/// The plan strip's upgrade or renew button: "升级PRO版" on blue for a free user, "续费PRO版" on
/// white for a Pro user, with an arrow; always enabled.
class ScreenShareVipButton final : public ui::InteractiveView {
    Q_OBJECT
public:
    static constexpr int kHeight = 30;

    ScreenShareVipButton(bool isPro, std::function<void()> onTap, QWidget *parent = nullptr);
    void setPro(bool isPro);
    [[nodiscard]] QString text() const;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void tapped(const QPoint &position) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_pro;
    std::function<void()> m_onTap;
};

} // namespace zeph
