#pragma once

#include <QWidget>

#include <functional>

namespace ui {

class BoxedText;
class RadioBar;

/// What the collapse hint shows, from the voice channel detail state.
struct PromptDialogState {
    bool showToggleButtonPrompt = false;
    bool noMorePrompt = false;
    friend bool operator==(const PromptDialogState &, const PromptDialogState &) = default;
};

/// The hint next to the app bar's voice detail button ("语音详情页收起到这里了…"): shown while the
/// state asks for it. The switch reports the wanted "不再提示" value and "我知道了" asks to hide the
/// prompt; the owner sends both to the voice channel detail state and passes the new state back.
class PromptDialog : public QWidget {
    Q_OBJECT
public:
    PromptDialog(std::function<void(bool)> onNoMorePromptChanged, std::function<void()> onClose,
                 QWidget *parent = nullptr);
    void setState(const PromptDialogState &state);
    [[nodiscard]] RadioBar *noMorePromptSwitch() const { return m_switch; }
    [[nodiscard]] BoxedText *closeButton() const { return m_close; }
    [[nodiscard]] QSize sizeHint() const override;

private:
    QWidget *m_dialog = nullptr;
    RadioBar *m_switch = nullptr;
    BoxedText *m_close = nullptr;
    std::function<void(bool)> m_onNoMorePromptChanged;
    PromptDialogState m_state;
};

} // namespace ui
