#pragma once

#include <QString>

#include <optional>

namespace zeph {

enum class RobotType { chat, music, clientMusic, lottery, unknown };

/// "RobotType.<member>".
[[nodiscard]] QString toString(RobotType type);
/// "CHAT_ROBOT", "MUSIC_ROBOT", "CLIENT_MUSIC_ROBOT", "LOTTERY_ROBOT"; "" for `unknown`.
[[nodiscard]] QString robotTypeWire(RobotType type);

namespace RobotTypeExt {
/// Bot type text of engine records: absent stays absent; every wire text is known here,
/// including the lottery one; anything else is `unknown`.
[[nodiscard]] std::optional<RobotType> asBotType(const std::optional<QString> &text);
} // namespace RobotTypeExt

} // namespace zeph
