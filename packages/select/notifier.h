#pragma once

#include <QObject>

#include <utility>

namespace select_ui {

/// A holder that tells its listeners when its value changes (moc cannot handle templates, so the
/// signal lives on this plain base).
class ChangeNotifier : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void changed();
};

/// A notifying value; setting an equal value notifies nobody.
template <class T>
class ValueNotifier : public ChangeNotifier {
public:
    explicit ValueNotifier(T value = {}, QObject *parent = nullptr) : ChangeNotifier(parent), m_value(std::move(value)) {}

    [[nodiscard]] const T &value() const { return m_value; }
    void setValue(T value)
    {
        if (value == m_value) {
            return;
        }
        m_value = std::move(value);
        emit changed();
    }

private:
    T m_value;
};

} // namespace select_ui
