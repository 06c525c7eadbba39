// The area holder's moderation: text and voice bans and their durations, lifting them,
// taking members out of voice, member volumes, and area bans.

#include "logic/bloc/area/area_bloc.h"

#include "data/models/message.h"
#include "data/data/area/area_data_provider.h"
#include "data/data/user_voice_provider.h"
#include "logic/bloc/area/remote_volume_sink.h"

#include <qcoro/qcorotimer.h>

#include <algorithm>

namespace zeph {

namespace {

bool answered(const http_api::ApiResponse &response) { return response.status; }

QList<ui::SliderValue> selectorFrom(const http_api::ApiResponse &response)
{
    if (!response.status || !response.data || !response.data->is_array()) {
        return {};
    }
    return ui::SliderValue::listFromJson(*response.data);
}

} // namespace

QCoro::Task<> AreaBloc::onTextForbiddenFetching(AreaTextForbiddenFetching, Emitter out)
{
    const quint64 changesBefore = m_textBanChanges;
    auto checking = m_areaService.checkMemberState(m_areaId, uid(), uid(), signature());
    const http_api::ApiResponse response = co_await std::move(checking);
    if (out.isDone() || !response.status || !response.data || !response.data->is_object()) {
        co_return;
    }
    if (m_textBanChanges != changesBefore) {
        // A ban pushed (or ended) while the answer was on its way is newer than the answer.
        co_return;
    }
    const auto found = response.data->find("disableTextTo");
    if (found != response.data->end() && found->is_number_integer()) {
        // Through the ban event, so an end already past lifts at once and a future one on time.
        add(AreaTextForbiddenChanged{true, QDateTime::fromMSecsSinceEpoch(found->get<qint64>())});
        co_return;
    }
    AreaStateChanges changes;
    changes.isTextForbidden = false;
    out(state().copyWith(changes));
}

void AreaBloc::onTextForbiddenChanged(AreaTextForbiddenChanged event, Emitter out)
{
    ++m_textBanChanges;
    const bool forbidden = event.forbidden;
    armBanTimer(m_textBanTimer, event.endTime, [this, forbidden] {
        if (forbidden) {
            add(AreaTextForbiddenChanged{false, std::nullopt});
        }
    });
    AreaStateChanges changes;
    changes.isTextForbidden = forbidden;
    changes.textForbiddenEndTime = event.endTime.value_or(QDateTime::fromMSecsSinceEpoch(0));
    out(state().copyWith(changes));
}

void AreaBloc::onVoiceForbiddenChanged(AreaVoiceForbiddenChanged event, Emitter out)
{
    const bool forbidden = event.forbidden;
    armBanTimer(m_voiceBanTimer, event.endTime, [this, forbidden] {
        if (forbidden) {
            add(AreaVoiceForbiddenChanged{false, std::nullopt});
        }
    });
    AreaStateChanges changes;
    changes.isVoiceForbidden = forbidden;
    changes.voiceForbiddenEndTime = event.endTime.value_or(QDateTime::fromMSecsSinceEpoch(0));
    out(state().copyWith(changes));
}

QCoro::Task<> AreaBloc::onDisableTextSelector(AreaDisableTextSelector, Emitter out)
{
    auto asking = m_areaService.disableTextSelector(uid(), signature());
    const http_api::ApiResponse response = co_await std::move(asking);
    if (out.isDone() || !response.status || !response.data || !response.data->is_array()) {
        co_return;
    }
    AreaStateChanges changes;
    changes.disableTextSelector = selectorFrom(response);
    out(state().copyWith(changes));
}

QCoro::Task<> AreaBloc::onDisableVoiceSelector(AreaDisableVoiceSelector, Emitter out)
{
    auto asking = m_areaService.disableVoiceSelector(uid(), signature());
    const http_api::ApiResponse response = co_await std::move(asking);
    if (out.isDone() || !response.status || !response.data || !response.data->is_array()) {
        co_return;
    }
    AreaStateChanges changes;
    changes.disableVoiceSelector = selectorFrom(response);
    out(state().copyWith(changes));
}

void AreaBloc::onRecoverText(AreaRecoverText event, Emitter)
{
    // Started, not awaited; the request layer shows a refusal.
    [](QString area, QString target, QString uid, QString signature) -> QCoro::Task<> {
        auto task = app_api::AreaService().recoverText(area, target, uid, signature);
        co_await std::move(task);
    }(event.areaId, event.uid, uid(), signature());
}

void AreaBloc::onRecoverVoice(AreaRecoverVoice event, Emitter)
{
    [](QString area, QString target, QString uid, QString signature) -> QCoro::Task<> {
        auto task = app_api::AreaService().recoverVoice(area, target, uid, signature);
        co_await std::move(task);
    }(event.areaId, event.uid, uid(), signature());
}

void AreaBloc::onExitFromVoiceChannel(AreaExitFromVoiceChannel event, Emitter)
{
    m_session.areas().moveOutVoiceChannel(m_areaId, event.channelId, event.uid);
}

void AreaBloc::onUserVolumeChange(AreaUserVolumeChange event, Emitter)
{
    if (m_volumeSink != nullptr) {
        m_volumeSink->setRemoteVolume(event.uid, event.enabled ? std::clamp(event.volume, 0.0, 1.0) : 0.0);
    }
    if (event.save) {
        add(AreaSetUserVolume{event.uid, event.volume, event.enabled});
    }
}

void AreaBloc::onSetUserVolume(AreaSetUserVolume event, Emitter)
{
    m_session.userVoices().updateUserVoice(event.uid, event.enabled, event.volume);
}

// ---- Moderation -----------------------------------------------------------------------------

QCoro::Task<bool> AreaBloc::onAreaBanned(QString targetUid, QString areaId)
{
    auto task = app_api::AreaService().block(areaId, targetUid, uid(), signature());
    const http_api::ApiResponse response = co_await std::move(task);
    co_return answered(response);
}

QCoro::Task<bool> AreaBloc::onAreaBannedPost(QString intervalId, QString targetUid, QString areaId)
{
    auto task = app_api::AreaService().disableText(areaId, targetUid, intervalId, uid(), signature());
    const http_api::ApiResponse response = co_await std::move(task);
    co_return answered(response);
}

QCoro::Task<bool> AreaBloc::onAreaBannedVoice(QString intervalId, QString targetUid, QString areaId)
{
    auto task = app_api::AreaService().disableVoice(areaId, targetUid, intervalId, uid(), signature());
    const http_api::ApiResponse response = co_await std::move(task);
    co_return answered(response);
}

} // namespace zeph
