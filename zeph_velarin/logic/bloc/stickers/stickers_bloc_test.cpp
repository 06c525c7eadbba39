#include "logic/bloc/stickers/stickers_bloc.h"

#include "data/data/provider_test_support.h"
#include "data/data/session_context.h"

#include <QFile>

using namespace zeph;
using namespace provider_test;
using test_support::waitFor;
using namespace std::chrono_literals;

namespace {

class StickersBlocTest : public ProviderTest {
protected:
    StickersBlocTest()
        : ProviderTest(ProviderTestOptions{.timeScale = 0.01})
    {
    }
    void SetUp() override
    {
        ProviderTest::SetUp();
        StickersBloc::Dependencies dependencies;
        dependencies.upload = [this](FileHandle file) -> QCoro::Task<std::optional<QString>> {
            uploads.append(file.path);
            co_return QStringLiteral("upload/") + file.name();
        };
        dependencies.fetch = [this](const Sticker &sticker) { fetched.append(sticker.id); };
        dependencies.subscribe = [this](QObject *, std::function<void(const Sticker &)> onChange) {
            engineChange = std::move(onChange);
        };
        m_bloc = std::make_unique<StickersBloc>(SessionContext::application(), nullptr, dependencies);
    }
    void TearDown() override
    {
        m_bloc.reset();
        ProviderTest::TearDown();
    }
    QString picture(const QString &name, qint64 size, const QByteArray &head = QByteArray("\x89PNG\r\n\x1a\n", 8))
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(head);
        file.resize(size);
        return path;
    }
    Json &serverList() { return m_service.data()["userStickers"]["10001"]; }
    void started()
    {
        m_bloc->add(StickersInitial{});
        ASSERT_TRUE(waitFor([&] { return static_cast<bool>(engineChange) && count("/client/v1/sticker/v1/list") >= 1; }));
    }

    std::unique_ptr<StickersBloc> m_bloc;
    QStringList uploads;
    QStringList fetched;
    std::function<void(const Sticker &)> engineChange;
};

TEST_F(StickersBlocTest, AddingAFileHonoursTheSizeLimitTheNameAndTheContent)
{
    started();
    struct Case {
        const char *name;
        qint64 size;
        QByteArray head;
        bool added;
        bool animated;
    };
    const Case cases[] = {
        {"exact.png", 10'000'000, QByteArray("\x89PNG\r\n\x1a\n", 8), true, false},
        {"over.png", 10'000'001, QByteArray("\x89PNG\r\n\x1a\n", 8), false, false},
        {"moving.GIF", 100, QByteArray("GIF89a"), true, true},
        {"fake.png", 100, QByteArray("GIF89a"), false, false}, // content disagrees with the name
        {"notes.txt", 100, QByteArray("hello"), false, false},
    };
    for (const Case &c : cases) {
        const int before = static_cast<int>(serverList().is_array() ? serverList().size() : 0);
        m_toasts.clear();
        m_bloc->add(StickersAddFile{FileHandle{picture(c.name, c.size, c.head)}});
        if (c.added) {
            ASSERT_TRUE(waitFor([&] { return serverList().size() == static_cast<size_t>(before + 1); })) << c.name;
            EXPECT_EQ(serverList().back()["animated"].get<bool>(), c.animated) << c.name;
            EXPECT_EQ(serverList().back()["hash"].get<std::string>().size(), 32u) << c.name;
            ASSERT_TRUE(waitFor([&] { return m_bloc->state().stickers.size() == before + 1; })) << c.name;
        } else {
            ASSERT_TRUE(waitFor([&] { return !m_bloc->isBusy(); })) << c.name;
            EXPECT_EQ(serverList().is_array() ? static_cast<int>(serverList().size()) : 0, before) << c.name;
        }
        EXPECT_EQ(m_toasts.contains("error " + StickersBloc::kTooLargeToast), c.size > StickersBloc::kMaxFileBytes) << c.name;
    }
    EXPECT_EQ(uploads.size(), 2);
    // Stickers without their file go to the engine; the grid only shows downloaded ones.
    EXPECT_TRUE(fetched.contains(m_bloc->state().stickers[0].id));
    EXPECT_TRUE(m_bloc->state().downloadedList().isEmpty());
}

TEST_F(StickersBlocTest, EngineChangesFillInFilesAndUnknownIdsOrBadListsChangeNothing)
{
    serverList() = Json::array({Json{{"id", "s1"}, {"file", "upload/1.png"}, {"animated", false}},
                                Json{{"id", "s2"}, {"file", "upload/2.gif"}, {"animated", true}}});
    started();
    ASSERT_TRUE(waitFor([&] { return m_bloc->state().stickers.size() == 2; }));
    EXPECT_EQ(fetched, QStringList({"s1", "s2"}));

    engineChange(Sticker{"s2", "upload/2.gif", "/tmp/s2", true});
    EXPECT_EQ(m_bloc->state().getLocalPathById("s2"), "/tmp/s2");
    ASSERT_EQ(m_bloc->state().downloadedList().size(), 1);

    const StickersState before = m_bloc->state();
    engineChange(Sticker{"nope", "x", "/tmp/nope", false});
    EXPECT_EQ(m_bloc->state(), before);

    answer("GET", "/client/v1/sticker/v1/list", Json{{"not", "a list"}});
    m_bloc->add(StickersRefresh{});
    ASSERT_TRUE(waitFor([&] { return !m_bloc->isBusy(); }));
    EXPECT_EQ(m_bloc->state(), before);
}

TEST_F(StickersBlocTest, DeletingAndAddingBySticker)
{
    serverList() = Json::array({Json{{"id", "s1"}, {"file", "upload/1.png"}, {"animated", false}}});
    m_service.data()["userStickers"]["10002"] = Json::array({Json{{"id", "t9"}, {"file", "upload/9.png"}, {"animated", false}}});
    started();
    ASSERT_TRUE(waitFor([&] { return m_bloc->state().stickers.size() == 1; }));

    m_bloc->add(StickersAddBySticker{Sticker{"t9", "upload/9.png", {}, false}});
    ASSERT_TRUE(waitFor([&] { return m_bloc->state().ids() == QStringList({"s1", "t9"}); }));
    m_bloc->add(StickersAddBySticker{Sticker{"unknown", {}, {}, false}});
    ASSERT_TRUE(waitFor([&] { return !m_bloc->isBusy(); }));
    EXPECT_EQ(m_bloc->state().ids(), QStringList({"s1", "t9"}));

    m_bloc->add(StickersDelete{Sticker{"s1", {}, {}, false}});
    ASSERT_TRUE(waitFor([&] { return m_bloc->state().ids() == QStringList({"t9"}); }));
    m_bloc->add(StickersDelete{Sticker{"s1", {}, {}, false}});
    ASSERT_TRUE(waitFor([&] { return m_toasts.contains("info " + StickersBloc::kDeleteFailedToast); }));
    EXPECT_EQ(m_bloc->state().ids(), QStringList({"t9"}));
}

} // namespace
