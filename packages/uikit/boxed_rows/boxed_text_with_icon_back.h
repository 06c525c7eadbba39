#pragma once

#include "uikit/boxed_rows/boxed_text_with_icon.h"

namespace ui {

/// The back button: "返回" after a big chevron.
class BoxedTextWithIconBack : public BoxedTextWithIcon {
    Q_OBJECT
public:
    explicit BoxedTextWithIconBack(std::function<void()> action, QWidget *parent = nullptr);
};

} // namespace ui
