#pragma once

#include "ui/pages/setting/voice/switch_props.h"

#include <QWidget>

#include <functional>

namespace ui {
class CustomerSwitch;
class FixedText;
} // namespace ui

namespace zeph {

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

} // namespace zeph
