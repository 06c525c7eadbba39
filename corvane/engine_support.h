#pragma once
// What the engine's store code and its operation handlers share: the slot layout of a stored
// message, the reply shapes and the failure an operation answers with.

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace corvane_lib {

using Json = nlohmann::json;

// Slots of a message in its payload form.
enum MessageSlot {
    kId = 0, kRemoteId = 1, kSenderId = 2, kReceiverId = 3, kIsBot = 4, kBotType = 5, kMentionAll = 6,
    kMentions = 7, kAreaId = 8, kChannelId = 9, kType = 10, kStatus = 11, kReactions = 12, kTimestamp = 13,
    kTextPart = 14, kImagePart = 15, kVideoPart = 16, kStickerPart = 17, kAudioPart = 18, kFilePart = 19,
    kInvitePart = 20, kStyleTags = 21, kReferencedId = 22, kExtra = 23,
};
enum AttachmentSlot { kFileKey = 3, kSize = 4, kPath = 8, kSaveAsPath = 9, kProgress = 10 };

// An operation's expected failure: answered as an error reply and reported on the error stream.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline int64_t nowMicros()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

inline Json success(Json payload) { return Json::array({0, std::move(payload)}); }
inline Json single(Json value) { return Json::array({std::move(value)}); }

inline std::string textOf(const Json &value, const std::string &fallback = {})
{
    return value.is_string() ? value.get<std::string>() : fallback;
}

} // namespace corvane_lib
