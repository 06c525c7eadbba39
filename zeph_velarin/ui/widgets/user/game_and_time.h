#pragma once

#include <QWidget>

namespace zeph {

class ImageSource;

/// The game being played and for how long (also on the game-activity settings page).
class GameAndTime final : public QWidget {
    Q_OBJECT
public:
    GameAndTime(QString gameName, QString gameIcon, qint64 playTimeMs, bool showTime, bool compact,
                QWidget *parent, ImageSource &images);
    /// "刚刚开始" under a minute, "已经玩了N分钟" under an hour, else "已经玩了H小时M分钟"; "" without a game.
    [[nodiscard]] static QString timeString(const QString &gameName, qint64 playTimeMs);
};

} // namespace zeph
