#pragma once

#include "data/models/area_role.h"
#include "logic/bloc/channel_setting/channel_setting_state.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <memory>

class QVBoxLayout;

namespace select_ui {
template <class T>
class Select;
}

namespace ui {
class FixedText;
class GradientSlider;
class TextEditingController;
class UnderLineInput;
}

namespace zeph {

class AreaGroupSwitch;
class ChannelSettingBloc;

/// The "基本信息" page of the channel settings: the name with its counter, and by channel type
/// the slow mode and text mutes, or the voice quality and latency, the capacity and the voice
/// mutes. Every control shows the holder's state and takes input only in edit mode; each change
/// is one event to the holder.
class ChannelSettingBaseInfo final : public QWidget {
    Q_OBJECT
public:
    ChannelSettingBaseInfo(ChannelSettingBloc &bloc, QList<AreaRole> roles, QWidget *parent = nullptr);
    ~ChannelSettingBaseInfo() override;

    [[nodiscard]] ui::UnderLineInput *nameInput() const { return m_name; }
    [[nodiscard]] ui::GradientSlider *gapSlider() const;
    [[nodiscard]] ui::GradientSlider *memberSlider() const;
    [[nodiscard]] select_ui::Select<VoiceQuality> *qualitySelect() const;
    [[nodiscard]] select_ui::Select<VoiceLatency> *latencySelect() const;
    [[nodiscard]] AreaGroupSwitch *textMute() const;
    [[nodiscard]] AreaGroupSwitch *voiceMute() const;
    /// The slow-mode end labels (empty when none show).
    [[nodiscard]] QStringList gapEndLabels() const { return m_gapEnds; }
    /// The capacity tooltip's horizontal offset from the slider's centre for a value.
    [[nodiscard]] static qreal memberTooltipOffset(int value);
    /// The index of the first choice of the channel's slow mode; 0 when none matches.
    [[nodiscard]] static int indexInSlider(const QList<GapTextSelector> &choices, std::optional<int> seconds);

private:
    void render(const ChannelSettingState &state);
    void rebuild(const ChannelSettingState &state);
    void update(const ChannelSettingState &state);
    QPointer<ChannelSettingBloc> m_bloc;
    QList<AreaRole> m_roles;
    std::unique_ptr<ui::TextEditingController> m_controller;
    ui::UnderLineInput *m_name = nullptr;
    QVBoxLayout *m_sections = nullptr;
    QString m_key;
    std::optional<bool> m_edit;
    QStringList m_gapEnds;
    QPointer<ui::GradientSlider> m_gap;
    QPointer<ui::GradientSlider> m_members;
    QPointer<select_ui::Select<VoiceQuality>> m_quality;
    QPointer<select_ui::Select<VoiceLatency>> m_latency;
    QPointer<AreaGroupSwitch> m_textMute;
    QPointer<AreaGroupSwitch> m_voiceMute;
};

} // namespace zeph
