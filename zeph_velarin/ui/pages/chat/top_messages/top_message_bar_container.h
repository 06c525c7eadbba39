#pragma once

#include "ui/pages/chat/top_messages/hide_top_message_bar_button.h"
#include "ui/pages/chat/top_messages/top_message_prefix_wrapper.h"

#include <QWidget>

#include <functional>

namespace zeph {

class TopMessageBloc;

/// The bar's 20 px row on its dark rounded panel: prefix, text, 8 px, and the hide button's
/// 16 px slot, filled only while the pointer is over the bar. A release outside the hide
/// button clicks the bar.
class TopMessageBarContainer final : public QWidget {
    Q_OBJECT
public:
    TopMessageBarContainer(TopMessageBloc &bloc, QWidget *text, std::function<void()> onClick, QWidget *parent = nullptr);
    [[nodiscard]] bool hovering() const { return m_hovering; }
    [[nodiscard]] HideTopMessageBarButton *hideButton() const { return m_hide; }
    [[nodiscard]] TopMessagePrefixWrapper *prefix() const { return m_prefix; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void setHovering(bool hovering);
    TopMessageBloc &m_bloc;
    TopMessagePrefixWrapper *m_prefix;
    QWidget *m_slot;
    HideTopMessageBarButton *m_hide = nullptr;
    std::function<void()> m_onClick;
    bool m_hovering = false;
};

} // namespace zeph
