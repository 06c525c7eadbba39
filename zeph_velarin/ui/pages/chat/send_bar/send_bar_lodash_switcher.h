#pragma once

#include <QWidget>

namespace zeph {

/// Its child over the focus underline: light while the focus is inside the child (and until
/// the first focus change), dark otherwise.
class SendBarLodashSwitcher final : public QWidget {
    Q_OBJECT
public:
    explicit SendBarLodashSwitcher(QWidget *child, QWidget *parent = nullptr);
    ~SendBarLodashSwitcher() override;
    [[nodiscard]] bool focusNotifier() const { return m_focusNotifier; }

private:
    /// The application's focus changes, followed until this switcher starts to go: the focus
    /// moves while its children are deleted, when neither they nor this class are there any more.
    QMetaObject::Connection m_focusChanges;
    QWidget *m_child;
    QWidget *m_lodash;
    bool m_focusNotifier = true;
};

} // namespace zeph
