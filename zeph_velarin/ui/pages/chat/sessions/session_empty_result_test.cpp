#include "ui/pages/chat/sessions/session_empty_result.h"
#include "ui/pages/chat/sessions/session_search_empty_result.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <memory>

using namespace zeph;

namespace {

TEST(SessionEmptyResults, EachShowsItsPictureAndTextCentredUnderTheTop)
{
    struct Case {
        std::unique_ptr<SessionEmptyView> view;
        const char *text;
        const char *picture;
    };
    Case cases[] = {
        {std::make_unique<SessionEmptyResult>(), "暂无私信", "assets/rasters/empty_session.svg"},
        {std::make_unique<SessionSearchEmptyResult>(), "无搜索结果", "assets/rasters/empty_result.svg"},
    };
    for (Case &c : cases) {
        SessionEmptyView &view = *c.view;
        view.resize(300, 500);
        EXPECT_EQ(view.text(), QString::fromUtf8(c.text));
        EXPECT_EQ(view.picture(), QString::fromLatin1(c.picture));
        EXPECT_TRUE(QFileInfo::exists(QStringLiteral(WENDRO_SOURCE_DIR "/") + view.picture())) << c.picture;
        EXPECT_EQ(view.imageRect(), QRectF(100, 129, 100, 100)) << c.text;
        EXPECT_EQ(view.textRect().top(), 129 + 100 + 12) << c.text;
        EXPECT_EQ(view.textRect().width(), 300);
        EXPECT_GE(view.sizeHint().height(), view.textRect().bottom()) << "the text is never cut off";
    }
}

} // namespace
