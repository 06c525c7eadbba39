#pragma once

#include "fake_service/fake_service.h"

namespace fake_service {

class SocketBehaviour;

/// The pushed event code of a thrown interaction sticker.
inline constexpr int kInteractionStickerEvent = 22;

/// The voice channel band's service side:
/// - POST "/client/v1/interaction/v1/send" {"interactionStickerIds", "target", "area", "channel"}
///   from a member of that voice channel pushes the sticker (receiver, area, channel, sender,
///   "interactionStickerIds") to every connected member of the channel and keeps it in
///   `data()["interactionStickersSent"]`; anything else answers false with "参数错误" or
///   "不在语音频道中";
/// - GET "/__fake/sticker/{name}" serves the catalogue's files: a still PNG for "*.png", an
///   animated WebP for "*.webp" and a short WAV for "*.wav" (404 for anything else);
/// - GET "/__fake/music/album.png" is the songs' album picture.
void installVoiceDetailRoutes(FakeService &service, SocketBehaviour &socket);

} // namespace fake_service
