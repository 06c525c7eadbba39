#pragma once

#include "uikit/interaction/interactive_view.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace zeph {

/// The "change this picture" overlay of editable avatars and banners: while enabled, the
/// pointer is a hand, the hover view is drawn centred over the child while hovered, and a tap
/// runs the handler. Disabled, it is the child alone.
class TopContentWidget final : public ui::InteractiveView {
    Q_OBJECT
public:
    TopContentWidget(QWidget *child, std::function<QWidget *()> hoverView, bool enabled, std::function<void()> onTap,
                     QWidget *parent = nullptr);
    [[nodiscard]] QWidget *hoverView() const { return m_hover; }

protected:
    [[nodiscard]] bool handlesTaps() const override { return m_enabled; }
    void tapped(const QPoint &position) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyState();
    QWidget *m_child;
    std::function<QWidget *()> m_makeHover;
    bool m_enabled;
    std::function<void()> m_onTap;
    QPointer<QWidget> m_hover;
};

} // namespace zeph
