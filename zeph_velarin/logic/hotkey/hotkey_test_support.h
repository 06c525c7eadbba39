#pragma once

#include "logic/hotkey/hotkey_service.h"

#include "logging/logger.h"

#include <QCoreApplication>
#include <QList>
#include <QObject>
#include <QStringList>

namespace hotkey_test {

/// Everything the service publishes and logs, collected from the moment it is created.
class ServiceRecorder {
public:
    explicit ServiceRecorder(zeph::HotkeyService &service)
    {
        QObject::connect(&service, &zeph::HotkeyService::hotkeyTriggerStream, &m_context,
                         [this](const zeph::HotkeyTriggerEvent &event) { triggers.append(event); });
        QObject::connect(&service, &zeph::HotkeyService::hotkeyRecordingStream, &m_context,
                         [this](const zeph::HotKeyRecordEvent &event) { records.append(event); });
        QObject::connect(&logging::RootLogger::instance(), &logging::RootLogger::recordEmitted, &m_context,
                         [this](const logging::LogRecord &record) {
                             if (record.loggerName == QLatin1String("hotkey.mixer")) {
                                 lines.append(record.message);
                             }
                         });
    }

    QList<zeph::HotkeyTriggerEvent> triggers;
    QList<zeph::HotKeyRecordEvent> records;
    QStringList lines;

private:
    QObject m_context;
};

inline zeph::HotkeyTriggerEvent down(zeph::HotkeyRecordingType type) { return {type, true}; }
inline zeph::HotkeyTriggerEvent up(zeph::HotkeyRecordingType type) { return {type, false}; }

} // namespace hotkey_test
