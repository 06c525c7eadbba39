#pragma once

namespace zeph {

/// What the share picker can close with; every other close gives no result.
enum class ScreenShareBackType {
    /// The user followed the invitation link.
    screenShareBackInvitation = 1,
};

} // namespace zeph
