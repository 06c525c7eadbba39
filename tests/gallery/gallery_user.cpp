#include "gallery_user.h"

#include "gallery_sheet.h"

#include "uikit/loading/progress_bar.h"
#include "uikit/tooltips/custom_tooltip.h"
#include "uikit/badges/session_badge.h"
#include "ui/widgets/user/application_view_sources.h"
#include "ui/widgets/user/image_source.h"
#include "ui/widgets/user/info_detail_widget.h"
#include "ui/widgets/user/game_and_time.h"
#include "ui/widgets/user/vip_icon.h"
#include "ui/widgets/user/reaction_tag.h"
#include "ui/widgets/user/reaction_tool_tip.h"
#include "ui/widgets/user/avatar_row.h"
#include "ui/widgets/user/user_avatar.h"
#include "ui/widgets/user/user_item.h"
#include "ui/widgets/user/user_name.h"
#include "ui/widgets/user/message_user_name.h"
#include "ui/widgets/user/user_source.h"
#include "ui_user/background_box.h"
#include "ui_user/border_outline.h"

#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QRadialGradient>
#include <QStandardPaths>

using gallery::Drive;
using gallery::GallerySheet;
using namespace zeph;

namespace {

/// People and pictures for the sheets, without any service.
class GalleryUsers final : public UserSource {
public:
    QHash<QString, UserPtr> users;
    [[nodiscard]] UserPtr userSync(const UserId &id) const override { return users.value(id.id); }
    [[nodiscard]] RobotUserPtr robotSync(const UserId &) const override { return nullptr; }
    void fetchUser(const UserId &) override {}
    void fetchRobot(const UserId &) override {}
    void fetchRobotInfo(RobotType) override {}
    [[nodiscard]] QString lastAvatar(const QString &) const override { return {}; }
};

class GalleryImages final : public ImageSource {
public:
    [[nodiscard]] QString cachedPath(const QString &) const override { return {}; }
    void cache(const ImageCacheType &, const QString &, QObject *, std::function<void(const QString &)>) override {}
    void reportFileMissing(const QString &, const ImageCacheType &) override {}
};

struct Sources {
    GalleryUsers users;
    GalleryImages images;
    [[nodiscard]] ViewSources views()
    {
        return ViewSources{users, images, installApplicationViewSources(SessionContext::application()).cards, nullptr};
    }
};

/// A generated portrait: a coloured disc with a lighter "face".
QString portrait(int seed)
{
    const QString folder = QDir::temp().filePath(QStringLiteral("wendro-gallery-avatars"));
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(QStringLiteral("p%1.png").arg(seed));
    if (QFile::exists(path)) {
        return path;
    }
    QImage image(160, 160, QImage::Format_ARGB32);
    const QColor base = QColor::fromHsv((seed * 67) % 360, 120, 200);
    image.fill(base);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QRadialGradient glow(QPointF(80, 60), 70);
    glow.setColorAt(0, base.lighter(150));
    glow.setColorAt(1, base);
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(QPointF(80, 62), 34, 34);
    painter.setBrush(base.darker(130));
    painter.drawEllipse(QPointF(80, 160), 62, 52);
    painter.end();
    image.save(path, "PNG");
    return path;
}

UserPtr person(const QString &uid, const QString &name, int seed, UserRoles role = UserRoles::normal,
               std::optional<bool> online = true)
{
    auto user = std::make_shared<User>();
    user->uid = uid;
    user->name = name;
    user->avatar = seed >= 0 ? portrait(seed) : QString();
    user->role = role;
    user->online = online;
    return user;
}

QWidget *withName(QWidget *avatar, const QString &name, bool vip, bool bot = false)
{
    auto *box = new QWidget;
    avatar->setParent(box);
    avatar->move(0, 0);
    auto *label = new MessageUserName(name, vip, bot, box);
    label->move(avatar->width() + 8, (avatar->height() - label->height()) / 2);
    box->setFixedSize(avatar->width() + 8 + label->width(), std::max(avatar->height(), label->height()));
    return box;
}

} // namespace

namespace gallery {

bool avatarSheet(const QString &out)
{
    Sources sources;
    GallerySheet sheet("UserAvatar 头像", {"20", "30", "40", "50", "64"});
    QList<std::pair<QWidget *, Drive>> plain;
    QList<std::pair<QWidget *, Drive>> online;
    QList<std::pair<QWidget *, Drive>> offline;
    QList<std::pair<QWidget *, Drive>> empty;
    int seed = 1;
    for (qreal size : {20.0, 30.0, 40.0, 50.0, 64.0}) {
        plain.append({new UserAvatar(UserAvatarProps{.source = portrait(seed++), .size = size}, nullptr, sources.images, sources.users), Drive::none});
        online.append({new UserAvatar(UserAvatarProps{.source = portrait(seed++), .size = size, .online = true,
                                                      .dotSize = size < 40 ? 6.0 : 8.0, .showOnlineDot = true}, nullptr, sources.images, sources.users),
                       Drive::none});
        offline.append({new UserAvatar(UserAvatarProps{.source = portrait(seed++), .size = size, .online = false,
                                                       .dotSize = size < 40 ? 6.0 : 8.0, .showOnlineDot = true}, nullptr, sources.images, sources.users),
                        Drive::none});
        empty.append({new UserAvatar(UserAvatarProps{.size = size, .showOnlineDot = true}, nullptr, sources.images, sources.users), Drive::none});
    }
    sheet.addRow("picture", plain);
    sheet.addRow("online dot", online);
    sheet.addRow("offline dot", offline);
    sheet.addRow("empty, unknown", empty);
    auto *marked = new QWidget;
    auto *markedAvatar = new UserAvatar(UserAvatarProps{.source = portrait(43), .size = 50, .online = true, .dotFrame = 3,
                                                        .showOnlineDot = true}, marked, sources.images, sources.users);
    markedAvatar->move(0, 20);
    auto *vip = new VipIcon(true, marked);
    vip->move(40, 0);
    marked->setFixedSize(40 + vip->width(), 72);
    sheet.addRow("VIP mark (card)", {{marked, Drive::none},
                                    {new UserAvatar(UserAvatarProps{.source = portrait(44), .size = 50, .online = true,
                                                                    .dotFrame = 3, .showOnlineDot = true}, nullptr, sources.images, sources.users),
                                     Drive::none}});
    sheet.addRow("membership",
                 {{withName(new UserAvatar(UserAvatarProps{.source = portrait(40), .size = 30}, nullptr, sources.images, sources.users), "会员 member", true), Drive::none},
                  {withName(new UserAvatar(UserAvatarProps{.source = portrait(41), .size = 30}, nullptr, sources.images, sources.users), "普通 normal", false), Drive::none},
                  {withName(new UserAvatar(UserAvatarProps{.source = portrait(42), .size = 30}, nullptr, sources.images, sources.users), "机器人 bot", false, true), Drive::none}});

    QStringList ids;
    for (int i = 0; i < 13; ++i) {
        const QString uid = QStringLiteral("row%1").arg(i);
        sources.users.users.insert(uid, person(uid, QStringLiteral("成员 %1").arg(i), 60 + i));
        ids.append(uid);
    }
    sheet.addWide("AvatarRow (13 members: 11 and +3)",
                  new AvatarRow(AvatarRowProps{.userIds = ids, .leftOffset = [](int i) { return i * 15.0; },
                                               .endView = [] { return AvatarRow::plusEnd(13); }, .showEnd = true}, nullptr, sources.users, sources.images));
    sheet.addWide("AvatarRow (invitation page, 30 px)",
                  new AvatarRow(AvatarRowProps{.userIds = ids.mid(0, 8), .leftOffset = [](int i) { return i * 22.0; },
                                               .avatarSize = 30, .ringWidth = 2, .width = 276, .endStep = 22}, nullptr, sources.users, sources.images));
    return sheet.save(out, "user_avatars");
}

bool userRowSheet(const QString &out)
{
    Sources sources;
    GallerySheet sheet("UserItem 用户行", {"normal", "hover", "press"});
    auto row = [&sources](UserItemProps props) { return new UserItem(std::move(props), nullptr, sources.views()); };
    auto triple = [&](const std::function<UserItemProps()> &make) {
        return QList<std::pair<QWidget *, Drive>>{{row(make()), Drive::none}, {row(make()), Drive::hover}, {row(make()), Drive::press}};
    };
    sheet.addRow("friend", triple([] { return UserItemProps{.user = person("1", "林间小溪", 3), .width = 302.0}; }));
    sheet.addRow("member", triple([] { return UserItemProps{.user = person("2", "会员 Mint", 4, UserRoles::vip), .width = 302.0}; }));
    sheet.addRow("offline", triple([] { return UserItemProps{.user = person("3", "Offline friend", 5, UserRoles::normal, false), .width = 302.0}; }));
    sheet.addRow("selected", triple([] { return UserItemProps{.user = person("4", "当前会话", 6), .selected = true, .width = 302.0}; }));
    sheet.addRow("selected member", triple([] { return UserItemProps{.user = person("5", "会员 selected", 7, UserRoles::vip), .selected = true, .width = 302.0}; }));
    sheet.addRow("unread badge", triple([] {
        return UserItemProps{.user = person("6", "Unread 120", 8),
                             .trailing = [] { return QList<QWidget *>{new ui::SessionBadge(120, true)}; },
                             .width = 302.0,
                             .nameStyle = app_theme::AppTextStyle::of(14, std::nullopt, 0xFFDCDCDC)};
    }));
    sheet.addRow("hover icon", triple([] {
        return UserItemProps{.user = person("7", "Hover shows ✕", 9),
                             .hoverIcon = [] {
                                 auto *label = new QLabel(QStringLiteral("✕"));
                                 label->setStyleSheet(QStringLiteral("color: #DCDCDC"));
                                 return static_cast<QWidget *>(label);
                             },
                             .trailing = [] { return QList<QWidget *>{new ui::SessionBadge(3, true)}; },
                             .width = 302.0};
    }));
    sheet.addRow("no avatar", triple([] { return UserItemProps{.user = person("8", "No picture", -1), .width = 302.0}; }));
    sheet.addWide("UserName (chat header)", new UserName(QStringLiteral("林间小溪"), nullptr));
    auto *names = new QWidget;
    int x = 0;
    for (auto [name, vip, bot] : {std::tuple{"普通发送者", false, false}, std::tuple{"会员发送者", true, false},
                                  std::tuple{"机器人", false, true}}) {
        auto *label = new MessageUserName(QString::fromUtf8(name), vip, bot, names);
        label->move(x, 0);
        x += label->width() + 16;
    }
    names->setFixedSize(x, 22);
    sheet.addWide("message sender names", names);
    return sheet.save(out, "user_rows");
}

bool userCardSheet(const QString &out)
{
    Sources sources;
    GallerySheet sheet("Info card 用户卡片", {"member, playing", "non-member", "deleted"});
    InfoDetailData member{.member = true, .name = "会员 Mint", .avatar = portrait(21), .displayId = "820001",
                          .introduction = "喜欢在周末开黑，欢迎一起来玩。", .ipLocation = "浙江", .online = true,
                          .playing = true, .gameName = "Star Voyage", .playTimeMs = 75 * 60'000};
    member.badges = {};
    InfoDetailData normal{.name = "林间小溪", .avatar = portrait(22), .displayId = "820002", .ipLocation = "广东"};
    InfoDetailData deleted{.name = "gone", .avatar = {}, .displayId = "820003", .deleted = true};
    sheet.addRow("", {{new InfoDetailWidget(member, nullptr, sources.images, sources.users), Drive::none}, {new InfoDetailWidget(normal, nullptr, sources.images, sources.users), Drive::none},
                      {new InfoDetailWidget(deleted, nullptr, sources.images, sources.users), Drive::none}});
    // What another user shares with the signed-in one: areas only, both, long lists cut at two lines.
    InfoDetailData areasOnly = normal;
    areasOnly.mutualAreas = {QStringLiteral("测试区域")};
    InfoDetailData both = normal;
    both.mutualAreas = {QStringLiteral("测试区域"), QStringLiteral("周末开黑")};
    both.mutualFriends = {QStringLiteral("好友甲")};
    InfoDetailData many = normal;
    for (int i = 1; i <= 24; ++i) {
        many.mutualFriends.append(QStringLiteral("朋友%1号").arg(i));
    }
    sheet.addRow("shared", {{new InfoDetailWidget(areasOnly, nullptr, sources.images, sources.users), Drive::none}, {new InfoDetailWidget(both, nullptr, sources.images, sources.users), Drive::none},
                            {new InfoDetailWidget(many, nullptr, sources.images, sources.users), Drive::none}});
    auto *games = new QWidget;
    auto *a = new GameAndTime("Star Voyage", {}, 5 * 60'000, true, false, games, sources.images);
    auto *b = new GameAndTime({}, {}, 0, false, false, games, sources.images);
    b->move(0, a->height() + 12);
    games->setFixedSize(std::max(a->width(), b->width()), a->height() + 12 + b->height());
    sheet.addWide("GameAndTime (settings page)", games);
    return sheet.save(out, "user_cards");
}

bool reactionSheet(const QString &out)
{
    Sources sources;
    GallerySheet sheet("ReactionTag 表情回应", {"normal", "hover", "press"});
    const Emoji thumbs{QStringLiteral("赞"), QStringLiteral("👍"), QStringLiteral("1")};
    for (bool mine : {false, true}) {
        for (int count : {3, 42, 512, 1234, 12345}) {
            QList<std::pair<QWidget *, Drive>> cells;
            for (Drive drive : {Drive::none, Drive::hover, Drive::press}) {
                auto *tag = new ReactionTag(ReactionTagProps{.reaction = {thumbs, count, mine}}, nullptr, nullptr, sources.users);
                tag->tooltip()->setBubbleFactory({}); // the sheet shows the tags, not their tips
                cells.append({tag, drive});
            }
            sheet.addRow(QStringLiteral("%1 %2").arg(mine ? "mine" : "others").arg(count), cells);
        }
    }
    auto *tip = new ReactionToolTip({thumbs, 12, false}, nullptr, nullptr, sources.users);
    sheet.addWide("tooltip before the reactors arrive", tip);
    auto *outlined = new QLabel(QStringLiteral("  drop here  "));
    outlined->setStyleSheet(QStringLiteral("color: #DCDCDC"));
    sheet.addWide("BorderOutline", new ui_user::BorderOutline(outlined, true));
    auto *dragged = new QLabel(QStringLiteral("  dragged user row  "));
    dragged->setStyleSheet(QStringLiteral("color: #DCDCDC"));
    sheet.addWide("BackgroundBox", new ui_user::BackgroundBox(dragged));
    auto *bar = new ui::ProgressBar(0.6);
    bar->setFixedWidth(240);
    sheet.addWide("ProgressBar 60%", bar);
    return sheet.save(out, "reactions");
}

} // namespace gallery
