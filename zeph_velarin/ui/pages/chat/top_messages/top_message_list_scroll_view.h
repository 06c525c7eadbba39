#pragma once

#include "bloc/state_holder.h"
#include "logic/bloc/area/area_state.h"
#include "ui/pages/chat/top_messages/top_message_list_item.h"

#include <QPointer>
#include <QScrollArea>
#include <QWidget>

#include <functional>

namespace zeph {

/// The area state the rows read (the area's holder; tests hand in their own).
using AreaStates = bloc::StateHolder<AreaState>;
class TopMessageBloc;

/// The pinned messages newest first, 7 px apart; its rows light up in their own hover scope.
/// Opened at a target, it scrolls that row to the top and lights it for 1.3 s.
class TopMessageListScrollView final : public QScrollArea {
    Q_OBJECT
public:
    static constexpr int kHighlightMs = 1300;
    TopMessageListScrollView(TopMessageBloc &bloc, AreaStates *area, QString targetMessageId, std::function<void()> close,
                             QWidget *parent = nullptr);
    ~TopMessageListScrollView() override;
    [[nodiscard]] QList<TopMessageListItem *> items() const { return m_items; }
    [[nodiscard]] TopMessageListItem *item(const QString &messageId) const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void rebuild();
    void layoutItems();
    void revealTarget();
    TopMessageBloc &m_bloc;
    QPointer<AreaStates> m_area;
    QString m_target;
    std::function<void()> m_close;
    QList<TopMessageListItem *> m_items;
    QString m_lit;
};

} // namespace zeph
