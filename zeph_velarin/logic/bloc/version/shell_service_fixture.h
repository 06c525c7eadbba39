#pragma once

// Test-only: the test service on loopback with the version, REST and error services pointed
// at it, shared by the start-up screen tests.

#include "dispatcher/dispatcher.h"
#include "env_service/env_table.h"
#include "error_reporting/error_reporter.h"
#include "etc/api/api_service.h"
#include "etc/error/error_service.h"
#include "etc/toast/toast_service.h"
#include "etc/version/version_service.h"
#include "fake_service/default_routes.h"
#include "fake_service/fake_service.h"
#include "http_api/api_base.h"
#include "support/async_test.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <memory>

namespace zeph::testing_shell {

struct Reports {
    QStringList failures;
    QStringList hints;
};

class RecordingReporter final : public error_reporting::ErrorReporter {
public:
    explicit RecordingReporter(std::shared_ptr<Reports> reports) : m_reports(std::move(reports)) {}
    void captureFailure(const error_reporting::FailureInfo &failure, const QString &hint, const QString &) override
    {
        m_reports->failures.append(failure.text);
        m_reports->hints.append(hint);
    }
    void setUser(std::optional<error_reporting::ReportUser> user) override { m_user = std::move(user); }
    [[nodiscard]] std::optional<error_reporting::ReportUser> user() const override { return m_user; }
    void setTag(const QString &, const QString &) override {}

private:
    std::shared_ptr<Reports> m_reports;
    std::optional<error_reporting::ReportUser> m_user;
};

class ShellServiceFixture : public ::testing::Test {
protected:
    /// Extra switches go in before `SetUp` reads them.
    virtual void addSwitches(env_service::EnvMap &) {}

    void SetUp() override
    {
        fake_service::installDefaultRoutes(service);
        ASSERT_TRUE(service.listen());
        env_service::EnvMap environment;
        environment.set(QStringLiteral("ZEPH_DEV_ENABLED_LOCAL"), QStringLiteral("true"));
        environment.set(QStringLiteral("ZEPH_DEV_GO_HTTP_BASE"), service.httpUrl().toString(QUrl::StripTrailingSlash));
        environment.set(QStringLiteral("ZEPH_DEV_VERSION_HTTP_BASE"), service.httpUrl().toString(QUrl::StripTrailingSlash));
        environment.set(QStringLiteral("ZEPH_DEV_FAKE_VERSION"), QStringLiteral("1.1.7"));
        environment.set(QStringLiteral("ZEPH_DEV_FAKE_COMMIT_ID"), QStringLiteral("abcdef12"));
        addSwitches(environment);
        env_service::EnvTable::instance().resetForTest(environment, QCoreApplication::applicationFilePath());
        env_service::EnvTable::instance().ensureSync();
        VersionService::resetForTest(QStringLiteral("1.1.7"), QStringLiteral("/nonexistent/commit"));
        VersionService::ensureSync();
        ErrorService::resetForTest(std::make_unique<RecordingReporter>(reports));
        ToastService::resetForTest();
        test_support::runTask(ApiService::initHttpApi());
    }

    void TearDown() override
    {
        ToastService::resetForTest();
        ErrorService::resetForTest();
        http_api::ApiBase::resetForTest();
        dispatcher::Dispatcher::resetForTest();
        VersionService::resetForTest({}, {});
        env_service::EnvTable::instance().resetForTest();
    }

    void scriptSoftware(const json_qt::Json &answer) { service.data()["software"] = answer; }
    [[nodiscard]] int softwareRequests() const
    {
        int count = 0;
        for (const auto &request : service.requests()) {
            count += request.path == QLatin1String("/version/v1/software") ? 1 : 0;
        }
        return count;
    }

    fake_service::FakeService service;
    std::shared_ptr<Reports> reports = std::make_shared<Reports>();
};

} // namespace zeph::testing_shell
