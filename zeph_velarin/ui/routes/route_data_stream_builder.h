#pragma once

#include <QPointer>
#include <QStackedLayout>
#include <QWidget>

namespace zeph {

/// Keeps a top-level screen's content only while the last published route name starts with the
/// path it compares with; otherwise an empty box.
class RouteDataStreamBuilder final : public QWidget {
    Q_OBJECT

public:
    RouteDataStreamBuilder(const QString &path, QWidget *child, QWidget *parent = nullptr);

    /// A rebuild with another path: compare with that one and show the new child.
    void setPath(const QString &path, QWidget *child);
    [[nodiscard]] bool showsChild() const;
    [[nodiscard]] QWidget *child() const { return m_child; }

private:
    void render(const QString &value);

    QString m_path;
    QPointer<QWidget> m_child;
    QWidget *m_empty = nullptr;
    QStackedLayout *m_stack = nullptr;
    bool m_showing = false;
};

} // namespace zeph
