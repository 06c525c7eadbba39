#pragma once

#include <QList>
#include <QMap>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace zeph {

/// The global voice hotkey kinds; `none` means nothing is being recorded.
enum class HotkeyRecordingType { speech, microphone, headset, musicBot, freeSpeech, none };

/// A set of key codes held together, in the order they were recorded.
using HotkeyKeys = QList<int>;
/// Key sets by kind; a kind may be absent (the legacy form carries only `speech`).
using HotkeySetting = QMap<HotkeyRecordingType, HotkeyKeys>;

/// The user's voice hotkeys, kept on the server as one JSON document (version "202310"; the
/// legacy form, a bare array, is the push-to-talk key set).
class HotkeySettingDataProvider {
public:
    [[nodiscard]] static HotkeySettingDataProvider &instance();

    /// F2 (113) for push to talk, the other four empty.
    [[nodiscard]] static HotkeySetting defaultSetting();
    /// The stored setting, or nothing when none can be used (no document, unknown version,
    /// undecodable text: the last reported).
    QCoro::Task<std::optional<HotkeySetting>> fetchHotkeySetting();
    /// Writes the document; false when the server did not take it, so the caller can say so.
    QCoro::Task<bool> storeHotkeySetting(HotkeyKeys speech, HotkeyKeys microphone, HotkeyKeys headset,
                                         HotkeyKeys musicBot, HotkeyKeys freeSpeech);
    /// True when the sets are equal or one holds every key of the other.
    [[nodiscard]] static bool checkContains(const HotkeyKeys &a, const HotkeyKeys &b);

    [[nodiscard]] static std::optional<HotkeySetting> parseDocument(const QString &text);
    [[nodiscard]] static QString documentText(const HotkeyKeys &speech, const HotkeyKeys &microphone,
                                              const HotkeyKeys &headset, const HotkeyKeys &musicBot,
                                              const HotkeyKeys &freeSpeech);

private:
    HotkeySettingDataProvider() = default;
};

} // namespace zeph
