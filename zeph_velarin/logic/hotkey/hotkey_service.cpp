#include "logic/hotkey/hotkey_service.h"

#include "etc/error/error_service.h"
#include "logging/logger.h"
#include "mouse_event/mouse_event_ext.h"
#include "mouse_event/mouse_event_plugin.h"
#include "logic/hotkey/key_code_ext.h"
#include "logic/hotkey/key_code_ext_on_set_int.h"

#include <algorithm>
#include <exception>

namespace zeph {

namespace {

void hotkeyLog(const QString &message)
{
    static const logging::Logger logger(QStringLiteral("hotkey.mixer"));
    logger.info(QStringLiteral("  ") + message);
}

std::unique_ptr<HotkeyService> &slot()
{
    static std::unique_ptr<HotkeyService> service;
    return service;
}

void addCode(HotkeyKeys &codes, int code)
{
    if (!codes.contains(code)) {
        codes.append(code);
    }
}

} // namespace

QString toString(HotKeyMode mode)
{
    switch (mode) {
    case HotKeyMode::disabled: return QStringLiteral("HotKeyMode.disabled");
    case HotKeyMode::recording: return QStringLiteral("HotKeyMode.recording");
    case HotKeyMode::triggering: return QStringLiteral("HotKeyMode.triggering");
    }
    return {};
}

QString toString(HotkeyRecordingType type)
{
    switch (type) {
    case HotkeyRecordingType::speech: return QStringLiteral("HotkeyRecordingType.speech");
    case HotkeyRecordingType::microphone: return QStringLiteral("HotkeyRecordingType.microphone");
    case HotkeyRecordingType::headset: return QStringLiteral("HotkeyRecordingType.headset");
    case HotkeyRecordingType::musicBot: return QStringLiteral("HotkeyRecordingType.musicBot");
    case HotkeyRecordingType::freeSpeech: return QStringLiteral("HotkeyRecordingType.freeSpeech");
    case HotkeyRecordingType::none: return QStringLiteral("HotkeyRecordingType.none");
    }
    return {};
}

HotkeyKeys HotKeyRecordEvent::keyCodesAll() const
{
    HotkeyKeys all{keyCode};
    for (const int code : keyCodes) {
        addCode(all, code);
    }
    return all;
}

HotkeyService &HotkeyService::instance()
{
    if (!slot()) {
        slot().reset(new HotkeyService());
    }
    return *slot();
}

void HotkeyService::resetForTest() { slot().reset(new HotkeyService()); }

HotkeyService::HotkeyService()
{
    qRegisterMetaType<HotkeyTriggerEvent>();
    qRegisterMetaType<HotKeyRecordEvent>();
}

HotkeyService::~HotkeyService()
{
    if (m_mode != HotKeyMode::disabled) {
        endListening();
    }
}

QCoro::Task<> HotkeyService::init()
{
    try {
        co_await m_keyboardEvent.init();
    } catch (const std::exception &error) {
        hotkeyLog(QString::fromUtf8(error.what()));
        ErrorService::error(error, QStringLiteral("hotkey init"));
    } catch (...) {
        hotkeyLog(QStringLiteral("hotkey init failed"));
        ErrorService::error(std::current_exception(), QStringLiteral("hotkey init"));
    }
}

void HotkeyService::setDetectedHotkeys(HotkeyRecordingType type, const HotkeyKeys &codes)
{
    hotkeyLog(QStringLiteral("setDetectedHotkeys ") + toString(type) + QLatin1Char(' ') + KeyCodeExtOnSetInt::keyCodeNames(codes));
    HotkeyKeys &stored = m_detectedHotkeys[type];
    stored.clear();
    for (const int code : codes) {
        addCode(stored, code);
    }
}

void HotkeyService::setMode(HotKeyMode mode)
{
    if (mode == m_mode) {
        return;
    }
    m_mode = mode;
    hotkeyLog(QStringLiteral("currentMode ") + toString(mode));
    switch (mode) {
    case HotKeyMode::disabled: endListening(); break;
    case HotKeyMode::recording: startRecordingListeners(); break;
    case HotKeyMode::triggering: startGlobalListening(); break;
    }
    Q_EMIT modeChanged(mode);
}

HotkeyService::HotkeyMap HotkeyService::mapOf(bool (*wanted)(const HotkeyKeys &)) const
{
    HotkeyMap map;
    for (auto it = m_detectedHotkeys.cbegin(); it != m_detectedHotkeys.cend(); ++it) {
        if (it.key() != HotkeyRecordingType::none && wanted(it.value())) {
            map.append({it.key(), it.value()});
        }
    }
    return map;
}

void HotkeyService::startGlobalListening()
{
    m_hotkeyIsTapDown.clear();
    // The maps are taken once here: sets changed while triggering apply from the next start.
    m_mouseMap = mapOf(KeyCodeExtOnSetInt::hasMouse);
    m_keyboardMap = mapOf(KeyCodeExtOnSetInt::hasKeyboard);
    const auto onError = [this](const QString &message) { onChannelError(message); };
    // A device without hotkeys is not listened to at all: no input is read that nothing uses.
    if (!m_mouseMap.isEmpty()) {
        mouse_event::MouseEventPlugin::startListening([this](const mouse_event::MouseEvent &e) { onTriggerMouse(e); },
                                                      onError);
    }
    if (!m_keyboardMap.isEmpty()) {
        m_keyboardEvent.startListening([this](const keyboard_event::KeyEvent &e) { onTriggerKey(e); }, onError);
    }
}

void HotkeyService::onTriggerKey(const keyboard_event::KeyEvent &event)
{
    if (event.isKeyDown()) {
        HotkeyKeys held = m_keyboardEvent.state().keys();
        addCode(held, event.vkCode);
        for (const auto &[type, codes] : std::as_const(m_keyboardMap)) {
            bool &down = m_hotkeyIsTapDown[type];
            if (down || !std::all_of(codes.cbegin(), codes.cend(), [&held](int code) { return held.contains(code); })) {
                continue;
            }
            down = true;
            if (m_mode != HotKeyMode::recording) {
                publish(HotkeyTriggerEvent{type, true});
            }
        }
        return;
    }
    for (const auto &[type, codes] : std::as_const(m_keyboardMap)) {
        bool &down = m_hotkeyIsTapDown[type];
        if (down && codes.contains(event.vkCode)) {
            down = false;
            publish(HotkeyTriggerEvent{type, false});
        }
    }
}

void HotkeyService::onTriggerMouse(const mouse_event::MouseEvent &event)
{
    using mouse_event::MouseEventExt;
    if (!MouseEventExt::isSupport(event)) {
        return;
    }
    const int code = MouseEventExt::keyCode(event);
    for (const auto &[type, codes] : std::as_const(m_mouseMap)) {
        if (codes.isEmpty() || codes.first() != code) {
            continue;
        }
        if (MouseEventExt::isKeyUp(event)) {
            publish(HotkeyTriggerEvent{type, false});
        }
        if (MouseEventExt::isKeyDown(event)) {
            publish(HotkeyTriggerEvent{type, true});
        }
    }
}

void HotkeyService::startRecordingListeners()
{
    if (m_isRecording) {
        return;
    }
    m_recordedButtons.clear();
    m_recordedKeys.clear();
    m_isRecording = true;
    const auto onError = [this](const QString &message) { onChannelError(message); };
    mouse_event::MouseEventPlugin::startListening([this](const mouse_event::MouseEvent &e) { onRecordMouse(e); }, onError);
    m_keyboardEvent.startListening([this](const keyboard_event::KeyEvent &e) { onRecordKey(e); }, onError);
}

void HotkeyService::onRecordKey(const keyboard_event::KeyEvent &event)
{
    if (event.isKeyDown()) {
        addCode(m_recordedKeys, event.vkCode);
    } else {
        m_recordedKeys.removeOne(event.vkCode);
    }
    publish(HotKeyRecordEvent{event.vkCode, m_recordedKeys, event.isKeyDown()});
}

void HotkeyService::onRecordMouse(const mouse_event::MouseEvent &event)
{
    using mouse_event::MouseEventExt;
    if (!MouseEventExt::isSupport(event)) {
        return;
    }
    const int code = MouseEventExt::keyCode(event);
    const bool isDown = MouseEventExt::isKeyDown(event);
    if (isDown) {
        addCode(m_recordedButtons, code);
    } else if (MouseEventExt::isKeyUp(event)) {
        m_recordedButtons.removeOne(code);
    }
    publish(HotKeyRecordEvent{code, m_recordedButtons, isDown});
}

void HotkeyService::endListening()
{
    mouse_event::MouseEventPlugin::cancelListening();
    m_keyboardEvent.cancelListening();
    m_isRecording = false;
}

void HotkeyService::onChannelError(const QString &message)
{
    // Both channels fail alike when there is no global input; one line says it.
    if (!m_unavailableLogged) {
        m_unavailableLogged = true;
        hotkeyLog(message);
    }
}

void HotkeyService::publish(const HotkeyTriggerEvent &event)
{
    QMetaObject::invokeMethod(this, [this, event] { Q_EMIT hotkeyTriggerStream(event); }, Qt::QueuedConnection);
}

void HotkeyService::publish(const HotKeyRecordEvent &event)
{
    QMetaObject::invokeMethod(this, [this, event] { Q_EMIT hotkeyRecordingStream(event); }, Qt::QueuedConnection);
}

} // namespace zeph
