#include "ui/pages/chat/send_bar/tags/robot_mode_tag.h"

#include "app_theme/app_colors.h"
#include "ui/pages/chat/send_bar/tags/send_bar_tag_parts.h"

namespace zeph {

using namespace send_bar_tag_parts;

namespace {

QList<QWidget *> robotContent(RobotType type)
{
    QList<QWidget *> content;
    if (!RobotModeTag::iconOf(type).isEmpty()) {
        content.append(icon(RobotModeTag::iconOf(type), 16));
    }
    content.append(new ElidedLine(RobotModeTag::textOf(type), app_theme::AppColors::textStandard, 200));
    return content;
}

} // namespace

QString RobotModeTag::iconOf(RobotType type)
{
    switch (type) {
    case RobotType::chat:
        return QStringLiteral("assets/vectors/chat/chat_bot.svg.hovering.svg");
    case RobotType::music:
    case RobotType::clientMusic:
        return QStringLiteral("assets/vectors/chat/music_bot.svg.hovering.svg");
    default:
        return {};
    }
}

QString RobotModeTag::textOf(RobotType type)
{
    switch (type) {
    case RobotType::chat:
        return QStringLiteral("向 Chat Bot 提问");
    case RobotType::music:
    case RobotType::clientMusic:
        return QStringLiteral("向 Music Bot 点歌");
    default:
        return {};
    }
}

RobotModeTag::RobotModeTag(RobotType type, std::function<void()> onDismiss, QWidget *parent)
    : SendBarTagChip(robotContent(type), std::move(onDismiss), parent)
    , m_type(type)
{
    setObjectName(QStringLiteral("RobotModeTag"));
}

} // namespace zeph
