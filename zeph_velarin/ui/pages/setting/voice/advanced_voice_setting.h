#pragma once

#include "data/sdk/rtc/rtc_mixin.h"
#include "ui/pages/mixer/mixer_context.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

namespace ui {
class CustomerSwitch;
class FixedText;
} // namespace ui

namespace zeph {

class VoiceSettingBloc;

/// One voice improvement item: its two lines, the mixer value its switch shows ("echoCancellation",
/// "ai" or "microphoneBoost") and the event a toggle sends; an item without a switch is always on.
struct SwitchProps {
    QString title;
    QString description;
    std::optional<QString> key;
    bool switchable = false;
    std::function<MixerEvent(bool)> onChange;

    /// The value shown for `state`: the keyed mixer value, true for an item without a switch.
    [[nodiscard]] bool valueIn(const MixerState &state) const;
};

/// The four items in page order: "弱网抗性" (always on), "回声消除", "AI智能降噪", "麦克风增强".
[[nodiscard]] const QList<SwitchProps> &voiceImprovementItems();

/// Where the debug views read the speaking levels: the engine's stream and the signed-in user.
struct VoiceVolumeSource {
    QPointer<RTCMixin> engine;
    QString uid;
};

/// A developer view: "加载中" until the engine's first level report, then "当前音量： " and the
/// signed-in user's level in it (0.0 when the report does not name the user).
class RealtimeVoiceVolume final : public QWidget {
    Q_OBJECT
public:
    static inline const QString kLoading = QStringLiteral("加载中");

    explicit RealtimeVoiceVolume(VoiceVolumeSource source, QWidget *parent = nullptr);
    [[nodiscard]] QString text() const;
    /// "当前音量： 0.5" (whole levels keep ".0").
    [[nodiscard]] static QString textFor(double volume);

private:
    QString m_uid;
    ui::FixedText *m_text = nullptr;
};

/// One item: the title, then the description with the switch (or "已生效") at the right.
class VoiceSettingItem final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxWidth = 565;
    static inline const QString kInEffect = QStringLiteral("已生效");

    explicit VoiceSettingItem(SwitchProps props, QWidget *parent = nullptr);
    void setValue(bool value, std::function<void(MixerEvent)> send);
    [[nodiscard]] const SwitchProps &props() const { return m_props; }
    /// The switch of a switchable item, else none.
    [[nodiscard]] ui::CustomerSwitch *toggle() const { return m_switch; }
    /// Shows "已生效" now.
    [[nodiscard]] bool showsInEffect() const;

private:
    SwitchProps m_props;
    ui::CustomerSwitch *m_switch = nullptr;
    ui::FixedText *m_inEffect = nullptr;
};

/// "语音改善": the four items over the mixer's audio processing values, and with
/// ZEPH_DEV_ADV_VOICE_SETTING at "true" the developer views (the test room button, the quality
/// switcher, the live level and the microphone sensitivity).
class AdvancedVoiceSetting final : public QWidget {
    Q_OBJECT
public:
    AdvancedVoiceSetting(MixerContext context, VoiceSettingBloc *devices, VoiceVolumeSource volumes, QWidget *parent = nullptr);
    [[nodiscard]] const QList<VoiceSettingItem *> &items() const { return m_items; }
    [[nodiscard]] bool showsDebugViews() const { return m_debug; }

private:
    void render(const MixerState &state);

    MixerContext m_context;
    QList<VoiceSettingItem *> m_items;
    bool m_debug = false;
};

} // namespace zeph
