#pragma once

#include "constants/emoji.h"
#include "data/models/sticker.h"
#include "uikit/interaction/interactive_view.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

namespace ui {
class TransparentPointerMaskLayer;
}

namespace zeph {

enum class PanelType { emoji, sticker };

/// Builds the composer's emoji and sticker panel for the picker. A picker given none shows a
/// plain panel of a few common emoji.
using EmojiPanelFactory = std::function<QWidget *(const QList<PanelType> &types, std::function<void(const Emoji &)> onEmoji,
                                                  std::function<void(const Sticker &)> onSticker)>;

/// The emoji picker a view opens (at most one per presenter) to react or to insert an emoji.
class EmojiPickerPresenter final : public QObject {
    Q_OBJECT
public:
    /// `panel`: the panel its builder gives it (the composer's); empty for the plain one.
    explicit EmojiPickerPresenter(QWidget *opener, EmojiPanelFactory panel = {});
    ~EmojiPickerPresenter() override;

    /// 276 x 240 for one panel type, 276 x 278 for both.
    [[nodiscard]] static QSize pickerSize(const QList<PanelType> &types);

    /// `windowPos` in the opener's window coordinates.
    void showEmoji(bool closeAfterPick, std::function<void(const Emoji &)> onEmoji, QPointF windowPos,
                   QList<PanelType> types = {PanelType::emoji, PanelType::sticker},
                   std::function<void(const Sticker &)> onStickerTap = {});
    void dismissEmojiPanel();
    [[nodiscard]] bool isOpen() const { return !m_entry.isNull(); }
    [[nodiscard]] QWidget *entry() const { return m_entry; }
    /// Extra work of the owner when the picker closes (message bubbles clear their highlight).
    std::function<void()> onDismissed;

private:
    QPointer<QWidget> m_opener;
    EmojiPanelFactory m_panel;
    QPointer<QWidget> m_entry;
    std::unique_ptr<ui::TransparentPointerMaskLayer> m_mask;
};

} // namespace zeph
