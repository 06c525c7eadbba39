#include "http_api/api_header.h"

#include <gtest/gtest.h>

namespace {

using http_api::ApiHeader;

QStringList names(const http_api::HeaderList &headers)
{
    QStringList result;
    for (const auto &header : headers) {
        result.append(header.first);
    }
    return result;
}

TEST(ApiHeaderTest, buildsTheFamilyInOrderWithAndWithoutTheUser)
{
    ApiHeader::setAppVersion(QStringLiteral("1.12.3"));
    ApiHeader::setAppVersionNumber(ApiHeader::versionNumber(QStringLiteral("1.12.3")));
    ApiHeader::setDeviceId(QStringLiteral("DEV-1"));
    const QStringList anonymous = {"zeph_c_sign", "Wendro-Sign", "zeph_time", "Wendro-Time", "zeph_appVersion",
                                   "Wendro-App-Version", "zeph_appVersionNumber", "Wendro-App-Version-Number",
                                   "zeph_device", "Wendro-Device-Id", "Wendro-Web", "Wendro-Platform",
                                   "Connection", "Accept", "Content-Type"};
    const auto plain = ApiHeader::build(std::nullopt, std::nullopt);
    EXPECT_EQ(names(plain), anonymous);
    EXPECT_EQ(ApiHeader::extractUid(plain), QString());
    EXPECT_EQ(ApiHeader::extractSignature(plain), QString());

    QStringList signedIn = anonymous;
    signedIn.insert(8, QStringLiteral("Wendro-Person"));
    signedIn.insert(8, QStringLiteral("zeph_person"));
    signedIn.insert(14, QStringLiteral("Wendro-Signature"));
    signedIn.insert(14, QStringLiteral("zeph_signature"));
    const auto withUser = ApiHeader::build(QStringLiteral("sig"), QStringLiteral("42"));
    ASSERT_EQ(names(withUser), signedIn);
    EXPECT_EQ(ApiHeader::extractUid(withUser), QStringLiteral("42"));
    EXPECT_EQ(ApiHeader::extractSignature(withUser), QStringLiteral("sig"));
    EXPECT_EQ(withUser.at(2).second, withUser.at(3).second);
    EXPECT_EQ(withUser.at(6).second, QStringLiteral("1012003"));
    EXPECT_EQ(withUser.at(12).second, QStringLiteral("false"));
    EXPECT_EQ(withUser.at(13).second, QStringLiteral("windows"));
    EXPECT_EQ(withUser.at(18).second, QStringLiteral("application/json;charset=utf-8"));

    const auto empties = ApiHeader::build(QString(), QString());
    EXPECT_EQ(empties.size(), 19);
    EXPECT_EQ(empties.at(8).second, QString());
}

} // namespace
