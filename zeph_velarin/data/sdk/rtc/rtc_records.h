#pragma once

#include <QString>

namespace zeph {

/// The engine kind a caller asks for: `trtc` is the voice engine; any later member picks the
/// stand-by class that drives no SDK.
enum class RTCType { trtc, agora };

/// Progress of the connection to a voice room.
enum class ConnectionStatus { unconnected, connecting, succeed, failed };

[[nodiscard]] QString toString(ConnectionStatus status);

enum class RtcEventType { reconnect };

/// An engine event for the voice session holder.
struct RtcEvent {
    RtcEventType type = RtcEventType::reconnect;
    friend bool operator==(const RtcEvent &, const RtcEvent &) = default;
};

/// One remote member of the room, keyed by its id.
struct RtcUser {
    QString id;
};

enum class RtcUserChangedType { join, leave };

/// A remote member joined or left the room.
struct RtcUserChangedEvent {
    QString userId;
    /// The id contains the id of the known music robot.
    bool isMusicRobot = false;
    RtcUserChangedType type = RtcUserChangedType::join;
    friend bool operator==(const RtcUserChangedEvent &, const RtcUserChangedEvent &) = default;
};

} // namespace zeph
