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
#include "service/path/path_service_for_desktop.h"
#include "service/store/store_service.h"
#include "support/async_test.h"
#include "timing/durations.h"
#include "support/recording_reporter.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace provider_test {

using fake_service::Json;
using fake_service::RecordedRequest;
using fake_service::Reply;

using Report = test_support::ReportedFailure;

/// A sandbox, the test service with its default routes, error reports and toasts recorded,
/// the messaging mock, user 10001 signed in and every provider empty.
class ProviderTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Announcements still queued by an earlier test must not reach this one's listeners.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        ASSERT_TRUE(m_dir.isValid());
        env_service::EnvMap env;
        env.set(QStringLiteral("ZEPH_DEV_ENABLED_MOCK_IM"), QStringLiteral("true"));
        env_service::EnvTable::instance().resetForTest(env, m_dir.filePath("wendro"));
        env_service::EnvTable::instance().ensureSync();
        zeph::PathServiceForDesktop::instance().resetForTest(m_dir.filePath("data"), m_dir.filePath("wendro"));
        zeph::PathServiceForDesktop::instance().ensureSync();
        zeph::StoreService::instance().resetForTest();

        fake_service::installDefaultRoutes(m_service);
        ASSERT_TRUE(m_service.listen());
        const QString base = m_service.httpUrl().toString(QUrl::StripTrailingSlash);
        http_api::ApiBase::setApiBaseUrl(base);
        http_api::ApiBase::setVersionBaseUrl(base + QStringLiteral("/version/v1"));
        http_api::ApiHeader::setDeviceId(QStringLiteral("DEV-1"));

        zeph::ErrorService::resetForTest(std::make_unique<test_support::RecordingReporter>(m_recorded));
        zeph::ToastService::resetForTest();
        QObject::connect(&logging::RootLogger::instance(), &logging::RootLogger::recordEmitted, &m_context,
                         [this](const logging::LogRecord &record) {
                             if (record.loggerName == QLatin1String("toast")) {
                                 m_toasts.append(record.message);
                             }
                         });

        zeph::AuthDataProvider::instance().setup(QStringLiteral("10001"), QStringLiteral("sig-10001"));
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

    QTemporaryDir m_dir;
    fake_service::FakeService m_service;
    test_support::RecordedReports m_recorded;
    QList<Report> &m_reports = m_recorded.failures;
    QStringList m_toasts;
    QObject m_context;
};

} // namespace provider_test
