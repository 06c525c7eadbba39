#pragma once

#include "data/models/member.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace zeph {

/// One page request of an area's member list.
struct AreaMemberListData {
    qint64 userCount = 0;
    qint64 offlineCount = 0;
    qint64 onlineCount = 0;
    QList<Member> members;
    friend bool operator==(const AreaMemberListData &, const AreaMemberListData &) = default;
};

/// An area's members in pages of 50; each member's playing state goes to the user cache.
class AreaMemberDataProvider {
public:
    [[nodiscard]] static AreaMemberDataProvider &instance();

    /// Nothing when nobody is signed in, the request fails or the data is not a map. A thrown
    /// request failure gives nothing, or is raised again with ZEPH_DEV_ENABLED_LOCAL.
    QCoro::Task<std::optional<AreaMemberListData>> getAreaMembers(QString areaId, QList<int> pages);
    QCoro::Task<std::optional<AreaMemberListData>> getAreaMembersSearch(QString areaId, QList<int> pages, QString name);

    /// Joins the inner member lists in order, skipping malformed entries (reported once), and
    /// passes each text "playingState" to the user cache.
    [[nodiscard]] static AreaMemberListData fromData(const json_qt::Json &data);

private:
    AreaMemberDataProvider() = default;
};

} // namespace zeph
