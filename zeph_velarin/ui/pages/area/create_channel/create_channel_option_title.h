#pragma once

#include "uikit/text_and_icons/fixed_text.h"

namespace zeph {

/// A section title of the create-channel dialog: one line in a fixed-height row.
class CreateChannelOptionTitle final : public ui::FixedText {
    Q_OBJECT
public:
    explicit CreateChannelOptionTitle(const QString &text, QWidget *parent = nullptr);
};

} // namespace zeph
