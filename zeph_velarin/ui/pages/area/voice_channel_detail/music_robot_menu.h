#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace select_ui {
class ContextMenuMixin;
struct ContextMenuAction;
} // namespace select_ui

namespace zeph {

class UserVoiceProvider;
class VoiceChannelDetailBloc;
struct AreaUserVolumeChange;

/// Where the menu's volume row reads and sends the robot's playback volume.
struct MusicRobotVolume {
    /// The stored volumes; the defaults when null.
    UserVoiceProvider *voices = nullptr;
    /// The area holder that applies (and, with store, records) a move; none: the row is left out.
    std::function<void(const AreaUserVolumeChange &)> send;
};

/// The music robot's right-click menu: play or pause the channel's song (the entry follows the
/// song while open) and the robot's playback volume for this user. Only the channel the user is
/// in has a song here; other channels' robots get no menu.
class MusicRobotMenu final : public QObject {
    Q_OBJECT
public:
    explicit MusicRobotMenu(QWidget *host, VoiceChannelDetailBloc *detail, MusicRobotVolume volume = {});

    /// The entries for the robot `robotUid` of `channelId` (empty: the channel followed, as from
    /// the robot's card); none when that is not the followed channel. The volume row needs the
    /// robot's uid.
    [[nodiscard]] std::vector<select_ui::ContextMenuAction> entries(const QString &channelId,
                                                                    const QString &robotUid = {}) const;
    /// Opens the menu at `globalPos`; false when there is nothing to offer.
    bool show(QPoint globalPos, const QString &channelId, const QString &robotUid = {});
    [[nodiscard]] select_ui::ContextMenuMixin *menu() const { return m_menu; }

    static inline const QString kPause = QStringLiteral("暂停播放");
    static inline const QString kPlay = QStringLiteral("继续播放");

private:
    QPointer<QWidget> m_host;
    QPointer<VoiceChannelDetailBloc> m_detail;
    MusicRobotVolume m_volume;
    select_ui::ContextMenuMixin *m_menu;
};

} // namespace zeph
