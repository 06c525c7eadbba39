#include "data/data/session_context.h"
#include "logic/bloc/stickers/stickers_bloc.h"
#include "ui/pages/chat/send_bar/sticker/empty_sticker_panel.h"
#include "ui/pages/chat/send_bar/sticker/sticker_panel_button.h"
#include "ui/pages/chat/send_bar/sticker/sticker_panel_switcher.h"
#include "ui/pages/chat/send_bar/sticker/stickers_panel.h"

#include "data/data/provider_test_support.h"

#include <QImage>
#include <QTest>

using namespace zeph;
using namespace provider_test;
using test_support::waitFor;

namespace {

class StickerViewsTest : public ProviderTest {
protected:
    StickerViewsTest()
        : ProviderTest(ProviderTestOptions{.timeScale = 0.01})
    {
    }
    void SetUp() override
    {
        ProviderTest::SetUp();
        StickersBloc::Dependencies dependencies;
        dependencies.fetch = [](const Sticker &) {};
        dependencies.subscribe = [this](QObject *, std::function<void(const Sticker &)> onChange) {
            m_engineChange = std::move(onChange);
        };
        m_bloc = std::make_unique<StickersBloc>(SessionContext::application(), nullptr, dependencies);
    }
    void TearDown() override
    {
        m_bloc.reset();
        ProviderTest::TearDown();
    }
    void serve(const QStringList &ids)
    {
        Json list = Json::array();
        for (const QString &id : ids) {
            list.push_back(Json{{"id", id.toStdString()}, {"file", "upload/" + id.toStdString() + ".png"}, {"animated", false}});
        }
        m_service.data()["userStickers"]["10001"] = list;
    }
    void download(const QString &id)
    {
        const QString path = m_dir.filePath(id + ".png");
        QImage picture(64, 64, QImage::Format_ARGB32);
        picture.fill(Qt::magenta);
        ASSERT_TRUE(picture.save(path));
        m_engineChange(Sticker{id, "upload/" + id + ".png", path, false});
    }
    std::unique_ptr<StickersBloc> m_bloc;
    std::function<void(const Sticker &)> m_engineChange;
};

TEST_F(StickerViewsTest, TheTabFollowsTheEmptinessAndTheGridShowsOnlyDownloadedStickers)
{
    StickerPanelSwitcher tab(m_bloc.get(), {});
    EXPECT_NE(qobject_cast<EmptyStickerPanel *>(tab.shown()), nullptr);

    serve({"s1", "s2"});
    m_bloc->add(StickersInitial{});
    ASSERT_TRUE(waitFor([&] { return m_bloc->state().stickers.size() == 2; }));
    auto *grid = qobject_cast<StickersPanel *>(tab.shown());
    ASSERT_NE(grid, nullptr) << "stickers still downloading: the grid, not the empty panel";
    EXPECT_TRUE(grid->items().isEmpty());
    ASSERT_EQ(grid->buttons().size(), 2);
    EXPECT_EQ(grid->buttons()[0]->kind(), StickerPanelButton::Kind::add);
    EXPECT_EQ(grid->buttons()[1]->kind(), StickerPanelButton::Kind::remove);

    download("s2");
    ASSERT_EQ(grid->items().size(), 1);
    EXPECT_EQ(grid->items()[0]->sticker().id, "s2");
    // The file is read off the UI thread: drawable once that is done.
    EXPECT_TRUE(waitFor([&] { return grid->items()[0]->drawable(); }));
    EXPECT_EQ(tab.shown(), grid) << "the tab changes only with the emptiness";
}

TEST_F(StickerViewsTest, AClickSendsAndInRemoveModeDeletesAndStaysInRemoveMode)
{
    serve({"s1", "s2"});
    m_bloc->add(StickersInitial{});
    ASSERT_TRUE(waitFor([&] { return m_bloc->state().stickers.size() == 2; }));
    download("s1");
    download("s2");
    QList<Sticker> sent;
    StickersPanel panel(m_bloc.get(), [&](const Sticker &sticker) { sent.append(sticker); });
    panel.resize(276, 240);
    panel.show();
    ASSERT_EQ(panel.items().size(), 2);
    QTest::mouseClick(panel.items()[0], Qt::LeftButton);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].id, "s1");

    QTest::mouseClick(panel.buttons().last(), Qt::LeftButton);
    ASSERT_TRUE(panel.removing());
    ASSERT_EQ(panel.buttons().size(), 1) << "no add button in remove mode";
    EXPECT_EQ(panel.buttons()[0]->kind(), StickerPanelButton::Kind::finish);
    QTest::mouseClick(panel.items()[1], Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return m_bloc->state().ids() == QStringList({"s1"}); }));
    EXPECT_EQ(sent.size(), 1) << "nothing sent in remove mode";
    EXPECT_TRUE(panel.removing());
    EXPECT_EQ(panel.items().size(), 1);

    QTest::mouseClick(panel.buttons()[0], Qt::LeftButton);
    EXPECT_FALSE(panel.removing());
}

} // namespace
