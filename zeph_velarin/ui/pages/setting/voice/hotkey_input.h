#pragma once

#include "ui/interaction/interactive_view.h"

#include <QString>

#include <functional>

namespace zeph {

struct HotkeyInputProps {
    /// The key names ("未设置" for none).
    QString keys;
    bool hasKeys = false;
    bool recording = false;
    std::function<void()> onStartRecording;
    std::function<void()> onClear;
};

/// A least binding field: the key names, or "录制中" with a blue dot while recording; a tap
/// starts recording, the clear mark (while it has keys and records or is hovered) clears it.
class HotkeyInput final : public ui::InteractiveView {
    Q_OBJECT
public:
    static constexpr int kWidth = 566;
    static constexpr int kHeight = 41;
    static inline const QString kRecording = QStringLiteral("录制中");

    explicit HotkeyInput(HotkeyInputProps props, QWidget *parent = nullptr);
    void setProps(HotkeyInputProps props);
    [[nodiscard]] const HotkeyInputProps &props() const { return m_props; }
    [[nodiscard]] bool showsClear() const;
    [[nodiscard]] QRect clearRect() const;
    [[nodiscard]] QSize sizeHint() const override { return {kWidth, kHeight}; }

protected:
    void tapped(const QPoint &position) override;
    void paintEvent(QPaintEvent *event) override;

private:
    HotkeyInputProps m_props;
};

} // namespace zeph
