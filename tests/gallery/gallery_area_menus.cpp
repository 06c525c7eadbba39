#include "gallery_area_menus.h"
#include "gallery_sheet.h"

#include "app_theme/app_colors.h"
#include "select/context_menu_mixin.h"
#include "timing/durations.h"
#include "uikit/dialogs/basic_dialog.h"
#include "ui/pages/area/menus/area_menu_entries.h"
#include "ui/pages/area/menus/area_menu_services.h"
#include "ui/pages/area/menus/banned_post.h"
#include "ui/pages/area/menus/banned_voice.h"
#include "ui/pages/area/menus/cancel_banned_post.h"
#include "ui/pages/area/menus/cancel_banned_voice.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QVBoxLayout>

#include <optional>

using namespace zeph;
using select_ui::ContextMenuMixin;

namespace gallery {

namespace {

struct Viewer {
    QString label;
    int level;
    QStringList keys;
};

const Viewer kViewers[] = {
    {QStringLiteral("域主 owner"), 16,
     {"BLOCK_MEMBER", "DISABLE_TEXT", "DISABLE_VOICE", "MANAGE_CHANNEL", "MANAGE_GROUP", "MANAGE_ROLE_MEMBER",
      "MOVE_MEMBER", "MOVE_VOICE"}},
    {QStringLiteral("管理员 admin"), 4, {"DISABLE_TEXT", "DISABLE_VOICE", "MOVE_MEMBER", "MOVE_VOICE"}},
    {QStringLiteral("访客 guest"), 2, {}},
};

Channel channelOf(const QString &id, const QString &name, ChannelTypeDetail kind)
{
    Channel channel;
    channel.id = id;
    channel.name = name;
    channel.channelType = kind;
    channel.tag = ChannelTag::common;
    return channel;
}

AreaState stateFor(const Viewer &viewer)
{
    AreaState state = AreaState::initial(QStringLiteral("20001"), 1);
    state.areaName = QStringLiteral("测试域");
    state.level = viewer.level;
    state.privilegeKeys = viewer.keys;
    state.roles = {{"owner", "区主", 16}, {"admin", "管理员", 4}, {"member", "成员", 2}};
    state.channelList = {channelOf("c1", "大厅", ChannelTypeDetail::textChannel),
                         channelOf("v1", "语音一", ChannelTypeDetail::voiceChannel),
                         channelOf("v2", "语音二", ChannelTypeDetail::voiceChannel)};
    ChannelGroup group;
    group.id = QStringLiteral("g1");
    group.name = QStringLiteral("闲聊区");
    group.children = {"c1", "v1", "v2"};
    state.groupList = {group};
    return state;
}

QWidget *box(int width, int height)
{
    auto *widget = new QWidget;
    widget->setFixedSize(width, height);
    return widget;
}

void areaMenusSettle()
{
    const auto until = QDeadlineTimer(300);
    while (!until.hasExpired()) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

/// One sheet of menus: a row per menu kind, a column per viewer.
bool menusSheet(const QString &out, const QString &title, const QString &name,
                const std::vector<std::pair<QString, std::function<std::vector<select_ui::ContextMenuAction>(const AreaState &)>>> &rows,
                int height)
{
    QStringList columns;
    for (const Viewer &viewer : kViewers) {
        columns << viewer.label;
    }
    GallerySheet sheet(title, columns);
    QList<QList<QWidget *>> boxes;
    for (const auto &row : rows) {
        QList<std::pair<QWidget *, Drive>> cells;
        QList<QWidget *> line;
        for (int i = 0; i < 3; ++i) {
            line << box(260, height);
            cells.append({line.last(), Drive::none});
        }
        boxes << line;
        sheet.addRow(row.first, cells);
    }
    sheet.adjustSize();
    sheet.show();
    QApplication::processEvents();
    std::vector<ContextMenuMixin *> menus;
    for (int r = 0; r < int(rows.size()); ++r) {
        for (int c = 0; c < 3; ++c) {
            auto entries = rows[size_t(r)].second(stateFor(kViewers[c]));
            if (entries.empty()) {
                continue;
            }
            auto *menu = new ContextMenuMixin(boxes[r][c]);
            menu->showContextMenu(QPointF(boxes[r][c]->mapTo(&sheet, QPoint(0, 0))), std::move(entries));
            menus.push_back(menu);
        }
    }
    areaMenusSettle();
    const bool ok = sheet.save(out, name);
    for (ContextMenuMixin *menu : menus) {
        menu->dismissMenu();
    }
    return ok;
}

QWidget *dialogBox(QWidget *content)
{
    auto *frame = new QWidget;
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(16, 12, 16, 13);
    layout->addWidget(content);
    return new ui::BasicDialog(QColor::fromRgba(app_theme::AppColors::panel), frame, 350);
}

} // namespace

bool areaMenusSheets(const QString &out)
{
    std::optional<timing::ScopedTimeScale> instant{0.0001};
    AreaMenuServices services(SessionContext::application(), nullptr, nullptr);
    const Channel text = channelOf("c1", "大厅", ChannelTypeDetail::textChannel);
    const Channel voice = channelOf("v1", "语音一", ChannelTypeDetail::voiceChannel);
    ChannelGroup group;
    group.id = QStringLiteral("g1");
    group.name = QStringLiteral("闲聊区");
    bool ok = menusSheet(
        out, QStringLiteral("域菜单 area menus"), QStringLiteral("area_menus"),
        {{QStringLiteral("更多"), [](const AreaState &s) { return moreMenuEntries(s, true, {}); }},
         {QStringLiteral("文字频道"), [text](const AreaState &s) { return channelMenuEntries(s, text, "g1", {}, std::nullopt, {}); }},
         {QStringLiteral("语音频道"), [voice](const AreaState &s) { return channelMenuEntries(s, voice, "g1", {}, std::nullopt, {}); }},
         {QStringLiteral("分组"),
          [group](const AreaState &s) {
              // Only holders of "MANAGE_GROUP" get a group menu.
              return s.canManageGroup() ? groupMenuEntries(s, group, {}) : std::vector<select_ui::ContextMenuAction>{};
          }}},
        400);
    ok = menusSheet(out, QStringLiteral("成员菜单 member menu (成员等级 2)"), QStringLiteral("area_member_menu"),
                    {{QStringLiteral("成员"),
                      [&services](const AreaState &s) {
                          MemberMenuInputs in;
                          in.member.uid = QStringLiteral("10002");
                          in.member.name = QStringLiteral("好友甲");
                          in.memberLevel = 2;
                          in.offersDispatch = true;
                          in.textBanEnd = 1;
                          in.heldLevel = 2;
                          in.joinedAreas = {{"20001", "测试域"}};
                          in.memberVoiceChannelId = QStringLiteral("v1");
                          in.volumeRow = [&services](QWidget *parent) { return services.buildVolumeRow("10002", nullptr, parent); };
                          return memberMenuEntries(s, in, {});
                      }}},
                    720)
        && ok;

    // The channel menu's do-not-disturb entry in its three states (the strip's muted badge is in
    // the nav sheet, the muted channel's grey dot in the channel list sheet).
    ok = menusSheet(out, QStringLiteral("免打扰 do-not-disturb"), QStringLiteral("area_disturb_menus"),
                    {{QStringLiteral("通知开启"), [text](const AreaState &s) { return channelMenuEntries(s, text, "g1", {true, true}, std::nullopt, {}); }},
                     {QStringLiteral("频道免打扰"), [text](const AreaState &s) { return channelMenuEntries(s, text, "g1", {true, false}, std::nullopt, {}); }},
                     {QStringLiteral("域免打扰"), [text](const AreaState &s) { return channelMenuEntries(s, text, "g1", {false, true}, std::nullopt, {}); }}},
                    300)
        && ok;

    // The unmute dialogs count at the product's pace, so the sheet shows the looked-up time.
    instant.reset();
    GallerySheet dialogs(QStringLiteral("禁言与静音 mute dialogs"), {QStringLiteral("A"), QStringLiteral("B")});
    User member;
    member.uid = QStringLiteral("10002");
    member.name = QStringLiteral("好友甲");
    const QList<ui::SliderValue> text6{{"10分钟", 600, "t10"}, {"1小时", 3600, "t60"}, {"1天", 86400, "t1d"}};
    const QList<ui::SliderValue> voice6{{"10分钟", 600, "v10"}, {"1小时", 3600, "v60"}, {"永久", 0, "vall"}};
    dialogs.addRow(QStringLiteral("禁言 / 静音"), {{dialogBox(new BannedPost(member, text6, nullptr)), Drive::none},
                                                {dialogBox(new BannedVoice(member, voice6, nullptr)), Drive::none}});
    auto ends = [](QString, QString) -> QCoro::Task<std::pair<qint64, qint64>> {
        const qint64 end = QDateTime::currentMSecsSinceEpoch() + (3600 + 5 * 60 + 30) * 1000 + 500;
        co_return std::pair<qint64, qint64>{end, end};
    };
    // Without an area holder the unmute dialogs show their starting state (no look-up).
    dialogs.addRow(QStringLiteral("取消禁言 / 取消静音"),
                   {{dialogBox(new CancelBannedPost(member, nullptr, ends)), Drive::none},
                    {dialogBox(new CancelBannedVoice(member, nullptr, ends)), Drive::none}});
    dialogs.addRow(QStringLiteral("无时长可选"), {{dialogBox(new BannedPost(member, {}, nullptr)), Drive::none},
                                             {new QWidget, Drive::none}});
    dialogs.adjustSize();
    dialogs.show();
    areaMenusSettle();
    ok = dialogs.save(out, "area_mute_dialogs") && ok;
    return ok;
}

} // namespace gallery
