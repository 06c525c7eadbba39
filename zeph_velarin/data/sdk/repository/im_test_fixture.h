#pragma once
// Shared by the messaging front-end tests: switches, error capture and the stand-in engine's
// test control entry.

#include "data/sdk/repository/im_io.h"
#include "data/sdk/repository/im_repository.h"

#include "env_service/env_table.h"
#include "error_reporting/error_reporter.h"
#include "support/async_test.h"
#include "timing/durations.h"
#include "support/recording_reporter.h"

#include <QStringList>
#include <QTemporaryDir>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace zeph::im_test {

using Json = nlohmann::json;

/// Failures reported through ErrorService.
using Reports = test_support::RecordedReports;

/// Sends one command to the engine library's test control entry.
Json control(const Json &command);
/// The recorded calls of `operation`, oldest first (their decoded arguments).
QList<Json> calls(const std::string &operation);
/// The engine's read operations called since the last reset or clearing, per operation;
/// `clear` starts counting again.
Json reads(bool clear = false);
/// A 24-slot engine message with a text part, in payload form.
Json textSlots(const std::string &channel, const std::string &sender, const std::string &content,
               const std::string &area = "area-1");
/// Seeds `count` texts of u2 ("<contentPrefix><i>") in `channel` of `area`, oldest first, the
/// oldest `pinned` of them pinned; their message ids in that order.
QStringList seedPinnedTexts(const std::string &area, const std::string &channel, int count, int pinned,
                            const std::string &contentPrefix);

/// Switches, a recording error reporter, the time scale, and the stand-in engine reset and
/// started again through the facade.
class ImFixture : public ::testing::Test {
protected:
    void useSwitches(const std::map<QString, QString> &switches);
    /// Resets the engine's store and streams, then starts the front end again and waits until
    /// its streams are open and the local store is ready.
    void restartEngine();
    /// init, login and ensureLoginSuccess through the facade, as the session state holder does.
    bool signIn(const QString &uid = QStringLiteral("u1"));

    void SetUp() override;
    void TearDown() override;

    timing::ScopedTimeScale scale{0.01};
    QTemporaryDir dir;
    Reports reports;
};

} // namespace zeph::im_test
