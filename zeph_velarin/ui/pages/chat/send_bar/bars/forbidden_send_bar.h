#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

class QTimer;

namespace zeph {

class AreaBloc;
class DisabledSendBar;

/// The notice of a member whose text is banned in the area, "禁言中，剩余 " and the time left,
/// counted down every second; when less than a second is left it tells the area the ban is
/// over (the area's wrapper then shows the normal bar). Empty while the area does not mark
/// the user as banned.
class ForbiddenSendBar final : public QWidget {
    Q_OBJECT
public:
    using Clock = std::function<qint64()>; ///< milliseconds since the epoch
    static inline const QString kPrefix = QStringLiteral("禁言中，剩余 ");

    /// `area` is not owned; `nowMs` the system clock unless given.
    explicit ForbiddenSendBar(AreaBloc *area, Clock nowMs = {}, QWidget *parent = nullptr);
    ~ForbiddenSendBar() override;

    /// Whole seconds to the ban's end, cut toward zero; 0 without an end.
    [[nodiscard]] qint64 secondsLeft() const;
    /// The notice shown now; empty while not banned.
    [[nodiscard]] QString text() const;
    [[nodiscard]] bool counting() const;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    [[nodiscard]] bool hasEndTime() const;
    void startCountdown();
    void stopCountdown();
    void tick();
    void rebuild();

    QPointer<AreaBloc> m_area;
    Clock m_now;
    QTimer *m_timer = nullptr;
    DisabledSendBar *m_bar = nullptr;
};

} // namespace zeph
