#pragma once

namespace zeph {

struct VoiceDetailSlots;

/// Puts the music robot's card into the voice channel band's places (`robotCard`); the card reads
/// the application's user and image caches and stored volumes.
void installRobotCard(VoiceDetailSlots &places);

} // namespace zeph
