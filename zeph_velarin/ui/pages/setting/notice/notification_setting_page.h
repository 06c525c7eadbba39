#pragma once

#include "ui/pages/setting/notice/tone_volume_setting.h"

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

/// "/setting/notification": the tone volume and the three groups of sound switches; a switch
/// moves only when the holder's new state arrives.
class NotificationSettingPage final : public QWidget {
    Q_OBJECT

public:
    explicit NotificationSettingPage(NotificationSettingBloc &bloc, QWidget *parent = nullptr);
    [[nodiscard]] ToneVolumeSetting *volume() const { return m_volume; }
    /// The rows in page order, with their labels.
    [[nodiscard]] const QList<ToggleSetting *> &rows() const { return m_rows; }

private:
    void rebuild();

    QPointer<NotificationSettingBloc> m_bloc;
    ToneVolumeSetting *m_volume;
    QList<ToggleSetting *> m_rows;
};

} // namespace zeph
