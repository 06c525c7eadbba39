// Local accompaniment as a person meets it: in 语音一, "+" → "播放伴奏" in 大厅 opens "伴奏来源";
// "全部音源", or a program with a window, plays into the room (the room hears 10001 although no
// microphone sounds), and "停止伴奏" ends it.
#include "journey.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace journeys {
namespace {

class AccompanimentJourney : public Journey {
protected:
    void SetUp() override
    {
        Journey::SetUp();
        if (!HasFatalFailure()) {
            startClient();
            signIn();
        }
    }
    void TearDown() override
    {
        if (m_program.state() != QProcess::NotRunning) {
            m_program.kill();
            m_program.waitForFinished(5000);
        }
        Journey::TearDown();
    }

    /// 10001's level in 语音一's room: what the room hears of it; none while not in the room.
    std::optional<int> levelInRoom()
    {
        const QJsonObject room = QJsonDocument::fromJson(service().get(QStringLiteral("/__fake/rtc/room?channel=v1"))).object();
        for (const QJsonValue &member : room.value(QStringLiteral("members")).toArray()) {
            const QJsonObject m = member.toObject();
            if (m.value(QStringLiteral("userId")).toString() == QLatin1String("10001")) {
                return m.value(QStringLiteral("level")).toInt();
            }
        }
        return std::nullopt;
    }

    void enterVoice()
    {
        person().doubleClick(waitForNode(QStringLiteral("语音一")).centre());
        waitFor(QStringLiteral("10001 in 语音一's room"), [&](const AccessibleTree &) { return levelInRoom().has_value(); });
        waitForNode(QStringLiteral("call_exit"));
    }

    /// "+" → "播放伴奏": the source menu opens.
    void openSourceMenu()
    {
        person().moveTo(waitForNode(QStringLiteral("SendBarFileButton")).centre());
        click(QStringLiteral("播放伴奏"));
        waitForNode(QStringLiteral("伴奏来源"));
    }

    void choose(const QString &source)
    {
        person().moveTo(waitForNode(QStringLiteral("更多音源")).centre());
        click(waitForNode(source));
        waitForGone(QStringLiteral("伴奏来源"));
    }

    void waitForHeard(bool heard)
    {
        waitFor(heard ? QStringLiteral("the room to hear the accompaniment") : QStringLiteral("the room to hear silence"),
                [&](const AccessibleTree &) {
                    const std::optional<int> level = levelInRoom();
                    return level && (heard ? *level > 0 : *level == 0);
                });
    }

    QProcess m_program;
};

TEST_F(AccompanimentJourney, TheWholeSystemPlaysIntoTheRoomUntilStopped)
{
    enterVoice();
    click(QStringLiteral("大厅"));
    waitForHeard(false);
    openSourceMenu();
    waitForNode(QStringLiteral("QQ音乐")); // a fixed player that does not run here
    choose(QStringLiteral("全部音源"));
    waitForHeard(true);

    openSourceMenu();
    click(QStringLiteral("停止伴奏"));
    waitForHeard(false);
    expectNotBlank();
}

TEST_F(AccompanimentJourney, AProgramWithAWindowIsOfferedAndPlays)
{
    const QString program = m_bin + QStringLiteral("/start_bare_window");
    if (!QFileInfo::exists(program)) {
        GTEST_SKIP() << "no windowed program to offer: build start_bare_window";
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), displayName());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    m_program.setProcessEnvironment(env);
    m_program.start(program, {});
    ASSERT_TRUE(m_program.waitForStarted(10000));
    enterVoice();
    click(QStringLiteral("大厅"));
    waitForHeard(false);
    openSourceMenu();
    choose(QStringLiteral("bare"));
    waitForHeard(true);
    expectNotBlank();
}

} // namespace
} // namespace journeys
