#pragma once

// The screen-share holder over its own engine front end and share service on the stand-in
// engine, for the holder's and the dialogs' tests (not part of any library).

#include "data/data/area_voice_member_data_provider.h"
#include "data/data/channel_data_provider.h"
#include "data/data/provider_test_support.h"
#include "data/data/screen_share/screen_share_service.h"
#include "data/models/channel.h"
#include "data/sdk/agora/agora_base.h"
#include "data/sdk/repository/im_event_streams.h"
#include "data/sdk/repository/im_repository.h"
#include "data/socket/st_account_payloads.h"
#include "logic/bloc/screen_share/screen_share_bloc.h"
#include "share_rtc/share_test_control.h"

#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <gtest/gtest.h>

#include <memory>

namespace screen_share_test {

using json_qt::Json;
using zeph::ScreenShareBloc;
using zeph::ScreenShareState;
using zeph::ScreenSourcesState;
namespace control = share_rtc::test_control;

constexpr qint64 kDisplay = qint64(1) << 32;
constexpr qint64 kWindow = 77;
constexpr qint64 kSecondWindow = 78;
const QString kStateSave = QStringLiteral("/screenSharing/v1/stateSave");

// The holder over its own engine front end and share service on the stand-in engine, the test
// service's default routes (plans, trial, share states), scripted sources, and a clock, a window
// and toasts of the test's own.
class ScreenShareFixture : public provider_test::ProviderTest {
protected:
    ScreenShareFixture()
        : ProviderTest(provider_test::ProviderTestOptions{.mockEngine = true, .defaultRoutes = true, .timeScale = 0.01})
    {
    }

    void SetUp() override
    {
        ProviderTest::SetUp();
        QImage image(64, 36, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        control::setScriptedSources({{share_rtc::ScreenCaptureSourceType::screencapturesourcetypeScreen, kDisplay, QStringLiteral("display"), {}, image},
                                     {share_rtc::ScreenCaptureSourceType::screencapturesourcetypeWindow, kWindow, QStringLiteral("Editor"), QStringLiteral("/usr/bin/editor"), image},
                                     {share_rtc::ScreenCaptureSourceType::screencapturesourcetypeWindow, kSecondWindow, QStringLiteral("Mail"), QStringLiteral("/usr/bin/mail"), image}});
        m_agora = std::make_unique<zeph::AgoraBase>(QStringLiteral("app-1"), [] { return share_rtc::createAgoraRtcEngine(); },
                                                   [] { return QStringLiteral("10001"); });
        m_share = std::make_unique<zeph::ScreenShareService>(*m_agora, zeph::ScreenShareService::Session{}, [](quint64) { return qint64(4321); });
        makeBloc();
    }

    void TearDown() override
    {
        if (m_bloc) {
            m_bloc->closeHolder();
            m_bloc.reset();
        }
        test_support::runTask(m_share->resetAll());
        test_support::runTask(m_agora->dispose());
        m_share.reset();
        m_agora.reset();
        control::setScriptedSources({});
        ProviderTest::TearDown();
    }

    void makeBloc()
    {
        ScreenShareBloc::Parts parts;
        parts.share = m_share.get();
        parts.server = &zeph::ScreenShareDataProvider::instance();
        parts.repository = &zeph::ImRepository::instance();
        parts.channels = &zeph::ChannelDataProvider::instance();
        parts.voiceMembers = &zeph::AreaVoiceMemberDataProvider::instance();
        parts.uid = [] { return QStringLiteral("10001"); };
        parts.nowAreaId = [] { return QStringLiteral("20001"); };
        parts.nowMs = [this] { return m_nowMs; };
        parts.setFullScreen = [this](bool on) { m_window << (on ? QStringLiteral("full") : QStringLiteral("normal")); };
        parts.keepAwake = [this](bool on) { m_window << (on ? QStringLiteral("awake") : QStringLiteral("asleep")); };
        parts.toast = [this](const QString &text) { m_shownToasts << text; };
        m_bloc = std::make_unique<ScreenShareBloc>(parts);
        QObject::connect(m_bloc.get(), &bloc::BlocBase::stateChanged, &m_context, [this] { ++m_states; });
    }

    [[nodiscard]] const ScreenShareState &state() const { return m_bloc->state(); }
    [[nodiscard]] bool settle() { return test_support::waitFor([this] { return !m_bloc->isBusy(); }); }
    void add(zeph::ScreenShareEvent event) { m_bloc->add(std::move(event)); }
    // A control of the test service, as a client would send it.
    void post(const QString &path, const Json &body)
    {
        QNetworkAccessManager network;
        QNetworkRequest request(QUrl(m_base + path));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        QNetworkReply *reply = network.post(request, json_qt::dumpBytes(body));
        ASSERT_TRUE(test_support::waitFor([&] { return reply->isFinished(); }));
        EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
        reply->deleteLater();
    }

    void init()
    {
        add(zeph::ScreenShareInit{});
        ASSERT_TRUE(test_support::waitFor([this] { return !state().freeParamsList.isEmpty() && !m_bloc->isBusy(); }));
    }
    void join(const QString &area = QStringLiteral("20001"), const QString &channel = QStringLiteral("v1"))
    {
        emit zeph::ChannelDataProvider::instance().joinChannelStream(zeph::AreaChannelJoined{area, channel, true});
        ASSERT_TRUE(test_support::waitFor([&] { return state().channelId == channel && !m_bloc->isBusy(); }));
    }
    void listSources()
    {
        add(zeph::ScreenShareSourceListUpdate{});
        ASSERT_TRUE(test_support::waitFor([this] { return state().sourcesState == ScreenSourcesState::screenSourcesCompleted; }));
    }
    // Joined, listed, the display chosen with the plan's defaults, and started.
    void startSharing()
    {
        init();
        join();
        listSources();
        add(zeph::ScreenShareSourceIndexChange{false});
        add(zeph::ScreenShareBroadcasterBegin{});
        ASSERT_TRUE(test_support::waitFor([this] { return state().broadcasterStartTimes == 1 && !m_bloc->isBusy(); }));
        ASSERT_TRUE(state().broadcasterResult);
        ASSERT_TRUE(test_support::waitFor([this] { return m_bloc->isScreenSharing(); }));
    }
    [[nodiscard]] QStringList reportedStates() const
    {
        QStringList states;
        for (const auto &request : requestsTo(kStateSave)) {
            const Json body = request.json();
            states << QString::fromStdString(body.value("state", "") + " " + body.value("channel", "") + " " + body.value("dimensions", "")
                                             + " " + body.value("framerate", ""))
                          .trimmed();
        }
        return states;
    }
    [[nodiscard]] QList<Json> captures() const
    {
        QList<Json> found;
        for (const auto &record : control::callsNamed(m_agora->engine(), QStringLiteral("startScreenCaptureByDisplayId"))) {
            found << record.args;
        }
        for (const auto &record : control::callsNamed(m_agora->engine(), QStringLiteral("startScreenCaptureByWindowId"))) {
            found << record.args;
        }
        return found;
    }

    qint64 m_nowMs = QDateTime::currentMSecsSinceEpoch();
    QStringList m_window;
    QStringList m_shownToasts;
    int m_states = 0;
    std::unique_ptr<zeph::AgoraBase> m_agora;
    std::unique_ptr<zeph::ScreenShareService> m_share;
    std::unique_ptr<ScreenShareBloc> m_bloc;
};

} // namespace screen_share_test
