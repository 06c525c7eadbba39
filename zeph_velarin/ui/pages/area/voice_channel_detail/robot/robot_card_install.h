#pragma once

namespace zeph {

/// Puts the music robot's card into the voice channel band (`VoiceDetailSlots::robotCard`); the
/// card reads the application's user and image caches and stored volumes. Called once at start.
void installRobotCard();

} // namespace zeph
