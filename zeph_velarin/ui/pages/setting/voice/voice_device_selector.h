#pragma once

#include "data/models/voice_quality.h"
#include "select/select.h"

#include <QPointer>
#include <QWidget>

namespace zeph {

class VoiceSettingBloc;
struct VoiceSettingState;

/// The drop-down of one device type: the default device as "默认 - " and its name (value
/// "default"), every other device by name; "未检测到设备" without devices. A choice is applied
/// quietly through the device holder, which keeps it.
class VoiceDeviceSelector final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 246;
    static constexpr int kVisibleRows = 4;
    static inline const QString kNoDevice = QStringLiteral("未检测到设备");

    VoiceDeviceSelector(VoiceSettingBloc &devices, VoiceDeviceType type, QWidget *parent = nullptr);

    [[nodiscard]] select_ui::Select<QString> *select() const { return m_select; }
    /// The options of a state, in list order.
    [[nodiscard]] static QList<select_ui::Option<QString>> optionsOf(const VoiceSettingState &state, VoiceDeviceType type);

private:
    void render(const VoiceSettingState &state);

    QPointer<VoiceSettingBloc> m_devices;
    VoiceDeviceType m_type;
    select_ui::Select<QString> *m_select = nullptr;
};

} // namespace zeph
