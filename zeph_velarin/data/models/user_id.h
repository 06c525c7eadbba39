#pragma once

#include "data/models/robot_type.h"

#include <QHashFunctions>
#include <QString>

namespace zeph {

/// Identity key of people and bots; compares and hashes by all three fields.
struct UserId {
    QString id;
    bool isBot = false;
    RobotType botType = RobotType::unknown;

    [[nodiscard]] static UserId fromUid(const QString &uid) { return UserId{uid, false, RobotType::unknown}; }
    friend bool operator==(const UserId &, const UserId &) = default;
};

[[nodiscard]] inline size_t qHash(const UserId &key, size_t seed = 0)
{
    return qHashMulti(seed, key.id, key.isBot, static_cast<int>(key.botType));
}

} // namespace zeph
