#pragma once

#include <QPointer>
#include <QWidget>

namespace ui {
class BoxedText;
} // namespace ui

namespace zeph {

class VoiceSettingBloc;

/// "quality: VoiceQualityMode.normal"; a tap moves to the next profile (normal, music, speech).
class VoiceQualitySwitcher final : public QWidget {
    Q_OBJECT
public:
    explicit VoiceQualitySwitcher(VoiceSettingBloc &devices, QWidget *parent = nullptr);
    [[nodiscard]] QString text() const { return m_shown; }
    void activate();

private:
    QPointer<VoiceSettingBloc> m_devices;
    ui::BoxedText *m_text = nullptr;
    QString m_shown;
};

} // namespace zeph
