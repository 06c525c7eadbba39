#pragma once

#include "bloc/cubit.h"

#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <optional>

namespace zeph {

struct ReportStateChanges {
    std::optional<QString> reportType;
    std::optional<QString> reportDescription;
    std::optional<bool> isSucceed;
    std::optional<bool> isSubmitting;
};

/// The report form of one message.
struct ReportState {
    static inline const QString kOtherType = QStringLiteral("其他问题");
    static constexpr int kMaxDescription = 200;

    QString areaId;    ///< empty for a direct chat
    QString channelId; ///< the channel, or the session of a direct chat
    QString messageId; ///< the service's id of the message
    QString reportType = QStringLiteral("涉政敏感");
    QString reportDescription;
    bool isSucceed = false;
    /// A request is on its way: the button waits, so a double click sends one report.
    bool isSubmitting = false;

    /// The eight report types in their order.
    [[nodiscard]] static const QStringList &types();
    /// At most 200 user-perceived characters; "其他问题" needs a non-blank description.
    [[nodiscard]] bool canReportClick() const;
    /// "（必填）" for "其他问题", else empty.
    [[nodiscard]] QString remark() const;
    [[nodiscard]] ReportState copyWith(const ReportStateChanges &changes) const;
    friend bool operator==(const ReportState &, const ReportState &) = default;
};

class AuthDataProvider;

/// Holds the report form and sends it: an area message to the channel report, a direct-chat
/// message to the session report.
class ReportCubit final : public bloc::Cubit<ReportState> {
public:
    /// `identity`: who reports; it outlives the holder.
    ReportCubit(const AuthDataProvider &identity, QString areaId, QString channelId, QString messageId,
                QObject *parent = nullptr);

    void reportChangeType(const QString &type);
    void reportChangeDetail(const QString &text);
    /// True when the service accepted the report; a refused or failed request leaves the form
    /// as it was. A call while one is on its way answers false and sends nothing.
    QCoro::Task<bool> reportSubmit();

private:
    const AuthDataProvider &m_identity;
};

} // namespace zeph
