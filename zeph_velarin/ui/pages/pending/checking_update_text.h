#pragma once

#include <QLabel>
#include <QTimer>

namespace zeph {

/// Three dots typed out one after another, a pause, and again, while a check runs.
class CheckingUpdateText final : public QLabel {
    Q_OBJECT

public:
    explicit CheckingUpdateText(QWidget *parent = nullptr);

    /// Dots shown now (0 to 3).
    [[nodiscard]] int dots() const { return m_dots; }

Q_SIGNALS:
    /// After each step, with the dots now shown.
    void stepped(int dots);

private:
    void step();

    QTimer m_timer;
    int m_dots = 0;
};

} // namespace zeph
