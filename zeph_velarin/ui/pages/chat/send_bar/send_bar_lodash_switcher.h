#pragma once

#include <QWidget>

namespace zeph {

/// Its child over the focus underline: light while the focus is inside the child (and until
/// the first focus change), dark otherwise.
class SendBarLodashSwitcher final : public QWidget {
    Q_OBJECT
public:
    explicit SendBarLodashSwitcher(QWidget *child, QWidget *parent = nullptr);
    [[nodiscard]] bool focusNotifier() const { return m_focusNotifier; }

private:
    QWidget *m_child;
    QWidget *m_lodash;
    bool m_focusNotifier = true;
};

} // namespace zeph
