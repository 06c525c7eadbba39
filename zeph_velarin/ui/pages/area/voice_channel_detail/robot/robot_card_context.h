#pragma once

#include "logic/bloc/voice_channel_detail/voice_channel_detail_bloc.h"
#include "ui/widgets/user/image_source.h"
#include "ui/widgets/user/user_source.h"

#include <QPointer>

#include <functional>

namespace zeph {

class AreaBloc;
class ImageSource;
class UserSource;
class UserVoiceProvider;
struct AreaUserVolumeChange;

/// What the robot's card reads and where its volume moves go; without stored volumes the card
/// has no speaker icon.
struct RobotCardContext {
    RobotCardContext(UserSource &users, ImageSource &images) : users(users), images(images) {}

    QPointer<VoiceChannelDetailBloc> detail;
    /// The robot's user record and the album and avatar pictures.
    UserSource &users;
    ImageSource &images;
    UserVoiceProvider *voices = nullptr;
    /// The area holder of the voice channel's area, which applies and stores the robot's volume;
    /// the cached holder of the detail's area when empty.
    std::function<AreaBloc *()> area;

    [[nodiscard]] AreaBloc *areaBloc() const;
    /// Sends a volume move to `areaBloc()` while it is open.
    void sendVolume(const AreaUserVolumeChange &change) const;
};

} // namespace zeph
