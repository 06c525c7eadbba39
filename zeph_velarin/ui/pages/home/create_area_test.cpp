#include "ui/pages/home/create_area.h"

#include "data/data/provider_test_support.h"
#include "logic/bloc/my_areas/my_areas_bloc.h"
#include "service/app_setting/app_setting_service.h"
#include "uikit/buttons/button.h"
#include "uikit/inputs/common_search_bar.h"
#include "uikit/inputs/input_field.h"
#include "uikit/inputs/text_editing_controller.h"
#include "ui/pages/home/create_or_enter.h"
#include "ui/pages/home/item_change_name_and_avatar.h"
#include "ui/pages/home/player_type_item.h"
#include "ui/pages/home/right_area_list_item.h"
#include "ui/pages/home/upload_create_area_info.h"
#include "uikit/small_views/update_image_mask_layer.h"
#include "ui/widgets/user/application_view_sources.h"

#include <QLineEdit>
#include <QTest>

using namespace provider_test;
using namespace zeph;

namespace {

void click(QWidget *widget)
{
    ASSERT_NE(widget, nullptr);
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// A press that leaves before its release does nothing, for every pressable piece here.
void pressLeaveRelease(QWidget *widget)
{
    QTest::mousePress(widget, Qt::LeftButton, {}, QPoint(5, 5));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(widget, &leave);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, QPoint(-20, -20));
}

TEST(PlayerTypeItemTest, IconFollowsTheNameAndLeavingWhilePressedDoesNotAct)
{
    const std::pair<const char16_t *, const char *> cases[] = {
        {u"创建", "assets/vectors/area/create_area.svg"},     {u"自己创建", "assets/vectors/area/self_player.svg"},
        {u"深度玩家", "assets/vectors/area/deep_player.svg"}, {u"游戏玩家", "assets/vectors/area/game_player.svg"},
        {u"公会玩家", "assets/vectors/area/guild_player.svg"}, {u"公会玩家 ", "assets/vectors/area/create_area.svg"},
    };
    for (const auto &[name, icon] : cases) {
        EXPECT_EQ(PlayerTypeItem::iconFor(QString::fromUtf16(name)), QString::fromLatin1(icon));
    }
    int taps = 0;
    PlayerTypeItem card({.name = QStringLiteral("创建"), .onTap = [&taps] { ++taps; }, .height = 82, .tallerTopGap = true});
    card.resize(392, 82);
    EXPECT_EQ(card.height(), 82);
    const QColor idle = card.backgroundColor();
    pressLeaveRelease(&card);
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(card.backgroundColor(), idle) << "both looks cleared";
    click(&card);
    EXPECT_EQ(taps, 1);

    int maskTaps = 0;
    ui::UpdateImageMaskLayer mask(new QWidget, {.icon = QStringLiteral("assets/vectors/setting/camera_add.svg"), .radius = 12,
                                                .onTap = [&maskTaps] { ++maskTaps; }});
    mask.resize(94, 94);
    pressLeaveRelease(&mask);
    EXPECT_EQ(maskTaps, 0);
    click(&mask);
    EXPECT_EQ(maskTaps, 1);
    // A banner's veil keeps square lower corners.
    const QPainterPath top = ui::UpdateImageMaskLayer::veilShape(QSizeF(100, 60), 10, true);
    const QPainterPath all = ui::UpdateImageMaskLayer::veilShape(QSizeF(100, 60), 10, false);
    EXPECT_TRUE(top.contains(QPointF(0.5, 59.5)));
    EXPECT_FALSE(all.contains(QPointF(0.5, 59.5)));
    EXPECT_FALSE(top.contains(QPointF(0.5, 0.5)));
}

class CreateAreaDialogTest : public ProviderTest {
protected:
    CreateAreaDialogTest() : ProviderTest(ProviderTestOptions{.timeScale = 0.05}) {}

    void SetUp() override
    {
        ProviderTest::SetUp();
        installApplicationViewSources(SessionContext::application());
        // The service's default area pictures.
        test_support::runTask(AppSettingService::instance().getSetting());
        m_myAreas = std::make_unique<MyAreasBloc>(SessionContext::application(), QString());
    }
    void TearDown() override
    {
        m_view.reset();
        m_myAreas->close();
        m_myAreas.reset();
        AppSettingService::instance().resetForTest();
        ProviderTest::TearDown();
    }

    CreateArea &open(bool isCreate)
    {
        CreateAreaScope scope{.session = SessionContext::application(), .myAreas = m_myAreas.get(),
                              .close = [this] { ++m_closed; }, .animatedAvatars = {}, .look = {},
                              .images = installApplicationViewSources(SessionContext::application()).images};
        m_view = std::make_unique<CreateArea>(std::move(scope), isCreate);
        m_view->resize(440, 560);
        m_view->show();
        return *m_view;
    }
    template <class T>
    T *find(const QString &name = {})
    {
        for (T *found : m_view->findChildren<T *>(name)) {
            if (found->isVisible()) {
                return found;
            }
        }
        return nullptr;
    }
    static void type(CreateOrEnter *choice, const QString &code)
    {
        auto *line = choice->searchBar()->findChild<QLineEdit *>();
        ASSERT_NE(line, nullptr);
        line->selectAll();
        QTest::keyClick(line, Qt::Key_Backspace);
        QTest::keyClicks(line, code);
    }

    std::unique_ptr<MyAreasBloc> m_myAreas;
    std::unique_ptr<CreateArea> m_view;
    int m_closed = 0;
};

TEST_F(CreateAreaDialogTest, StepsMoveBetweenChoiceTemplatesAndFormKeepingNameAndPicture)
{
    CreateArea &dialog = open(true);
    ASSERT_NE(dialog.createPage(), nullptr) << "the discovery opener starts at the templates";
    EXPECT_EQ(dialog.createPage()->title(), QStringLiteral("选择频道列表模板"));
    ASSERT_TRUE(test_support::waitFor([&] { return find<PlayerTypeItem>(QStringLiteral("公会玩家")) != nullptr; }));
    click(find<ui::Button>(QStringLiteral("返回")));
    ASSERT_TRUE(test_support::waitFor([&] { return dialog.choice() != nullptr; }));
    EXPECT_FALSE(dialog.isCreate());
    ASSERT_TRUE(test_support::waitFor([&] { return find<PlayerTypeItem>(QStringLiteral("创建")) != nullptr; }));
    click(find<PlayerTypeItem>(QStringLiteral("创建")));
    ASSERT_TRUE(test_support::waitFor([&] { return find<PlayerTypeItem>(QStringLiteral("游戏玩家")) != nullptr; }));
    CreateAreaPage *page = dialog.createPage();
    ASSERT_NE(page, nullptr);

    click(find<PlayerTypeItem>(QStringLiteral("游戏玩家")));
    ASSERT_TRUE(test_support::waitFor([&] { return page->form() != nullptr && page->form()->isVisible(); }));
    EXPECT_EQ(page->title(), QStringLiteral("创建域"));
    ASSERT_TRUE(test_support::waitFor([&] { return page->form()->editor()->nameController()->text() == QStringLiteral("测试用户的域"); }));
    EXPECT_FALSE(page->form()->editor()->localPath().isEmpty()) << "a default picture";
    EXPECT_TRUE(page->form()->createButton()->isEnabled());

    auto *nameLine = page->form()->editor()->findChild<QLineEdit *>();
    ASSERT_NE(nameLine, nullptr);
    nameLine->selectAll();
    QTest::keyClicks(nameLine, QStringLiteral("   "));
    ASSERT_TRUE(test_support::waitFor([&] { return !page->form()->createButton()->isEnabled(); }));
    QTest::keyClick(nameLine, Qt::Key_Return);
    nameLine->selectAll();
    QTest::keyClicks(nameLine, QStringLiteral("team1"));
    const QString picture = page->bloc().state().localPath;
    click(page->form()->backButton());
    ASSERT_TRUE(test_support::waitFor([&] { return find<PlayerTypeItem>(QStringLiteral("深度玩家")) != nullptr; }));
    click(find<PlayerTypeItem>(QStringLiteral("深度玩家")));
    ASSERT_TRUE(test_support::waitFor([&] { return page->form() != nullptr && page->form()->isVisible(); }));
    EXPECT_EQ(page->form()->editor()->nameController()->text(), QStringLiteral("team1"));
    EXPECT_EQ(page->form()->editor()->localPath(), picture);
    EXPECT_TRUE(requestsTo("/createAreaByModel").isEmpty()) << "Enter on a blank name submitted nothing";

    click(page->form()->createButton());
    ASSERT_TRUE(test_support::waitFor([&] { return m_closed == 1; }));
    ASSERT_EQ(requestsTo("/createAreaByModel").size(), 1);
    EXPECT_EQ(requestsTo("/createAreaByModel").first().json().value("modelId", ""), "m-deep");
    ASSERT_TRUE(test_support::waitFor([&] { return !m_myAreas->state().enterAreaId.isEmpty(); }));
    const std::string created = m_myAreas->state().enterAreaId.toStdString();
    EXPECT_EQ(m_service.data()["areas"][created].value("name", ""), "team1") << "the new area is entered";
}

TEST_F(CreateAreaDialogTest, ARefusedCreationKeepsTheFormAndCreateWorksAgain)
{
    answer(QStringLiteral("POST"), QStringLiteral("/v1/area/createAreaByModel"), nullptr, false);
    CreateArea &dialog = open(true);
    ASSERT_TRUE(test_support::waitFor([&] { return find<PlayerTypeItem>(QStringLiteral("自己创建")) != nullptr; }));
    click(find<PlayerTypeItem>(QStringLiteral("自己创建")));
    CreateAreaPage *page = dialog.createPage();
    ASSERT_TRUE(test_support::waitFor([&] { return page->form() != nullptr && page->form()->createButton()->isEnabled(); }));
    click(page->form()->createButton());
    ASSERT_TRUE(test_support::waitFor([&] { return page->bloc().state().createStatus == CreateStatus::failed; }));
    EXPECT_EQ(m_closed, 0);
    EXPECT_EQ(page->form()->editor()->nameController()->text(), QStringLiteral("测试用户的域"));
    EXPECT_TRUE(page->form()->createButton()->isEnabled());
    fake_service::installFirstRunRoutes(m_service);
    click(page->form()->createButton());
    ASSERT_TRUE(test_support::waitFor([&] { return m_closed == 1; }));
}

TEST_F(CreateAreaDialogTest, TheChoiceFindsByCodeEntersTheFoundAreaAndAnyEnterClosesIt)
{
    CreateArea &dialog = open(false);
    CreateOrEnter *choice = dialog.choice();
    ASSERT_NE(choice, nullptr);
    EXPECT_NE(find<QWidget>(QStringLiteral("closeCreateArea")), nullptr);
    for (const char *shortCode : {"12345", "1234567", "12345678"}) {
        type(choice, QString::fromLatin1(shortCode));
        EXPECT_EQ(choice->shownResult(), QStringLiteral("未找到匹配结果")) << shortCode;
    }
    EXPECT_TRUE(requestsTo("/area/v1/find").isEmpty());
    type(choice, QStringLiteral("210010"));
    EXPECT_EQ(choice->shownResult(), QStringLiteral("搜索中")) << "the sixth digit searches, after five that found nothing";
    ASSERT_TRUE(test_support::waitFor([&] { return choice->shownResult() == QStringLiteral("开黑小队"); }));
    // The found row is added to the shown result box, which shows it a turn of the loop later.
    RightAreaListItem *found = nullptr;
    ASSERT_TRUE(test_support::waitFor([&] { return (found = find<RightAreaListItem>()) != nullptr; }));
    pressLeaveRelease(found);
    EXPECT_FALSE(m_myAreas->isBusy()) << "leaving while pressed enters nothing";
    click(found);
    ASSERT_TRUE(test_support::waitFor([&] { return m_closed == 1; }));
    EXPECT_EQ(m_myAreas->state().enterAreaId, "21001");
    EXPECT_EQ(requestsTo("/area/v1/join").size(), 1);

    // Any enter closes the choice, whoever started it.
    m_myAreas->add(MyAreasEnterAndJoinArea{QStringLiteral("20001")});
    ASSERT_TRUE(test_support::waitFor([&] { return m_closed == 2; }));
    m_myAreas->add(MyAreasClearEnterId{});
    EXPECT_TRUE(test_support::flushPosted());
    EXPECT_EQ(m_closed, 2) << "clearing the entered area is no enter";
}

} // namespace
