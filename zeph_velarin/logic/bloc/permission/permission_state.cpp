#include "logic/bloc/permission/permission_state.h"

#include <QStringList>

namespace zeph {

namespace {

constexpr int kGuestLevel = 2;

QList<AreaPermissionItem> shownOf(const PermissionState &state, const QString &category)
{
    QList<AreaPermissionItem> shown;
    for (const AreaPermissionItem &item : state.permission) {
        if (item.category == category && (state.myLevel == PermissionState::kOwnerLevel || item.active)) {
            shown.append(item);
        }
    }
    return shown;
}

bool samePermissionItems(const QList<AreaPermissionItem> &a, const QList<AreaPermissionItem> &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const AreaPermissionItem &x, const AreaPermissionItem &y) {
        return x.id == y.id && x.active == y.active;
    });
}

} // namespace

QList<AreaPermissionItem> PermissionState::getPermissionArea() const
{
    return shownOf(*this, QStringLiteral("AREA"));
}

QList<AreaPermissionItem> PermissionState::getPermissionMember() const
{
    QList<AreaPermissionItem> shown = shownOf(*this, QStringLiteral("MEMBER"));
    if (role.level == kGuestLevel) {
        shown.removeIf([](const AreaPermissionItem &item) { return item.key == kManageRoleMember; });
    }
    return shown;
}

QList<AreaPermissionItem> PermissionState::getPermissionMessage() const
{
    return shownOf(*this, QStringLiteral("MESSAGE"));
}

int PermissionState::displayPermissionCount() const
{
    return int(getPermissionArea().size() + getPermissionMember().size() + getPermissionMessage().size());
}

bool PermissionState::canEdit() const
{
    return myLevel == kOwnerLevel && (role.level == 8 || role.level == 4 || role.level == kGuestLevel);
}

QString PermissionState::itemsKey() const
{
    QStringList parts;
    parts.reserve(permission.size());
    for (const AreaPermissionItem &item : permission) {
        parts.append(item.id + (item.active ? QLatin1String("true") : QLatin1String("false")));
    }
    return parts.join(QLatin1Char(','));
}

bool operator==(const PermissionState &a, const PermissionState &b)
{
    return a.status == b.status && a.myLevel == b.myLevel && a.role.id == b.role.id && samePermissionItems(a.permission, b.permission);
}

} // namespace zeph
