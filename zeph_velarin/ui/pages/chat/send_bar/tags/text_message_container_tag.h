#pragma once

#include "data/data/chat/rich_editor_provider.h"
#include "ui/pages/chat/send_bar/tags/send_bar_tag_chip.h"

#include <QWidget>

#include <functional>

namespace zeph {

/// The important or official message tag: the tag's icon; closing removes the tag.
class TextMessageContainerTag final : public SendBarTagChip {
    Q_OBJECT
public:
    TextMessageContainerTag(RichEditorButtonType type, std::function<void()> onDismiss, QWidget *parent = nullptr);
    [[nodiscard]] RichEditorButtonType type() const { return m_type; }
    [[nodiscard]] static QString iconOf(RichEditorButtonType type);

private:
    RichEditorButtonType m_type;
};

} // namespace zeph
