#pragma once

#include "data/models/message.h"
#include "data/models/user.h"

#include <QList>
#include <QRect>
#include <QString>

#include <memory>
#include <optional>

class QWidget;

namespace zeph {

class ImageSource;

using UserPtr = std::shared_ptr<const User>;

/// Where the parts of a message header go: the sender's name (flexible, elided), 4 px and one
/// 20 × 20 box per badge that takes space, 6 px, the time, and the suffix kept clear for the
/// hover toolbar. While the sender is unknown: 30 px of blank space, then the time.
struct MessageHeaderLayout {
    bool known = false;
    QRect name;
    QString shownName;
    /// One per badge of the sender, in order; a null rect for a badge that takes no space.
    QList<QRect> badges;
    QRect time;
    QString shownTime;
};

inline constexpr int kHeaderBadgeSize = 20;

/// `name` is absent while the sender is not known.
[[nodiscard]] MessageHeaderLayout layoutMessageHeader(const QRect &header, const std::optional<QString> &name,
                                                      const QList<UserBadge> &badges, const QString &time,
                                                      int suffixWidth);

/// The same for `message`'s sender by the record the timeline holds (a bot's robot record;
/// null while unknown). Bots show no badges.
[[nodiscard]] MessageHeaderLayout layoutMessageHeaderFor(const Message &message, const QRect &header, int suffixWidth,
                                                         const UserPtr &sender, QList<UserBadge> *badgesOut = nullptr);

/// Keeps one badge view per laid-out badge among `row`'s direct children, placed on its box
/// (reused, added or hidden as the badges change), so badges show their pictures and tips.
void placeHeaderBadges(QWidget *row, const QList<UserBadge> &badges, const QList<QRect> &boxes, ImageSource &images);

} // namespace zeph
