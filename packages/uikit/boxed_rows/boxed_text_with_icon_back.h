#pragma once

#include "uikit/boxed_rows/boxed_text_with_icon.h"

namespace ui {

/// The back button: "返回" after a big chevron.
class BoxedTextWithIconBack : public BoxedTextWithIcon {
    Q_OBJECT
public:
    explicit BoxedTextWithIconBack(std::function<void()> action, QWidget *parent = nullptr);

    /// Goes back as a click does.
    void press();
    /// The back control shown on `page` (the first one, in creation order), or null: what Escape
    /// on a route page presses.
    [[nodiscard]] static BoxedTextWithIconBack *shownIn(const QWidget *page);
};

} // namespace ui
