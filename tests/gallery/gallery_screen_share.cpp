#include "gallery_screen_share.h"

#include "gallery_sheet.h"

#include "data/data/area_voice_member_data_provider.h"
#include "data/data/channel_data_provider.h"
#include "data/data/screen_share/screen_share_service.h"
#include "data/sdk/agora/agora_base.h"
#include "data/sdk/repository/im_repository.h"
#include "fake_service/default_routes.h"
#include "fake_service/fake_service.h"
#include "http_api/api_base.h"
#include "logic/bloc/screen_share/screen_share_bloc.h"
#include "logic/bloc/screen_share/screen_share_purchase_bloc.h"
#include "service/account/auth_data_provider.h"
#include "share_rtc/share_test_control.h"
#include "ui/pages/area/screen_share/claim_screen_share_main.h"
#include "ui/pages/area/screen_share/radio_dot.h"
#include "ui/pages/area/screen_share/screen_share_dialog.h"
#include "ui/pages/area/screen_share/screen_share_purchase_dialog.h"
#include "ui/pages/area/screen_share/screen_share_purchase_result_dialog.h"
#include "ui/pages/area/screen_share/screen_share_vip_info.h"
#include "ui/pages/area/screen_share/share_screen_mask.h"
#include "ui/pages/area/screen_share/video_player_icon.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>

using gallery::Drive;
using gallery::GallerySheet;
using namespace zeph;

namespace {

bool screenShareWaitUntil(const std::function<bool()> &done, int ms = 4000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return done();
}

// A picture for a scripted source: a gradient with a few bars, so thumbnails differ.
QImage screenSharePicture(QColor from, QColor to)
{
    QImage image(1145, 640, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, image.width(), image.height());
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    painter.fillRect(image.rect(), gradient);
    painter.fillRect(QRect(60, 60, 500, 40), Qt::white);
    painter.fillRect(QRect(60, 140, 800, 360), QColor(255, 255, 255, 90));
    return image;
}

// A preview picture under the two shades.
class PreviewWithShades final : public QWidget {
public:
    explicit PreviewWithShades(QWidget *parent = nullptr)
        : QWidget(parent)
    {
        setFixedSize(320, 180);
        auto *top = new ShareScreenMask(false, this);
        top->setGeometry(0, 0, width(), ShareScreenMask::kHeight);
        auto *bottom = new ShareScreenMask(true, this);
        bottom->setGeometry(0, height() - ShareScreenMask::kHeight, width(), ShareScreenMask::kHeight);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.drawImage(rect(), screenSharePicture(QColor(0x5a, 0x8f, 0xc0), QColor(0xe8, 0xd9, 0xa0)));
    }
};

QList<ScreenSharePurchasePlan> purchasePlans()
{
    return {{1, QStringLiteral("1个月"), QStringLiteral("¥30"), QStringLiteral("25元/月"), QStringLiteral("¥25"), QStringLiteral("8.3折")},
            {2, QStringLiteral("3个月"), QStringLiteral("¥90"), QStringLiteral("20元/月"), QStringLiteral("¥60"), QStringLiteral("6.7折")},
            {3, QStringLiteral("12个月"), QStringLiteral("¥360"), QStringLiteral("12.5元/月"), QStringLiteral("¥150"), QString()}};
}

// The purchase dialog and the result dialog in their states, over preset purchase states.
bool purchaseSheets(const QString &out, ScreenShareBloc &free, ScreenShareBloc &pro)
{
    ScreenSharePurchaseBloc::Parts parts;
    parts.server = &ScreenShareDataProvider::instance();
    parts.repository = &ImRepository::instance();
    parts.channels = &ChannelDataProvider::instance();
    const QString later = QString::number(QDateTime::currentSecsSinceEpoch() + 120);
    ScreenSharePurchaseState shown;
    shown.purchasePlans = purchasePlans();
    shown.selectedPurchasePlanId = 1;
    shown.currentPurchaseOrder = {QStringLiteral("SS1"), QStringLiteral("http://127.0.0.1:8080/__fake/screenShare/pay?order=SS1"), later};
    ScreenSharePurchaseState proShown = shown;
    proShown.selectedPurchasePlanId = 3;
    proShown.selectedPurchasePayMethod = ScreenSharePurchasePayMethod::alipay;
    proShown.currentPurchaseOrder.qrCodeContent = QStringLiteral("http://127.0.0.1:8080/__fake/screenShare/pay?order=SS2");
    ScreenSharePurchaseState noPlans;
    ScreenSharePurchaseState expired = shown;
    expired.currentPurchaseOrder.qrCodeExpireAt = QStringLiteral("1000");
    expired.purchaseQrCodeExpireNotifier = 1;
    ScreenSharePurchaseState failed = shown;
    failed.selectedPurchasePlanId = 2;
    failed.currentPurchaseOrder = {};
    failed.purchaseOrderFailed = true;

    GallerySheet sheet(QStringLiteral("Share plan purchase 购买屏幕共享"), {QStringLiteral("a"), QStringLiteral("b")});
    const auto dialog = [&](const ScreenSharePurchaseState &state, ScreenShareBloc &share) {
        auto *holder = new ScreenSharePurchaseBloc(parts, state, &sheet);
        return new ScreenSharePurchaseDialog(ScreenSharePurchaseHolders{holder, &share, nullptr}, {});
    };
    sheet.addRow(QStringLiteral("free user / Pro user, alipay"), {{dialog(shown, free), Drive::none}, {dialog(proShown, pro), Drive::none}});
    sheet.addRow(QStringLiteral("no plans / expired code"), {{dialog(noPlans, free), Drive::none}, {dialog(expired, free), Drive::none}});
    auto *result = new ScreenSharePurchaseResultDialog(QStringLiteral("Pro版有效期：2027-05-06"), QStringLiteral("3个月"), {});
    result->setAutoFillBackground(true);
    QPalette palette = result->palette();
    palette.setColor(QPalette::Window, QColor(0xED, 0xED, 0xED));
    result->setPalette(palette);
    sheet.addRow(QStringLiteral("failed order / result"), {{dialog(failed, free), Drive::none}, {result, Drive::none}});
    return sheet.save(out, QStringLiteral("screen_share_purchase"));
}

} // namespace

namespace gallery {

bool screenShareSheets(const QString &out)
{
    fake_service::FakeService service;
    fake_service::installDefaultRoutes(service);
    if (!service.listen()) {
        return false;
    }
    http_api::ApiBase::setApiBaseUrl(service.httpUrl().toString(QUrl::StripTrailingSlash));
    AuthDataProvider::instance().setup(QStringLiteral("10001"), QStringLiteral("sig-10001"));
    share_rtc::test_control::setScriptedSources(
        {{share_rtc::ScreenCaptureSourceType::screencapturesourcetypeScreen, qint64(1) << 32, QStringLiteral("display"), {},
          screenSharePicture(QColor(0x20, 0x40, 0x60), QColor(0x60, 0xa0, 0xd0))},
         {share_rtc::ScreenCaptureSourceType::screencapturesourcetypeWindow, 77, QStringLiteral("文本编辑器 — 笔记.txt"), QStringLiteral("/usr/bin/editor"),
          screenSharePicture(QColor(0x30, 0x30, 0x30), QColor(0x80, 0x80, 0x80))},
         {share_rtc::ScreenCaptureSourceType::screencapturesourcetypeWindow, 78, QStringLiteral("浏览器"), QStringLiteral("/usr/bin/browser"),
          screenSharePicture(QColor(0xf0, 0xf0, 0xf0), QColor(0x4f, 0xa1, 0xed))},
         {share_rtc::ScreenCaptureSourceType::screencapturesourcetypeWindow, 79, QStringLiteral("一个名字很长很长很长很长很长很长很长的窗口标题"), QStringLiteral("/usr/bin/long"),
          screenSharePicture(QColor(0x60, 0x20, 0x20), QColor(0xd0, 0x90, 0x60))}});
    AgoraBase agora(QStringLiteral("app-1"), [] { return share_rtc::createAgoraRtcEngine(); }, [] { return QStringLiteral("10001"); });
    ScreenShareService share(agora);
    ScreenShareBloc::Parts parts;
    parts.share = &share;
    parts.server = &ScreenShareDataProvider::instance();
    parts.repository = &ImRepository::instance();
    parts.channels = &ChannelDataProvider::instance();
    parts.voiceMembers = &AreaVoiceMemberDataProvider::instance();
    parts.uid = [] { return QStringLiteral("10001"); };
    parts.nowAreaId = [] { return QString(); };
    parts.setFullScreen = [](bool) {};
    parts.keepAwake = [](bool) {};
    parts.toast = [](const QString &) {};
    bool ok = true;

    // A free user in a voice channel, with lists and sources loaded.
    ScreenShareBloc bloc(parts);
    bloc.add(ScreenShareAreaOrChannelChanged{QStringLiteral("v1"), QStringLiteral("20001"), false});
    ok = screenShareWaitUntil([&] { return bloc.state().channelId == QLatin1String("v1"); }) && ok;
    bloc.add(ScreenShareConfigUpdate{});
    bloc.add(ScreenShareSourceListUpdate{});
    ok = screenShareWaitUntil([&] { return !bloc.state().freeParamsList.isEmpty() && bloc.state().sourcesState == ScreenSourcesState::screenSourcesCompleted && !bloc.isBusy(); }) && ok;

    // A Pro user on the screen tab with the sound option on.
    service.data()["screenSharePlans"]["10001"] = fake_service::Json{{"received", true}, {"days", 7}, {"proEnd", "4102444800"}};
    ScreenShareBloc pro(parts);
    pro.add(ScreenShareConfigUpdate{});
    pro.add(ScreenShareSourceListUpdate{});
    ok = screenShareWaitUntil([&] { return !pro.state().proParamsList.isEmpty() && pro.state().sourcesState == ScreenSourcesState::screenSourcesCompleted && !pro.isBusy(); }) && ok;
    pro.add(ScreenShareSourceIndexChange{false});
    pro.add(ScreenShareAllAudioInScreenModeStateUpdate{true});

    ScreenShareState loadingState;
    loadingState.sourcesState = ScreenSourcesState::screenSourcesLoading;
    ScreenShareBloc loading(parts, loadingState);
    ScreenShareState failedState = bloc.state();
    failedState.sourcesState = ScreenSourcesState::screenSourcesFailed;
    ScreenShareBloc failed(parts, failedState);
    ScreenShareState offState = bloc.state();
    offState.currentDimensionParam.active = false;
    ScreenShareBloc off(parts, offState);

    const auto picker = [](ScreenShareBloc &b, int height) {
        auto *dialog = new ScreenShareDialog(b, {}, height);
        return dialog;
    };
    {
        GallerySheet sheet(QStringLiteral("Screen share picker 屏幕共享"), {QStringLiteral("free, windows"), QStringLiteral("Pro, screens, sound on")});
        auto *free = picker(bloc, ScreenShareDialog::kTallHeight);
        auto *paid = picker(pro, ScreenShareDialog::kTallHeight);
        sheet.addRow(QStringLiteral("634 high"), {{free, Drive::none}, {paid, Drive::none}});
        screenShareWaitUntil([] { return false; }, 300); // the thumbnails decode off the UI thread
        ok = sheet.save(out, QStringLiteral("screen_share_picker")) && ok;
    }
    {
        GallerySheet sheet(QStringLiteral("Screen share picker: other states"),
                           {QStringLiteral("sources loading"), QStringLiteral("listing failed"), QStringLiteral("start off (525 high)")});
        sheet.addRow(QStringLiteral("states"), {{picker(loading, ScreenShareDialog::kShortHeight), Drive::none},
                                                 {picker(failed, ScreenShareDialog::kShortHeight), Drive::none},
                                                 {picker(off, ScreenShareDialog::kShortHeight), Drive::none}});
        screenShareWaitUntil([] { return false; }, 300);
        ok = sheet.save(out, QStringLiteral("screen_share_picker_states")) && ok;
    }
    {
        GallerySheet sheet(QStringLiteral("Trial dialog, plan strip, shades, icons"), {QStringLiteral("a"), QStringLiteral("b")});
        ScreenShareState trialState;
        trialState.betaVipDays = 7;
        auto *trial = new ScreenShareBloc(parts, trialState, &sheet);
        sheet.addRow(QStringLiteral("trial dialog / hovered use"),
                     {{new ClaimScreenShareMain(*trial, {}), Drive::none}, {new ClaimScreenShareMain(*trial, {}), Drive::none}});
        auto *freeStrip = new ScreenShareVipInfo(bloc, {});
        freeStrip->setFixedWidth(508);
        auto *proStrip = new ScreenShareVipInfo(pro, {});
        proStrip->setFixedWidth(508);
        sheet.addRow(QStringLiteral("plan strip free / Pro"), {{freeStrip, Drive::none}, {proStrip, Drive::none}});
        sheet.addRow(QStringLiteral("preview shades"), {{new PreviewWithShades, Drive::none}, {new QWidget, Drive::none}});
        sheet.addRow(QStringLiteral("tool icon / hovered"),
                     {{new VideoPlayerIcon(QStringLiteral("assets/vectors/settings.svg"), {}, QStringLiteral("屏幕共享设置")), Drive::none},
                      {new VideoPlayerIcon(QStringLiteral("assets/vectors/maximize.svg"), {}, QStringLiteral("全屏")), Drive::hover}});
        sheet.addRow(QStringLiteral("sound dot off / on hovered"),
                     {{new RadioDot(false, {}), Drive::none}, {new RadioDot(true, {}), Drive::hover}});
        ok = sheet.save(out, QStringLiteral("screen_share_small")) && ok;
    }

    ok = purchaseSheets(out, bloc, pro) && ok;

    bloc.closeHolder();
    pro.closeHolder();
    screenShareWaitUntil([&] { return !agora.isInitialized(); }, 2000);
    share_rtc::test_control::setScriptedSources({});
    AuthDataProvider::instance().clear();
    http_api::ApiBase::resetForTest();
    return ok;
}

} // namespace gallery
