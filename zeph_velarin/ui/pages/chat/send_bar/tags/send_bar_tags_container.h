#pragma once

#include <QWidget>

namespace zeph {

/// A row of tags side by side; nothing (hidden) for an empty list.
class SendBarTagsContainer final : public QWidget {
    Q_OBJECT
public:
    explicit SendBarTagsContainer(QList<QWidget *> tags, QWidget *parent = nullptr);
    [[nodiscard]] const QList<QWidget *> &tags() const { return m_tags; }

private:
    QList<QWidget *> m_tags;
};

} // namespace zeph
