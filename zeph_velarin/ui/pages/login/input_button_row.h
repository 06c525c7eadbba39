#pragma once

#include <QWidget>

namespace zeph {

/// A 36-high row whose children are spread with the free space between them.
class InputButtonRow final : public QWidget {
    Q_OBJECT
public:
    explicit InputButtonRow(const QList<QWidget *> &children, QWidget *parent = nullptr);
};

} // namespace zeph
