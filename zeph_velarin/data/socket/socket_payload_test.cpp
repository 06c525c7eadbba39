#include "data/socket/socket_payload_decoder.h"
#include "data/socket/st_account_payloads.h"
#include "data/socket/st_area_channel_setting_changed.h"
#include "data/socket/st_area_payloads.h"
#include "data/socket/st_relationship_payloads.h"
#include "data/socket/st_voice_channel_payloads.h"
#include "websocket_api/package_type.h"
#include "etc/error/error_service.h"
#include "support/recording_reporter.h"

#include <gtest/gtest.h>

#include <typeindex>

using namespace zeph;

namespace {

class SocketPayloadTest : public ::testing::Test {
protected:
    void SetUp() override { ErrorService::resetForTest(std::make_unique<test_support::RecordingReporter>(recorded)); }
    void TearDown() override { ErrorService::resetForTest(); }
    test_support::RecordedReports recorded;
    QStringList &reports = recorded.hints;
};

struct DecodeCase {
    SocketPackageType type;
    std::type_index record;
    const char *body;
    const char *map; ///< the record's toJson
};

template <class Record>
Record decodeAs(SocketPackageType type, const char *body)
{
    const auto record = decodeSocketPayload(type, QString::fromUtf8(body));
    const auto *typed = dynamic_cast<const Record *>(record.get());
    if (typed == nullptr) {
        throw std::logic_error("wrong record class");
    }
    return *typed;
}

TEST_F(SocketPayloadTest, EveryEventKindDecodesIntoItsRecord)
{
    using T = SocketPackageType;
    const DecodeCase cases[] = {
        {T::exit, typeid(StX), R"({"deviceName":"PC","time":"1700000000000","kill":true,"restart":false})",
         R"({"deviceName":"PC","time":1700000000000,"kill":true,"restart":false,"disableMsg":"","disable":false})"},
        {T::friendReq, typeid(StFriendReq), R"({"avatar":"a.png","name":"N","type":"T","person":"p1"})",
         R"({"person":"p1","type":"T","name":"N","avatar":"a.png"})"},
        {T::friendAcp, typeid(StFriendAcp), R"({"person":"p1","type":"T","name":"N","avatar":"a"})",
         R"({"person":"p1","type":"T","name":"N","avatar":"a"})"},
        {T::friendDel, typeid(StFriendDel), R"({"person":"p1"})", R"({"person":"p1"})"},
        {T::paymentRet, typeid(StPaymentRet), R"({"transactionId":"t","status":"SUCCESS","endTime":"5"})",
         R"({"transactionId":"t","status":"SUCCESS","endTime":5,"goodsName":"","orderType":""})"},
        {T::areaPersonKickOut, typeid(StAreaPersonKickOut), R"({"area":"a1"})", R"({"area":"a1"})"},
        {T::areaPersonVoiceDisabled, typeid(StAreaPersonVoiceDisabledChanged), R"({"area":"a1","disableTo":"9"})",
         R"({"area":"a1","disableTo":"9"})"},
        {T::areaPersonTextDisabled, typeid(StAreaPersonTextDisabledChanged), R"({"area":"a1"})",
         R"({"area":"a1","disableTo":null})"},
        {T::areaPersonMoved, typeid(StAreaPersonMoved), R"({"to":"c2","from":"c1","area":"a1"})",
         R"({"area":"a1","from":"c1","to":"c2"})"},
        {T::areaPrivilegeChanged, typeid(StAreaPrivilegeChanged), R"({"area":"a1"})", R"({"area":"a1"})"},
        {T::areaChannelDeleted, typeid(StAreaChannelDeleted), R"({"area":"a1","channel":"c1"})",
         R"({"area":"a1","channel":"c1"})"},
        {T::areaDeleted, typeid(StAreaDeleted), R"({"area":"a1"})", R"({"area":"a1"})"},
        {T::areaChannelPersonOut, typeid(StAreaChannelPersonOut), R"({"area":"a1","channel":"c1"})",
         R"({"area":"a1","channel":"c1"})"},
        {T::areaChannelSettingChanged, typeid(StAreaChannelSettingChanged),
         R"({"area":"a1","name":"V","type":"VOICE","channel":"c1","secret":true,"memberPublic":false,)"
         R"("textGapSecond":5,"accessible":[16,8],"disableVoice":[1],"disableText":[],"maxMember":8})",
         R"({"name":"V","type":"VOICE","area":"a1","channel":"c1","secret":true,"memberPublic":false,)"
         R"("textGapSecond":5,"accessible":[16,8],"disableVoice":[1],"disableText":[],"maxMember":8})"},
        {T::areaPersonLeave, typeid(StAreaPersonLeave), R"({"persons":["u1"],"channel":"c1"})",
         R"({"area":null,"channel":"c1","persons":["u1"]})"},
        {T::areaPersonEnter, typeid(StAreaPersonEnter), R"({"area":"a1","channel":"c1","persons":["u1","u2"]})",
         R"({"area":"a1","channel":"c1","fromArea":null,"fromChannel":null,"persons":["u1","u2"]})"},
        {T::areaVoiceChannelSticker, typeid(StVoiceChannelInteractionSticker),
         R"({"receiver":"r","area":"a","channel":"c","sender":"s","interactionStickerIds":["k1"]})",
         R"({"receiver":"r","area":"a","channel":"c","stickerIds":["k1"],"sender":"s"})"},
        {T::areaPersonPrivilegeChanged, typeid(StAreaPersonPrivilegeChanged), R"({"area":"a1","persons":["u1"]})",
         R"({"persons":["u1"],"area":"a1"})"},
        {T::wxBindingResult, typeid(SocketWxBindingResult), R"({"bindingStatus":true,"name":"n"})",
         R"({"person":"","avatar":"","name":"n","message":"","bindingStatus":true})"},
        {T::areaChannelsChanged, typeid(StAreaChannelsChanged), R"({"area":"a1","type":"CHANNEL_DRAG"})",
         R"({"area":"a1","type":"CHANNEL_DRAG"})"},
        {T::personInfoChanged, typeid(StPersonInfoChanged), R"({})", R"({"person":""})"},
        {T::personLoginStateChanged, typeid(StPersonLoginStateChanged), R"({"person":"u","type":"ONLINE"})",
         R"({"person":"u","type":"ONLINE"})"},
        {T::areaInfoChanged, typeid(StAreaInfoChanged), R"({"area":"a","name":"N"})",
         R"({"area":"a","owner":"","code":"","name":"N","avatar":""})"},
        {T::areaChannelSongStateChanged, typeid(StAreaChannelSongStateChanged),
         R"({"channel":"c","songTime":180.9,"songEndTime":"1700000000000","operator":"u","playToken":"p"})",
         R"({"channel":"c","area":"","songName":"","songStatus":"","singerName":"","albumImage":"","songTime":180,)"
         R"("songEndTime":"1700000000000","songId":"","playToken":"p","operator":"u"})"},
        {T::areaChannelScreenShareReceivedState, typeid(StAreaChannelScreenShareReceivedState),
         R"({"uid":"u","state":"ON"})",
         R"({"area":"","channel":"","uid":"u","state":"ON","framerate":"","dimensions":""})"},
    };
    std::size_t withPayload = 0;
    for (const SocketPackageTypeInfo &info : socketPackageTypes()) {
        withPayload += info.hasPayload ? 1 : 0;
    }
    EXPECT_EQ(std::size(cases), withPayload);
    for (const DecodeCase &c : cases) {
        SCOPED_TRACE(toString(c.type).toStdString());
        EXPECT_TRUE(infoOf(c.type).hasPayload);
        std::shared_ptr<const SocketPackageObject> record;
        ASSERT_NO_THROW(record = decodeSocketPayload(c.type, QString::fromUtf8(c.body)));
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(std::type_index(typeid(*record)), c.record);
        EXPECT_EQ(record->toJson(), QString::fromUtf8(c.map));
        EXPECT_EQ(record->toString(), record->toJson());
    }
    for (SocketPackageType none : {T::error, T::heartbeat, T::login, T::res}) {
        EXPECT_EQ(decodeSocketPayload(none, QStringLiteral("not json")), nullptr);
    }
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(SocketPayloadTest, BodiesThatBreakARuleFailToDecode)
{
    using T = SocketPackageType;
    const std::pair<SocketPackageType, const char *> cases[] = {
        {T::exit, "not json"},
        {T::exit, "[]"},
        {T::exit, R"({"deviceName":"PC","time":1700000000000,"kill":true,"restart":false})"}, // time as a number
        {T::exit, R"({"deviceName":"PC","time":"1","kill":"true","restart":false})"},
        {T::exit, R"({"deviceName":"PC","time":"1","kill":true,"restart":false,"disable":1})"},
        {T::friendReq, R"({"person":"p1","type":"T","name":"N"})"}, // no avatar
        {T::friendDel, R"({"person":null})"},
        {T::paymentRet, R"({"status":"SUCCESS","endTime":"5"})"},
        {T::wxBindingResult, R"({"bindingStatus":"true"})"},
        {T::personInfoChanged, R"({"person":7})"},
        {T::areaPersonEnter, R"({"area":"a1","channel":"c1"})"}, // no persons
        {T::areaPersonEnter, R"({"persons":["u1",2]})"},
        {T::areaPersonLeave, R"({"persons":"u1"})"},
        {T::areaVoiceChannelSticker, R"({"receiver":"r","area":"a","channel":"c","sender":"s","stickerIds":["k1"]})"},
        {T::areaVoiceChannelSticker, R"({"receiver":"r","area":"a","channel":"c","sender":"s","interactionStickerIds":"k1"})"},
        {T::areaVoiceChannelSticker, R"({"receiver":"r","area":"a","channel":"c","sender":"s","interactionStickerIds":[1]})"},
        {T::areaPersonVoiceDisabled, R"({"area":"a1","disableTo":12})"},
        {T::areaPersonMoved, R"({"area":"a1","from":"c1"})"},
        {T::areaChannelSongStateChanged, R"({"songTime":"180"})"},
        {T::areaChannelSongStateChanged, R"({"songName":false})"},
    };
    for (const auto &[type, body] : cases) {
        EXPECT_THROW((void)decodeSocketPayload(type, QString::fromUtf8(body)), SocketPayloadError)
            << toString(type).toStdString() << " " << body;
    }
}

TEST_F(SocketPayloadTest, AccountAndRelationshipEdgeCases)
{
    using T = SocketPackageType;
    const auto eject = decodeAs<StX>(T::exit, R"({"deviceName":"PC","time":"soon","kill":false,"restart":true})");
    EXPECT_EQ(eject.time, -1);
    EXPECT_FALSE(eject.disable);
    EXPECT_EQ(eject.disableMsg, QString());

    EXPECT_FALSE(decodeAs<StPaymentRet>(T::paymentRet, R"({"transactionId":"t","status":"success","endTime":"x"})").success());
    const auto vip = decodeAs<StPaymentRet>(T::paymentRet,
                                            R"({"transactionId":"t","status":"SUCCESS","endTime":"1","orderType":"USER_VIP"})");
    EXPECT_TRUE(vip.success());
    EXPECT_TRUE(vip.isUserVip());
    EXPECT_FALSE(vip.isScreenShareVip());
    EXPECT_EQ(decodeAs<StPersonInfoChanged>(T::personInfoChanged, R"({"person":null})").person, QString());
}

TEST_F(SocketPayloadTest, ChannelSettingBodyThatBreaksARuleGivesTheDefaultAndIsReportedOnce)
{
    const auto record = decodeAs<StAreaChannelSettingChanged>(
        SocketPackageType::areaChannelSettingChanged,
        R"({"area":"a1","name":"V","type":"VOICE","channel":"c1","secret":true,"memberPublic":false,)"
        R"("accessible":[],"disableVoice":[],"disableText":[]})");
    EXPECT_EQ(record, StAreaChannelSettingChanged{});
    EXPECT_EQ(record.textGapSecond, 30);
    EXPECT_TRUE(record.area.isEmpty());
    EXPECT_FALSE(record.maxMember);
    EXPECT_EQ(reports, QStringList{QStringLiteral("StAreaChannelSettingChanged")});
}

TEST_F(SocketPayloadTest, ChannelSettingMaxMemberOnlyForVoiceIntegers)
{
    const auto body = [](const char *type, const char *maxMember) {
        return QStringLiteral(R"({"area":"a","name":"n","type":"%1","channel":"c","secret":false,"memberPublic":true,)"
                              R"("textGapSecond":0,"accessible":[],"disableVoice":[],"disableText":[],"maxMember":%2})")
            .arg(QLatin1String(type), QLatin1String(maxMember));
    };
    EXPECT_FALSE(StAreaChannelSettingChanged::fromJson(body("TEXT", "8")).maxMember);
    EXPECT_EQ(StAreaChannelSettingChanged::fromJson(body("VOICE", "8")).maxMember, 8);
    EXPECT_FALSE(StAreaChannelSettingChanged::fromJson(body("VOICE", "\"8\"")).maxMember);
    EXPECT_FALSE(StAreaChannelSettingChanged::fromJson(body("VOICE", "8.5")).maxMember);
    const auto text = StAreaChannelSettingChanged::fromJson(body("TEXT", "null"));
    EXPECT_EQ(text.chanelTypeDetail(), ChannelTypeDetail::textChannel);
    EXPECT_FALSE(text.toMap().contains("maxMember"));
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(SocketPayloadTest, BanEndTimesAndChannelListChangeKinds)
{
    using T = SocketPackageType;
    const auto rubbish = decodeAs<StAreaPersonVoiceDisabledChanged>(T::areaPersonVoiceDisabled, R"({"area":"a","disableTo":"later"})");
    EXPECT_TRUE(rubbish.disabled());
    EXPECT_EQ(rubbish.disableEndTime(), -1);
    const auto lifted = decodeAs<StAreaPersonVoiceDisabledChanged>(T::areaPersonVoiceDisabled, R"({"area":"a"})");
    EXPECT_FALSE(lifted.disabled());
    EXPECT_FALSE(lifted.disableEndTime());
    EXPECT_EQ(decodeAs<StAreaPersonTextDisabledChanged>(T::areaPersonTextDisabled, R"({"area":"a","disableTo":"99"})")
                  .disableEndTime(),
              99);

    const std::pair<const char *, StAreaChannelChangedType> kinds[] = {
        {"PUBLIC_CHANNEL_COPY", StAreaChannelChangedType::publicChannelCopy},
        {"CHANNEL_GROUP_DELETE", StAreaChannelChangedType::channelGroupDelete},
        {"PRIVATE_CHANNEL_CREATE", StAreaChannelChangedType::privateChannelCreate},
        {"", StAreaChannelChangedType::unknown},
        {"channel_drag", StAreaChannelChangedType::unknown},
    };
    for (const auto &[text, kind] : kinds) {
        StAreaChannelsChanged changed;
        changed.type = QString::fromLatin1(text);
        EXPECT_EQ(changed.changedType(), kind) << text;
    }
    EXPECT_EQ(toString(StAreaChannelChangedType::channelDrag), QStringLiteral("StAreaChannelChangedType.channelDrag"));
    EXPECT_FALSE(decodeAs<StAreaPersonEnter>(T::areaPersonEnter, R"({"persons":[]})").area);
}

TEST_F(SocketPayloadTest, SongStatesAndEndTime)
{
    const std::tuple<const char *, bool, bool, bool, bool> states[] = {
        // status, created, paused, resumed, playing
        {"CHANNEL_SONG_CREATE", true, false, false, true},
        {"CHANNEL_SONG_PAUSE", false, true, false, false},
        {"CHANNEL_SONG_PLAY", false, false, true, true},
        {"CHANNEL_SONG_STOP", false, false, false, true},
    };
    for (const auto &[status, created, paused, resumed, playing] : states) {
        StAreaChannelSongStateChanged song;
        song.songStatus = QString::fromLatin1(status);
        EXPECT_EQ(song.isCreated(), created) << status;
        EXPECT_EQ(song.isPaused(), paused) << status;
        EXPECT_EQ(song.isResume(), resumed) << status;
        EXPECT_EQ(song.isPlaying(), playing) << status;
    }
    StAreaChannelSongStateChanged song;
    song.songEndTime = QStringLiteral("1700000000000");
    ASSERT_TRUE(song.endTime());
    EXPECT_EQ(song.endTime()->toMSecsSinceEpoch(), 1700000000000);
    for (const char *notATime : {"", "soon", "1.5", "99999999999999999999", "9000000000000000000"}) {
        song.songEndTime = QString::fromLatin1(notATime);
        EXPECT_FALSE(song.endTime()) << notATime;
    }
}

TEST(SocketPackageType, CodesMatchTheTransportAndUnknownCodesAreErrors)
{
    EXPECT_EQ(socketPackageTypeFromCode(29), SocketPackageType::areaChannelSongStateChanged);
    EXPECT_EQ(socketPackageTypeFromCode(7), SocketPackageType::error);
    EXPECT_EQ(socketPackageTypeFromCode(21), SocketPackageType::error);
    EXPECT_EQ(socketPackageTypeFromCode(1), SocketPackageType::res);
    EXPECT_EQ(toString(SocketPackageType::exit), QStringLiteral("SocketPackageType.exit"));
    EXPECT_EQ(infoOf(SocketPackageType::login).code, 253);
    EXPECT_EQ(infoOf(SocketPackageType::heartbeat).code, 254);
    EXPECT_EQ(infoOf(SocketPackageType::areaChannelScreenShareReceivedState).code, 33);
    // Every kind is the transport's kind of the same name, code and push flag, and a code reads
    // back as the kind it came from.
    for (const SocketPackageTypeInfo &info : socketPackageTypes()) {
        SCOPED_TRACE(info.name);
        const auto &wire = websocket_api::infoOf(websocket_api::packageTypeFromEvent(info.code));
        EXPECT_STREQ(wire.name, info.name);
        EXPECT_EQ(wire.isPush, info.isPush);
        EXPECT_EQ(socketPackageTypeFromCode(info.code), info.type);
    }
}

} // namespace
