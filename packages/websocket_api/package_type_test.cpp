#include "websocket_api/connect_state.h"
#include "websocket_api/package_type.h"

#include <gtest/gtest.h>

#include <set>

using namespace websocket_api;

TEST(PackageType, EveryCodeMapsBackToItsKindAndUnusedCodesAreUnknown)
{
    std::set<int> codes;
    for (const PackageTypeInfo &info : packageTypes()) {
        if (info.type == PackageType::unknown) {
            continue;
        }
        EXPECT_EQ(packageTypeFromEvent(info.event), info.type) << info.name;
        EXPECT_TRUE(codes.insert(info.event).second) << "duplicate code " << info.event;
    }
    EXPECT_EQ(codes.size(), 37U);
    for (qint64 unused : {21LL, 34LL, 251LL, 256LL, -1LL, -2LL, 1LL << 40}) {
        EXPECT_EQ(packageTypeFromEvent(unused), PackageType::unknown) << unused;
    }
}

TEST(PackageType, OnlyMessageReactionAndTopKindsStayOffThePassthroughStream)
{
    const std::set<PackageType> notPassed{PackageType::unknown,          PackageType::res,
                                          PackageType::imMessageRecall,  PackageType::imMessageReceive,
                                          PackageType::gimMessageRecall, PackageType::gimMessageReceive,
                                          PackageType::channelMessageTop, PackageType::imMessageReaction,
                                          PackageType::gimMessageReaction, PackageType::ack,
                                          PackageType::login,             PackageType::heartbeat,
                                          PackageType::error};
    for (const PackageTypeInfo &info : packageTypes()) {
        EXPECT_EQ(isPassthrough(info.type), !notPassed.contains(info.type)) << info.name;
        EXPECT_EQ(isPush(info.type), info.event >= 0 && info.event <= 33) << info.name;
    }
}

TEST(PackageType, TextFormsNameTheMember)
{
    EXPECT_EQ(toString(PackageType::areaChannelScreenShareReceivedState),
              QStringLiteral("PackageType.areaChannelScreenShareReceivedState"));
    EXPECT_EQ(toString(PackageType::unknown), QStringLiteral("PackageType.unknown"));
    EXPECT_EQ(toString(ConnectState::loginSuccess), QStringLiteral("ConnectState.loginSuccess"));
}
