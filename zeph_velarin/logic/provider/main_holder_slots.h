#pragma once

#include "logic/cubit/member_panel/member_panel_flag.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

namespace zeph {

class MainHolder;

/// The 31 rows of the main window's state-holder tree, in creation order.
enum class MainHolderRow {
    channelInvitation, nav, user, relationships, sessions, addFriendRequest, stickers, setting, voiceSetting, emojis,
    reaction, mixer, notificationSetting, privacySetting, invitationRewards, myAreas, areaJoinChannel, myAreasCode,
    channelSetting, internet, onBoard, voiceChannelDetail, mention, topMessage, appFocus, areaChangeMemberLevel,
    changelog, localAccompaniment, screenShare, screenSharePurchase, disturb
};
inline constexpr int kMainHolderRows = 31;

struct MainHolderRowInfo {
    MainHolderRow row;
    const char *name;
    bool lazy;
    /// Built here (not supplied through a slot).
    bool builtIn;
};

/// The table: each row's holder name, whether it is created on first read, and whether the tree
/// builds it itself.
[[nodiscard]] const std::array<MainHolderRowInfo, kMainHolderRows> &mainHolderRows();
[[nodiscard]] const MainHolderRowInfo &mainHolderRow(MainHolderRow row);

/// The holders other parts of the application supply, one factory per row; a row without a
/// factory stays empty (and what needs it stays off). A value: the start-up code fills one and
/// hands it to the holder tree (`MainBlocsProvider`), which reads its rows from what it was
/// given; a test builds its own.
class MainHolderSlots {
public:
    /// Makes the row's holder, parented to `parent` (the tree, a `MainBlocsProvider`, whose
    /// `session()` the holder reads through); `initArea` is the area to open first.
    using Factory = std::function<MainHolder *(QObject *parent, const QString &initArea)>;

    /// The chat view's three holders (chatting, sender, rich editor) for a tag, started in order.
    using ChatHoldersFactory = std::function<std::array<MainHolder *, 3>(QObject *parent, const QString &tag)>;

    /// Fills (or, with an empty factory, empties) one row's slot. Built-in rows are refused.
    void fill(MainHolderRow row, Factory factory);
    [[nodiscard]] const Factory &factory(MainHolderRow row) const;

    ChatHoldersFactory chatHolders;
    /// The SMS-code holder of the account pages.
    Factory sms;
    /// Whether the member panel shows beside an area's chat: the window's setting holder keeps
    /// it, the area pages follow it. None: the pages show no member panel.
    QPointer<MemberPanelFlag> memberPanel;

private:
    std::array<Factory, kMainHolderRows> m_factories;
};

} // namespace zeph
