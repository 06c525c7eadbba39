#pragma once

#include "data/sdk/rtc/rtc_mixin.h"

#include <QPointer>
#include <QString>
#include <QWidget>

namespace ui {
class FixedText;
} // namespace ui

namespace zeph {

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

} // namespace zeph
