#pragma once

#include "data/models/message.h"

#include <QWidget>

namespace ui {
class BoxedIcon;
} // namespace ui

namespace zeph {

/// The area state the rows read (the area's holder; tests hand in their own).
class TopMessageBloc;

enum class TopMessageBadgeKind { removeTop, scrollTo };

/// One badge: "定位消息" jumps to the message, "取消置顶" unpins it.
class TopMessageItemBadgeButton final : public QWidget {
    Q_OBJECT
public:
    TopMessageItemBadgeButton(TopMessageBadgeKind kind, TopMessageBloc &bloc, Message message, QWidget *parent = nullptr);
    [[nodiscard]] TopMessageBadgeKind kind() const { return m_kind; }
    [[nodiscard]] ui::BoxedIcon *icon() const { return m_icon; }

private:
    TopMessageBadgeKind m_kind;
    ui::BoxedIcon *m_icon;
};

} // namespace zeph
