#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <vector>

class QWidget;

namespace select_ui {
class ContextMenuMixin;
struct ContextMenuAction;
} // namespace select_ui

namespace zeph {

class VoiceChannelDetailBloc;

/// The music robot's right-click menu: play or pause the channel's song. Only the channel the
/// user is in has a song here; other channels' robots get no menu.
class MusicRobotMenu final : public QObject {
    Q_OBJECT
public:
    explicit MusicRobotMenu(QWidget *host, VoiceChannelDetailBloc *detail);

    /// The entries for the robot of `channelId`; none when that is not the followed channel.
    [[nodiscard]] std::vector<select_ui::ContextMenuAction> entries(const QString &channelId) const;
    /// Opens the menu at `globalPos`; false when there is nothing to offer.
    bool show(QPoint globalPos, const QString &channelId);
    [[nodiscard]] select_ui::ContextMenuMixin *menu() const { return m_menu; }

    static inline const QString kPause = QStringLiteral("暂停播放");
    static inline const QString kPlay = QStringLiteral("继续播放");

private:
    QPointer<QWidget> m_host;
    QPointer<VoiceChannelDetailBloc> m_detail;
    select_ui::ContextMenuMixin *m_menu;
};

} // namespace zeph
