#include "data/sdk/im/corvane_decoders.h"
#include "data/sdk/im/engine_error.h"

#include <gtest/gtest.h>

#include <functional>

namespace zeph {
namespace {

using List = WireValue::List;

WireValue attachment(WireValue progress = nullptr)
{
    return List{nullptr, nullptr, nullptr, "key", qint64(1024), 640, 480, "md5", "/p", nullptr, std::move(progress)};
}

WireValue message()
{
    return List{"c1", nullptr, "u-1", nullptr, false, "MUSIC_ROBOT", true, List{List{"u-2", false, "", 3}},
                "area-1", "ch-1", "IMAGE", "SendSuccess", nullptr, qint64(1'700'000'000'000'000),
                nullptr, List{nullptr, true, "a.png", attachment("0.5"), nullptr}, nullptr, nullptr, nullptr, nullptr,
                nullptr, List{"IMPORTANT"}, "c0", nullptr};
}

WireValue with(WireValue value, size_t slot, WireValue replacement)
{
    std::get<List>(value.value)[slot] = std::move(replacement);
    return value;
}

std::string failureOf(const std::function<void()> &decode)
{
    try {
        decode();
    } catch (const BridgeError &error) {
        return error.what();
    }
    return "no failure";
}

TEST(CorvaneDecodersTest, MessageDecodesEverySlot)
{
    const corvane::Message m = corvane::wire2api_message(message());
    EXPECT_EQ(m.id, "c1");
    EXPECT_FALSE(m.remoteId.has_value());
    EXPECT_EQ(m.botType, QStringLiteral("MUSIC_ROBOT"));
    ASSERT_EQ(m.mentions.size(), 1);
    EXPECT_EQ(m.mentions[0].offset, 3);
    EXPECT_FALSE(m.reactions.has_value()); // nothing in the slot: absent, not empty
    EXPECT_EQ(m.timestamp, 1'700'000'000'000'000);
    ASSERT_TRUE(m.imageMessage.has_value());
    EXPECT_EQ(m.imageMessage->thumbnail->progress, QStringLiteral("0.5"));
    EXPECT_EQ(m.imageMessage->thumbnail->width, 640);
    EXPECT_EQ(m.styleTags, QStringList{"IMPORTANT"});
    EXPECT_EQ(m.referencedId, QStringLiteral("c0"));
}

TEST(CorvaneDecodersTest, ShapeErrorsFailTheWholeRecord)
{
    struct Case {
        const char *name;
        std::function<void()> decode;
        std::string expected;
    };
    List shortMessage = std::get<List>(message().value);
    shortMessage.pop_back();
    const std::vector<Case> cases = {
        {"message of 23 slots", [&] { corvane::wire2api_message(shortMessage); }, "unexpected arr length: expect 24 but see 23"},
        {"mentions slot holds nothing", [] { corvane::wire2api_message(with(message(), 7, nullptr)); },
         "type error: expected list but got null"},
        {"nested attachment of 10 slots",
         [] { corvane::wire2api_message(with(message(), 15, List{nullptr, true, "a", List{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, nullptr})); },
         "unexpected arr length: expect 11 but see 10"},
        {"required text holds an integer", [] { corvane::wire2api_message(with(message(), 9, 5)); },
         "type error: expected text but got int"},
        {"width beyond 16 bits", [] { corvane::wire2api_attachment(with(attachment(), 5, 40000)); },
         "type error: integer 40000 out of range"},
        {"session slot 1 holds a text although not kept",
         [] { corvane::wire2api_session(List{"s", "x", false, "u", nullptr, false}); }, "type error: expected int but got text"},
        {"message coming of two slots", [] { corvane::wire2api_message_coming(List{message(), message()}); },
         "unexpected arr length: expect 1 but see 2"},
        {"event not a list", [] { corvane::wire2api_log_event("line"); }, "type error: expected list but got text"},
        {"state code beyond 16 bits", [] { corvane::wire2api_state_change_event(List{true, "s", nullptr, 70000}); },
         "type error: integer 70000 out of range"},
    };
    for (const auto &row : cases) {
        EXPECT_EQ(failureOf(row.decode), row.expected) << row.name;
    }
}

TEST(CorvaneDecodersTest, OptionalsAndCountsDecode)
{
    EXPECT_FALSE(wire2api_opt_String(nullptr).has_value());
    EXPECT_EQ(wire2api_opt_String("").value(), "");
    EXPECT_FALSE(corvane::wire2api_opt_box_autoadd_area_mention_unread_count(nullptr).has_value());
    const auto counts = corvane::wire2api_list_channel_mention_unread_count(List{List{"a", "c", qint64(1) << 40}});
    EXPECT_EQ(counts.value(0).count, qint64(1) << 40);
    const auto unread = corvane::wire2api_message_unread_changed_event(List{nullptr, false, List{"c1"}, List{}});
    EXPECT_FALSE(unread.areaId.has_value());
    EXPECT_EQ(unread.unreadChannelIds, QStringList{"c1"});
    const auto sticker = corvane::wire2api_sticker_event(List{List{"s", "k", nullptr, true}});
    EXPECT_FALSE(sticker.sticker.localPath.has_value());
    const auto session = corvane::wire2api_session(List{"s", 0, true, "u-2", nullptr, false});
    EXPECT_EQ(session, (corvane::Session{"s", true, "u-2"}));
    EXPECT_EQ(failureOf([] { wire2api_i32(qint64(1) << 33); }), "type error: integer 8589934592 out of range");
}

} // namespace
} // namespace zeph
