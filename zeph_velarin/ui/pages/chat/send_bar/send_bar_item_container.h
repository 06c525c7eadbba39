#pragma once

#include <QList>
#include <QWidget>

namespace zeph {

/// A 180 x 34 row of an add-on menu's item, its children spread to both ends.
class SendBarItemContainer final : public QWidget {
    Q_OBJECT
public:
    explicit SendBarItemContainer(const QList<QWidget *> &children, QWidget *parent = nullptr);
};

} // namespace zeph
