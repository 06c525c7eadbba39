#pragma once

#include "logging/logger.h"

#include <QPointer>
#include <QWidget>

namespace zeph {

class MainWindowNav;

/// Keeps its child (the nav bar, the mixer) out of the view while the floating voice window
/// shows: the child is taken down and rebuilt as the navigation service's window-switch flag
/// changes.
class FloatingWindowSwitcher final : public QWidget {
    Q_OBJECT

public:
    using Build = std::function<QWidget *()>;

    FloatingWindowSwitcher(Build child, MainWindowNav *nav, QWidget *parent = nullptr);

    [[nodiscard]] QWidget *content() const { return m_content; }
    [[nodiscard]] bool isFloating() const { return m_floating; }
    [[nodiscard]] QSize sizeHint() const override;

private:
    void apply(bool floating);

    Build m_build;
    QPointer<QWidget> m_content;
    bool m_floating = false;
    bool m_applied = false;
    logging::Logger m_logger;
};

} // namespace zeph
