#pragma once

#include "uikit/boxed_rows/boxed_icon.h"

namespace ui {

/// Shows or hides a password: a click reports the opposite of `visible`.
class EyeIcon : public BoxedIcon {
    Q_OBJECT
public:
    EyeIcon(bool visible, std::function<void(bool)> onChange, QWidget *parent = nullptr);

    void setVisibleState(bool visible);

private:
    [[nodiscard]] BoxedIconProps makeProps() const;
    bool m_visible;
    std::function<void(bool)> m_onChange;
};

} // namespace ui
