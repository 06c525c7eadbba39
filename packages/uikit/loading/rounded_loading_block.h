#pragma once

#include "uikit/loading/loading_block.h"

namespace ui {

/// A grey placeholder bar with corner radius 7.
class RoundedLoadingBlock : public LoadingBlock {
    Q_OBJECT
public:
    using LoadingBlock::LoadingBlock;
    [[nodiscard]] qreal radius() const override { return 7; }
};

} // namespace ui
