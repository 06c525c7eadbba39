#include "ui/widgets/user/robot_data_stream_builder.h"

namespace zeph {

RobotDataStreamBuilder::RobotDataStreamBuilder(QString botId, RobotType type, Builder onRobot, QObject *parent,
                                               UserSource &source)
    : QObject(parent)
    , m_source(source)
    , m_botId(std::move(botId))
    , m_type(type)
    , m_onRobot(std::move(onRobot))
{
    m_robot = m_source.robotSync(robotId());
    m_source.listenRobot(m_type, this);
    if (!m_robot) {
        m_source.fetchRobotInfo(m_type);
    }
    if (m_onRobot) {
        m_onRobot(m_robot);
    }
}

RobotDataStreamBuilder::~RobotDataStreamBuilder()
{
    m_source.unlistenRobot(m_type, this);
}

void RobotDataStreamBuilder::setRobot(const QString &botId, RobotType type)
{
    if (botId == m_botId) {
        return;
    }
    m_source.unlistenRobot(m_type, this);
    m_botId = botId;
    m_type = type;
    m_source.listenRobot(m_type, this);
    if (auto known = m_source.robotSync(robotId())) {
        userPublished(known);
    } else {
        m_source.fetchRobot(robotId());
    }
}

void RobotDataStreamBuilder::userPublished(const UserPtr &user)
{
    auto robot = std::dynamic_pointer_cast<const RobotUser>(user);
    if (!robot || robot->botType != m_type) {
        return;
    }
    m_robot = robot;
    if (m_onRobot) {
        m_onRobot(m_robot);
    }
}

} // namespace zeph
