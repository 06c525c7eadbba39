#include "ui/pages/onboard/onboard_overlay.h"

#include "ui/text_and_icons/asset_paths.h"

#include <gtest/gtest.h>

using namespace zeph;

namespace {

TEST(OnboardStepLayout, PlacementTable)
{
    struct Case {
        OnboardGuide guide;
        int step;
        QSize window;
        std::optional<QRect> box;
        QString button;
    };
    const Case cases[] = {
        // 1200 wide: 266 + (1128 − 999) / 2 = 330.5 from the right; 1000 wide: 275.
        {OnboardGuide::discover, 1, {1200, 700}, QRect(1200 - 331 - 468 + 1, 10, 468, 260), "下一步"},
        {OnboardGuide::discover, 1, {1000, 700}, QRect(1000 - 275 - 468, 10, 468, 260), "下一步"},
        {OnboardGuide::discover, 2, {1000, 700}, QRect(253, 26, 316, 208), "下一步"},
        {OnboardGuide::discover, 3, {1000, 700}, QRect(7, 700 - 6 - 142, 400, 142), "我知道了"},
        {OnboardGuide::discover, 4, {1000, 700}, std::nullopt, ""},
        {OnboardGuide::discover, 9999, {1000, 700}, std::nullopt, ""},
        {OnboardGuide::areaDetail, 1, {1000, 700}, QRect(266, 60, 376, 142), "下一步"},
        {OnboardGuide::areaDetail, 2, {1000, 700}, QRect(1000 - 304 - 316, 700 - 5 - 200, 316, 200), "我知道了"},
        {OnboardGuide::areaDetail, 3, {1000, 700}, std::nullopt, ""},
        {OnboardGuide::voiceChannel, 2, {1000, 700}, QRect(140, 14, 316, 219), "我知道了"},
    };
    for (const Case &c : cases) {
        const auto layout = onboardStepLayout(c.guide, c.step, c.window);
        ASSERT_EQ(layout.has_value(), c.box.has_value()) << c.step;
        if (layout) {
            EXPECT_EQ(layout->box, *c.box) << static_cast<int>(c.guide) << " " << c.step;
            EXPECT_EQ(layout->buttonText, c.button);
            EXPECT_TRUE(ui::AssetPaths::exists(layout->picture)) << layout->picture.toStdString();
        }
    }
}

} // namespace
