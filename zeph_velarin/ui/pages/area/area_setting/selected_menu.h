#pragma once

#include <QString>

namespace zeph {

/// The pages of the area settings, in menu order.
enum class SelectedMenu { identity, baseInfo, member, banned };

/// The title of a page, shown by its menu entry and its header.
[[nodiscard]] inline QString titleOf(SelectedMenu menu)
{
    switch (menu) {
    case SelectedMenu::identity:
        return QStringLiteral("身份组");
    case SelectedMenu::baseInfo:
        return QStringLiteral("基本信息");
    case SelectedMenu::member:
        return QStringLiteral("成员");
    case SelectedMenu::banned:
        return QStringLiteral("封禁");
    }
    return {};
}

/// The icon of a page (an asset path).
[[nodiscard]] inline QString iconOf(SelectedMenu menu)
{
    switch (menu) {
    case SelectedMenu::identity:
        return QStringLiteral("assets/vectors/person_available.svg");
    case SelectedMenu::baseInfo:
        return QStringLiteral("assets/vectors/area_info.svg");
    case SelectedMenu::member:
        return QStringLiteral("assets/vectors/person_list.svg");
    case SelectedMenu::banned:
        return QStringLiteral("assets/vectors/prohibited.svg");
    }
    return {};
}

} // namespace zeph
