#pragma once

#include <QPointer>
#include <QWidget>

class QVariantAnimation;

namespace ui {
class ShakeWidget;
}

namespace zeph {

class MainWindowNav;

/// Shakes the whole main window when the navigation state refuses to leave a page with unsaved
/// changes (its shake time changes to a value other than 0).
class MainWindowShake final : public QWidget {
    Q_OBJECT

public:
    MainWindowShake(QWidget *child, MainWindowNav *nav, QWidget *parent = nullptr);

    [[nodiscard]] QVariantAnimation *controller() const { return m_controller; }
    [[nodiscard]] ui::ShakeWidget *shakeView() const { return m_shake; }
    [[nodiscard]] int shakes() const { return m_shakes; }

private:
    QVariantAnimation *m_controller;
    ui::ShakeWidget *m_shake;
    qint64 m_shakeTime = 0;
    int m_shakes = 0;
};

} // namespace zeph
