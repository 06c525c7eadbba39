#pragma once

#include "data/data/account/hotkey_setting_data_provider.h"
#include "uikit/interaction/interactive_view.h"

#include <QString>

#include <functional>

namespace zeph {

struct HotkeyInputProps {
    /// The combination in the mixer's order; a code of 0 or more is a virtual-key code, a
    /// negative one a mouse button.
    HotkeyKeys keyCodes;
    /// This action's combination is being recorded now.
    bool recording = false;
    std::function<void()> onStartRecording;
    std::function<void()> onClear;
};

/// Shows the combination bound to one voice action and asks for a new recording or a clear.
/// It records nothing itself: the mixer listens to the hooks and hands each step back, so the
/// text follows the keys as they are held. The names sit at the left (bright while recording
/// or hovered), then at the right the clear mark (while it has keys and records or is
/// hovered), a gap and, while recording, "录制中" with a blue dot; a 2 px line along the bottom.
/// A tap starts recording, except while recording, when taps do nothing.
class HotkeyInput final : public ui::InteractiveView {
    Q_OBJECT
public:
    static constexpr int kHeight = 38;
    static constexpr int kClearSize = 16;
    static inline const QString kRecording = QStringLiteral("录制中");

    explicit HotkeyInput(HotkeyInputProps props = {}, QWidget *parent = nullptr);
    void setProps(HotkeyInputProps props);
    [[nodiscard]] const HotkeyInputProps &props() const { return m_props; }
    /// What the left side reads: the key names joined by "+", "未设置" for none.
    [[nodiscard]] QString text() const;
    [[nodiscard]] bool showsClear() const;
    /// Where the clear mark sits (empty while it is not shown).
    [[nodiscard]] QRect clearRect() const;
    /// The names and the bottom line are drawn bright.
    [[nodiscard]] bool isBright() const { return m_props.recording || isHovering(); }
    [[nodiscard]] QSize sizeHint() const override { return {566, kHeight}; }

protected:
    void tapped(const QPoint &position) override;
    void paintEvent(QPaintEvent *event) override;

private:
    /// The width of "录制中" and its dot at the right, 0 while not recording.
    [[nodiscard]] int recordingWidth() const;

    HotkeyInputProps m_props;
};

} // namespace zeph
