#pragma once

#include <QList>
#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <utility>

namespace ui {
class FixedText;
class GradientSlider;
} // namespace ui

namespace zeph {

class NotificationSettingBloc;
class PrivacySettingBloc;
class ToggleSetting;

/// "提示音量": the tone volume on a 0 to 100 slider showing its whole value above the thumb;
/// moves follow at once, the release is kept.
class ToneVolumeSetting final : public QWidget {
    Q_OBJECT

public:
    explicit ToneVolumeSetting(NotificationSettingBloc &bloc, QWidget *parent = nullptr);
    [[nodiscard]] ui::GradientSlider *slider() const { return m_slider; }
    void rebuild();

private:
    QPointer<NotificationSettingBloc> m_bloc;
    ui::GradientSlider *m_slider;
};

} // namespace zeph
