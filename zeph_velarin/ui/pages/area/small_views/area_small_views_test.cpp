#include "ui/pages/area/small_views/area_avatar.h"
#include "ui/pages/area/small_views/area_avatar_cached.h"
#include "ui/pages/area/small_views/area_permission_header.h"
#include "ui/pages/area/small_views/area_role_icon.h"
#include "ui/pages/area/small_views/channel_type_switcher.h"
#include "ui/pages/area/small_views/empty_area_avatar.h"
#include "ui/pages/area/small_views/float_save.h"

#include "uikit/boxed_rows/boxed_text.h"
#include "uikit/text_and_icons/asset_paths.h"
#include "ui/widgets/user/cache_image.h"
#include "ui/widgets/user/user_widgets_test_support.h"

#include <QTest>

#include <gtest/gtest.h>

namespace zeph {
namespace {

TEST(AreaSmallViews, RoleIconPerLevelWithVisitorAsFallback)
{
    const std::pair<int, const char *> cases[] = {
        {1, "icon_visitor"}, {2, "icon_guest"}, {4, "icon_admin"}, {8, "icon_senior_admin"},
        {16, "icon_area_owner"}, {3, "icon_visitor"}, {0, "icon_visitor"}, {-1, "icon_visitor"}};
    for (const auto &[level, name] : cases) {
        const QString source = AreaRoleIcon::iconFor(level);
        EXPECT_EQ(source, QStringLiteral("assets/vectors/area/") + QString::fromLatin1(name) + QStringLiteral(".svg")) << level;
        EXPECT_TRUE(ui::AssetPaths::exists(source)) << level;
    }
    AreaRoleIcon icon(3);
    EXPECT_EQ(icon.source(), AreaRoleIcon::iconFor(1));
}

TEST(AreaSmallViews, AvatarTapsOnlyWithACallback)
{
    user_widgets_test::FakeImageSource images;
    AreaAvatar plain{QString(), {}, nullptr, images};
    plain.show();
    EXPECT_EQ(plain.size(), QSize(30, 30));
    EXPECT_EQ(plain.cursor().shape(), Qt::ArrowCursor);
    QTest::mouseClick(&plain, Qt::LeftButton, {}, QPoint(15, 15)); // ignored, nothing to call

    int taps = 0;
    AreaAvatar tappable(QString(), [&taps](QPointF) { ++taps; }, nullptr, images);
    tappable.show();
    EXPECT_EQ(tappable.cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(&tappable, Qt::LeftButton, {}, QPoint(15, 15));
    EXPECT_EQ(taps, 1);

    // Without a picture the empty area icon of the same size stands in.
    AreaAvatarCached cached(QString(), 20, {}, 4, nullptr, images);
    EXPECT_EQ(cached.size(), QSize(20, 20));
    auto *empty = cached.findChild<EmptyAreaIcon *>();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->size(), QSize(20, 20));
    EXPECT_EQ(cached.image()->props().type, ImageCacheType::areaAvatar());
    int placeholders = 0;
    AreaAvatarCached custom(QString(), 24, [&placeholders] {
        ++placeholders;
        return new QWidget;
    }, 4, nullptr, images);
    EXPECT_GE(placeholders, 1);
    EXPECT_EQ(custom.findChild<EmptyAreaIcon *>(), nullptr);

    EmptyAreaAvatar picture(84);
    EXPECT_EQ(picture.width(), 84);
}

TEST(AreaSmallViews, FloatSaveTable)
{
    struct Case {
        const char *name;
        bool editing;
        bool showEdit;
        bool withSave;
        bool lock;
        bool cancelShown, saveShown, saveEnabled, editShown;
    };
    const Case cases[] = {
        {"editing with a save action", true, false, true, true, true, true, true, false},
        {"editing without a save action", true, true, false, false, true, true, false, false},
        {"not editing, edit button", false, true, true, false, false, false, false, true},
        {"not editing, nothing", false, false, true, true, false, false, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        int saves = 0;
        FloatSave::Props props;
        props.onCancel = [] {};
        if (c.withSave) {
            props.onSave = [&saves] { ++saves; };
        }
        props.onEdit = [] {};
        props.editing = c.editing;
        props.showEditButton = c.showEdit;
        props.showLockMessage = c.lock;
        props.lockMessage = QStringLiteral("注意！你尚未保存更改！");
        props.editLabel = QStringLiteral("编辑");
        FloatSave bar(props);
        EXPECT_EQ(bar.size(), QSize(566, 80));
        EXPECT_EQ(bar.cancelButton() != nullptr, c.cancelShown);
        EXPECT_EQ(bar.saveButton() != nullptr, c.saveShown);
        EXPECT_EQ(bar.editButton() != nullptr, c.editShown);
        EXPECT_EQ(bar.lockMessage() != nullptr, c.lock);
        if (bar.saveButton()) {
            EXPECT_EQ(!bar.saveButton()->isUnavailable(), c.saveEnabled);
        }
    }
    AreaPermissionHeader header;
    EXPECT_EQ(header.height(), 22);
    EXPECT_EQ(header.maximumWidth(), 558);
}

TEST(AreaSmallViews, TypeSwitcherReportsATypeEvenWhenAlreadyChosen)
{
    QList<ChannelType> reported;
    ChannelTypeSwitcher switcher(ChannelType::text, [&reported](ChannelType t) { reported.append(t); });
    switcher.resize(300, 40);
    switcher.show();
    QTest::mouseClick(switcher.position(0), Qt::LeftButton, {}, switcher.position(0)->rect().center());
    QTest::mouseClick(switcher.position(1), Qt::LeftButton, {}, switcher.position(1)->rect().center());
    EXPECT_EQ(reported, (QList<ChannelType>{ChannelType::text, ChannelType::voice}));
    EXPECT_EQ(switcher.type(), ChannelType::text) << "the dialog's state sets the type";
    switcher.setType(ChannelType::voice);
    EXPECT_EQ(switcher.type(), ChannelType::voice);
}

} // namespace
} // namespace zeph
