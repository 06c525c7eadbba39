#pragma once

#include "ui/pages/chat/messages/blocks/common/media_icon_button.h"
#include "ui/pages/chat/messages/blocks/common/media_palette.h"

namespace zeph {

/// The play button over a downloaded video's first frame (48 px).
class VideoPlayButton final : public MediaIconButton {
    Q_OBJECT
public:
    explicit VideoPlayButton(std::function<void()> onTap, QWidget *parent = nullptr)
        : MediaIconButton(QStringLiteral("assets/vectors/chat/play.svg"), 48, media_palette::buttonIcon, true,
                          std::move(onTap), parent)
    {
    }
};

} // namespace zeph
