#include "gallery_channel_list.h"

#include "gallery_sheet.h"

#include "data/data/area_voice_member_data_provider.h"
#include "logic/bloc/area/area_bloc.h"
#include "uikit/dialogs/basic_dialog.h"
#include "ui/pages/area/channel_list/channel_list_wrapper.h"
#include "ui/pages/area/channel_list/channel_item_with_members.h"
#include "ui/pages/area/channel_list/channel_item_wrapper.h"
#include "ui/pages/area/channel_list/channel_row_inputs.h"
#include "ui/pages/area/channel_list/draggable_group_item.h"
#include "ui/pages/area/channel_list/fake_current_voice_channel.h"
#include "ui/pages/area/channel_list/fake_disturb.h"
#include "ui/pages/area/channel_list/fake_self_user.h"
#include "ui/pages/area/channel_list/fake_voice_detail.h"
#include "ui/widgets/user/image_source.h"
#include "ui/widgets/user/user_source.h"
#include "timing/durations.h"
#include "ui_user/drag_item_state_notifier.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QVBoxLayout>

using gallery::Drive;
using gallery::GallerySheet;
using namespace zeph;

namespace {

class ListUsers final : public UserSource {
public:
    ListUsers()
    {
        for (int i = 1; i <= 20; ++i) {
            auto user = std::make_shared<User>();
            user->uid = QStringLiteral("u%1").arg(i);
            user->name = i == 3 ? QString() : QStringLiteral("成员%1").arg(i);
            users.insert(user->uid, user);
        }
    }
    QHash<QString, UserPtr> users;
    [[nodiscard]] UserPtr userSync(const UserId &id) const override { return users.value(id.id); }
    [[nodiscard]] RobotUserPtr robotSync(const UserId &) const override { return nullptr; }
    void fetchUser(const UserId &) override {}
    void fetchRobot(const UserId &) override {}
    void fetchRobotInfo(RobotType) override {}
    [[nodiscard]] QString lastAvatar(const QString &) const override { return {}; }
};

class NoImages final : public ImageSource {
public:
    [[nodiscard]] QString cachedPath(const QString &) const override { return {}; }
    void cache(const ImageCacheType &, const QString &, QObject *, std::function<void(const QString &)>) override {}
    void reportFileMissing(const QString &, const ImageCacheType &) override {}
};

Channel channel(const QString &id, const QString &name, ChannelTypeDetail kind, ChannelTag tag = ChannelTag::common)
{
    Channel c;
    c.id = id;
    c.name = name;
    c.channelType = kind;
    c.tag = tag;
    c.areaId = QStringLiteral("20001");
    return c;
}

VoiceChannelMembers members(const QString &channelId, int count)
{
    VoiceChannelMembers list{channelId, QStringLiteral("20001"), {}};
    for (int i = 1; i <= count; ++i) {
        VoiceChannelMember member;
        member.id = QStringLiteral("u%1").arg(i);
        member.enterTime = QString::number(100 - i);
        member.isScreenSharing = i == 4;
        list.members.append(member);
    }
    return list;
}

/// Everything one sheet needs, undone when the sheet is saved.
struct Scene {
    // Fades and hover backgrounds settle at once, so the sheet shows their end state.
    timing::ScopedTimeScale instant{0.0001};
    ListUsers users;
    NoImages images;
    FakeCurrentVoiceChannel voice;
    FakeVoiceDetail detail;
    FakeDisturb disturb;
    FakeSelfUser self;
    AreaBloc bloc{SessionContext::application(), QStringLiteral("20001"), 1};
    Scene()
    {
        UserSource::setCurrent(&users);
        ImageSource::setCurrent(&images);
        auto &provider = AreaVoiceMemberDataProvider::instance();
        provider.setChannelMembers(members(QStringLiteral("v1"), 3));
        provider.setChannelMembers(members(QStringLiteral("v2"), 0));
        provider.setChannelMembers(members(QStringLiteral("v3"), 12));
        detail.setTalking(QStringLiteral("u1"), QStringLiteral("v1"), true);
        detail.setMuted(QStringLiteral("u2"), QStringLiteral("v1"), true);
        disturb.setChannelMuted(QStringLiteral("20001"), QStringLiteral("c3"), true);
    }
    ~Scene()
    {
        bloc.close();
        UserSource::setCurrent(nullptr);
        ImageSource::setCurrent(nullptr);
        AreaVoiceMemberDataProvider::instance().resetForTest();
    }
    [[nodiscard]] ChannelListSources sources() { return {&voice, &detail, &disturb, &self}; }

    [[nodiscard]] static AreaState seededArea(const QString &selected, bool activityOpen)
    {
        AreaState state = AreaState::initial(QStringLiteral("20001"), 1);
        Channel home = channel("home", "首页", ChannelTypeDetail::textChannel, ChannelTag::homePage);
        Channel c1 = channel("c1", "大厅", ChannelTypeDetail::textChannel);
        c1.unreadNumber = 4;
        Channel c2 = channel("c2", "闲聊", ChannelTypeDetail::textChannel);
        c2.unreadMentionCount = 3;
        Channel c4 = channel("c4", "管理员", ChannelTypeDetail::privacyTextChannel);
        Channel v1 = channel("v1", "语音一", ChannelTypeDetail::voiceChannel);
        Channel v3 = channel("v3", "热闹语音", ChannelTypeDetail::voiceChannel);
        v3.maxMembers = 50;
        Channel c3 = channel("c3", "公告（已静音）", ChannelTypeDetail::textChannel);
        c3.unreadNumber = 2;
        c3.unreadMentionCount = 1;
        Channel v2 = channel("v2", "语音二", ChannelTypeDetail::privacyVoiceChannel);
        state.channelList = {home, c1, c2, c4, v1, v3, c3, v2};
        state.groupList = {ChannelGroup{"g1", "文字频道", true, {"home", "c1", "c2", "c4"}},
                           ChannelGroup{"g2", "语音频道", true, {"v1", "v3"}},
                           ChannelGroup{"g3", "活动", activityOpen, {"c3", "v2"}}};
        state.privateChannels = {"c4"};
        state.selectedTextChannelId = selected;
        return state;
    }
};

/// Lets fades and backgrounds (1 ms under the instant scale) reach their end.
void channelListSettle()
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 60) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

/// Hover or press a row now, so its background has settled when the sheet is captured.
QWidget *driven(QWidget *row, Drive how)
{
    QWidget *target = row->findChild<ChannelItemWrapper *>();
    target = target ? target : row;
    QTimer::singleShot(0, target, [target, how] {
        QEnterEvent enter(QPointF(20, 10), target->mapToGlobal(QPointF(20, 10)), target->mapToGlobal(QPointF(20, 10)));
        QApplication::sendEvent(target, &enter);
        if (how == Drive::press) {
            QMouseEvent press(QEvent::MouseButtonPress, QPointF(20, 10), target->mapToGlobal(QPointF(20, 10)),
                              Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target, &press);
        }
    });
    return row;
}

ChannelListWrapper *channelListListOf(Scene &scene, const AreaState &state)
{
    auto *list = new ChannelListWrapper(&scene.bloc, scene.sources());
    list->showState(state);
    list->setFixedSize(270, 560);
    return list;
}

} // namespace

namespace gallery {

bool channelListSheet(const QString &out)
{
    Scene scene;
    GallerySheet sheet("ChannelListWrapper 频道列表",
                       {"首页选中，分组展开", "文字频道选中，在语音一中", "“活动”收起"});
    auto *homeSelected = channelListListOf(scene, Scene::seededArea("home", true));
    auto *textSelected = channelListListOf(scene, Scene::seededArea("c2", true));
    auto *collapsed = channelListListOf(scene, Scene::seededArea("c1", false));
    scene.voice.set("v1");
    homeSelected->showState(Scene::seededArea("home", true));
    textSelected->showState(Scene::seededArea("c2", true));
    collapsed->showState(Scene::seededArea("c1", false));
    sheet.addRow("列表", {{homeSelected, Drive::none}, {textSelected, Drive::none}, {collapsed, Drive::none}});

    auto row = [&](Channel c, bool selected) {
        auto *item = new ChannelItemWithMembers(homeSelected->context(),
                                                ChannelRowInputs{.channel = std::move(c), .selected = selected,
                                                                 .groupId = "g1", .areaId = "20001"});
        item->setFixedWidth(270);
        return item;
    };
    Channel unread = channel("c1", "大厅", ChannelTypeDetail::textChannel);
    unread.unreadNumber = 1;
    Channel mention = channel("c2", "闲聊", ChannelTypeDetail::textChannel);
    mention.unreadMentionCount = 120;
    sheet.addRow("行：普通、悬停、按下", {{row(unread, false), Drive::none},
                                       {driven(row(unread, false), Drive::hover), Drive::none},
                                       {driven(row(unread, false), Drive::press), Drive::none}});
    sheet.addRow("行：提及 99+，选中，悬停", {{row(mention, false), Drive::none}, {row(mention, true), Drive::none},
                                          {driven(row(mention, true), Drive::hover), Drive::none}});
    sheet.show();
    channelListSettle();
    return sheet.save(out, "channel_list");
}

bool channelMembersSheet(const QString &out)
{
    Scene scene;
    auto &provider = AreaVoiceMemberDataProvider::instance();
    provider.setChannelMembers(members("m11", 11));
    provider.setChannelMembers(members("m14", 14));
    provider.setChannelMembers(members("m14x", 14));
    auto *list = new ChannelListWrapper(&scene.bloc, scene.sources());
    list->showState(Scene::seededArea("c1", true));
    GallerySheet sheet("语音频道成员", {"完整列表", "紧凑：11 人", "紧凑：14 人", "14 人展开"});
    auto voiceRow = [&](const QString &id, bool expanded) {
        Channel c = channel(id, QStringLiteral("语音 ") + id, ChannelTypeDetail::voiceChannel);
        c.maxMembers = 20;
        auto *item = new ChannelItemWithMembers(list->context(),
                                                ChannelRowInputs{.channel = c, .groupId = "g2", .areaId = "20001",
                                                                 .voiceChannelForcedExpanded = expanded});
        item->setFixedWidth(270);
        return item;
    };
    sheet.addRow("成员", {{voiceRow("v1", false), Drive::none}, {voiceRow("m11", false), Drive::none},
                        {voiceRow("m14", false), Drive::none}, {voiceRow("m14x", true), Drive::none}});
    sheet.show();
    channelListSettle();
    bool ok = sheet.save(out, "channel_members");
    delete list;
    return ok;
}

bool channelDragSheet(const QString &out)
{
    Scene scene;
    auto *list = new ChannelListWrapper(&scene.bloc, scene.sources());
    list->showState(Scene::seededArea("c1", true));
    GallerySheet sheet("拖拽反馈与调度全员", {"成员拖入（描边）", "频道/分组拖入（放置线）", "分组标题描边", "拖动副本"});
    const auto row = [&](const Channel &c) {
        auto *item = new ChannelItemWithMembers(list->context(), ChannelRowInputs{.channel = c, .groupId = "g2", .areaId = "20001"});
        item->setFixedWidth(270);
        return item;
    };
    auto *userOver = row(channel("v1", "语音一", ChannelTypeDetail::voiceChannel));
    userOver->dragState()->onDragUserStart();
    auto *channelOver = row(channel("c1", "大厅", ChannelTypeDetail::textChannel));
    channelOver->dragState()->onDragChannelStart();
    auto *header = new DraggableGroupItem(list->context(), ChannelGroup{"g3", "活动", false, {}});
    header->setFixedWidth(270);
    header->dragState()->onDragChannelStart();
    auto *copy = new ChannelItemWrapper(list->context(),
                                        ChannelRowInputs{.channel = channel("c2", "闲聊", ChannelTypeDetail::textChannel)},
                                        true);
    copy->setFixedWidth(270);
    sheet.addRow("目标", {{userOver, Drive::none}, {channelOver, Drive::none}, {header, Drive::none}, {copy, Drive::none}});

    auto *dialog = new ui::BasicDialog(QColor::fromRgba(0xFF202020),
                                       new ChannelAllDrag(&scene.bloc, channel("v1", "语音一", ChannelTypeDetail::voiceChannel),
                                                          channel("v3", "热闹语音", ChannelTypeDetail::voiceChannel), {}),
                                       350);
    sheet.addWide("调度全员", dialog);
    sheet.show();
    channelListSettle();
    bool ok = sheet.save(out, "channel_drag");
    delete list;
    return ok;
}

} // namespace gallery
