#include "select/context_menu_action_list.h"
#include "select/context_menu_item_row.h"
#include "select/context_menu_item_text.h"
#include "select/context_main_widget.h"
#include "select/context_menu_second_level_list.h"
#include "test_window.h"
#include "timing/durations.h"
#include "uikit/boxed_rows/boxed_icon.h"
#include "uikit/overlay/overlay_host.h"

#include <QEnterEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>

#include "support/async_test.h"

using namespace select_ui;
using select_test::MenuOwner;
using select_test::PressTarget;
using select_test::TestWindow;

namespace {

ContextMenuAction entry(const QString &name, ContextMenuActionOptions options = {})
{
    return ContextMenuAction::make(name, std::move(options));
}

QStringList names(const std::vector<ContextMenuAction> &list)
{
    QStringList out;
    for (const auto &each : list) {
        out.append(each.isDivider ? QStringLiteral("|") : each.name);
    }
    return out;
}

} // namespace

TEST(ContextMenuActionList, SeparatorsNeverLeadTrailOrRepeat)
{
    const auto sep = ContextMenuAction::divider();
    const auto hidden = entry("隐藏", {.visible = false});
    struct Case {
        std::vector<ContextMenuAction> list;
        QStringList drawn;
    };
    const std::vector<Case> cases = {
        {{sep, entry("a"), sep, sep, entry("b"), sep}, {"a", "|", "b"}},
        {{sep, sep}, {}},
        {{entry("a"), sep, sep, sep}, {"a"}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(names(ContextMenuActionList::renderItem(c.list)), c.drawn);
    }
    // Hidden entries are removed before drawing, so separators around them collapse too.
    std::vector<ContextMenuAction> visible;
    for (const auto &e : std::vector<ContextMenuAction>{entry("a"), sep, hidden, sep, entry("b")}) {
        if (e.isVisible()) {
            visible.push_back(e);
        }
    }
    EXPECT_EQ(names(ContextMenuActionList::renderItem(visible)), (QStringList{"a", "|", "b"}));
}

TEST(ContextMenuActionList, HeightSumCountsSeparatorsAsNineAndDropsThemUnderAFilter)
{
    const std::vector<ContextMenuAction> list = {entry("复制"), ContextMenuAction::divider(), entry("复制频道"),
                                                 entry("删除")};
    EXPECT_DOUBLE_EQ(ContextMenuActionList::sumHeight(list), 38 * 3 + 9);
    EXPECT_DOUBLE_EQ(ContextMenuActionList::sumHeight(list, "复制"), 76);
    EXPECT_DOUBLE_EQ(ContextMenuActionList::sumHeight(list, "无"), 0);
}

TEST(ContextMenuAction, IconsComeFromTheTableByText)
{
    EXPECT_EQ(entry("复制").iconSource, "packages/select/assets/vectors/menu/copy.svg");
    EXPECT_TRUE(bool(entry("复制").suffix));
    EXPECT_FALSE(bool(entry("不在表里").suffix));
    EXPECT_FALSE(bool(entry("不在表里").pressingSuffix));
    // Every icon the table names is compiled in.
    for (const QString name : {"个人资料", "剪切", "粘贴", "全选", "域已开启免打扰", "关闭免打扰"}) {
        const QString source = ContextMenuBase::iconFor(name);
        EXPECT_TRUE(QFile::exists(":/" + source)) << source.toStdString();
    }
}

TEST(ContextMenuAction, ConstructorsSetTheirColoursAndFlags)
{
    const auto colorOf = [](const ViewBuilder &builder) {
        QWidget parent;
        auto *text = qobject_cast<ContextMenuItemText *>(builder(&parent));
        return text != nullptr ? text->props().style.color.rgba() : 0u;
    };
    const auto warning = entry("删除", {.warning = true});
    EXPECT_EQ(colorOf(warning.content), 0xFFDD3131u);
    EXPECT_EQ(colorOf(warning.pressContent), 0xFFBF021Cu);
    const auto light = entry("删除", {.isLight = true});
    EXPECT_EQ(colorOf(light.content), 0x66000000u);
    EXPECT_EQ(colorOf(light.hoverContent), 0xFF000000u);
    EXPECT_EQ(light.hoverColor, QColor::fromRgba(0x0D000000));
    const auto plain = entry("删除");
    EXPECT_EQ(colorOf(plain.pressContent), 0x80FFFFFFu);
    EXPECT_EQ(plain.insets, QMargins(12, 0, 12, 0));
    EXPECT_FALSE(bool(plain.anchorLink));
    EXPECT_TRUE(bool(ContextMenuAction::withChildren({entry("a")}, "调度到").anchorLink));
    EXPECT_FALSE(bool(ContextMenuAction::withChildren({}, "调度到").anchorLink));
    const auto greyed = ContextMenuAction::disabled();
    EXPECT_EQ(greyed.name, "域已开启免打扰");
    EXPECT_FALSE(greyed.hoverable);
    EXPECT_FALSE(greyed.closesMenu);
    EXPECT_FALSE(ContextMenuAction::selectable({}, {}, {}, "x").closesMenu);
    EXPECT_EQ(ContextMenuAction::divider().height, 9);
}

TEST(ContextMenuItemText, LongTextEndsWithAnEllipsisAndTheHintStaysInTheTooltip)
{
    ContextMenuItemText text({.text = QString(80, QChar(u'长')), .hint = "提示"});
    EXPECT_TRUE(text.shownText().endsWith(QChar(0x2026)));
    EXPECT_LE(text.sizeHint().width(), 232);
    EXPECT_FALSE(text.shownText().contains("提示"));
    EXPECT_NE(text.hintIcon(), nullptr);
    ContextMenuItemText plain({.text = "短"});
    EXPECT_EQ(plain.shownText(), "短");
    EXPECT_EQ(plain.hintIcon(), nullptr);
}

// A list longer than its panel scrolls with the panels' thin bar, dark or light, never the
// style's wide light one.
TEST(ContextMenuItemList, ALongListScrollsWithTheThinPanelBar)
{
    for (const bool light : {false, true}) {
        QList<ContextMenuItemRow *> rows;
        for (int i = 0; i < 12; ++i) {
            rows.append(new ContextMenuItemRow(entry(QStringLiteral("身份%1").arg(i)), light, 32, 200, {}));
        }
        ContextMenuItemList list(rows, {.minWidth = 200, .maxHeight = 120}, light);
        list.show();
        auto *scroll = list.findChild<QScrollArea *>();
        ASSERT_NE(scroll, nullptr);
        ASSERT_TRUE(test_support::waitFor([&] { return scroll->verticalScrollBar()->isVisible(); })) << light;
        EXPECT_LE(scroll->verticalScrollBar()->width(), 6) << light;
    }
}

TEST(ContextMenuPlacement, FirstLevelKeepsEightPixelsFromTheEdges)
{
    const QSizeF window(800, 600);
    auto p = ContextMenuMixin::placeFirstLevel(window, QPointF(700, 100), 180, 100, PopMode::offsetMode);
    EXPECT_DOUBLE_EQ(p.left, 800 - 188);
    EXPECT_DOUBLE_EQ(p.rightSpace, 8);
    EXPECT_DOUBLE_EQ(*p.top, 96);
    p = ContextMenuMixin::placeFirstLevel(window, QPointF(100, 580), 180, 120, PopMode::offsetMode);
    EXPECT_DOUBLE_EQ(*p.top, 600 - 120 - 16);
    EXPECT_DOUBLE_EQ(p.bottomSpace, 16);
    p = ContextMenuMixin::placeFirstLevel(window, QPointF(100, 580), 180, 120, PopMode::mirrorMode);
    EXPECT_FALSE(p.top.has_value());
}

TEST(ContextMenuPlacement, SecondLevelOpensLeftWithoutRoomAndEndsTwentyAboveTheBottom)
{
    const QSizeF window(800, 600);
    auto p = ContextMenuMixin::placeSecondLevel(window, 279, 100, QPointF(500, 150), QSizeF(180, 38), 50, 76, 496, 180);
    EXPECT_FALSE(p.opensRight);
    EXPECT_EQ(p.topLeft, QPointF(500 - 2 - 180, 155));
    p = ContextMenuMixin::placeSecondLevel(window, 300, 100, QPointF(100, 150), QSizeF(180, 38), 50, 76, 496, 180);
    EXPECT_TRUE(p.opensRight);
    EXPECT_EQ(p.topLeft, QPointF(282, 155));
    // 400 px of children with 100 px below the entry: the panel ends 20 px above the bottom.
    p = ContextMenuMixin::placeSecondLevel(window, 300, 450, QPointF(100, 500), QSizeF(180, 38), 50, 400, 496, 180);
    EXPECT_DOUBLE_EQ(p.topLeft.y() + p.height, 600 - 20);
}

struct ContextMenu : TestWindow {
    timing::ScopedTimeScale scale{0.05};
    MenuOwner *owner = nullptr;
    PressTarget *other = nullptr;
    QList<QString> tapped;

    void SetUp() override
    {
        owner = new MenuOwner(&window);
        owner->setGeometry(0, 0, 800, 300);
        other = new PressTarget(&window);
        other->setGeometry(0, 400, 800, 200);
        owner->actions = [this] {
            return std::vector<ContextMenuAction>{
                entry("复制", {.onTap = [this] { tapped.append("复制"); }}),
                ContextMenuAction::withChildren({entry("频道一"), entry("频道二")}, "调度到"),
                ContextMenuAction::divider(),
                ContextMenuAction::selectable([this] { tapped.append("选中"); }, {}, {}, "选中"),
                ContextMenuAction::disabled(),
                entry("删除", {.warning = true}),
            };
        };
        showWindow();
    }
    ~ContextMenu() override { isContextMenuShow().setValue(false); }

    [[nodiscard]] ContextMenuItemRow *row(const QString &name) const
    {
        for (auto *each : owner->mixin->firstLevel()->rows()) {
            if (each->entry().name == name) {
                return each;
            }
        }
        return nullptr;
    }
    void open(QPoint at = QPoint(100, 50)) { click(at, Qt::RightButton); }
};

TEST_F(ContextMenu, RightClickOpensTheMenuAtTheComputedPlaceWithItsAnimation)
{
    open(QPoint(100, 50));
    ASSERT_TRUE(owner->mixin->isOpen());
    EXPECT_TRUE(isContextMenuShow().value());
    const QWidget *panel = owner->mixin->firstLevel();
    EXPECT_EQ(panel->geometry().topLeft(), QPoint(103, 46));
    EXPECT_EQ(panel->width(), 180);
    // The drawn panel: five rows of 38, a separator drawn 4 high and 4 px above and below.
    EXPECT_EQ(panel->height(), 5 * 38 + 4 + 8);
    EXPECT_LT(owner->mixin->firstLevel()->scale(), 1.0);
    ASSERT_TRUE(test_support::waitFor([&] { return owner->mixin->firstLevel()->scale() == 1.0; },
                                      std::chrono::milliseconds(1000)));
    EXPECT_EQ(row("|"), nullptr);
    const QImage drawn = owner->mixin->firstLevel()->list()->grab().toImage();
    EXPECT_EQ(drawn.pixelColor(90, 2).rgba(), 0xFF202020u);
}

TEST_F(ContextMenu, RightClickNearTheRightEdgeShiftsThePanelLeft)
{
    open(QPoint(700, 50));
    ASSERT_TRUE(owner->mixin->isOpen());
    EXPECT_EQ(owner->mixin->firstLevel()->x(), 800 - 188);
    EXPECT_DOUBLE_EQ(owner->mixin->rightSpace(), 8);
}

TEST_F(ContextMenu, APressOutsideClosesTheMenuAndStillReachesTheTarget)
{
    open();
    ASSERT_TRUE(owner->mixin->isOpen());
    int dismissed = 0;
    QObject listener;
    QObject::connect(owner->mixin, &ContextMenuMixin::menuDismissed, &listener, [&] { ++dismissed; });
    press(QPoint(400, 500));
    EXPECT_FALSE(owner->mixin->isOpen());
    EXPECT_FALSE(isContextMenuShow().value());
    EXPECT_EQ(other->presses, 1);
    EXPECT_EQ(dismissed, 1);
    release(QPoint(400, 500));
}

TEST_F(ContextMenu, ARightClickElsewhereOnTheOwnerReopensTheMenuThere)
{
    open(QPoint(100, 50));
    open(QPoint(300, 80));
    ASSERT_TRUE(owner->mixin->isOpen());
    EXPECT_EQ(owner->mixin->firstLevel()->geometry().topLeft(), QPoint(303, 76));
}

TEST_F(ContextMenu, HoveringAParentEntryOpensItsSubmenuBesideIt)
{
    open();
    auto *parent = row("调度到");
    ASSERT_NE(parent, nullptr);
    move(centreOf(parent));
    EXPECT_TRUE(parent->isHovering());
    auto *submenu = owner->mixin->secondLevel();
    ASSERT_NE(submenu, nullptr);
    const QPoint parentTopLeft = parent->mapTo(&window, QPoint(0, 0));
    EXPECT_EQ(submenu->x(), parentTopLeft.x() + parent->width() + 2);
    EXPECT_EQ(submenu->y(), parentTopLeft.y() + 5);
    EXPECT_EQ(submenu->rows().size(), 2);
    EXPECT_GE(submenu->width(), 180);

    // Moving diagonally right out of the entry keeps the submenu and the highlight.
    move(centreOf(parent) + QPoint(2, 0));
    move(centreOf(submenu->rows()[0]));
    EXPECT_NE(owner->mixin->secondLevel(), nullptr);
    EXPECT_TRUE(submenu->rows()[0]->isHovering());
    EXPECT_TRUE(parent->isHovering());

    // Straight down onto the next entry closes it.
    move(centreOf(parent));
    move(centreOf(row("复制")));
    EXPECT_EQ(owner->mixin->secondLevel(), nullptr);
    EXPECT_TRUE(row("复制")->isHovering());
}

TEST_F(ContextMenu, WithLittleRoomOnTheRightTheSubmenuOpensLeft)
{
    open(QPoint(550, 50)); // 800 - 553 - 180 = 67 px to the right
    auto *parent = row("调度到");
    move(centreOf(parent));
    auto *submenu = owner->mixin->secondLevel();
    ASSERT_NE(submenu, nullptr);
    EXPECT_FALSE(owner->mixin->opensRight());
    EXPECT_EQ(submenu->x() + submenu->width(), parent->mapTo(&window, QPoint(0, 0)).x() - 2);
}

TEST_F(ContextMenu, TapsRunActionsAndCloseOnlyClosingEntries)
{
    open();
    click(centreOf(row("选中")));
    EXPECT_EQ(tapped, QList<QString>{"选中"});
    EXPECT_TRUE(owner->mixin->isOpen());
    click(centreOf(row("调度到")));
    EXPECT_TRUE(owner->mixin->isOpen());
    click(centreOf(row("域已开启免打扰")));
    EXPECT_TRUE(owner->mixin->isOpen());
    click(centreOf(row("复制")));
    EXPECT_EQ(tapped, (QList<QString>{"选中", "复制"}));
    EXPECT_FALSE(owner->mixin->isOpen());
}

TEST_F(ContextMenu, RowsDrawTheirStateBackgrounds)
{
    open();
    auto *greyed = row("域已开启免打扰");
    move(centreOf(greyed));
    EXPECT_EQ(greyed->backgroundColor().alpha(), 0);
    auto *copy = row("复制");
    move(centreOf(copy));
    EXPECT_EQ(copy->backgroundColor(), QColor::fromRgba(0x1AFFFFFF));
    press(centreOf(copy));
    EXPECT_TRUE(copy->isPressing());
    EXPECT_EQ(copy->backgroundColor(), QColor::fromRgba(0x0DFFFFFF));
    release(centreOf(copy));

    ContextMenuItemRow selected(entry("选中", {.isSelected = true}), false, 38, 180, {});
    EXPECT_EQ(selected.backgroundColor(), QColor::fromRgba(0xFF282828));
    selected.setState(true, false);
    EXPECT_EQ(selected.backgroundColor(), QColor::fromRgba(0x1AFFFFFF));
    ContextMenuItemRow divider(ContextMenuAction::divider(), false, 9, 180, {});
    EXPECT_EQ(divider.sizeHint().height(), 4);
    // No suffix, no icon, even while pressed.
    ContextMenuAction bare = entry("不在表里");
    bare.pressingSuffix = [](QWidget *parent) { return new QWidget(parent); };
    ContextMenuItemRow pressed(bare, false, 38, 180, {});
    pressed.setState(false, true);
    EXPECT_EQ(pressed.suffixView(), nullptr);
    ContextMenuItemRow deletable(entry("游戏", {.onDeleted = [] {}}), false, 38, 180, {});
    EXPECT_NE(deletable.dismissControl(), nullptr);
}

TEST_F(ContextMenu, NothingOpensForHiddenOnlyListsOrAViewOutOfTheTree)
{
    owner->actions = [] {
        return std::vector<ContextMenuAction>{entry("a", {.visible = false}),
                                              entry("b", {.visibleWhen = [] { return std::optional<bool>(false); }})};
    };
    open();
    EXPECT_FALSE(owner->mixin->isOpen());
    owner->actions = [] { return std::vector<ContextMenuAction>{ContextMenuAction::divider()}; };
    open();
    EXPECT_FALSE(owner->mixin->isOpen());

    owner->hide();
    owner->mixin->showContextMenu(QPointF(10, 10), {entry("a")});
    EXPECT_FALSE(owner->mixin->isOpen());
    EXPECT_EQ(owner->mixin->allActions().size(), 1u);
}

TEST_F(ContextMenu, AFilterThatMatchesNothingShowsNoPanelButThePressStillCloses)
{
    ValueNotifier<QString> filter(QStringLiteral("无此项"));
    owner->options.filterL1 = &filter;
    open();
    ASSERT_TRUE(owner->mixin->isOpen());
    EXPECT_FALSE(owner->mixin->firstLevel()->isVisible());
    filter.setValue("复");
    EXPECT_TRUE(owner->mixin->firstLevel()->isVisible());
    EXPECT_EQ(owner->mixin->firstLevel()->rows().size(), 1);
    filter.setValue("无此项");
    press(QPoint(400, 500));
    EXPECT_FALSE(owner->mixin->isOpen());
    EXPECT_EQ(other->presses, 1);
}

TEST_F(ContextMenu, DisposingTheOwnerClosesItsMenu)
{
    open();
    ASSERT_TRUE(isContextMenuShow().value());
    delete owner;
    owner = nullptr;
    EXPECT_FALSE(isContextMenuShow().value());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(ui::OverlayHost::of(&window)->entries().isEmpty());
}

TEST_F(ContextMenu, AnEntryWhoseActionReplacesTheEntriesKeepsTheMenuOpenWithTheNewList)
{
    int round = 0;
    owner->actions = [this, &round] {
        const QString label = QStringLiteral("第%1次").arg(round);
        return std::vector<ContextMenuAction>{ContextMenuAction::selectable(
            [this, &round] {
                ++round;
                owner->mixin->showContextMenu(QPointF(100, 50), owner->actions());
            },
            {}, {}, label)};
    };
    open();
    click(centreOf(row("第0次")));
    click(centreOf(row("第1次")));
    EXPECT_EQ(round, 2);
    ASSERT_TRUE(owner->mixin->isOpen());
    EXPECT_NE(row("第2次"), nullptr);
}

TEST_F(ContextMenu, EscapeClosesTheNewestMenuAndGoesNoFurther)
{
    int beneath = 0;
    auto *shortcut = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
    QObject::connect(shortcut, &QShortcut::activated, &window, [&] { ++beneath; });
    auto *second = new MenuOwner(&window);
    second->setGeometry(0, 300, 800, 100);
    second->show();
    owner->mixin->showContextMenu(QPointF(100, 50), owner->actions());
    second->mixin->showContextMenu(QPointF(300, 320), {entry("粘贴")});
    ASSERT_TRUE(owner->mixin->isOpen());
    ASSERT_TRUE(second->mixin->isOpen());
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(second->mixin->isOpen());
    EXPECT_TRUE(owner->mixin->isOpen());
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(owner->mixin->isOpen());
    EXPECT_EQ(beneath, 0);
    // With every menu closed Escape is the window's again.
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(beneath, 1);
}

TEST_F(ContextMenu, AMenuOpeningUnderTheRestingPointerLightsNoEntryUntilItMoves)
{
    open(QPoint(100, 50));
    ASSERT_TRUE(owner->mixin->isOpen());
    auto *first = row("复制");
    ASSERT_NE(first, nullptr);
    // What a display sends when the panel appears under the resting pointer: an enter, no motion.
    const QPointF at = first->rect().center();
    QEnterEvent appeared(at, QPointF(centreOf(first)), first->mapToGlobal(at));
    QCoreApplication::sendEvent(first, &appeared);
    EXPECT_FALSE(first->isHovering());
    EXPECT_FALSE(owner->mixin->hoverState().has_value());
    move(centreOf(first));
    EXPECT_TRUE(first->isHovering());
}

TEST(ContextMenuItemText, LabelsShareTheMiddleOfTheirRowWithTheIcons)
{
    // The ink of the text and of the icon of one row, centred on the same line.
    ContextMenuItemRow row(entry("复制"), false, 38, 180, {});
    row.resize(180, 38);
    row.show();
    // Drawn on the panel's colour, as in a menu.
    QImage drawn(row.size(), QImage::Format_ARGB32_Premultiplied);
    drawn.fill(QColor::fromRgba(0xFF202020));
    row.render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
    const QRgb blank = drawn.pixel(drawn.width() / 2, 0);
    auto inkMiddle = [&](int fromX, int toX) {
        int top = -1;
        int bottom = -1;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = fromX; x < toX; ++x) {
                if (qAbs(qGray(drawn.pixel(x, y)) - qGray(blank)) > 60) {
                    top = top < 0 ? y : top;
                    bottom = y;
                    break;
                }
            }
        }
        return top < 0 ? -100.0 : (top + bottom) / 2.0;
    };
    const double text = inkMiddle(0, 60);
    const double icon = inkMiddle(drawn.width() - 30, drawn.width());
    ASSERT_GT(text, 0);
    ASSERT_GT(icon, 0);
    EXPECT_NEAR(text, icon, 1.0);
    EXPECT_NEAR(icon, 19.0, 1.0);
}
