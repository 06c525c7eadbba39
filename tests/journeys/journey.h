#pragma once

#include "accessible_tree.h"
#include "client_session/client_sandbox.h"
#include "client_session/test_service_process.h"
#include "client_session/x_person.h"
#include "input_hook/testing/private_x_server.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace journeys {

using namespace std::chrono_literals;

/// One person's path through the real client: a private X server, session and accessibility
/// buses, the test service, and the client started as `make run` starts it. The journey drives
/// it with XTest and reads it back through AT-SPI. At the end it fails on a crash and on any
/// error the client reported (its error reports reach the test service; its log's SEVERE and
/// SHOUT lines).
class Journey : public ::testing::Test {
protected:
    /// Waits generous for the client: under a full `ctest -j8` a step may take seconds. Every
    /// wait stretches it by the build's slowdown (test_support::stretchedDeadline).
    static constexpr std::chrono::milliseconds kPatience = 40s;

    void SetUp() override;
    void TearDown() override;

    // --- the client -------------------------------------------------------------------------
    /// A sandbox of this journey's own (`name` tells starts apart).
    client_session::ClientSandbox sandbox(const QString &name = QStringLiteral("client"));
    /// Starts the client in `box` (the default sandbox when none is given).
    void startClient(std::optional<client_session::ClientSandbox> box = std::nullopt);
    /// Ends the client as the system does at log-out (SIGTERM); fails when it crashed before.
    void stopClient();
    /// Waits for the client to end by itself; its exit status, or nothing on a time-out.
    std::optional<int> waitForExit(std::chrono::milliseconds patience = kPatience);
    [[nodiscard]] bool clientRunning();

    // --- reading it ---------------------------------------------------------------------------
    /// The client's tree once `done` holds for it; fails the journey (naming `what` and showing
    /// the last tree) when it does not within `patience` or the client ends meanwhile.
    AccessibleTree waitFor(const QString &what, const std::function<bool(const AccessibleTree &)> &done,
                           std::chrono::milliseconds patience = kPatience);
    /// The first showing node named `name` (of `role` when given), waited for.
    AccessibleNode waitForNode(const QString &name, const QString &role = {},
                               std::chrono::milliseconds patience = kPatience);
    /// The showing editable fields, once there are at least `count`, in tree order.
    QList<AccessibleNode> waitForFields(int count);
    /// The editable field holding `text`, waited for.
    AccessibleNode fieldHolding(const QString &text);
    /// Waits for the main window (wider than the login window) with its nav bar.
    AccessibleTree waitForMainWindow();
    /// Waits until nothing showing contains `text`.
    void waitForGone(const QString &text, std::chrono::milliseconds patience = kPatience);
    /// The current tree (waits for the bus to answer).
    AccessibleTree tree();
    /// What the screen shows now.
    QImage screenshot();
    /// How many distinct colours the screen shows in `area` (sampled every 4 pixels).
    int distinctColours(const QRect &area);
    /// Fails when the main window's content is blank: no named object in it, or one colour.
    void expectNotBlank();

    // --- acting on it -------------------------------------------------------------------------
    /// Clicks the centre of the first showing node named `name` (waited for).
    void click(const QString &name, const QString &role = {});
    void click(const AccessibleNode &node, int button = 1);
    void rightClick(const AccessibleNode &node) { click(node, 3); }
    client_session::XPerson &person() { return *m_person; }
    client_session::TestServiceProcess &service() { return m_service; }

    // --- paths most journeys start with -------------------------------------------------------
    /// From the login window: the password form, the test user's phone and `password`, "登录".
    void submitPassword(const QString &password, const QString &phone = QStringLiteral("13800000001"));
    /// Signs the test user in with the password and waits for the main window; passes the
    /// first-run guide a new user gets.
    void signIn(const QString &phone = QStringLiteral("13800000001"));
    /// Waits for the first-run guide and passes its steps.
    void passGuide();
    /// Closes the "更新已完成" dialog a machine that has not seen this version shows once its
    /// user's guide is done.
    void closeChangelog();
    /// Opens area 20001 from the area strip (once signed in) and waits for its channel list.
    void openArea();

    /// The private X display the client runs on (for other programs a journey starts there).
    [[nodiscard]] QString displayName() const;

    /// Stops the journey from failing on the client's own exit (a journey that closes it).
    void expectClientToEnd() { m_clientMayEnd = true; }

    /// The error reports the client sent so far (their bodies).
    QStringList errorReports();
    /// The client's log lines at SEVERE and above.
    QStringList severeLogLines();

    QString m_bin;

private:
    void checkForErrors();
    /// Keeps the screen beside the failure; the file's path for the message.
    QString saveFailureScreenshot();
    QString clientOutputTail();
    [[nodiscard]] bool busesUp() const { return !m_sessionBus.isEmpty(); }

    QTemporaryDir m_work;
    std::unique_ptr<input_hook::testing::PrivateXServer> m_x;
    QProcess m_sessionDaemon;
    QProcess m_a11yLauncher;
    QString m_sessionBus;
    client_session::TestServiceProcess m_service;
    std::unique_ptr<AtspiReader> m_reader;
    std::unique_ptr<client_session::XPerson> m_person;
    std::optional<client_session::ClientSandbox> m_defaultBox;
    std::vector<client_session::ClientSandbox> m_boxes;
    QProcess m_client;
    bool m_clientMayEnd = false;
    int m_starts = 0;
};

} // namespace journeys
