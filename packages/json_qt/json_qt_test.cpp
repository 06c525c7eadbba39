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
