#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

namespace zeph {

class ScreenShareBloc;

/// What a voice channel card's share layer reads of screen sharing: whether the user's own card
/// offers the share button, whether the user's capture runs, and the two actions of that card.
/// A sharer's marks (the two shade strips and the share icon) follow the member's own
/// "sharing" flag of the voice member list; `changed` tells the layer to read again after any
/// change of the share state.
class ScreenShareCardSource final : public QObject {
    Q_OBJECT

public:
    explicit ScreenShareCardSource(ScreenShareBloc &bloc, QObject *parent = nullptr);

    /// The own card in `channelId` shows the share button: the user is in that voice channel.
    [[nodiscard]] bool showsShareButton(const QString &channelId) const;
    /// The user's capture runs.
    [[nodiscard]] bool isScreenSharing() const;
    /// The own card's share button: claims the trial or opens the picker (through the holder's
    /// dialog request, which the button's `ScreenShareIconListener` acts on).
    void pressShareButton();
    /// Ends the user's share.
    void stopSharing();

Q_SIGNALS:
    void changed();

private:
    QPointer<ScreenShareBloc> m_bloc;
};

} // namespace zeph
