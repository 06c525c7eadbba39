#pragma once

#include "data/data/area_data_detail_provider.h"
#include "data/data/area_voice_member_data_provider.h"
#include "service/account/auth_data_provider.h"
#include "data/data/channel_data_provider.h"
#include "data/data/last_text_channel_provider.h"
#include "data/data/last_voice_channel_provider.h"
#include "data/data/user_data_provider.h"
#include "data/data/user_voice_provider.h"
#include "env_service/env_table.h"
#include "error_reporting/error_reporter.h"
#include "etc/error/error_service.h"
#include "etc/toast/toast_service.h"
#include "fake_service/api_routes.h"
#include "fake_service/default_routes.h"
#include "fake_service/fake_service.h"
#include "http_api/api_base.h"
#include "http_api/api_header.h"
#include "logging/logger.h"
#include "service/path/path_service.h"
#include "service/path/path_service_for_desktop.h"
#include "service/store/store_service.h"
#include "support/async_test.h"
#include "timing/durations.h"
#include "support/recording_reporter.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace provider_test {

using fake_service::Json;
using fake_service::RecordedRequest;
using fake_service::Reply;

using Report = test_support::ReportedFailure;

/// What differs between provider tests: whether the messaging mock is on, whether the test
/// service starts with its default routes, and how much product delays are shortened.
struct ProviderTestOptions {
    bool mockEngine = true;
    bool defaultRoutes = true;
    double timeScale = 1.0;
};

/// A bare test service (each test adds the routes it needs), the real engine switch and delays at
/// a hundredth.
inline constexpr ProviderTestOptions kBareServiceOptions{.mockEngine = false, .defaultRoutes = false, .timeScale = 0.01};

/// A sandbox, the test service, error reports and toasts recorded, user 10001 signed in and every
/// provider empty; the options choose the engine switch, the default routes and the time scale.
class ProviderTest : public testing::Test {
protected:
    ProviderTest() = default;
    explicit ProviderTest(ProviderTestOptions options)
        : m_options(options)
    {
        // Set at construction, so that a test's own scale member (constructed later) wins.
        if (m_options.timeScale != 1.0) {
            m_scale.emplace(m_options.timeScale);
        }
    }

    void SetUp() override
    {
        // Announcements still queued by an earlier test must not reach this one's listeners.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        ASSERT_TRUE(m_dir.isValid());
        setSwitches({});
        zeph::PathServiceForDesktop::instance().resetForTest(m_dir.filePath("data"), m_dir.filePath("wendro"));
        zeph::PathServiceForDesktop::instance().ensureSync();
        zeph::StoreService::instance().resetForTest();

        if (m_options.defaultRoutes) {
            fake_service::installDefaultRoutes(m_service);
        }
        ASSERT_TRUE(m_service.listen());
        m_base = m_service.httpUrl().toString(QUrl::StripTrailingSlash);
        http_api::ApiBase::setApiBaseUrl(m_base);
        http_api::ApiBase::setVersionBaseUrl(m_base + QStringLiteral("/version/v1"));
        http_api::ApiHeader::setDeviceId(QStringLiteral("DEV-1"));

        zeph::ErrorService::resetForTest(std::make_unique<test_support::RecordingReporter>(m_recorded));
        zeph::ToastService::resetForTest();
        QObject::connect(&logging::RootLogger::instance(), &logging::RootLogger::recordEmitted, &m_context,
                         [this](const logging::LogRecord &record) {
                             if (record.loggerName == QLatin1String("toast")) {
                                 m_toasts.append(record.message);
                             }
                         });

        signIn(QStringLiteral("10001"));
        resetProviders();
    }

    void TearDown() override
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        resetProviders();
        zeph::AuthDataProvider::instance().clear();
        zeph::ErrorService::resetForTest();
        zeph::ToastService::resetForTest();
        http_api::ApiBase::resetForTest();
        zeph::StoreService::instance().resetForTest();
        zeph::PathServiceForDesktop::instance().resetForTest();
        env_service::EnvTable::instance().resetForTest();
    }

    static void resetProviders()
    {
        zeph::UserDataProvider::instance().resetForTest();
        zeph::UserVoiceProvider::instance().resetForTest();
        zeph::ChannelDataProvider::instance().resetForTest();
        zeph::AreaVoiceMemberDataProvider::instance().resetForTest();
        zeph::AreaDataDetailProvider::instance().resetForTest();
        zeph::LastTextChannelProvider::clear();
        zeph::LastVoiceChannelProvider::resetForTest();
    }

    /// Signs `uid` in, with its stores.
    void signIn(const QString &uid)
    {
        zeph::AuthDataProvider::instance().setup(uid, QStringLiteral("sig-") + uid);
        zeph::StoreService::instance().login(uid);
    }

    /// Replaces the switches; the messaging mock's stays as the options set it.
    void setSwitches(const QList<QPair<QString, QString>> &switches)
    {
        env_service::EnvMap map;
        if (m_options.mockEngine) {
            map.set(QStringLiteral("ZEPH_DEV_ENABLED_MOCK_IM"), QStringLiteral("true"));
        }
        for (const auto &[name, value] : switches) {
            map.set(name, value);
        }
        env_service::EnvTable::instance().resetForTest(map, m_dir.filePath(QStringLiteral("wendro")));
        env_service::EnvTable::instance().ensureSync();
    }

    /// Answers `path` with the service envelope around `data`.
    void answer(const QString &method, const QString &path, const Json &data, bool status = true)
    {
        m_service.route(method, path, [data, status](const RecordedRequest &) {
            return Reply::json(fake_service::envelope(data, status, status ? QString() : QStringLiteral("失败")));
        });
    }

    /// How many requests went to exactly `path`.
    [[nodiscard]] int count(const QString &path) const
    {
        int n = 0;
        for (const auto &request : m_service.requests()) {
            n += request.path == path ? 1 : 0;
        }
        return n;
    }

    [[nodiscard]] QString sandbox() const { return zeph::PathService().sandboxDirPath(); }

    /// The service's envelope.
    static Reply envelope(const Json &data, bool status = true, const QString &message = {}, const QString &code = {})
    {
        Json body = fake_service::envelope(data, status, message);
        if (!code.isEmpty()) {
            body["code"] = code.toStdString();
        }
        return Reply::json(body);
    }

    /// Requests whose path ends with `suffix`.
    [[nodiscard]] QList<RecordedRequest> requestsTo(const QString &suffix) const
    {
        QList<RecordedRequest> found;
        for (const auto &request : m_service.requests()) {
            if (request.path.endsWith(suffix)) {
                found.append(request);
            }
        }
        return found;
    }

    ProviderTestOptions m_options;
    std::optional<timing::ScopedTimeScale> m_scale;
    QTemporaryDir m_dir;
    fake_service::FakeService m_service;
    QString m_base;
    test_support::RecordedReports m_recorded;
    QList<Report> &m_reports = m_recorded.failures;
    QStringList &m_reportLabels = m_recorded.labels;
    QStringList m_toasts;
    QObject m_context;
};

/// The fixture with `kBareServiceOptions`.
class BareServiceProviderTest : public ProviderTest {
protected:
    BareServiceProviderTest()
        : ProviderTest(kBareServiceOptions)
    {
    }
};

} // namespace provider_test
