#pragma once

#include "uikit/text_and_icons/fixed_text.h"

namespace ui {

/// The placeholder entry of an empty menu list: a 156-px column with the text in 14-px grey.
class MenuEmptyArea : public FixedText {
    Q_OBJECT
public:
    explicit MenuEmptyArea(const QString &text, QWidget *parent = nullptr);
};

} // namespace ui
