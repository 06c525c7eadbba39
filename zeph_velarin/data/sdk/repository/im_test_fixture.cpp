#include "data/sdk/repository/im_test_fixture.h"

#include "data/sdk/im/sdk_init.h"
#include "etc/error/error_service.h"
#include "etc/toast/toast_service.h"
#include "support/engine_control.h"
#include "support/recording_reporter.h"

namespace zeph::im_test {

Json control(const Json &command)
{
    (void)IM::instance(); // the front end opens the library
    return test_support::engineControl(CORVANE_LIBRARY_FILE, command);
}

QList<Json> calls(const std::string &operation)
{
    (void)IM::instance();
    QList<Json> found;
    for (const Json &call : test_support::engineCalls(CORVANE_LIBRARY_FILE, operation)) {
        found.append(call.contains("args") ? call["args"] : call);
    }
    return found;
}

Json reads(bool clear)
{
    return control({{"op", "reads"}, {"clear", clear}});
}

QStringList seedPinnedTexts(const std::string &area, const std::string &channel, int count, int pinned,
                            const std::string &contentPrefix)
{
    Json messages = Json::array();
    for (int i = 0; i < count; ++i) {
        messages.push_back(Json{{"key", channel + std::to_string(i)}, {"kind", "text"}, {"sender", "u2"},
                                {"content", contentPrefix + std::to_string(i)}, {"minutesAgo", 100 - i},
                                {"pinned", i < pinned}});
    }
    const Json document{{"conversations", Json::array({Json{{"channel", channel}, {"area", area}, {"messages", messages}}})}};
    const Json keys = control({{"op", "seedDocument"}, {"document", document}, {"baseDir", "."}});
    QStringList ids;
    for (int i = 0; i < count; ++i) {
        ids.append(QString::fromStdString(keys[channel + std::to_string(i)].get<std::string>()));
    }
    return ids;
}

Json textSlots(const std::string &channel, const std::string &sender, const std::string &content,
               const std::string &area)
{
    return Json::array({"", nullptr, sender, nullptr, false, nullptr, false, Json::array(), area, channel, "TEXT",
                        "ReceiveSuccess", nullptr, 0, Json::array({nullptr, content}), nullptr, nullptr, nullptr,
                        nullptr, nullptr, nullptr, Json::array(), nullptr, nullptr});
}

void ImFixture::SetUp()
{
    setCorvaneLibraryPathForTesting(QStringLiteral(CORVANE_LIBRARY_FILE));
    ErrorService::resetForTest(std::make_unique<test_support::RecordingReporter>(reports));
    ToastService::resetForTest();
    useSwitches({});
}

void ImFixture::TearDown()
{
    // Let started work finish before the next test changes the switches.
    test_support::processEventsFor(std::chrono::milliseconds(20));
    ErrorService::resetForTest();
    env_service::EnvTable::instance().resetForTest();
}

void ImFixture::useSwitches(const std::map<QString, QString> &switches)
{
    env_service::EnvMap map;
    for (const auto &[name, value] : switches) {
        map.set(name, value);
    }
    env_service::EnvTable::instance().resetForTest(map, dir.filePath(QStringLiteral("wendro")));
    env_service::EnvTable::instance().ensureSync();
}

void ImFixture::restartEngine()
{
    control({{"op", "reset"}});
    test_support::runTask(IM::instance().init());
    ASSERT_TRUE(test_support::waitFor([] {
        return IM::instance().databaseReady()
            && control({{"op", "listeners"}, {"stream", "create_message_unread_changed_stream"}}) == 1;
    }));
}

bool ImFixture::signIn(const QString &uid)
{
    auto &repository = ImRepository::instance();
    const bool started = test_support::runTask(repository.init());
    if (!ImRepository::usesMock()) {
        // The facade does not wait for the engine's start-up; the tests need its streams open.
        EXPECT_TRUE(test_support::waitFor([] { return IM::instance().databaseReady(); }));
    }
    const bool loggedIn = test_support::runTask(repository.login(QStringLiteral("device-1"), QStringLiteral("sig"), uid));
    const bool connected = test_support::runTask(repository.ensureLoginSuccess());
    return started && loggedIn && connected;
}

} // namespace zeph::im_test
