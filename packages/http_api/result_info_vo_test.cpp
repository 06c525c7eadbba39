#include "http_api/result_info_vo.h"

#include <gtest/gtest.h>

namespace {

using http_api::DataKind;
using http_api::EnvelopeError;
using http_api::ResultInfoVO;

TEST(ResultInfoVOTest, decodesMembersWithTheirDefaults)
{
    const auto full = ResultInfoVO::fromJsonStr(
        QStringLiteral(R"({"data":{"a":1},"status":true,"message":"好","error":"e","code":"C1"})"), DataKind::map);
    ASSERT_TRUE(full.data.has_value());
    EXPECT_EQ((*full.data)["a"], 1);
    EXPECT_TRUE(full.status);
    EXPECT_EQ(full.message, QStringLiteral("好"));
    EXPECT_EQ(full.error, QStringLiteral("e"));
    EXPECT_EQ(full.code, QStringLiteral("C1"));
    EXPECT_EQ(json_qt::dump(full.toJson()),
              QStringLiteral(R"({"data":{"a":1},"message":"好","status":true,"error":"e","code":"C1"})"));

    const auto empty = ResultInfoVO::fromJsonStr(QStringLiteral("{}"), DataKind::list);
    EXPECT_FALSE(empty.data.has_value());
    EXPECT_FALSE(empty.status);
    EXPECT_EQ(empty.message, QString());
    EXPECT_EQ(json_qt::dump(empty.toJson()), QStringLiteral(R"({"message":"","status":false,"error":"","code":""})"));
}

TEST(ResultInfoVOTest, rejectsWrongKinds)
{
    const struct {
        const char *body;
        DataKind kind;
    } cases[] = {
        {R"({"code":7})", DataKind::any},
        {R"({"status":"true"})", DataKind::any},
        {R"({"message":1})", DataKind::any},
        {R"({"data":[1]})", DataKind::map},
        {R"({"data":{}})", DataKind::list},
        {R"({"data":"x"})", DataKind::boolean},
        {R"([1,2])", DataKind::any},
        {"not json", DataKind::any},
        {"", DataKind::any},
    };
    for (const auto &c : cases) {
        EXPECT_THROW((void)ResultInfoVO::fromJsonStr(QString::fromUtf8(c.body), c.kind), EnvelopeError) << c.body;
    }
}

} // namespace
