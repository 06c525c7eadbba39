#pragma once

#include "data/models/message.h"
#include "ui/pages/chat/send_bar/tags/send_bar_tag_chip.h"

#include <QWidget>

#include <functional>
#include <optional>

namespace zeph {

/// The reply tag: the one-line preview of the message replied to, dimmed and cut with an
/// ellipsis; closing drops the reply.
class ReplyTag final : public SendBarTagChip {
    Q_OBJECT
public:
    using NameOf = std::function<std::optional<QString>(const QString &uid)>;
    ReplyTag(const Message &message, const NameOf &nameOf, std::function<void()> onDismiss, QWidget *parent = nullptr);
    [[nodiscard]] const QString &preview() const { return m_preview; }

private:
    QString m_preview;
};

} // namespace zeph
