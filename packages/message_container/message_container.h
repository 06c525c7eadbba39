#pragma once

#include <QMargins>
#include <QRect>
#include <QStringList>

class QPainter;

namespace message_container {

enum class MessageContainerDecorationType { importantMessage, officialMessage, none };

/// The frame of a message from its style tags: only the first tag counts.
[[nodiscard]] MessageContainerDecorationType decorationTypeFromTags(const QStringList &styleTags);

/// The content's insets inside the card.
inline constexpr QMargins kContentInsets{14, 16, 14, 16};
/// The offset of the official frame's back outline (it widens the frame by this much).
inline constexpr int kOfficialOffset = 7;
/// How far the light bulb stands out of the official frame's top left corner.
inline constexpr int kBulbOverhang = 4;

/// The size a content of `content` size takes inside the frame.
[[nodiscard]] QSize framedSize(MessageContainerDecorationType type, QSize content);
/// Where the content goes inside a frame laid at `frame` (from `framedSize`).
[[nodiscard]] QRect contentRect(MessageContainerDecorationType type, const QRect &frame);
/// Paints what lies under the content: outlines, card, shadow and background picture.
void paintBehind(QPainter &painter, MessageContainerDecorationType type, const QRect &frame);
/// Paints what lies over the content: the official frame's ornaments.
void paintOver(QPainter &painter, MessageContainerDecorationType type, const QRect &frame);

} // namespace message_container
