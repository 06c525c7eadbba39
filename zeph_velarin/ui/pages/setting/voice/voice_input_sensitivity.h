#pragma once

#include <QPointer>
#include <QWidget>

namespace ui {
class BoxedText;
class GradientSlider;
} // namespace ui

namespace zeph {

class VoiceSettingBloc;

/// The microphone sensitivity: "麦克风敏感度: 禁用" while automatic, else the value; a tap on the
/// text switches automatic sensitivity, the slider (0 to 1 in 100 steps) sets the value.
class VoiceInputSensitivity final : public QWidget {
    Q_OBJECT
public:
    explicit VoiceInputSensitivity(VoiceSettingBloc &devices, QWidget *parent = nullptr);
    [[nodiscard]] QString text() const { return m_shown; }
    [[nodiscard]] ui::GradientSlider *slider() const { return m_slider; }
    void toggleAutomatic();

private:
    QPointer<VoiceSettingBloc> m_devices;
    ui::BoxedText *m_text = nullptr;
    ui::GradientSlider *m_slider = nullptr;
    QString m_shown;
};

} // namespace zeph
