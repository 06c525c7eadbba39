#include "logic/cubit/report/report_cubit.h"

#include "app_api/rtc_service_report.h"
#include "constants/text_tools.h"
#include "logic/mixin/bloc_auth_data_mixin.h"

#include <QPointer>

namespace zeph {

const QStringList &ReportState::types()
{
    static const QStringList list{QStringLiteral("涉政敏感"), QStringLiteral("欺诈骗钱"), QStringLiteral("色情低俗"),
                                  QStringLiteral("血腥暴力"), QStringLiteral("诋毁谩骂"), QStringLiteral("垃圾广告"),
                                  QStringLiteral("侵权行为"), kOtherType};
    return list;
}

bool ReportState::canReportClick() const
{
    if (CharsetTool::charLength(reportDescription) > kMaxDescription) {
        return false;
    }
    if (reportType.isEmpty()) {
        return false;
    }
    return reportType != kOtherType || !reportDescription.trimmed().isEmpty();
}

QString ReportState::remark() const
{
    return reportType == kOtherType ? QStringLiteral("（必填）") : QString();
}

ReportState ReportState::copyWith(const ReportStateChanges &changes) const
{
    ReportState next = *this;
    if (changes.reportType) {
        next.reportType = *changes.reportType;
    }
    if (changes.reportDescription) {
        next.reportDescription = *changes.reportDescription;
    }
    if (changes.isSucceed) {
        next.isSucceed = *changes.isSucceed;
    }
    if (changes.isSubmitting) {
        next.isSubmitting = *changes.isSubmitting;
    }
    return next;
}

ReportCubit::ReportCubit(const AuthDataProvider &identity, QString areaId, QString channelId, QString messageId,
                         QObject *parent)
    : Cubit(ReportState{std::move(areaId), std::move(channelId), std::move(messageId)}, parent)
    , m_identity(identity)
{
}

void ReportCubit::reportChangeType(const QString &type)
{
    emitState(state().copyWith({.reportType = type}));
}

void ReportCubit::reportChangeDetail(const QString &text)
{
    emitState(state().copyWith({.reportDescription = text}));
}

QCoro::Task<bool> ReportCubit::reportSubmit()
{
    const ReportState form = state();
    if (form.isSubmitting || !form.canReportClick()) {
        co_return false;
    }
    emitState(form.copyWith({.isSubmitting = true}));
    QPointer<ReportCubit> self(this);
    const app_api::RTCServiceReport api;
    const QString uid = BlocAuthDataMixin::uid(m_identity);
    const QString signature = BlocAuthDataMixin::signature(m_identity);
    auto sending = form.areaId.isEmpty()
        ? api.privateChatReport(form.channelId, form.messageId, form.reportType, form.reportDescription, uid, signature)
        : api.publicChatReport(form.channelId, form.messageId, form.reportType, form.reportDescription, uid, signature);
    const http_api::ApiResponse response = co_await std::move(sending);
    if (!self || self->isClosed()) {
        co_return false;
    }
    const bool accepted = response.status;
    self->emitState(self->state().copyWith({.isSucceed = accepted ? std::optional(true) : std::nullopt, .isSubmitting = false}));
    co_return accepted;
}

} // namespace zeph
