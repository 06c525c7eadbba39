#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

namespace http_api {
struct ApiResponse;
}

namespace zeph {

class AuthDataProvider;

/// Deleting an area, confirmed with an SMS code.
struct AreaDeleting {
    QString phone;
    QString code;
};

/// Handing an area to another member, confirmed with an SMS code.
struct AreaOwnerTransfer {
    QString phone;
    QString code;
    QString target; ///< the new owner's user id
};

struct AreaDeletingRet {
    bool success = false;
    QString message;
    friend bool operator==(const AreaDeletingRet &, const AreaDeletingRet &) = default;
};

struct AreaTransferRet {
    bool success = false;
    QString message;
    friend bool operator==(const AreaTransferRet &, const AreaTransferRet &) = default;
};

/// The two SMS-confirmed calls on one area that its state holder offers under these names.
/// Server refusals come back as a false success with the server's message, or with the wait
/// text when the server says until when no more tries are accepted; nothing is thrown and no
/// toast is shown.
class AreaOwnerOperations {
public:
    /// `identity`: who the requests are signed as.
    AreaOwnerOperations(AuthDataProvider &identity, QString areaId);

    [[nodiscard]] const QString &areaId() const { return m_areaId; }

    QCoro::Task<AreaDeletingRet> onAreaDeleting(AreaDeleting request) const;
    QCoro::Task<AreaTransferRet> onAreaOwnerTransfer(AreaOwnerTransfer request) const;

    /// The text shown for an answer: the wait text when its data is an object with a non-zero
    /// integer "endTime" (ms since the epoch), else the server's message.
    [[nodiscard]] static QString answerMessage(const http_api::ApiResponse &response);

private:
    AuthDataProvider &m_identity;
    QString m_areaId;
};

} // namespace zeph
