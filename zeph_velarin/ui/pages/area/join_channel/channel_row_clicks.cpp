#include "ui/pages/area/join_channel/channel_row_clicks.h"

#include "data/models/channel.h"
#include "etc/toast/toast_service.h"
#include "logic/bloc/area/area_bloc.h"
#include "logic/cubit/join_channel/area_join_channel_cubit.h"
#include "logic/cubit/join_channel/voice_join_services.h"
#include "ui/pages/area/channel_list/channel_list_wrapper.h"
#include "ui/pages/area/channel_list/channel_item_with_members.h"
#include "ui/pages/area/channel_list/channel_row_parts.h"

namespace zeph {

namespace {
/// The hint sits this far above the row.
constexpr int kHintLift = 30;

} // namespace

ChannelRowClicks::ChannelRowClicks(ChannelListWrapper *list, AreaBloc *bloc, ChannelRowClickServices services)
    : QObject(list)
    , m_list(list)
    , m_bloc(bloc)
    , m_services(services)
{
    connect(list, &ChannelListWrapper::channelSingleTapped, this, &ChannelRowClicks::singleTapped);
    connect(list, &ChannelListWrapper::channelDoubleTapped, this, [this](const Channel &channel) {
        doubleTapped(channel); // not awaited
    });
}

void ChannelRowClicks::singleTapped(const Channel &channel)
{
    if (!m_list) {
        return;
    }
    if (channel_row_parts::isVoiceKind(channel.channelType)) {
        ChannelItemWithMembers *row = m_list->channelRow(channel.id);
        if (row == nullptr || !row->isVisible()) {
            return;
        }
        const QPoint corner = row->mapTo(row->window(), QPoint(0, 0));
        ToastService::positionToast(corner - QPoint(0, kHintLift));
        return;
    }
    if (m_bloc && !m_bloc->isClosed()) {
        m_bloc->add(AreaJoinChannel::fromChannel(channel));
    }
}

QCoro::Task<> ChannelRowClicks::doubleTapped(Channel channel)
{
    if (!channel_row_parts::isVoiceKind(channel.channelType) || !m_list || m_services.joinChannel == nullptr) {
        co_return;
    }
    QPointer<ChannelRowClicks> self(this);
    QPointer<ChannelItemWithMembers> row = m_list->channelRow(channel.id);
    QObject::disconnect(m_guideWait); // an earlier join's guide is no longer due
    if (m_services.microphone != nullptr) {
        auto check = m_services.microphone->ensureMicrophonePermission();
        co_await std::move(check);
    }
    // The row may have gone (another area, a rebuild without it) while the check ran.
    if (!self || !m_list || !row || m_list->channelRow(channel.id) != row || m_services.joinChannel == nullptr) {
        co_return;
    }
    const QString areaId = row->inputs().areaId;
    AreaJoinChannelCubit *join = m_services.joinChannel;
    // The voice guide waits for the join: when the channel asks for its password the dialog
    // comes alone, and the guide follows once the channel is entered.
    m_passwordAsked = false;
    m_guideWait = connect(join, &bloc::BlocBase::stateChanged, this, [this, join] {
        switch (join->state().step) {
        case AreaJoinChannelStep::waitingForPasswords:
        case AreaJoinChannelStep::passwordError: m_passwordAsked = true; break;
        case AreaJoinChannelStep::joined:
            if (m_passwordAsked) {
                QObject::disconnect(m_guideWait);
                showVoiceGuide();
            }
            break;
        case AreaJoinChannelStep::initial:
        case AreaJoinChannelStep::processing: break;
        }
    });
    join->updateAreaConfig(areaId, channel.id);
    auto joining = join->tryJoinChannel();
    if (m_services.voice != nullptr) {
        m_services.voice->fetchMuteDuration(m_bloc ? m_bloc->state().id : areaId);
    }
    co_await std::move(joining);
    if (!self || m_passwordAsked) {
        co_return;
    }
    QObject::disconnect(m_guideWait);
    showVoiceGuide();
}

void ChannelRowClicks::showVoiceGuide()
{
    if (m_list && m_services.onBoard != nullptr) {
        showOnboardDialogForVoiceChannel(m_list, *m_services.onBoard, m_services.nav);
    }
}

ChannelRowClicks *connectChannelRowClicks(ChannelListWrapper *list, AreaBloc *bloc, ChannelRowClickServices services)
{
    return new ChannelRowClicks(list, bloc, services);
}

} // namespace zeph
