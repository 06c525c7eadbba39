#pragma once

#include "ui/pages/chat/top_messages/top_message_list_presenter.h"

#include <QWidget>

namespace ui {
class BoxedIcon;
} // namespace ui

namespace zeph {

/// The area state the rows read (the area's holder; tests hand in their own).
class TopMessageBloc;

/// The header's "置顶消息" button, lit while the panel is open.
class TopMessageListButton final : public QWidget {
    Q_OBJECT
public:
    explicit TopMessageListButton(TopMessageBloc &bloc, QWidget *parent = nullptr);
    ~TopMessageListButton() override;
    [[nodiscard]] ui::BoxedIcon *icon() const { return m_icon; }
    [[nodiscard]] TopMessageListPresenter &presenter() { return m_presenter; }

private:
    TopMessageListPresenter m_presenter;
    ui::BoxedIcon *m_icon;
};

} // namespace zeph
