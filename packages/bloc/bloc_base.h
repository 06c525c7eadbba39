#pragma once

#include <QObject>
#include <QString>

#include <exception>

namespace bloc {

/// The non-template root of every state holder: it carries the Qt signals (moc cannot
/// process templates), the name the observer sees and the closed flag.
class BlocBase : public QObject {
    Q_OBJECT

public:
    ~BlocBase() override;

    /// The unqualified class name of the most derived holder ("AreaBloc").
    [[nodiscard]] QString name() const;
    [[nodiscard]] bool isClosed() const { return m_closed; }

    /// Ends the holder: running handlers are cancelled (their later emits are ignored), queued
    /// events are dropped, and further events and emits are ignored. Idempotent.
    void close();

    /// Reports a failure to the observer and to `onError`, as a failing handler does.
    void addError(std::exception_ptr error);

Q_SIGNALS:
    /// The state changed; read it with `state()`.
    void stateChanged();
    void closed();

protected:
    explicit BlocBase(QObject *parent = nullptr);

    /// Tells the observer that this holder exists; runs once, before any other notification,
    /// at the latest on the next turn of the event loop (the most derived type is only known
    /// once construction has finished).
    void ensureCreatedNotified() const;

    virtual void onError(std::exception_ptr error);
    /// Cancels what the concrete holder runs; called once by `close` and by destruction.
    virtual void cancelRunning() {}

private:
    mutable QString m_name;
    mutable bool m_createdNotified = false;
    bool m_closed = false;
};

/// The text of a failure for logs and observers.
[[nodiscard]] QString errorText(const std::exception_ptr &error);

} // namespace bloc
