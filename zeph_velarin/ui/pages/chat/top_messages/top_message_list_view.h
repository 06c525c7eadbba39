#pragma once

#include "bloc/state_holder.h"
#include "logic/bloc/area/area_state.h"
#include "ui/pages/chat/top_messages/empty_top_message.h"
#include "ui/pages/chat/top_messages/top_message_list_scroll_view.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QLabel;

namespace zeph {

/// The area state the rows read (the area's holder; tests hand in their own).
using AreaStates = bloc::StateHolder<AreaState>;
class TopMessageBloc;

/// The panel's content: the pinned theme, the title "置顶消息(n)" and the list or the empty
/// view, rebuilt when the count changes.
class TopMessageListView final : public QWidget {
    Q_OBJECT
public:
    TopMessageListView(TopMessageBloc &bloc, AreaStates *area, QString targetMessageId, std::function<void()> close,
                       QWidget *parent = nullptr);
    [[nodiscard]] QString title() const;
    [[nodiscard]] TopMessageListScrollView *scrollView() const { return m_scroll; }
    [[nodiscard]] EmptyTopMessage *emptyView() const { return m_empty; }

private:
    void rebuild(int count);
    TopMessageBloc &m_bloc;
    QPointer<AreaStates> m_area;
    QString m_target;
    std::function<void()> m_close;
    QLabel *m_title;
    QWidget *m_body;
    TopMessageListScrollView *m_scroll = nullptr;
    EmptyTopMessage *m_empty = nullptr;
};

} // namespace zeph
