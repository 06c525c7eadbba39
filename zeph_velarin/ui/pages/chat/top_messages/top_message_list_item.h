#pragma once

#include "bloc/state_holder.h"
#include "data/models/message.h"
#include "logic/bloc/area/area_state.h"
#include "ui/pages/chat/top_messages/top_message_router.h"

#include <QWidget>

#include <functional>

namespace zeph {

/// The area state the rows read (the area's holder; tests hand in their own).
using AreaStates = bloc::StateHolder<AreaState>;
class TopMessageBloc;

/// A divider line (clear above the first row), then the row.
class TopMessageListItem final : public QWidget {
    Q_OBJECT
public:
    TopMessageListItem(TopMessageBloc &bloc, AreaStates *area, const Message &message, std::function<void()> close,
                       bool showDivider, QWidget *parent = nullptr);
    [[nodiscard]] int heightAt(int width) const;
    [[nodiscard]] const Message &message() const { return m_message; }
    [[nodiscard]] TopMessageRouter *router() const { return m_router; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    Message m_message;
    bool m_showDivider;
    TopMessageRouter *m_router;
};

} // namespace zeph
