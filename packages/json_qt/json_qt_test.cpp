#include "json_qt/json_qt.h"

#include <gtest/gtest.h>

using json_qt::Json;

TEST(JsonQt, QStringRoundTripsThroughOrderedJsonKeepingKeyOrder)
{
    Json object;
    object["zeta"] = QStringLiteral("区域");
    object["alpha"] = QStringList{QStringLiteral("a"), QStringLiteral("b")};
    EXPECT_EQ(json_qt::dump(object), QStringLiteral(R"({"zeta":"区域","alpha":["a","b"]})"));
    EXPECT_EQ(object["zeta"].get<QString>(), QStringLiteral("区域"));
}

TEST(JsonQt, ParseRejectsMalformedTextWithoutThrowing)
{
    EXPECT_FALSE(json_qt::parse(QByteArray("{\"a\":")).has_value());
    EXPECT_FALSE(json_qt::parse(QByteArray()).has_value());
    EXPECT_FALSE(json_qt::parse(QByteArray("\xff\xfe")).has_value());
    ASSERT_TRUE(json_qt::parse(QStringLiteral("[1]")).has_value());
}

namespace {
QByteArray nested(int depth, char open = '[', char close = ']')
{
    return QByteArray(depth, open) + QByteArray(depth, close);
}
} // namespace

TEST(JsonQt, ParseRefusesDocumentsNestedPastTheLimit)
{
    const auto atLimit = json_qt::parse(nested(json_qt::kMaxDepth));
    ASSERT_TRUE(atLimit.has_value());
    const Json copy = *atLimit; // copies recurse per level: fine within the limit
    EXPECT_EQ(json_qt::dumpBytes(copy), nested(json_qt::kMaxDepth));

    const QByteArray objects = QByteArray("{\"a\":").repeated(json_qt::kMaxDepth + 1) + "1" +
                               QByteArray(json_qt::kMaxDepth + 1, '}');
    for (const QByteArray &text : {nested(json_qt::kMaxDepth + 1), objects, nested(1'000'000)}) {
        EXPECT_TRUE(json_qt::nestedTooDeep(text));
        EXPECT_FALSE(json_qt::parse(text).has_value()) << text.left(40).toStdString();
    }

    // Brackets inside strings, escaped quotes included, are text, not nesting.
    const QByteArray quoted = "[\"" + QByteArray(1000, '[') + "\\\"" + QByteArray(1000, '{') + "\"]";
    EXPECT_FALSE(json_qt::nestedTooDeep(quoted));
    EXPECT_TRUE(json_qt::parse(quoted).has_value());
    // Closing brackets give the depth back: long flat lists are not deep.
    EXPECT_TRUE(json_qt::parse(QByteArray("[") + QByteArray("[],").repeated(10'000) + "[]]").has_value());
}

TEST(JsonQt, ReadersGiveFallbacksForMissingNullAndMistypedMembers)
{
    const Json value = Json::parse(R"({"s":"x","n":7,"big":18446744073709551615,"r":1.5,"b":true,
                                       "nul":null,"arr":["a",1,"b"],"obj":{"k":1}})");
    EXPECT_EQ(json_qt::textOr(value, "s"), QStringLiteral("x"));
    EXPECT_EQ(json_qt::textOr(value, "n"), QString());
    EXPECT_EQ(json_qt::textOr(value, "nul", QStringLiteral("d")), QStringLiteral("d"));
    EXPECT_EQ(json_qt::intOr(value, "n"), 7);
    EXPECT_EQ(json_qt::intOr(value, "s", -1), -1);
    EXPECT_EQ(json_qt::intOr(value, "big", -1), -1);
    EXPECT_EQ(json_qt::intOr(value, "r"), 0);
    EXPECT_DOUBLE_EQ(json_qt::realOr(value, "r"), 1.5);
    EXPECT_DOUBLE_EQ(json_qt::realOr(value, "n"), 7.0);
    EXPECT_TRUE(json_qt::boolOr(value, "b"));
    EXPECT_FALSE(json_qt::boolOr(value, "n"));
    EXPECT_EQ(json_qt::textListOr(value, "arr"), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_TRUE(json_qt::arrayOr(value, "obj").empty());
    EXPECT_EQ(json_qt::objectOr(value, "obj")["k"], 1);
    EXPECT_TRUE(json_qt::objectOr(Json::array(), "obj").is_object());
    EXPECT_EQ(json_qt::textOr(Json("not an object"), "s"), QString());
}
