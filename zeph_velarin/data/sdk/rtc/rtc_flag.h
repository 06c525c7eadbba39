#pragma once

#include <QObject>

namespace zeph {

/// A flag of the engines' shared state that tells its listeners only when its value changes.
class RtcFlag final : public QObject {
    Q_OBJECT

public:
    explicit RtcFlag(bool initial, QObject *parent = nullptr)
        : QObject(parent)
        , m_value(initial)
    {
    }

    [[nodiscard]] bool value() const { return m_value; }
    /// Stores the value; `changed` is emitted, synchronously, only when it differs.
    void set(bool value)
    {
        if (value == m_value) {
            return;
        }
        m_value = value;
        Q_EMIT changed(value);
    }

Q_SIGNALS:
    void changed(bool value);

private:
    bool m_value;
};

} // namespace zeph
