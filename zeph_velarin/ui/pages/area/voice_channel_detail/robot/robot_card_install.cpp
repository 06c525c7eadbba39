#include "ui/pages/area/voice_channel_detail/robot/robot_card_install.h"

#include "ui/pages/area/voice_channel_detail/robot/voice_channel_robot_card.h"
#include "ui/pages/area/voice_channel_detail/voice_detail_slots.h"
#include "logic/provider/main_blocs_provider.h"

namespace zeph {

void installRobotCard(VoiceDetailSlots &places, UserSource &users, ImageSource &images)
{
    places.robotCard = [users = &users, images = &images](QWidget *parent, VoiceChannelDetailBloc *detail,
                                                          MainBlocsProvider *tree) -> QWidget * {
        RobotCardContext context(*users, *images);
        context.detail = detail;
        // The stored volumes of the signed-in session whose band holds the card.
        if (tree != nullptr) {
            context.voices = &tree->session().userVoices();
        }
        return new VoiceChannelRobotCard(std::move(context), {}, parent);
    };
}

} // namespace zeph
