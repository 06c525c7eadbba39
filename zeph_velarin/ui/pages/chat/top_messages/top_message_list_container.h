#pragma once

#include "ui/pages/chat/top_messages/top_message_list_view.h"

#include <QWidget>

namespace zeph {

/// The area state the rows read (the area's holder; tests hand in their own).

/// The 350 x 313 dark rounded box with a shadow around the panel's content.
class TopMessageListContainer final : public QWidget {
    Q_OBJECT
public:
    explicit TopMessageListContainer(TopMessageListView *view, QWidget *parent = nullptr);
    [[nodiscard]] TopMessageListView *view() const { return m_view; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TopMessageListView *m_view;
};

} // namespace zeph
