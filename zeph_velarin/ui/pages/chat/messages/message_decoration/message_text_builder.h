#pragma once

#include "data/models/message.h"

#include <functional>
#include <optional>

namespace zeph {

/// The one-line preview of a message: "此消息已撤回" when recalled, else the sender's name (""
/// when unknown), "：" and the render text with line breaks as spaces. Used by reply quotes,
/// the composer's reply tag and the pinned bar.
namespace MessageTextBuilder {
using NameOf = std::function<std::optional<QString>(const QString &uid)>;
[[nodiscard]] QString text(const Message &message, const NameOf &nameOf);
/// The render text alone, line breaks as spaces (what a row shows for a kind without its own view).
[[nodiscard]] QString body(const Message &message, const NameOf &nameOf);
} // namespace MessageTextBuilder

} // namespace zeph
