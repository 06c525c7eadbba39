#pragma once

#include "json_qt/json_qt.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace webview_runner {

/// The message kinds of the runner channel, in their fixed order (parsing takes the first match).
enum class WebviewRunnerEventType {
    createWindow,
    updateWindow,
    hideWindow,
    urlChanged,
    blur,
    urlWillChange,
    unknown,
    close,
};

/// The text carried in "event_type"; "" for `unknown`, which is never sent.
[[nodiscard]] QString wireName(WebviewRunnerEventType type);
/// The first type whose wire name equals `name`, else `unknown`.
[[nodiscard]] WebviewRunnerEventType eventTypeFromWire(const QString &name);
[[nodiscard]] QString toString(WebviewRunnerEventType type);

struct WebviewRunnerEvent {
    WebviewRunnerEventType type = WebviewRunnerEventType::unknown;
    json_qt::Json data = json_qt::Json::object();

    /// {"event_type": <wire name>, "data": <data>} in that key order.
    [[nodiscard]] QString toText() const;
    /// None when `text` is not JSON, "data" is not an object or "event_type" is not text.
    [[nodiscard]] static std::optional<WebviewRunnerEvent> parse(const QByteArray &utf8);

    friend bool operator==(const WebviewRunnerEvent &, const WebviewRunnerEvent &) = default;
};

enum class WebviewPrepareResult { websocketIpcSuccess, fileIpcSuccess, failed };
[[nodiscard]] QString toString(WebviewPrepareResult result);

/// The environment variable that hands the runner its per-start channel token, and the key of
/// its first message that must echo it.
inline constexpr const char *kTokenVariable = "WR_CHANNEL_TOKEN";
inline constexpr const char *kTokenKey = "token";

/// Whether `utf8` is a JSON object whose "data" object carries exactly `token` under "token".
[[nodiscard]] bool carriesToken(const QByteArray &utf8, const QString &token);

} // namespace webview_runner
