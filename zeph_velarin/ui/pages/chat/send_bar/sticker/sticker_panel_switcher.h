#pragma once

#include "data/models/sticker.h"
#include "ui/pages/chat/send_bar/emoji/send_bar_panel.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace zeph {

class StickersBloc;

/// The sticker tab: the empty panel while there are no stickers, the grid otherwise; it
/// changes only when the emptiness does.
class StickerPanelSwitcher final : public QWidget {
    Q_OBJECT
public:
    StickerPanelSwitcher(StickersBloc *stickers, std::function<void(const Sticker &)> onSent, QWidget *parent = nullptr);
    [[nodiscard]] QWidget *shown() const { return m_shown; }
    /// The composer panel's sticker tab over the holder `stickers` gives when the tab is made
    /// (null or unset: the empty panel).
    [[nodiscard]] static SendBarPanel::StickerTabFactory tab(std::function<StickersBloc *()> stickers);

private:
    void apply();

    QPointer<StickersBloc> m_stickers;
    std::function<void(const Sticker &)> m_onSent;
    QWidget *m_shown = nullptr;
    std::optional<bool> m_empty;
};

} // namespace zeph
