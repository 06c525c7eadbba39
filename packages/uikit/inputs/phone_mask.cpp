#include "uikit/inputs/phone_mask.h"

namespace ui {

QString phoneMask(const QString &phone)
{
    if (phone.isEmpty()) {
        return {};
    }
    if (phone.size() <= 3) {
        return phone;
    }
    return phone.left(3) + QStringLiteral(" •••• ") + phone.mid(7);
}

} // namespace ui
