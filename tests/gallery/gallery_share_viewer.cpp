#include "gallery_share_viewer.h"

#include "gallery_sheet.h"

#include "data/data/area_voice_member_data_provider.h"
#include "data/data/channel_data_provider.h"
#include "data/data/screen_share/screen_share_service.h"
#include "data/data/session_context.h"
#include "data/sdk/agora/agora_base.h"
#include "data/sdk/repository/im_repository.h"
#include "fake_service/default_routes.h"
#include "fake_service/fake_service.h"
#include "http_api/api_base.h"
#include "logic/bloc/screen_share/screen_share_bloc.h"
#include "logic/bloc/voice_channel_detail/voice_channel_detail_bloc.h"
#include "service/account/auth_data_provider.h"
#include "share_rtc/share_test_control.h"
#include "timing/durations.h"
#include "ui/pages/area/screen_share/agora_layer_wrapper.h"
#include "ui/pages/area/screen_share/agora_local_layer.h"
#include "ui/pages/area/screen_share/agora_remote_layer.h"
#include "ui/pages/area/screen_share/layer_sizer.h"
#include "ui/pages/area/screen_share/screen_video_player.h"
#include "ui/pages/area/screen_share/share_video_view.h"
#include "ui/pages/area/screen_share/video_player_bars.h"
#include "ui/pages/area/screen_share/video_player_layout.h"

#include <QApplication>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

#include <qcoro/qcorotask.h>

using gallery::Drive;
using gallery::GallerySheet;
using namespace zeph;

namespace {

QImage shareViewerPicture(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, QColor(0x24, 0x4a, 0x7a));
    gradient.setColorAt(1, QColor(0xd8, 0xb8, 0x70));
    painter.fillRect(image.rect(), gradient);
    painter.fillRect(QRect(size.width() / 12, size.height() / 10, size.width() / 2, size.height() / 14), Qt::white);
    painter.fillRect(QRect(size.width() / 12, size.height() / 4, size.width() * 3 / 4, size.height() / 2), QColor(255, 255, 255, 80));
    return image;
}

VoiceChannelCardItem shareViewerCard(const QString &uid, bool sharing)
{
    VoiceChannelCardItem item;
    item.person = uid;
    item.isScreenShared = sharing;
    item.dimensions = QStringLiteral("720p");
    item.framerate = QStringLiteral("30");
    return item;
}

QCoro::Task<qint64> knownPid(qint64 pid)
{
    co_return pid;
}

// A pointer move over `view` at its point `at`, as the window system would send it.
void moveOver(QWidget *view, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(view->mapToGlobal(at)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view, &move);
}

} // namespace

namespace gallery {

bool shareViewerSheets(const QString &out)
{
    timing::ScopedTimeScale fast(0.05);
    fake_service::FakeService service;
    fake_service::installDefaultRoutes(service);
    if (!service.listen()) {
        return false;
    }
    http_api::ApiBase::setApiBaseUrl(service.httpUrl().toString(QUrl::StripTrailingSlash));
    AuthDataProvider::instance().setup(QStringLiteral("10001"), QStringLiteral("sig-10001"));
    share_rtc::test_control::setScriptedSources(
        {{share_rtc::ScreenCaptureSourceType::screencapturesourcetypeScreen, qint64(1) << 32, QStringLiteral("display"), {}, shareViewerPicture({1280, 720})}});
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

    ScreenShareBloc bloc(parts);
    bloc.add(ScreenShareAreaOrChannelChanged{QStringLiteral("v1"), QStringLiteral("20001"), false});
    bloc.add(ScreenShareConfigUpdate{});
    bloc.add(ScreenShareSourceListUpdate{});
    ok = waitOrTimeout([&] { return bloc.state().channelId == QLatin1String("v1") && !bloc.state().freeParamsList.isEmpty()
                                    && bloc.state().sourcesState == ScreenSourcesState::screenSourcesCompleted && !bloc.isBusy(); }, 5000) && ok;

    VoiceChannelDetailBloc::Services offline;
    offline.followEngine = false;
    offline.followCards = false;
    const auto detailOf = [&](const QString &watched, QObject *owner) {
        auto *detail = new VoiceChannelDetailBloc(offline, owner);
        VoiceChannelDetailState state;
        state.channelId = QStringLiteral("v1");
        state.areaId = QStringLiteral("20001");
        state.currentEnterUid = watched;
        state.isVoiceDetailPage = false;
        state.personAndLevel = {shareViewerCard(QStringLiteral("10001"), true), shareViewerCard(QStringLiteral("10002"), true)};
        detail->seedForPreview(state);
        return detail;
    };
    const auto contextOf = [&](VoiceChannelDetailBloc *detail, qint64 sharerPid) {
        ScreenVideoPlayerContext context = ScreenVideoPlayerContext::forSession(SessionContext::application(), gallery::appViews().users, gallery::appViews().images);
        context.share = &bloc;
        context.detail = detail;
        context.userPid = [sharerPid](QString, bool isSelf) { return knownPid(isSelf ? 100001 : sharerPid); };
        context.disableSavePerformance = [] { return true; };
        return context;
    };
    const auto player = [](ScreenVideoPlayerContext context, bool fullScreen, QSize size) {
        auto *view = new ScreenVideoPlayer(std::move(context), fullScreen);
        view->setFixedSize(size);
        return view;
    };
    const QSize inlineSize(504, 284);

    {
        // Another's share: a player whose sharer never answers stays at "loading...".
        share_rtc::test_control::SyntheticSharer sharer(QStringLiteral("v1"), 100002, {1280, 720}, 15);
        GallerySheet sheet(QStringLiteral("Share viewer: another member's share"), {QStringLiteral("loading"), QStringLiteral("frames arriving")});
        auto *detail = detailOf(QStringLiteral("10002"), &sheet);
        auto *loading = player(contextOf(detail, -1), false, inlineSize);
        auto *watching = player(contextOf(detail, 100002), false, inlineSize);
        sheet.addRow(QStringLiteral("voice channel view"), {{loading, Drive::none}, {watching, Drive::none}});
        ok = waitOrTimeout([&] {
                 auto *remote = watching->layer() ? watching->layer()->remote() : nullptr;
                 return remote != nullptr && remote->videoView() != nullptr && !remote->videoView()->picture().isNull();
             }, 5000) && ok;
        waitOrTimeout([] { return false; }, 200);
        ok = sheet.save(out, QStringLiteral("share_viewer_remote")) && ok;
    }
    ok = waitOrTimeout([&] { return AgoraRemoteLayer::runningSteps() == 0 && !share.isRemoteWatching(); }, 3000) && ok;

    // The own share of the scripted display.
    bloc.add(ScreenShareSourceIndexChange{false});
    bloc.add(ScreenShareBroadcasterBegin{});
    ok = waitOrTimeout([&] { return bloc.isScreenSharing() && !bloc.isBusy(); }, 5000) && ok;
    {
        GallerySheet sheet(QStringLiteral("Share viewer: the own share"), {QStringLiteral("preview"), QStringLiteral("paused (window not focused)")});
        auto *detail = detailOf(QStringLiteral("10001"), &sheet);
        auto *preview = player(contextOf(detail, 100002), false, inlineSize);
        preview->show();
        waitOrTimeout([&] { return preview->layer()->local()->videoView() != nullptr && !preview->layer()->local()->videoView()->picture().isNull(); }, 3000);
        QLabel *still = grabStill(preview, 100);
        bloc.add(ScreenShareFeedbackHiddenState{true});
        waitOrTimeout([&] { return preview->layer()->local()->shown() == AgoraLocalLayer::Shown::pausedNotice; }, 2000);
        QLabel *paused = grabStill(preview, 50);
        preview->hide();
        sheet.addRow(QStringLiteral("voice channel view"), {{still, Drive::none}, {paused, Drive::none}});
        bloc.add(ScreenShareFeedbackHiddenState{false});
        ok = sheet.save(out, QStringLiteral("share_viewer_own")) && ok;
    }
    {
        GallerySheet sheet(QStringLiteral("Share viewer: full screen (scaled window)"), {QStringLiteral("bars shown"), QStringLiteral("bars hidden after the rest")});
        auto *detail = detailOf(QStringLiteral("10001"), &sheet);
        const QSize fullSize(800, 450);
        auto *shown = player(contextOf(detail, 100002), true, fullSize);
        auto *hidden = player(contextOf(detail, 100002), true, fullSize);
        hidden->show();
        waitOrTimeout([] { return false; }, 200);
        moveOver(hidden->playerLayout(), QPoint(400, 225));
        ok = waitOrTimeout([&] { return !hidden->playerLayout()->barsShown(); }, 3000) && ok;
        // Caught before the sheet's own pointer moves show the bars again.
        QLabel *still = grabStill(hidden, 100);
        hidden->hide();
        sheet.addRow(QStringLiteral("own share"), {{shown, Drive::none}, {still, Drive::none}});
        ok = sheet.save(out, QStringLiteral("share_viewer_full")) && ok;
    }
    {
        GallerySheet sheet(QStringLiteral("Share viewer: tool bars"), {QStringLiteral("voice channel view"), QStringLiteral("full screen")});
        auto *own = detailOf(QStringLiteral("10001"), &sheet);
        auto *other = detailOf(QStringLiteral("10002"), &sheet);
        const auto bar = [&](VoiceChannelDetailBloc *detail, const QString &watched, bool fullScreen) {
            auto *tools = new VideoPlayerTools(contextOf(detail, 100002).withDefaults(), watched, fullScreen);
            auto *frame = new VideoPlayerBar(tools, false, fullScreen);
            frame->setFixedSize(504, fullScreen ? VideoPlayerLayout::kFullBarHeight : VideoPlayerLayout::kBarHeight);
            frame->setAutoFillBackground(true);
            QPalette palette = frame->palette();
            palette.setColor(QPalette::Window, QColor(0x4a, 0x6a, 0x8a));
            frame->setPalette(palette);
            return frame;
        };
        sheet.addRow(QStringLiteral("own share"), {{bar(own, QStringLiteral("10001"), false), Drive::none}, {bar(own, QStringLiteral("10001"), true), Drive::none}});
        sheet.addRow(QStringLiteral("another's share"), {{bar(other, QStringLiteral("10002"), false), Drive::none}, {bar(other, QStringLiteral("10002"), true), Drive::none}});
        ok = sheet.save(out, QStringLiteral("share_viewer_tools")) && ok;
    }

    bloc.add(ScreenShareBroadcasterStop{});
    waitOrTimeout([&] { return !bloc.isScreenSharing(); }, 3000);
    bloc.closeHolder();
    waitOrTimeout([&] { return !agora.isInitialized(); }, 2000);
    share_rtc::test_control::setScriptedSources({});
    AuthDataProvider::instance().clear();
    http_api::ApiBase::resetForTest();
    return ok;
}

} // namespace gallery
