#pragma once

#include "ui/pages/chat/send_bar/voice_channel_source.h"

#include <QObject>
#include <QPoint>
#include <QString>

#include <functional>
#include <optional>

namespace zeph {

class AppFocusCubit;
class AreaBloc;
class ScreenShareSharingFlag;
class SenderBloc;

/// The voice room's local accompaniment: whether it plays, and its menu opened at a point.
class AccompanimentMenu : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    [[nodiscard]] virtual bool isPlay() const = 0;
    /// Opens the accompaniment menu with its top left at `globalPosition`.
    virtual void showAt(QPoint globalPosition) = 0;
    /// Closes the menu when open.
    virtual void dismiss() = 0;

Q_SIGNALS:
    /// The playing flag changed.
    void changed();
};

/// What the add-on buttons use from around the send bar. Everything may be left empty: a
/// missing piece turns its item or action off, never a crash.
struct SendBarAddonContext {
    SenderBloc *sender = nullptr;
    /// The area's holder while the page is an area page (its route starts with "/area/detail").
    AreaBloc *area = nullptr;
    std::function<QString()> route;
    AppFocusCubit *focus = nullptr;
    VoiceChannelSource *voice = nullptr; ///< whether the user is in a voice channel
    AccompanimentMenu *accompaniment = nullptr;
    /// Whether the user shares a screen; never when empty.
    std::function<bool()> isScreenSharing;
    /// Its `changed` refreshes what `isScreenSharing` decides (the accompaniment item).
    ScreenShareSharingFlag *screenShare = nullptr;
    /// The environment switch ZEPH_DEV_ENABLED_MUSIC_BOT unless given.
    std::function<bool()> musicBotEnabled;
    /// Closes the mention list (nothing until mentions exist).
    std::function<void()> closeMentionList;
    /// The file picker; none when cancelled.
    std::function<std::optional<QString>()> getFile;
    /// Size limits, confirmation and sending of a chosen file.
    std::function<void(const QString &path)> processFileToSend;
    /// Opens the lottery dialog for the area and channel; the real dialog unless given.
    std::function<void(QWidget *context, const QString &areaId, const QString &channelId)> openLottery;
    /// Milliseconds since the epoch (the chat bot's cool-down).
    std::function<qint64()> nowMs;
};

} // namespace zeph
