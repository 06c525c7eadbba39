#pragma once

#include "data/models/area_detail.h"
#include "data/socket/socket_package_object.h"
#include "json_qt/json_qt.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace zeph {

enum class AreaDetailUpdatedReason { privilegeChanged, updateAreaDetails };

/// "AreaDetailUpdatedReason.privilegeChanged", ...
[[nodiscard]] QString toString(AreaDetailUpdatedReason reason);

/// One fetched area detail and why it was fetched.
struct AreaDetailChange {
    AreaDetailUpdatedReason type = AreaDetailUpdatedReason::updateAreaDetails;
    AreaDetail detail;
    friend bool operator==(const AreaDetailChange &, const AreaDetailChange &) = default;
};

/// The area detail reply: every field required with its JSON type, plus "subscribed" (bool)
/// and "editCount" (integer); none otherwise.
[[nodiscard]] std::optional<AreaDetail> areaDetailFromJson(const json_qt::Json &map);

/// The latest detail of every area fetched in this run, refetched by itself when the server
/// pushes that privileges or a channel's settings changed in an area; every fetched detail is
/// announced on `areaDetailChanged`.
class AreaDataDetailProvider final : public QObject {
    Q_OBJECT

public:
    [[nodiscard]] static AreaDataDetailProvider &instance();

    /// Fetches, caches and announces the detail; none when the call fails or the reply does
    /// not decode (the cache then keeps what it had).
    [[nodiscard]] QCoro::Task<std::optional<AreaDetail>> fetchAreaDetailInfo(
        QString areaId, AreaDetailUpdatedReason type = AreaDetailUpdatedReason::updateAreaDetails);
    [[nodiscard]] std::optional<AreaDetail> getCacheById(const QString &areaId) const;

    /// One pushed area payload: privilege and channel-setting changes refetch that area.
    void onAreaEvent(const std::shared_ptr<const SocketPackageObject> &payload);

    /// Test-only: empty cache.
    void resetForTest();

Q_SIGNALS:
    /// Every fetched detail, delivered after the current step of the event loop.
    void areaDetailChanged(const zeph::AreaDetailChange &change);

private:
    AreaDataDetailProvider();
    QHash<QString, AreaDetail> m_details;
};

} // namespace zeph
