#pragma once

#include "data/models/robot_type.h"
#include "ui/pages/chat/send_bar/tags/send_bar_tag_chip.h"

#include <QWidget>

#include <functional>

namespace zeph {

/// The bot tag: "向 Chat Bot 提问" or "向 Music Bot 点歌" with the bot's icon; closing returns
/// the composer to text.
class RobotModeTag final : public SendBarTagChip {
    Q_OBJECT
public:
    RobotModeTag(RobotType type, std::function<void()> onDismiss, QWidget *parent = nullptr);
    [[nodiscard]] RobotType type() const { return m_type; }
    /// The icon and text of a robot type; none and "" for the other types.
    [[nodiscard]] static QString iconOf(RobotType type);
    [[nodiscard]] static QString textOf(RobotType type);

private:
    RobotType m_type;
};

} // namespace zeph
