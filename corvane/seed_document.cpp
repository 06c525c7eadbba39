#include "seed_document.h"

#include "engine_support.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

namespace corvane_lib {
namespace {

constexpr int64_t kMinute = 60'000'000;
constexpr size_t kMaxMessages = 1'000'000;

[[noreturn]] void fail(const std::string &where, const std::string &what)
{
    throw SeedError("seed document: " + where + ": " + what);
}

std::string textField(const Json &object, const char *name, const std::string &where, std::string fallback = {})
{
    if (!object.contains(name) || object[name].is_null()) {
        return fallback;
    }
    if (!object[name].is_string()) {
        fail(where, std::string(name) + " is not text");
    }
    return object[name].get<std::string>();
}

bool flagField(const Json &object, const char *name, const std::string &where)
{
    if (!object.contains(name) || object[name].is_null()) {
        return false;
    }
    if (!object[name].is_boolean()) {
        fail(where, std::string(name) + " is not true or false");
    }
    return object[name].get<bool>();
}

int64_t numberField(const Json &object, const char *name, const std::string &where, int64_t fallback, int64_t min,
                    int64_t max)
{
    if (!object.contains(name) || object[name].is_null()) {
        return fallback;
    }
    if (!object[name].is_number_integer()) {
        fail(where, std::string(name) + " is not a whole number");
    }
    const Json &value = object[name];
    if (value.is_number_unsigned() && value.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)) {
        fail(where, std::string(name) + " is out of range");
    }
    const int64_t number = value.get<int64_t>();
    if (number < min || number > max) {
        fail(where, std::string(name) + " is out of range");
    }
    return number;
}

std::vector<std::string> textList(const Json &object, const char *name, const std::string &where)
{
    std::vector<std::string> out;
    if (!object.contains(name) || object[name].is_null()) {
        return out;
    }
    if (!object[name].is_array()) {
        fail(where, std::string(name) + " is not a list");
    }
    for (const auto &item : object[name]) {
        if (!item.is_string()) {
            fail(where, std::string(name) + " holds something other than text");
        }
        out.push_back(item.get<std::string>());
    }
    return out;
}

// A media file named by the document: inside its folder, and present.
std::string mediaPath(const std::string &relative, const std::string &baseDir, const std::string &where)
{
    namespace fs = std::filesystem;
    if (relative.empty()) {
        fail(where, "file is empty");
    }
    std::error_code error;
    const fs::path base = fs::weakly_canonical(fs::path(baseDir), error);
    if (error) {
        fail(where, "the document's folder cannot be resolved");
    }
    const fs::path path = fs::weakly_canonical(base / fs::path(relative), error);
    if (error) {
        fail(where, "file " + relative + " cannot be resolved");
    }
    const auto [baseEnd, pathAt] = std::mismatch(base.begin(), base.end(), path.begin(), path.end());
    if (baseEnd != base.end()) {
        fail(where, "file " + relative + " lies outside the document's folder");
    }
    if (!fs::is_regular_file(path, error)) {
        fail(where, "file " + relative + " does not exist");
    }
    return path.string();
}

Json emptyPayload()
{
    Json payload = Json::array();
    for (int slot = 0; slot <= kExtra; ++slot) {
        payload.push_back(nullptr);
    }
    return payload;
}

Json attachment(const std::string &key, int64_t size, int64_t width, int64_t height, const Json &path)
{
    return Json::array({nullptr, nullptr, nullptr, key, size, width, height, nullptr, path, nullptr,
                        path.is_null() ? Json(nullptr) : Json("1.0")});
}

int64_t fileSize(const std::string &path)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    return error ? 0 : static_cast<int64_t>(size);
}

SeedMessage parseMessage(const Json &item, const std::string &channel, const std::string &area,
                         const std::string &receiver, const std::string &where, const std::string &baseDir)
{
    if (!item.is_object()) {
        fail(where, "a message is not an object");
    }
    SeedMessage out;
    out.key = textField(item, "key", where);
    const std::string kind = textField(item, "kind", where, "text");
    Json payload = emptyPayload();
    payload[kId] = "";
    payload[kSenderId] = textField(item, "sender", where);
    if (payload[kSenderId].get<std::string>().empty()) {
        fail(where, "sender is missing");
    }
    payload[kReceiverId] = receiver.empty() ? Json(nullptr) : Json(receiver);
    payload[kIsBot] = flagField(item, "bot", where);
    payload[kBotType] = item.contains("botType") ? Json(textField(item, "botType", where)) : Json(nullptr);
    payload[kMentionAll] = flagField(item, "mentionAll", where);
    payload[kMentions] = Json::array();
    for (const auto &uid : textList(item, "mentions", where)) {
        payload[kMentions].push_back(Json::array({uid, false, "", 0}));
    }
    payload[kAreaId] = area.empty() ? Json(nullptr) : Json(area);
    payload[kChannelId] = channel;
    const std::string status = textField(item, "status", where, "success");
    static const std::map<std::string, std::string> statuses = {
        {"success", "ReceiveSuccess"}, {"sent", "SendSuccess"}, {"failed", "SendFail"},
        {"sending", "Sending"}, {"recalled", "Recalled"}, {"deleted", "Deleted"}};
    const auto wireStatus = statuses.find(status);
    if (wireStatus == statuses.end()) {
        fail(where, "unknown status " + status);
    }
    payload[kStatus] = wireStatus->second;
    payload[kReactions] = Json::array();
    payload[kStyleTags] = Json::array();
    for (const auto &tag : textList(item, "styles", where)) {
        payload[kStyleTags].push_back(tag);
    }
    out.replyToKey = textField(item, "replyTo", where);
    out.pinned = flagField(item, "pinned", where);
    if (item.contains("reactions") && !item["reactions"].is_null()) {
        if (!item["reactions"].is_array()) {
            fail(where, "reactions is not a list");
        }
        for (const auto &reaction : item["reactions"]) {
            if (!reaction.is_object()) {
                fail(where, "a reaction is not an object");
            }
            const std::string emoji = textField(reaction, "emoji", where);
            if (emoji.empty()) {
                fail(where, "a reaction without emoji");
            }
            out.reactions.emplace_back(emoji, textList(reaction, "users", where));
        }
    }

    const std::string name = textField(item, "name", where);
    const int64_t width = numberField(item, "width", where, 0, 0, 32767);
    const int64_t height = numberField(item, "height", where, 0, 0, 32767);
    auto seeded = [&](const char *field) {
        return mediaPath(textField(item, field, where), baseDir, where);
    };
    if (kind == "text") {
        payload[kType] = "TEXT";
        payload[kTextPart] = Json::array({nullptr, textField(item, "content", where)});
    } else if (kind == "image") {
        const std::string file = seeded("file");
        payload[kType] = "IMAGE";
        // The thumbnail is at hand; the full picture is fetched by a download.
        payload[kImagePart] = Json::array({nullptr, false, name.empty() ? std::filesystem::path(file).filename().string() : name,
                                         attachment("thumb-" + std::to_string(fileSize(file)), fileSize(file), width, height, file),
                                         attachment("raw-" + std::to_string(fileSize(file)), fileSize(file), width, height, nullptr)});
        out.sources = {{"RawImage", file}, {"ThumbImage", file}};
    } else if (kind == "video") {
        const std::string file = seeded("file");
        const std::string cover = seeded("cover");
        payload[kType] = "VIDEO";
        payload[kVideoPart] = Json::array({nullptr, numberField(item, "seconds", where, 1, 0, 86400),
                                         name.empty() ? std::filesystem::path(file).filename().string() : name,
                                         attachment("cover", fileSize(cover), width, height, cover),
                                         attachment("video", fileSize(file), width, height, nullptr)});
        out.sources = {{"RawVideo", file}, {"PreviewImage", cover}};
    } else if (kind == "audio" || kind == "file") {
        const std::string file = seeded("file");
        const std::string fileName = name.empty() ? std::filesystem::path(file).filename().string() : name;
        const Json part = attachment(kind + "-" + std::to_string(fileSize(file)), fileSize(file), 0, 0, nullptr);
        if (kind == "audio") {
            payload[kType] = "AUDIO";
            payload[kAudioPart] = Json::array({nullptr, numberField(item, "seconds", where, 1, 0, 86400), fileName, part});
            out.sources = {{"Audio", file}};
        } else {
            payload[kType] = "FILE";
            payload[kFilePart] = Json::array({nullptr, fileName, part});
            out.sources = {{"File", file}};
        }
    } else if (kind == "sticker") {
        const std::string file = seeded("file");
        payload[kType] = "STICKER";
        payload[kStickerPart] = Json::array({nullptr, textField(item, "sticker", where, "s1"), "sticker-key", file, false});
    } else if (kind == "invite") {
        payload[kType] = "INVITE";
        const std::string inviteArea = textField(item, "inviteArea", where, area);
        payload[kInvitePart] = Json::array({nullptr, textField(item, "token", where, "token"), nullptr, nullptr,
                                          Json::array({inviteArea, textField(item, "areaName", where, inviteArea),
                                                       "", nullptr, "", nullptr, nullptr, nullptr})});
    } else {
        fail(where, "unknown kind " + kind);
    }
    payload[kTimestamp] = numberField(item, "time", where, 0, 0, INT64_MAX / 2);
    if (payload[kTimestamp].get<int64_t>() == 0 && item.contains("minutesAgo")) {
        payload[kTimestamp] = -numberField(item, "minutesAgo", where, 0, 0, 100LL * 365 * 24 * 60) - 1;
    }
    out.payload = std::move(payload);
    return out;
}

} // namespace

SeedDocument parseSeedDocument(const std::string &text, const std::string &baseDir, int64_t nowMicros)
{
    const Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        fail("document", "not a JSON object");
    }
    if (!document.contains("conversations") || !document["conversations"].is_array()) {
        fail("document", "conversations is missing or not a list");
    }
    SeedDocument out;
    std::set<std::string> keys;
    for (const auto &conversation : document["conversations"]) {
        if (!conversation.is_object()) {
            fail("conversations", "an entry is not an object");
        }
        const std::string channel = textField(conversation, "channel", "conversation");
        if (channel.empty()) {
            fail("conversation", "channel is missing");
        }
        const std::string where = "conversation " + channel;
        const std::string area = textField(conversation, "area", where);
        const std::string receiver = textField(conversation, "receiver", where);
        if (!conversation.contains("messages") || !conversation["messages"].is_array()) {
            fail(where, "messages is missing or not a list");
        }
        const Json &messages = conversation["messages"];
        if (out.messages.size() + messages.size() > kMaxMessages) {
            fail(where, "too many messages");
        }
        const size_t first = out.messages.size();
        for (const auto &item : messages) {
            out.messages.push_back(parseMessage(item, channel, area, receiver, where, baseDir));
            const std::string &key = out.messages.back().key;
            if (!key.empty() && !keys.insert(key).second) {
                fail(where, "key " + key + " is used twice");
            }
        }
        // Messages without a time: one minute apart, the last one a minute before now; a
        // "minutesAgo" puts the message that long before now.
        const size_t count = out.messages.size() - first;
        for (size_t i = first; i < out.messages.size(); ++i) {
            Json &stamp = out.messages[i].payload[kTimestamp];
            const int64_t value = stamp.get<int64_t>();
            if (value < 0) {
                stamp = nowMicros - (-value - 1) * kMinute - static_cast<int64_t>(i - first);
            } else if (value == 0) {
                stamp = nowMicros - static_cast<int64_t>(count - (i - first)) * kMinute;
            }
        }
    }
    for (const auto &message : out.messages) {
        if (!message.replyToKey.empty() && !keys.contains(message.replyToKey)) {
            fail("message " + message.key, "replyTo names no message");
        }
    }
    if (document.contains("readMarks") && !document["readMarks"].is_null()) {
        if (!document["readMarks"].is_object()) {
            fail("readMarks", "not an object");
        }
        for (const auto &[conversation, key] : document["readMarks"].items()) {
            if (!key.is_string() || !keys.contains(key.get<std::string>())) {
                fail("readMarks", "the mark of " + conversation + " names no message");
            }
            out.readMarks.emplace_back(conversation, key.get<std::string>());
        }
    }
    return out;
}

} // namespace corvane_lib
