// The area page as the main window wires it, against the stand-in engine seeded with the
// local-run document: choosing a channel shows that channel's newest messages.
#include "ui/pages/area/page/area_chat_driver.h"
#include "ui/pages/area/page/area_page.h"
#include "ui/pages/chat/messages/list_layout/message_list.h"
#include "ui/pages/chat/messages/list_layout/message_stack.h"
#include "ui/pages/chat/messages/list_layout/messages_scroll_view.h"
#include "logic/bloc/area_cache/area_bloc_cache.h"
#include "logic/bloc/nav/nav_bloc.h"
#include "service/account/auth_data_provider.h"
#include "data/data/last_text_channel_provider.h"
#include "data/data/last_voice_channel_provider.h"
#include "data/sdk/repository/im_test_fixture.h"

#include <QFile>

#include <gtest/gtest.h>

namespace zeph {
namespace {

using im_test::control;
using im_test::Json;
using test_support::waitFor;

class AreaPageTimeline : public im_test::ImFixture {
protected:
    void SetUp() override
    {
        ImFixture::SetUp();
        restartEngine();
        ASSERT_TRUE(signIn(QStringLiteral("10001")));
        AuthDataProvider::instance().setup(QStringLiteral("10001"), QStringLiteral("sig"));
        AreaBlocCache::instance().resetForTest();
        LastVoiceChannelProvider::resetForTest();
        LastTextChannelProvider::clear();
    }
    void TearDown() override
    {
        AreaBlocCache::instance().resetForTest();
        AuthDataProvider::instance().clear();
        ImFixture::TearDown();
    }
};

TEST_F(AreaPageTimeline, ChoosingASeededChannelShowsItsNewestPage)
{
    QFile file(QStringLiteral(WENDRO_SOURCE_DIR "/scripts/seed/seed.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const Json keys = control({{"op", "seedDocument"},
                               {"document", Json::parse(file.readAll().toStdString())},
                               {"baseDir", WENDRO_SOURCE_DIR "/scripts/seed"}});
    const QString newest = QString::fromStdString(keys.at("a299").get<std::string>());

    NavBloc nav;
    MainAreaBlocProvider provider(nav);
    nav.add(NavInitial{});
    nav.add(NavChanged{NavRoutes::areaDetailOf(QStringLiteral("20001"))});
    ASSERT_TRUE(waitFor([&] { return provider.driver() != nullptr && provider.detailPage() != nullptr; }));
    provider.driver()->createTimeline(QStringLiteral("c1"), QStringLiteral("20001"));

    MessageList *list = nullptr;
    ASSERT_TRUE(waitFor([&] {
        list = provider.findChild<MessageList *>();
        return list != nullptr && !list->loading() && list->stack()->view()->model().rowCount() > 0;
    }));
    const MessageListModel &model = list->stack()->view()->model();
    EXPECT_EQ(model.messages().last().id(), newest);
}

} // namespace
} // namespace zeph
