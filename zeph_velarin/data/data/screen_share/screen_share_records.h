#pragma once

#include <QString>

namespace zeph {

/// The side of a share the user is on: watching somebody else's (`audience`) or sharing
/// (`broadcaster`).
enum class ScreenShareRole { audience, broadcaster };

/// The share channel's token answer; the empty answer has both texts empty.
struct SignedResult {
    QString signPid;
    QString sign;

    [[nodiscard]] bool isEmpty() const { return signPid.isEmpty() && sign.isEmpty(); }
    friend bool operator==(const SignedResult &, const SignedResult &) = default;
};

} // namespace zeph
