#include "app_api/area_service.h"
#include "fake_service/default_routes.h"
#include "fake_service/fake_service.h"
#include "http_api/api_base.h"
#include "http_api/api_header.h"
#include "support/async_test.h"
#include "timing/durations.h"
#include "ui/widgets/user/emoji_picker_presenter.h"
#include "ui/widgets/user/interaction_sticker_sender.h"
#include "ui/widgets/user/interaction_sticker_card_wrapper.h"
#include "ui/widgets/user/interaction_sticker_presenter.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace zeph;

namespace {

/// Stands in for the voice-room detail provider's sticker batch: throws at one target in one
/// channel within 200 ms go out as one request.
class BatchingSender final : public InteractionStickerSender {
public:
    BatchingSender()
    {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { flush(); });
    }
    void sendInteractionSticker(const QString &areaId, const QString &channelId, const QString &stickerId,
                                const QString &targetUid) override
    {
        auto it = std::find_if(m_batch.begin(), m_batch.end(), [&](const InteractionStickerSendCache &entry) {
            return entry.channelId == channelId && entry.areaId == areaId && entry.targetUid == targetUid;
        });
        if (it != m_batch.end()) {
            *it = it->copyWith(it->stickerIds + QStringList{stickerId});
        } else {
            m_batch.append({targetUid, channelId, areaId, {stickerId}});
        }
        m_timer.start(timing::scaled(std::chrono::milliseconds(200)));
    }
    /// Requests started so far; none is due while `isWaiting()` is false.
    [[nodiscard]] int started() const { return m_started; }
    [[nodiscard]] bool isWaiting() const { return m_timer.isActive(); }

private:
    static QCoro::Task<> send(InteractionStickerSendCache entry)
    {
        json_qt::Json ids = json_qt::Json::array();
        for (const auto &id : entry.stickerIds) {
            ids.push_back(id.toStdString());
        }
        auto task = app_api::AreaService().interactionStickerSend(ids, entry.targetUid, entry.areaId, entry.channelId,
                                                                  QStringLiteral("10001"), QStringLiteral("sig"));
        co_await std::move(task);
    }
    void flush()
    {
        const auto taken = std::exchange(m_batch, {});
        for (const auto &entry : taken) {
            ++m_started;
            send(entry);
        }
    }
    QList<InteractionStickerSendCache> m_batch;
    QTimer m_timer;
    int m_started = 0;
};

class PickersTest : public testing::Test {
protected:
    void SetUp() override
    {
        window.resize(1000, 700);
        window.show();
        opener = new QLabel("open", &window);
        opener->setGeometry(10, 10, 40, 20);
        opener->show();
    }
    QWidget window;
    QLabel *opener = nullptr;
};

QList<CardInteractionSticker> stickers(int count)
{
    QList<CardInteractionSticker> list;
    for (int i = 0; i < count; ++i) {
        list.append(CardInteractionSticker{.id = QString::number(i), .content = QStringLiteral("s%1").arg(i)});
    }
    return list;
}

} // namespace

TEST_F(PickersTest, EmojiPickerIsPlacedByTheRulesAndIgnoresASecondRequest)
{
    EmojiPickerPresenter presenter(opener);
    QList<Emoji> picked;
    presenter.showEmoji(true, [&](const Emoji &e) { picked.append(e); }, QPointF(1000 - 100, 100), {PanelType::emoji});
    ASSERT_TRUE(presenter.isOpen());
    EXPECT_EQ(presenter.entry()->geometry(), QRect(1000 - 286, 100, 276, 240));
    QWidget *first = presenter.entry();
    presenter.showEmoji(true, nullptr, QPointF(0, 0));
    EXPECT_EQ(presenter.entry(), first);

    // A pick runs the action and closes the picker.
    auto *button = first->findChild<QAbstractButton *>();
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(picked.size(), 1);
    EXPECT_FALSE(presenter.isOpen());

    // Both panels: 276 x 278, kept 10 px from the bottom edge.
    presenter.showEmoji(true, nullptr, QPointF(20, 650));
    EXPECT_EQ(presenter.entry()->geometry(), QRect(20, 700 - 10 - 278, 276, 278));
    QTest::mouseClick(opener, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(presenter.isOpen()); // a press outside closes it
}

TEST_F(PickersTest, StickerGridIsPlacedByTheRulesAndLaidOutInThrees)
{
    InteractionStickerPresenter presenter(opener, nullptr);
    presenter.showInteractionSticker("a", "c", stickers(4), QPointF(100, 700 - 50), "t");
    ASSERT_TRUE(presenter.isOpen());
    EXPECT_EQ(presenter.entry()->geometry(), QRect(100, 700 - 184, 184, 184));
    auto *grid = qobject_cast<InteractionStickerCardWrapper *>(presenter.entry());
    ASSERT_NE(grid, nullptr);
    const auto items = grid->items();
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[0]->y(), items[2]->y());
    EXPECT_GT(items[3]->y(), items[0]->y());
    EXPECT_EQ(items[3]->x(), items[0]->x());
    presenter.showInteractionSticker("a", "c", stickers(1), QPointF(0, 0), "t");
    EXPECT_EQ(presenter.entry(), grid);
}

TEST_F(PickersTest, ThreeStickerClicksSendOneBatchedRequestAndKeepThePickerOpen)
{
    timing::ScopedTimeScale scale(0.05);
    fake_service::FakeService service;
    fake_service::installDefaultRoutes(service);
    ASSERT_TRUE(service.listen());
    const QString base = service.httpUrl().toString(QUrl::StripTrailingSlash);
    http_api::ApiBase::setApiBaseUrl(base);
    http_api::ApiHeader::setDeviceId(QStringLiteral("DEV-1"));

    BatchingSender sender;
    InteractionStickerPresenter presenter(opener, &sender);
    presenter.showInteractionSticker("area", "chan", stickers(3), QPointF(200, 200), "target");
    auto *grid = qobject_cast<InteractionStickerCardWrapper *>(presenter.entry());
    ASSERT_NE(grid, nullptr);
    for (int i : {2, 0, 1}) {
        QTest::mouseClick(grid->items()[i], Qt::LeftButton, {}, QPoint(25, 25));
    }
    EXPECT_TRUE(presenter.isOpen());

    auto sends = [&] {
        QList<fake_service::RecordedRequest> found;
        for (const auto &request : service.requests()) {
            if (request.path.endsWith(QLatin1String("/interaction/v1/send"))) {
                found.append(request);
            }
        }
        return found;
    };
    ASSERT_TRUE(test_support::waitFor([&] { return !sends().isEmpty(); }, std::chrono::milliseconds(2000)));
    // Nothing more is due once the batch timer is gone, and every request started has arrived.
    ASSERT_TRUE(test_support::waitFor([&] { return !sender.isWaiting() && sends().size() >= sender.started(); }));
    EXPECT_EQ(sender.started(), 1);
    const auto requests = sends();
    ASSERT_EQ(requests.size(), 1);
    const auto body = json_qt::parse(requests.first().body).value_or(json_qt::Json());
    EXPECT_EQ(body["interactionStickerIds"], json_qt::Json::array({"2", "0", "1"}));
    EXPECT_EQ(body["target"], "target");
    EXPECT_EQ(body["area"], "area");
    EXPECT_EQ(body["channel"], "chan");
    http_api::ApiBase::resetForTest();
}
