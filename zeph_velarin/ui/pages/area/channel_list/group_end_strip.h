#pragma once

#include "ui/pages/area/channel_list/channel_drag.h"

#include <QWidget>

namespace ui_user {
class DragItemStateNotifier;
} // namespace ui_user

namespace zeph {

/// The 1-px line after a group's last row: lit while a group is dragged over the header.
class GroupEndStrip final : public QWidget {
    Q_OBJECT
public:
    explicit GroupEndStrip(QWidget *parent = nullptr);
    void follow(ui_user::DragItemStateNotifier *state);
    [[nodiscard]] bool isLit() const { return m_lit; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_lit = false;
    QMetaObject::Connection m_connection;
};

} // namespace zeph
