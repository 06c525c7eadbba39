#pragma once

#include "service/account/auth_data_provider.h"
#include "env_service/env_table.h"
#include "error_reporting/error_reporter.h"
#include "etc/error/error_service.h"
#include "fake_service/api_routes.h"
#include "fake_service/fake_service.h"
#include "http_api/api_base.h"
#include "service/path/path_service.h"
#include "service/path/path_service_for_desktop.h"
#include "service/store/store_service.h"
#include "support/async_test.h"
#include "timing/durations.h"
#include "support/recording_reporter.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace providers_test {

using fake_service::Json;
using fake_service::RecordedRequest;
using fake_service::Reply;

/// A signed-in user "10001" talking to the test service, a fresh sandbox and shortened timers.
class ProviderTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(m_service.listen());
        m_base = m_service.httpUrl().toString(QUrl::StripTrailingSlash);
        http_api::ApiBase::setApiBaseUrl(m_base);
        setSwitches({});
        zeph::PathServiceForDesktop::instance().resetForTest(m_dir.path(), QCoreApplication::applicationFilePath());
        zeph::PathServiceForDesktop::instance().ensureSync();
        zeph::StoreService::instance().resetForTest();
        signIn(QStringLiteral("10001"));
        zeph::ErrorService::resetForTest(std::make_unique<test_support::RecordingReporter>(m_recorded));
    }
    void TearDown() override
    {
        zeph::StoreService::instance().resetForTest();
        zeph::ErrorService::resetForTest();
        zeph::AuthDataProvider::instance().clear();
        http_api::ApiBase::resetForTest();
        env_service::EnvTable::instance().resetForTest();
        zeph::PathServiceForDesktop::instance().resetForTest();
    }

    void signIn(const QString &uid)
    {
        zeph::AuthDataProvider::instance().setup(uid, QStringLiteral("sig-") + uid);
        zeph::StoreService::instance().login(uid);
    }
    void setSwitches(const QList<QPair<QString, QString>> &switches)
    {
        env_service::EnvMap map;
        for (const auto &[name, value] : switches) {
            map.set(name, value);
        }
        env_service::EnvTable::instance().resetForTest(map, m_dir.filePath(QStringLiteral("no-such-exe")));
        env_service::EnvTable::instance().ensureSync();
    }
    /// Answers `path` with the service envelope around `data`.
    void answer(const QString &method, const QString &path, const Json &data, bool status = true)
    {
        m_service.route(method, path, [data, status](const RecordedRequest &) {
            return Reply::json(fake_service::envelope(data, status, status ? QString() : QStringLiteral("失败")));
        });
    }
    [[nodiscard]] int count(const QString &path) const
    {
        int n = 0;
        for (const auto &request : m_service.requests()) {
            n += request.path == path ? 1 : 0;
        }
        return n;
    }
    [[nodiscard]] QString sandbox() const { return zeph::PathService().sandboxDirPath(); }

    timing::ScopedTimeScale m_scale{0.01};
    QTemporaryDir m_dir;
    fake_service::FakeService m_service;
    QString m_base;
    test_support::RecordedReports m_recorded;
    QStringList &m_reports = m_recorded.labels;
};

} // namespace providers_test
