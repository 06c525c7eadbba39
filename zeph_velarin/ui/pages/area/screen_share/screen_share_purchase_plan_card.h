#pragma once

#include "data/models/screen_share_purchase.h"
#include "uikit/interaction/interactive_view.h"

#include <functional>

namespace zeph {

/// One plan: name, month average (amount large, unit small), price with the original price
/// struck through, the discount badge in the corner; a blue frame when chosen.
class ScreenSharePurchasePlanCard final : public ui::InteractiveView {
    Q_OBJECT
public:
    static constexpr int kWidth = 136;
    static constexpr int kHeight = 150;

    ScreenSharePurchasePlanCard(ScreenSharePurchasePlan plan, bool selected, std::function<void()> select, QWidget *parent = nullptr);
    [[nodiscard]] const ScreenSharePurchasePlan &plan() const { return m_plan; }
    [[nodiscard]] bool isSelected() const { return m_selected; }
    /// The month average as shown: the amount large, the unit small.
    [[nodiscard]] QString shownAmount() const { return m_plan.monthAveragePriceAmount(); }
    [[nodiscard]] QString shownUnit() const { return m_plan.monthAveragePriceUnit(); }
    /// The discount badge's box (drawn also when the text is empty).
    [[nodiscard]] QRect badgeRect() const { return QRect(width() - 40, 0, 40, 22); }

protected:
    void tapped(const QPoint &) override;
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenSharePurchasePlan m_plan;
    bool m_selected;
    std::function<void()> m_select;
};

} // namespace zeph
