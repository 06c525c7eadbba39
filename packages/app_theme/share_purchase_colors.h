#pragma once

#include <QRgb>

namespace app_theme {

/// The share-plan purchase dialogs' own colours.
struct SharePurchaseColors {
    static constexpr QRgb dialog = 0xFFEDEDED;        // the purchase and result dialogs' grey
    static constexpr QRgb card = 0xFFFAFAFA;          // plan cards, the pay card
    static constexpr QRgb userStrip = 0xFFF6F6F6;     // the free user's strip
    static constexpr QRgb closeMark = 0xFFB8B8B8;     // the header's close mark
    static constexpr QRgb nearBlack = 0xFF202020;     // the user's name, the amount
    static constexpr QRgb text87 = 0xDE000000;        // the plan's price
    static constexpr QRgb text60 = 0x99000000;        // the result's end date, the idle radio
    static constexpr QRgb text52 = 0x85000000;        // "支付金额"
    static constexpr QRgb text40 = 0x66000000;        // notes, the original price, the idle ring
    static constexpr QRgb ringHover = 0x99000000;     // 60 %
    static constexpr QRgb ringPressed = 0xCC000000;   // 80 %
    static constexpr QRgb methodBox = 0x0F000000;     // the pay-method box (6 %)
    static constexpr QRgb dotHover = 0xFF91CBF4;
    static constexpr QRgb badgeText = 0xFFF2F6FB;
    static constexpr QRgb priceBoxFrom = 0xFFE8F3FD;  // the price box's light blue gradient
    static constexpr QRgb priceBoxTo = 0xFFD3E8FB;
    static constexpr QRgb cover = 0xCCFFFFFF;         // the expired code's cover (80 % white)
    static constexpr QRgb ink = 0xFF000000;           // titles, plan names, the code box's frame
    static constexpr QRgb paper = 0xFFFFFFFF;         // the code box, the refresh disc, the Pro ring
};

} // namespace app_theme
