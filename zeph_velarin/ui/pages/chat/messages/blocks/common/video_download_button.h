#pragma once

#include "ui/pages/chat/messages/blocks/common/media_icon_button.h"
#include "ui/pages/chat/messages/blocks/common/media_palette.h"

namespace zeph {

/// The download button over a video that is not on disk (28 px).
class VideoDownloadButton final : public MediaIconButton {
    Q_OBJECT
public:
    explicit VideoDownloadButton(std::function<void()> onTap, QWidget *parent = nullptr)
        : MediaIconButton(QStringLiteral("assets/vectors/chat/video_download.svg"), 28, media_palette::buttonIcon, true,
                          std::move(onTap), parent)
    {
    }
};

} // namespace zeph
