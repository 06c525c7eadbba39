#pragma once

#include <QObject>
#include <QPointer>

namespace zeph {

class ScreenShareBloc;

/// Whether the user shares a screen, for the local accompaniment (which stops and greys its
/// menu entry while a share plays the sound); `changed` follows every share state.
class ScreenShareSharingFlag final : public QObject {
    Q_OBJECT

public:
    explicit ScreenShareSharingFlag(ScreenShareBloc &bloc, QObject *parent = nullptr);

    [[nodiscard]] bool isScreenSharing() const;

Q_SIGNALS:
    void changed();

private:
    QPointer<ScreenShareBloc> m_bloc;
};

} // namespace zeph
