#pragma once

#include "uikit/interaction/interactive_view.h"

#include <QWidget>

#include <functional>

namespace zeph {

/// "上一步" with a chevron; a click on release calls back.
class BackAndIcon final : public ui::InteractiveView {
    Q_OBJECT
public:
    explicit BackAndIcon(std::function<void()> onTap, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void tapped(const QPoint &) override;

private:
    std::function<void()> m_onTap;
};

} // namespace zeph
