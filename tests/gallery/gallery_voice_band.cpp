#include "gallery_voice_band.h"

#include "gallery_sheet.h"

#include "data/data/user_voice_provider.h"
#include "logic/bloc/voice_channel_detail/voice_channel_detail_bloc.h"
#include "ui/pages/area/voice_channel_detail/interaction_stickers.h"
#include "ui/pages/area/voice_channel_detail/voice_channel_detail_card.h"
#include "ui/pages/area/voice_channel_detail/voice_channel_detail_page.h"
#include "ui/pages/area/voice_channel_detail/voice_detail_layout.h"
#include "ui/widgets/user/user_widgets_test_support.h"

#include <QApplication>

#include <memory>
#include <vector>

using gallery::Drive;
using gallery::GallerySheet;
using namespace zeph;
namespace vd = zeph::voice_detail;

namespace {

const QString kAvatar = QStringLiteral(":/assets/rasters/bot.png");
const QString kSticker = QStringLiteral(":/assets/rasters/loading.webp");

QList<CardInteractionSticker> catalogue()
{
    QList<CardInteractionSticker> list;
    for (int i = 1; i <= 9; ++i) {
        list.append(CardInteractionSticker{QString::number(i), kAvatar, kAvatar, kSticker, QStringLiteral("互动"), 2500, {}});
    }
    return list;
}

/// Detail holders without a channel, seeded per sheet, and the people they show.
class Bands {
public:
    Bands()
    {
        for (int i = 0; i < 16; ++i) {
            const QString uid = QString::number(10001 + i);
            m_users.put(user_widgets_test::person(uid, i == 0 ? QStringLiteral("测试用户") : QStringLiteral("成员") + QString::number(i),
                                                  i % 3 == 0 ? kAvatar : QString(),
                                                  i == 2 ? UserRoles::vip : UserRoles::normal));
        }
    }
    ~Bands()
    {
        for (auto &detail : m_details) {
            detail->close();
        }
    }
    VoiceBandContextPtr make(int members, int windowWidth, const std::function<void(VoiceChannelDetailState &)> &change = {})
    {
        VoiceChannelDetailBloc::Services s;
        s.followEngine = false;
        s.followCards = false;
        s.myUid = [] { return QStringLiteral("10001"); };
        m_details.push_back(std::make_unique<VoiceChannelDetailBloc>(std::move(s)));
        VoiceChannelDetailState state;
        state.channelId = QStringLiteral("v1");
        state.areaId = QStringLiteral("20001");
        state.interactionStickerList = catalogue();
        for (int i = 0; i < members; ++i) {
            VoiceChannelCardItem card;
            card.person = QString::number(10001 + i);
            card.level = 2;
            card.secondsDuration = std::chrono::seconds(3600 * i + 120);
            card.isScreenShared = i == 1;
            state.personAndLevel.append(card);
            VoiceChannelMember member;
            member.id = card.person;
            state.addVoiceChannelUid.append(member);
        }
        if (members > 2) {
            state.membersTalk = {QStringLiteral("10003")};
            state.personAndInteractionSticker = {{QStringLiteral("10003"), {"1", "2", "3", "4", "5"}}};
        }
        if (change) {
            change(state);
        }
        m_details.back()->seedForPreview(state);
        auto context = std::make_shared<VoiceBandContext>(m_users, gallery::appViews().images);
        context->detail = m_details.back().get();
        context->myUid = [] { return QStringLiteral("10001"); };
        context->windowWidth = [windowWidth] { return windowWidth; };
        context->userVoices = &UserVoiceProvider::instance();
        return context;
    }

private:
    user_widgets_test::FakeUserSource m_users;
    std::vector<std::unique_ptr<VoiceChannelDetailBloc>> m_details;
};

QWidget *page(const VoiceBandContextPtr &context, int windowWidth)
{
    auto *view = new VoiceChannelDetailPage(context);
    view->setFixedWidth(windowWidth - 308);
    return view;
}

QWidget *cardOf(const VoiceBandContextPtr &context, const VoiceChannelCardItem &item, const QStringList &recent = {})
{
    auto *box = new QWidget;
    box->setFixedSize(260, vd::kCellHeight);
    auto *card = new VoiceChannelDetailCard(context, item, 260, nullptr, box);
    card->setGeometry(box->rect());
    card->setRecent(recent);
    return box;
}

} // namespace

namespace gallery {

bool voiceBandSheets(const QString &out)
{
    bool ok = true;
    Bands bands;
    for (const int width : {1079, 1556}) {
        GallerySheet sheet(QStringLiteral("语音频道详情 ") + QString::number(width) + QStringLiteral(" px"), {QStringLiteral("band")});
        for (const int members : {1, 5, 12}) {
            sheet.addRow(QString::number(members) + QStringLiteral(" 人"), {{page(bands.make(members, width), width), Drive::none}});
        }
        sheet.show();
        waitOrTimeout([] { return false; }, 500); // fades and cell animations end
        ok = sheet.save(out, QStringLiteral("voice_band_") + QString::number(width)) && ok;
    }
    {
        GallerySheet sheet(QStringLiteral("语音成员卡片"), {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        const VoiceBandContextPtr context = bands.make(3, 1200);
        auto item = [](const char *uid, bool shared, int hours) {
            VoiceChannelCardItem card;
            card.person = QString::fromLatin1(uid);
            card.level = 2;
            card.isScreenShared = shared;
            card.secondsDuration = std::chrono::seconds(hours * 3600);
            return card;
        };
        sheet.addRow(QStringLiteral("自己 / 他人 / 会员"),
                     {{cardOf(context, item("10001", false, 0)), Drive::none},
                      {cardOf(context, item("10002", false, 5)), Drive::hover},
                      {cardOf(context, item("10003", false, 1), {"1", "2", "3", "4", "5"}), Drive::none}});
        sheet.addRow(QStringLiteral("共享中 / 自己共享 / 未知成员"),
                     {{cardOf(context, item("10005", true, 2)), Drive::hover},
                      {cardOf(context, item("10001", true, 0)), Drive::none},
                      {cardOf(context, item("99999", false, 0)), Drive::none}});
        sheet.show();
        waitOrTimeout([] { return false; }, 300);
        ok = sheet.save(out, QStringLiteral("voice_band_cards")) && ok;
    }
    {
        GallerySheet sheet(QStringLiteral("互动表情"), {QStringLiteral("band")});
        const VoiceBandContextPtr context = bands.make(3, 1200, [](VoiceChannelDetailState &state) {
            const CardInteractionSticker sticker = state.interactionStickerList.first();
            state.uidAndCardInteractionSticker[QStringLiteral("10002")] = {
                ShowCardInteractionSticker{0.2, 0.3, sticker, QStringLiteral("10003"), QStringLiteral("10002"), 2500},
                ShowCardInteractionSticker{0.8, 0.7, sticker, QStringLiteral("10001"), QStringLiteral("10002"), 1500}};
        });
        sheet.addRow(QStringLiteral("飞行中"), {{page(context, 1200), Drive::none}});
        sheet.show();
        waitOrTimeout([] { return false; }, 500);
        ok = sheet.save(out, QStringLiteral("voice_band_stickers")) && ok;
    }
    return ok;
}

} // namespace gallery
