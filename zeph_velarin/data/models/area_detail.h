#pragma once

#include "data/models/area_role.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace zeph {

/// The area detail record; an invitation message carries one built from a few known fields.
struct AreaDetail {
    QString id;
    QString name;
    QString banner;
    QString avatar;
    QString code;
    QString role;
    bool isPublic = false;
    int level = 1;
    QStringList privilegeKeys;
    QStringList privateChannels;
    QList<AreaRole> areaRoles;
    friend bool operator==(const AreaDetail &, const AreaDetail &) = default;
};

} // namespace zeph
