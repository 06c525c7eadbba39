#pragma once

#include "ui/widgets/user/user_source.h"

#include <QObject>
#include <QString>

#include <functional>

namespace zeph {

/// Follows one bot. The cache keeps one bot per `RobotType`, so bots are told apart by type.
class RobotDataStreamBuilder final : public QObject, private UserSource::Listener {
    Q_OBJECT
public:
    using Builder = std::function<void(const RobotUserPtr &robot)>;

    RobotDataStreamBuilder(QString botId, RobotType type, Builder onRobot, QObject *parent,
                           UserSource &source);
    ~RobotDataStreamBuilder() override;

    /// Follows another bot when the id text differs (the type alone is not compared).
    void setRobot(const QString &botId, RobotType type);
    [[nodiscard]] UserId robotId() const { return UserId{m_botId, true, m_type}; }
    [[nodiscard]] const RobotUserPtr &robot() const { return m_robot; }

private:
    void userPublished(const UserPtr &user) override;
    UserSource &m_source;
    QString m_botId;
    RobotType m_type = RobotType::unknown;
    Builder m_onRobot;
    RobotUserPtr m_robot;
};

} // namespace zeph
