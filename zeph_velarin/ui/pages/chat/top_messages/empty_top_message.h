#pragma once

#include <QWidget>

namespace zeph {

/// The area state the rows read (the area's holder; tests hand in their own).

/// "当前频道暂无置顶消息" under the empty picture.
class EmptyTopMessage final : public QWidget {
    Q_OBJECT
public:
    explicit EmptyTopMessage(QWidget *parent = nullptr);
};

} // namespace zeph
