#pragma once

#include "ui/pages/onboard/onboard_overlay.h"

#include <QObject>
#include <QPointer>

#include <qcoro/qcorotask.h>

namespace zeph {

class AreaBloc;
class AreaJoinChannelCubit;
class ChannelListWrapper;
class MicrophonePermission;
class NavBloc;
class OnBoardCubit;
class VoiceMuteDurationSink;
struct Channel;

/// What the clicks on the channel rows use besides the list and its area holder. The voice join
/// is required for voice rows; the others may be missing (no guide, the check grants, no ban
/// fetch).
struct ChannelRowClickServices {
    AreaJoinChannelCubit *joinChannel = nullptr;
    OnBoardCubit *onBoard = nullptr;
    NavBloc *nav = nullptr;
    MicrophonePermission *microphone = nullptr;
    VoiceMuteDurationSink *voice = nullptr;
};

/// Turns the channel list's clicks into joins: a click on a text row selects the channel in the
/// area holder, a click on a voice row hints at the double click, a double click on a voice row
/// enters the voice channel after the microphone check, and then shows the voice guide (after
/// the password dialog when the channel asks for one). Lives as long as the list.
class ChannelRowClicks final : public QObject, private OnboardDialogForVoiceChannelMixin {
    Q_OBJECT
public:
    ChannelRowClicks(ChannelListWrapper *list, AreaBloc *bloc, ChannelRowClickServices services);

    void singleTapped(const Channel &channel);
    QCoro::Task<> doubleTapped(Channel channel);

private:
    void showVoiceGuide();
    QPointer<ChannelListWrapper> m_list;
    QPointer<AreaBloc> m_bloc;
    ChannelRowClickServices m_services;
    QMetaObject::Connection m_guideWait;
    bool m_passwordAsked = false;
};

/// Connects the clicks of `list`'s rows to `bloc` and the services; the connection ends with the list.
ChannelRowClicks *connectChannelRowClicks(ChannelListWrapper *list, AreaBloc *bloc, ChannelRowClickServices services);

} // namespace zeph
