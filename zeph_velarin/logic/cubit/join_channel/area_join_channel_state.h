#pragma once

#include <QString>

namespace zeph {

/// Where a voice join stands.
enum class AreaJoinChannelStep { initial, processing, waitingForPasswords, passwordError, joined };

/// "AreaJoinChannelStep.processing", ...
[[nodiscard]] QString toString(AreaJoinChannelStep step);

/// The voice channel being joined and the password step's input.
struct AreaJoinChannelState {
    QString areaId;
    QString channelId;
    QString password;
    bool passwordValidated = false;
    QString errorMessage;
    AreaJoinChannelStep step = AreaJoinChannelStep::initial;

    friend bool operator==(const AreaJoinChannelState &, const AreaJoinChannelState &) = default;

    /// The log form. The password never appears in it: only whether one is typed.
    [[nodiscard]] QString toString() const;
};

} // namespace zeph
