#pragma once

#include "data/models/message.h"
#include "ui/pages/chat/messages/blocks/common/media_icon_button.h"

namespace zeph {

/// The trailing button of the audio and file cards: play, open folder and download take clicks;
/// the two red marks (file absent, error) never do, whatever callback they are given.
class MessageCardButton final : public MediaIconButton {
    Q_OBJECT
public:
    MessageCardButton(MessageCardButtonType type, std::function<void()> onTap, QWidget *parent = nullptr);

    [[nodiscard]] MessageCardButtonType type() const { return m_type; }
    /// The icon of a type.
    [[nodiscard]] static QString src(MessageCardButtonType type);

private:
    MessageCardButtonType m_type;
};

} // namespace zeph
