#include "data/data/area/area_data_provider.h"
#include "data/data/area/area_member_data_provider.h"
#include "data/data/account/hotkey_setting_data_provider.h"
#include "data/data/area/invitation_channel_provider.h"
#include "data/data/games/play_state_data_provider.h"
#include "data/data/voice/screen_share_data_provider.h"
#include "data/data/account/wx_data_provider.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <exception>

// Server data of every shape through the providers' readers: they skip, default or refuse,
// and never crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString text = QString::fromUtf8(bytes);
    (void)zeph::StringForChannelInvitation::inviteCode(text);
    (void)zeph::StringForChannelInvitation::extractFirstLink(text);
    try {
        (void)zeph::HotkeySettingDataProvider::parseDocument(text);
    } catch (const std::exception &) {
        // Undecodable documents are refused by throwing; the provider reports them.
    }
    const auto json = json_qt::parse(bytes);
    if (!json) {
        return 0;
    }
    (void)zeph::AreaDataProvider::channelsFromJson(*json, QStringLiteral("area"));
    (void)zeph::AreaMemberDataProvider::fromData(*json);
    (void)zeph::ChannelInvitationDetailModel::fromJson(*json);
    (void)zeph::WxLoginData::fromJson(*json);
    if (json->is_object()) {
        (void)zeph::GameWhiteListItem::fromJson(*json);
        (void)zeph::ScreenShareParam::fromJson(*json);
    }
    return 0;
}
