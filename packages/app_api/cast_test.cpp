#include "app_api/cast.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(CastTest, castIntReadsDecimalTextOrGivesMinusOne)
{
    EXPECT_EQ(app_api::castInt(QStringLiteral("42")), 42);
    EXPECT_EQ(app_api::castInt(QStringLiteral("-7")), -7);
    EXPECT_EQ(app_api::castInt(QStringLiteral("4a2")), -1);
    EXPECT_EQ(app_api::castInt(QString()), -1);
    EXPECT_EQ(app_api::castInt(QStringLiteral("0x10")), -1);
}

TEST(CastTest, castMillisecondsGivesLocalTimeAndRejectsOutOfRange)
{
    EXPECT_FALSE(app_api::castMilliseconds(std::nullopt).has_value());
    const auto moment = app_api::castMilliseconds(1700000000123);
    ASSERT_TRUE(moment.has_value());
    EXPECT_EQ(moment->toMSecsSinceEpoch(), 1700000000123);
    EXPECT_EQ(moment->timeSpec(), Qt::LocalTime);
    EXPECT_NO_THROW((void)app_api::castMilliseconds(8'640'000'000'000'000));
    EXPECT_THROW((void)app_api::castMilliseconds(8'640'000'000'000'001), std::out_of_range);
    EXPECT_THROW((void)app_api::castMilliseconds(-8'640'000'000'000'001), std::out_of_range);
}

} // namespace
