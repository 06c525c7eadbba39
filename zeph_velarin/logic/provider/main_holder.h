#pragma once

#include <QObject>

namespace zeph {

/// A state holder of the main window tree that another part of the application supplies. The
/// tree creates it, sends its start once, and closes it when the main window route goes.
class MainHolder : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    /// Its start event or call (none by default).
    virtual void start() {}
    /// Cancels its subscriptions and timers; called once, when the route goes.
    virtual void close() = 0;
};

} // namespace zeph
