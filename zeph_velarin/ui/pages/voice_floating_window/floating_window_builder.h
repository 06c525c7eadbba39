#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

namespace zeph {

/// Follows the window's form: builds its content with the floating flag (taken from the
/// navigation service, then from each of its switches) and builds again only when the flag
/// changes. `child` is handed to every build; a build may place it or leave it alone.
class FloatingWindowBuilder final : public QWidget {
    Q_OBJECT
public:
    using Build = std::function<QWidget *(QWidget *parent, bool isFloating, QWidget *child)>;

    explicit FloatingWindowBuilder(Build build, QWidget *child = nullptr, QWidget *parent = nullptr);

    [[nodiscard]] bool isFloating() const { return m_floating; }
    [[nodiscard]] QWidget *content() const { return m_content; }
    [[nodiscard]] int builds() const { return m_builds; }

private:
    void rebuild();

    Build m_build;
    QPointer<QWidget> m_child;
    QPointer<QWidget> m_content;
    bool m_floating = false;
    int m_builds = 0;
};

} // namespace zeph
