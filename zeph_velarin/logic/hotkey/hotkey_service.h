#pragma once

#include "data/data/account/hotkey_setting_data_provider.h"
#include "keyboard_event/key_event.h"
#include "keyboard_event/keyboard_event.h"
#include "mouse_event/mouse_event.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QPair>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>

namespace zeph {

/// What the hotkey service does with the hook's input.
enum class HotKeyMode { disabled, recording, triggering };

/// "HotKeyMode.triggering".
[[nodiscard]] QString toString(HotKeyMode mode);
/// "HotkeyRecordingType.speech".
[[nodiscard]] QString toString(HotkeyRecordingType type);

/// A hotkey went down or was released.
struct HotkeyTriggerEvent {
    HotkeyRecordingType type = HotkeyRecordingType::none;
    bool isTapDown = false;
    friend bool operator==(const HotkeyTriggerEvent &, const HotkeyTriggerEvent &) = default;
};

/// While recording: one code changed state; `keyCodes` is what the same device holds after it
/// (a copy, so listeners may keep it).
struct HotKeyRecordEvent {
    int keyCode = 0;
    HotkeyKeys keyCodes;
    bool isDown = false;

    /// `keyCode` first, then every code of `keyCodes`.
    [[nodiscard]] HotkeyKeys keyCodesAll() const;
    friend bool operator==(const HotKeyRecordEvent &, const HotKeyRecordEvent &) = default;
};

/// Global hotkeys: turns the keyboard and mouse hooks' events into hotkey presses and releases
/// while triggering, and into recording events while the user records a new combination. It
/// knows nothing of what a hotkey does. Process-wide; UI thread only.
///
/// Hooked input is never logged: key names reach the log only when a client sets a hotkey.
class HotkeyService final : public QObject {
    Q_OBJECT

public:
    [[nodiscard]] static HotkeyService &instance();
    /// Test-only: a fresh service on the hook channels installed now.
    static void resetForTest();
    ~HotkeyService() override;

    /// Loads the key-name table; failures are logged and reported, never thrown.
    QCoro::Task<> init();

    /// The codes to detect for `type` (taken the next time triggering starts).
    void setDetectedHotkeys(HotkeyRecordingType type, const HotkeyKeys &codes);
    [[nodiscard]] const QMap<HotkeyRecordingType, HotkeyKeys> &detectedHotkeys() const { return m_detectedHotkeys; }

    void startTriggering() { setMode(HotKeyMode::triggering); }
    void startRecording() { setMode(HotKeyMode::recording); }
    void stopListening() { setMode(HotKeyMode::disabled); }
    [[nodiscard]] HotKeyMode mode() const { return m_mode; }
    [[nodiscard]] bool isTriggering() const { return m_mode == HotKeyMode::triggering; }
    [[nodiscard]] bool isNotRecording() const { return m_mode != HotKeyMode::recording; }

Q_SIGNALS:
    /// Hotkey presses and releases, delivered after the event that caused them, in order.
    void hotkeyTriggerStream(const zeph::HotkeyTriggerEvent &event);
    /// Recording events, delivered the same way.
    void hotkeyRecordingStream(const zeph::HotKeyRecordEvent &event);
    void modeChanged(zeph::HotKeyMode mode);

private:
    HotkeyService();
    using HotkeyMap = QList<QPair<HotkeyRecordingType, HotkeyKeys>>;

    void setMode(HotKeyMode mode);
    void startGlobalListening();
    void startRecordingListeners();
    void endListening();
    void onTriggerKey(const keyboard_event::KeyEvent &event);
    void onTriggerMouse(const mouse_event::MouseEvent &event);
    void onRecordKey(const keyboard_event::KeyEvent &event);
    void onRecordMouse(const mouse_event::MouseEvent &event);
    void onChannelError(const QString &message);
    void publish(const HotkeyTriggerEvent &event);
    void publish(const HotKeyRecordEvent &event);
    [[nodiscard]] HotkeyMap mapOf(bool (*wanted)(const HotkeyKeys &)) const;

    HotKeyMode m_mode = HotKeyMode::disabled;
    keyboard_event::KeyboardEvent m_keyboardEvent;
    QMap<HotkeyRecordingType, HotkeyKeys> m_detectedHotkeys;
    QHash<HotkeyRecordingType, bool> m_hotkeyIsTapDown;
    HotkeyMap m_keyboardMap;
    HotkeyMap m_mouseMap;
    bool m_isRecording = false;
    HotkeyKeys m_recordedKeys;
    HotkeyKeys m_recordedButtons;
    bool m_unavailableLogged = false;
};

} // namespace zeph

Q_DECLARE_METATYPE(zeph::HotkeyTriggerEvent)
Q_DECLARE_METATYPE(zeph::HotKeyRecordEvent)
