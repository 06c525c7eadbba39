#pragma once

#include <QString>
#include <QWidget>

#include <functional>

namespace zeph {

class AreaBloc;
class MainBlocsProvider;

/// The restricted bars other views provide, handed to the bar's wrapper by its builder; an
/// empty one gives a plain one-line notice.
struct RestrictedSendBarSlots {
    /// "你的身份组无法在该频道发言".
    std::function<QWidget *()> channelBlockedBar;
    /// The text-ban notice with its countdown.
    std::function<QWidget *(AreaBloc &area)> forbiddenBar;
    /// A direct chat with a blocked user, in the bar's tree (null outside one).
    std::function<QWidget *(const QString &uid, MainBlocsProvider *tree)> blockedBar;
};

} // namespace zeph
