#pragma once

#include "data/models/sticker.h"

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
    /// Makes the composer's panel use this tab, with the main window's sticker holder.
    static void install();

private:
    void apply();

    QPointer<StickersBloc> m_stickers;
    std::function<void(const Sticker &)> m_onSent;
    QWidget *m_shown = nullptr;
    std::optional<bool> m_empty;
};

} // namespace zeph
