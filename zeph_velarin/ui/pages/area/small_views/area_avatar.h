#pragma once

#include "uikit/interaction/interactive_view.h"

#include <QWidget>

#include <functional>

namespace zeph {

class ImageSource;

/// The area avatar 30 x 30, corners of radius 4. A tap (on release) calls `onTap` with the
/// window position; without it the pointer stays the default one and taps are ignored.
class AreaAvatar final : public ui::InteractiveView {
    Q_OBJECT
public:
    explicit AreaAvatar(QString url, std::function<void(QPointF windowPos)> onTap, QWidget *parent,
                        ImageSource &images);

protected:
    [[nodiscard]] bool handlesTaps() const override { return static_cast<bool>(m_onTap); }
    void tapped(const QPoint &position) override;

private:
    std::function<void(QPointF)> m_onTap;
};

} // namespace zeph
