#include "ui/pages/area/voice_channel_detail/voice_detail_toggle.h"

#include "logic/bloc/mixer/mixer_bloc.h"
#include "logic/bloc/nav/nav_bloc.h"
#include "logic/provider/main_blocs_provider.h"
#include "logic/provider/mixer_holder.h"
#include "logic/provider/main_holder_slots.h"
#include "ui/nav/setting_pages.h"
#include "uikit/title_bar/area_voice_detail_page_switch_toggle_wrapper.h"

#include <QVBoxLayout>

namespace zeph {

VoiceDetailToggle::VoiceDetailToggle(MixerBloc *mixer, NavBloc *nav, QWidget *parent)
    : QWidget(parent)
    , m_mixer(mixer)
    , m_nav(nav)
{
    setObjectName(QStringLiteral("VoiceDetailToggle"));
    ui::AreaVoiceDetailPageSwitchToggleWrapper::Navigation navigation;
    navigation.isLocked = [this] { return m_nav && m_nav->state().isLock; };
    navigation.onSettingsPage = [this] {
        return m_nav && isAreaOrChannelSettingPage(m_nav->state().isAreaSetting(), m_nav->state().route);
    };
    m_toggle = new ui::AreaVoiceDetailPageSwitchToggleWrapper(
        std::move(navigation),
        [this](const ui::VoiceDetailToggleAction &action) {
            if (!action.lockedWarning.isEmpty()) {
                if (m_nav && !m_nav->isClosed()) {
                    m_nav->add(NavChangeLockResultAndShake{action.lockedWarning});
                }
                return;
            }
            if (action.navigateBack && m_nav && !m_nav->isClosed()) {
                m_nav->add(NavBack{});
            }
            if (action.newShown && m_mixer && !m_mixer->isClosed()) {
                m_mixer->add(MixerShowVoiceChannelDetailChanged{*action.newShown, true});
            }
        },
        this);
    m_toggle->setObjectName(QStringLiteral("voiceDetailToggle"));
    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(m_toggle);
    if (mixer != nullptr) {
        connect(mixer, &bloc::BlocBase::stateChanged, this, &VoiceDetailToggle::follow);
    }
    follow();
}

void VoiceDetailToggle::follow()
{
    const bool inVoice = m_mixer && !m_mixer->state().channelId.isEmpty();
    m_toggle->setShown(m_mixer && m_mixer->state().showVoiceChannelDetailSetting);
    m_toggle->setAccessibleName(m_toggle->shown() ? QStringLiteral("收起语音频道") : QStringLiteral("展开语音频道"));
    setVisible(inVoice);
}

QWidget *buildVoiceDetailToggle(MainBlocsProvider &tree)
{
    auto *mixer = tree.holderAs<MixerHolder>(MainHolderRow::mixer);
    if (mixer == nullptr || mixer->bloc() == nullptr) {
        return nullptr;
    }
    return new VoiceDetailToggle(mixer->bloc(), &tree.navBloc());
}

} // namespace zeph
