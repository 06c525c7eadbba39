#include "ui/pages/discover/discover_page.h"
#include "ui/widgets/user/user_widgets_test_support.h"

#include "data/data/provider_test_support.h"
#include "data/data/session_context.h"
#include "etc/helpers/clipboard_service.h"
#include "logic/bloc/discover/discover_bloc.h"
#include "logic/bloc/nav/nav_bloc.h"
#include "select/context_menu_mixin.h"
#include "uikit/buttons/button.h"
#include "uikit/inputs/input_field.h"
#include "uikit/inputs/single_line_search_bar.h"
#include "ui/pages/discover/banner_captions.h"
#include "ui/pages/discover/banner_pictures.h"
#include "ui/pages/discover/discover_actions.h"
#include "ui/pages/discover/discover_area_search_bar.h"
#include "ui/pages/discover/discover_banner.h"
#include "ui/pages/discover/discover_banner_wrapper.h"
#include "ui/pages/discover/discover_empty.h"
#include "ui/pages/discover/discover_grid.h"
#include "ui/pages/discover/discover_grid_cell.h"
#include "ui/pages/discover/discover_item_content.h"
#include "ui/pages/discover/discover_item_wrapper.h"
#include "ui/pages/discover/discover_menu_entries.h"
#include "ui/pages/discover/discover_page_layout.h"
#include "ui/pages/discover/discover_page_sliver_layout.h"
#include "ui/pages/discover/discover_page_title.h"
#include "ui/pages/discover/discover_searching_widget.h"
#include "ui/widgets/user/image_label_provider.h"

#include <QApplication>
#include <QClipboard>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace zeph;
using namespace provider_test;
using test_support::waitFor;
using namespace std::chrono_literals;

namespace {

const QString kBanner = QStringLiteral("/v1/discovery/banner");
const QString kRecommend = QStringLiteral("/v1/discovery/recommend");
const QString kPublic = QStringLiteral("/v1/discovery/public");
const QString kSearch = QStringLiteral("/v1/discovery/search");

DiscoverListItem item(const QString &area, const QString &name = QStringLiteral("域"), const QString &code = QStringLiteral("C1"))
{
    DiscoverListItem entry;
    entry.area = area;
    entry.name = name;
    entry.code = code;
    return entry;
}

// What the views asked of the application, and the memberships they are told.
class TestActions final : public DiscoverActions {
public:
    void enterArea(const QString &areaId) override { entered.append(areaId); }
    DiscoverMembership membership(const QString &areaId) const override { return memberships.value(areaId); }
    void invite(QWidget *, const QString &areaId, const DiscoverMembership &) override { invited.append(areaId); }
    void quitArea(QWidget *, const DiscoverListItem &entry) override { quit.append(entry.area); }
    void createArea(QWidget *) override { ++created; }

    QStringList entered;
    QStringList invited;
    QStringList quit;
    QHash<QString, DiscoverMembership> memberships;
    int created = 0;
};

TEST(DiscoverPageLayoutTest, WidthRule)
{
    struct Case {
        qreal width;
        qreal left;
        qreal right;
        qreal cell;
        qreal scale;
    };
    const Case cases[] = {
        {1200, 115, 123, 225.5, 1},
        {800, 20, 28, 173, 752.0 / 962},
        {1010, 20, 28, 225.5, 1},
        {1011, 20.5, 28.5, 225.5, 1},
        {300, 20, 28, (300 - 108) / 4.0, 252.0 / 962},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.width);
        const DiscoverPageLayout layout = getPaddingAndGridItemWidth(c.width);
        EXPECT_DOUBLE_EQ(layout.paddingLeft, c.left);
        EXPECT_DOUBLE_EQ(layout.paddingRight, c.right);
        EXPECT_DOUBLE_EQ(layout.itemWidth, c.cell);
        EXPECT_DOUBLE_EQ(layout.scale, c.scale);
        EXPECT_DOUBLE_EQ(layout.paddingLeft + layout.contentWidth + layout.paddingRight, c.width);
    }
    EXPECT_NEAR(getPaddingAndGridItemWidth(800).scale, 0.78, 0.005);
}

TEST(DiscoverMenuEntriesTest, EntriesByMembership)
{
    struct Case {
        const char *name;
        DiscoverMembership membership;
        QStringList expected;
    };
    const Case cases[] = {
        {"owner", {.joined = true, .owner = true}, {"复制域ID", "邀请其他人", "-"}},
        {"member", {.joined = true, .owner = false}, {"复制域ID", "邀请其他人", "-", "-", "退出域"}},
        {"stranger", {}, {"复制域ID", "加入域"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(entryNames(discoverMenuEntries(item("a1"), c.membership, {}, {})), c.expected);
    }
}

TEST(DiscoverMenuEntriesTest, CopyingACodeToastsAndAnEmptyCodeDoesNothing)
{
    QStringList notices;
    ClipboardService::setNotifier([&notices](bool ok, const QString &text) { notices.append((ok ? "ok:" : "error:") + text); });
    QApplication::clipboard()->setText(QStringLiteral("before"));
    auto copy = [](const DiscoverListItem &entry) {
        const auto entries = discoverMenuEntries(entry, {}, {}, {});
        const auto *copyEntry = findEntry(entries, QStringLiteral("复制域ID"));
        ASSERT_NE(copyEntry, nullptr);
        copyEntry->onTap();
    };
    copy(item("a1", QStringLiteral("域"), QString()));
    EXPECT_TRUE(notices.isEmpty());
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("before"));
    copy(item("a1", QStringLiteral("域"), QStringLiteral("D20101")));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("D20101"));
    EXPECT_EQ(notices, QStringList{"ok:复制成功"});
    ClipboardService::setNotifier({});
}

class DiscoverViewsTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_window.resize(1200, 800);
        m_window.show();
    }
    TestActions m_actions;
    user_widgets_test::FakeImageSource m_images;
    QWidget m_window;
};

TEST_F(DiscoverViewsTest, BannerBlockByEntryCountAndScale)
{
    struct Case {
        int entries;
        qreal scale;
        QList<QRect> expected;
    };
    const Case cases[] = {
        {1, 1, {QRect(0, 0, 660, 240)}},
        {2, 1, {QRect(0, 0, 660, 240), QRect(688, 0, 272, 110)}},
        {5, 1, {QRect(0, 0, 660, 240), QRect(688, 0, 272, 110), QRect(688, 130, 272, 110)}},
        {3, 0.5, {QRect(0, 0, 330, 120), QRect(344, 0, 136, 55), QRect(344, 65, 136, 55)}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.entries);
        DiscoverBannerWrapper wrapper(&m_actions, &m_window, m_images);
        QList<DiscoverListItem> list;
        for (int i = 0; i < c.entries; ++i) {
            list.append(item(QStringLiteral("b%1").arg(i), QStringLiteral("横幅%1").arg(i)));
        }
        wrapper.setValues(list, false, 0, c.scale);
        EXPECT_EQ(wrapper.blockHeight(), qRound(240 * c.scale));
        QList<QRect> shown;
        for (DiscoverBanner *banner : wrapper.banners()) {
            shown.append(banner->geometry());
        }
        EXPECT_EQ(shown, c.expected);
        ASSERT_FALSE(wrapper.banners().isEmpty());
        EXPECT_EQ(wrapper.banners().first()->type(), DiscoverBannerType::big);
        if (c.entries >= 2) {
            auto *small = wrapper.banners()[1];
            EXPECT_EQ(small->caption()->height(), qRound(30 * c.scale));
            EXPECT_EQ(small->caption()->geometry().bottom(), small->height() - 1);
        }
        EXPECT_EQ(wrapper.banners().first()->caption()->height(), qRound(98 * c.scale));
        // Searching hides the block and frees its space.
        wrapper.setValues(list, true, 0, c.scale);
        EXPECT_EQ(wrapper.blockHeight(), 0);
        EXPECT_TRUE(wrapper.banners().isEmpty());
    }
}

TEST_F(DiscoverViewsTest, ABannerClickEntersItsArea)
{
    DiscoverBannerWrapper wrapper(&m_actions, &m_window, m_images);
    wrapper.setValues({item("b0"), item("b1")}, false, 0, 1);
    wrapper.show();
    QTest::mouseClick(wrapper.banners()[1], Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(m_actions.entered, QStringList{"b1"});
}

TEST_F(DiscoverViewsTest, CellShowsItsHeatAndActsOnClicks)
{
    DiscoverGridCell cell(&m_actions, &m_window, m_images);
    cell.setGeometry(0, 0, 225, 267);
    cell.show();
    struct Heat {
        qint64 value;
        QString text;
    };
    for (const Heat &h : {Heat{0, "0 热度"}, Heat{1234567, "1,234,567 热度"}, Heat{12345, "12,345 热度"}}) {
        DiscoverListItem entry = item("a1");
        entry.livingPersonNum = h.value;
        cell.setEntry(entry);
        EXPECT_EQ(cell.content()->heatText(), h.text);
    }

    QTest::mouseClick(&cell, Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_EQ(m_actions.entered, QStringList{"a1"});

    // A stranger's menu: "加入域" enters (joining first).
    QTest::mouseClick(&cell, Qt::RightButton, {}, QPoint(60, 60));
    ASSERT_TRUE(cell.menu()->isOpen());
    EXPECT_EQ(entryNames(cell.shownEntries()), (QStringList{"复制域ID", "加入域"}));
    findEntry(cell.shownEntries(), QStringLiteral("加入域"))->onTap();
    EXPECT_EQ(m_actions.entered, (QStringList{"a1", "a1"}));

    // A member's menu reports invitation and leave for this cell's entry.
    m_actions.memberships.insert("a1", {.joined = true});
    cell.showMenu(QPoint(10, 10));
    EXPECT_EQ(entryNames(cell.shownEntries()), (QStringList{"复制域ID", "邀请其他人", "-", "-", "退出域"}));
    findEntry(cell.shownEntries(), QStringLiteral("邀请其他人"))->onTap();
    findEntry(cell.shownEntries(), QStringLiteral("退出域"))->onTap();
    EXPECT_EQ(m_actions.invited, QStringList{"a1"});
    EXPECT_EQ(m_actions.quit, QStringList{"a1"});

    // The cell put aside (or given another area) closes its menu.
    ASSERT_TRUE(cell.menu()->isOpen());
    cell.hide();
    EXPECT_FALSE(cell.menu()->isOpen());
}

TEST_F(DiscoverViewsTest, AnEntryWithoutAreaNeitherEntersNorOpensAMenu)
{
    DiscoverGridCell cell(&m_actions, &m_window, m_images);
    cell.setGeometry(0, 0, 225, 267);
    cell.show();
    cell.setEntry(item(QString()));
    QTest::mouseClick(&cell, Qt::LeftButton, {}, QPoint(50, 50));
    QTest::mouseClick(&cell, Qt::RightButton, {}, QPoint(50, 50));
    EXPECT_TRUE(m_actions.entered.isEmpty());
    EXPECT_FALSE(cell.menu()->isOpen());
    EXPECT_TRUE(cell.shownEntries().empty());
}

TEST_F(DiscoverViewsTest, HoverLightensTheCard)
{
    DiscoverGridCell cell(&m_actions, &m_window, m_images);
    cell.setGeometry(0, 0, 225, 267);
    cell.setEntry(item("a1"));
    cell.show();
    const QColor plain = cell.wrapper()->cardColor();
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), cell.mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(&cell, &enter);
    EXPECT_TRUE(cell.wrapper()->isHovering());
    EXPECT_GT(cell.wrapper()->cardColor().lightness(), plain.lightness());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&cell, &leave);
    EXPECT_FALSE(cell.wrapper()->isHovering());
}

TEST_F(DiscoverViewsTest, TheGridBuildsCellsOnlyNearTheViewportAndReusesThem)
{
    QScrollArea scroll(&m_window);
    scroll.setGeometry(0, 0, 1000, 600);
    scroll.setWidgetResizable(false);
    auto *body = new QWidget;
    auto *grid = new DiscoverGrid(&m_actions, scroll.viewport(), body, m_images);
    scroll.setWidget(body);
    scroll.show();
    QList<DiscoverListItem> entries;
    for (int i = 0; i < 2000; ++i) {
        entries.append(item(QString::number(i)));
    }
    body->resize(962, DiscoverGrid::heightFor(entries.size()));
    grid->setFixedWidth(962);
    grid->setEntries(entries, 225.5);
    EXPECT_EQ(grid->height(), 500 * 287 - 20);
    // 600 px of viewport and 300 px either side span at most six rows of four.
    const int bound = 4 * ((600 + 2 * DiscoverGrid::kMargin) / 287 + 2);
    EXPECT_LE(grid->liveCells().size(), bound);
    EXPECT_EQ(grid->cellAt(0)->entry().area, QStringLiteral("0"));
    EXPECT_EQ(grid->cellAt(5)->geometry(), QRect(246, 287, 225, 267));
    const int made = grid->cellsMade();
    QObject::connect(scroll.verticalScrollBar(), &QScrollBar::valueChanged, grid, [grid] { grid->updateVisible(); });
    for (int y = 0; y < 200000; y += 5000) {
        scroll.verticalScrollBar()->setValue(y);
    }
    EXPECT_GE(grid->cellsMade(), made);
    EXPECT_LE(grid->cellsMade(), bound);
    const QList<DiscoverGridCell *> live = grid->liveCells();
    ASSERT_FALSE(live.isEmpty());
    const int firstIndex = live.first()->entry().area.toInt();
    EXPECT_EQ(grid->cellAt(firstIndex), live.first());
    EXPECT_GE(live.first()->geometry().bottom(), scroll.verticalScrollBar()->value() - DiscoverGrid::kMargin);

    // Narrow: cells shrink with the width but stay 267 high.
    const DiscoverPageLayout narrow = getPaddingAndGridItemWidth(300);
    grid->setEntries(entries.mid(0, 8), narrow.itemWidth);
    scroll.verticalScrollBar()->setValue(0);
    grid->updateVisible();
    EXPECT_EQ(grid->cellAt(0)->height(), 267);
    EXPECT_EQ(grid->cellAt(0)->width(), 48);
}

class DiscoverPageTest : public ProviderTest {
protected:
    DiscoverPageTest() : ProviderTest(ProviderTestOptions{.mockEngine = true, .defaultRoutes = true, .timeScale = 0.05}) {}

    user_widgets_test::FakeImageSource m_images;

    void SetUp() override
    {
        ProviderTest::SetUp();
        m_nav = std::make_unique<NavBloc>(SessionContext::application());
        m_nav->add(NavInitial{});
        auto actions = std::make_unique<TestActions>();
        m_actions = actions.get();
        m_window.resize(1200, 800);
        m_page = new DiscoverPage(new DiscoverBloc(AuthDataProvider::instance()), std::move(actions), *m_nav, &m_window, m_images);
        m_page->resize(m_window.size());
        m_window.show();
        ASSERT_TRUE(waitFor([&] { return !bloc().state().allList.isEmpty() && !bloc().state().bannerList.isEmpty(); }));
        ASSERT_TRUE(waitFor([&] { return !bloc().isBusy(); }));
    }
    void TearDown() override
    {
        delete m_page;
        m_nav->close();
        ProviderTest::TearDown();
    }
    DiscoverBloc &bloc() const { return m_page->bloc(); }
    DiscoverPageSliverLayout *content() const { return m_page->content(); }
    ui::InputField *field() const { return content()->searchBar()->field()->field(); }
    [[nodiscard]] bool settled() const
    {
        return waitFor([&] { return !bloc().isBusy() && !bloc().isSearchPending(); });
    }

    std::unique_ptr<NavBloc> m_nav;
    TestActions *m_actions = nullptr;
    QWidget m_window;
    DiscoverPage *m_page = nullptr;
};

TEST_F(DiscoverPageTest, ShowsTheSeededBannersAndAreasWithTheirHeat)
{
    EXPECT_EQ(content()->bannerWrapper()->banners().size(), 3);
    EXPECT_EQ(content()->title()->text(), QStringLiteral("推荐游戏域"));
    const DiscoverPageLayout layout = content()->layoutValues();
    EXPECT_DOUBLE_EQ(layout.paddingLeft, 115);
    EXPECT_DOUBLE_EQ(layout.scale, 1);
    ASSERT_TRUE(content()->grid()->isVisible());
    EXPECT_EQ(content()->grid()->entries().size(), 10);
    DiscoverGridCell *second = content()->grid()->cellAt(1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->entry().name, QStringLiteral("星际远征"));
    EXPECT_EQ(second->content()->heatText(), QStringLiteral("12,345 热度"));
    ASSERT_NE(ImageLabelProvider::maybeOf(second), nullptr);
    EXPECT_EQ(ImageLabelProvider::maybeOf(second)->label(), QStringLiteral("/discovery"));
    // 225.5 wide: each edge goes to its nearest pixel.
    EXPECT_EQ(content()->grid()->cellAt(0)->width(), 226);
    EXPECT_EQ(second->x(), 246);
    EXPECT_EQ(second->width(), 225);
    // Cells and the search field are sized from the page's width rule.
    EXPECT_EQ(content()->searchBar()->field()->width(), qRound(424 * 0.85));

    // A narrower page recentres and shrinks everything.
    m_page->resize(800, 800);
    EXPECT_DOUBLE_EQ(content()->layoutValues().paddingLeft, 20);
    EXPECT_EQ(content()->grid()->cellAt(1)->width(), 173);
    EXPECT_EQ(content()->bannerWrapper()->banners().first()->width(), qRound(660 * 752.0 / 962));
}

TEST_F(DiscoverPageTest, TypingSearchesOnceAfterThePauseAndClearingLeavesTheSearch)
{
    const int before = count(kSearch);
    field()->setFocus();
    QTest::keyClicks(field(), QStringLiteral("abc"));
    EXPECT_TRUE(bloc().isSearchPending());
    ASSERT_TRUE(settled());
    EXPECT_EQ(count(kSearch), before + 1);
    EXPECT_EQ(bloc().state().currentKeyWord, QStringLiteral("abc"));
    EXPECT_TRUE(bloc().state().isOnSearch);
    // Nothing is called "abc": the empty view under "搜索结果", no banners.
    EXPECT_TRUE(content()->empty()->isVisible());
    EXPECT_FALSE(content()->grid()->isVisible());
    EXPECT_EQ(content()->title()->text(), QStringLiteral("搜索结果"));
    EXPECT_EQ(content()->bannerWrapper()->blockHeight(), 0);

    // Clearing: no request, out of the search, with no results kept.
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(field(), Qt::Key_Backspace);
    }
    ASSERT_TRUE(settled());
    EXPECT_EQ(count(kSearch), before + 1);
    EXPECT_FALSE(bloc().state().isOnSearch);
    EXPECT_TRUE(bloc().state().searchNoRet);
    EXPECT_TRUE(content()->grid()->isVisible());
    EXPECT_EQ(content()->title()->text(), QStringLiteral("推荐游戏域"));
}

TEST_F(DiscoverPageTest, ASearchShowsTheSearchingPictureThenItsResults)
{
    m_service.route(QStringLiteral("POST"), kSearch, [](const RecordedRequest &) {
        Reply reply = Reply::json(fake_service::envelope(Json::array({Json{{"area", "20105"}, {"name", "测试服玩家"}}})));
        reply.delayMs = 200;
        return reply;
    });
    field()->setFocus();
    QTest::keyClicks(field(), QStringLiteral("D20105"));
    ASSERT_TRUE(waitFor([&] { return bloc().state().isSearching; }));
    EXPECT_TRUE(content()->searching()->isVisible());
    EXPECT_FALSE(content()->grid()->isVisible());
    ASSERT_TRUE(settled());
    EXPECT_TRUE(content()->grid()->isVisible());
    EXPECT_EQ(content()->grid()->entries().size(), 1);
    EXPECT_EQ(content()->title()->text(), QStringLiteral("搜索结果"));
}

TEST_F(DiscoverPageTest, TheFieldRefusesATwentyFirstCharacter)
{
    field()->setFocus();
    QTest::keyClicks(field(), QString(20, QLatin1Char('x')));
    EXPECT_EQ(field()->text().size(), 20);
    QTest::keyClicks(field(), QStringLiteral("y"));
    EXPECT_EQ(field()->text(), QString(20, QLatin1Char('x')));
}

TEST_F(DiscoverPageTest, LeavingScrollsToTopEmptiesTheFieldAndFetchesAnew)
{
    m_page->resize(1200, 400);
    content()->scrollArea()->verticalScrollBar()->setValue(300);
    ASSERT_GT(content()->scrollArea()->verticalScrollBar()->value(), 0);
    field()->setFocus();
    QTest::keyClicks(field(), QStringLiteral("D20105"));
    ASSERT_TRUE(settled());
    ASSERT_TRUE(bloc().state().isOnSearch);
    const int banners = count(kBanner);
    const int recommended = count(kRecommend);
    const int open = count(kPublic);

    m_nav->add(NavChanged{QStringLiteral("/chat")});
    ASSERT_TRUE(waitFor([&] { return !content()->isVisible(); }));
    EXPECT_EQ(content()->scrollArea()->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(field()->text().isEmpty());
    ASSERT_TRUE(waitFor([&] { return count(kPublic) == open + 1 && !bloc().isBusy(); }));
    EXPECT_EQ(count(kBanner), banners + 1);
    EXPECT_EQ(count(kRecommend), recommended + 1);
    EXPECT_FALSE(bloc().state().isOnSearch);

    m_nav->add(NavChanged{QStringLiteral("/discovery")});
    ASSERT_TRUE(waitFor([&] { return content()->isVisible(); }));
    EXPECT_EQ(content()->title()->text(), QStringLiteral("推荐游戏域"));
    EXPECT_EQ(count(kPublic), open + 1);
}

TEST_F(DiscoverPageTest, CreateAndAnEmptyListOutsideTheSearch)
{
    QTest::mouseClick(content()->searchBar()->createButton(), Qt::LeftButton);
    EXPECT_EQ(m_actions->created, 1);

    answer(QStringLiteral("GET"), kRecommend, Json::array());
    answer(QStringLiteral("GET"), kPublic, Json::array());
    bloc().add(DiscoverEventAllListFetch{});
    ASSERT_TRUE(waitFor([&] { return bloc().state().allListNoRet; }));
    EXPECT_TRUE(content()->empty()->isVisible());
    EXPECT_EQ(content()->empty()->imageRect().top(), DiscoverEmpty::kTop);
    EXPECT_EQ(content()->title()->text(), QStringLiteral("推荐游戏域"));
}

} // namespace
