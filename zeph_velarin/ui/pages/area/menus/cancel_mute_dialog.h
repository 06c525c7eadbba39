#pragma once

#include "data/models/user.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <utility>

class QLabel;

namespace zeph {

class AreaBloc;

/// The mute-end look-up the unmute dialogs count down from: (voice end, text end) in epoch ms.
using BanEndsLookup = std::function<QCoro::Task<std::pair<qint64, qint64>>(QString uid, QString areaId)>;

/// Lifts a member's mute early, showing how long it still runs. The countdown starts when the
/// end-time look-up answers and ticks once a second; when the time has run out (or the answer
/// was 0: not muted, or the look-up failed) the dialog closes itself on the next tick. A slow
/// answer never closes it early. The timer ends with the dialog.
class CancelMuteDialog : public QWidget {
    Q_OBJECT
public:
    enum class Kind { text, voice };
    CancelMuteDialog(Kind kind, User member, AreaBloc *bloc, BanEndsLookup lookup, QWidget *parent = nullptr);
    ~CancelMuteDialog() override;

    [[nodiscard]] qint64 remainingMs() const { return m_remaining; }
    /// The remaining time as shown ("01小时05分30秒").
    [[nodiscard]] QString remainingText() const;
    [[nodiscard]] QLabel *text() const { return m_text; }
    [[nodiscard]] bool counting() const { return m_timer.isActive(); }
    /// Sends the unmute and closes at once.
    void confirm();

private:
    QCoro::Task<> setTime(BanEndsLookup lookup);
    void tick();
    void render();
    void close();

    Kind m_kind;
    User m_member;
    QPointer<AreaBloc> m_bloc;
    QLabel *m_text = nullptr;
    QTimer m_timer;
    qint64 m_remaining = 0;
};

} // namespace zeph
