#pragma once

namespace zeph {

class ImageSource;
class UserSource;
struct VoiceDetailSlots;

/// Puts the music robot's card into the voice channel band's places (`robotCard`); the card reads
/// `users` and `images` and the session's stored volumes.
void installRobotCard(VoiceDetailSlots &places, UserSource &users, ImageSource &images);

} // namespace zeph
