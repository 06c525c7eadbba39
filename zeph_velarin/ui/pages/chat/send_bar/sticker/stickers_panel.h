#pragma once

#include "data/models/sticker.h"
#include "ui/pages/chat/send_bar/sticker/sticker_item.h"
#include "ui/pages/chat/send_bar/sticker/sticker_panel_button.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace zeph {

class StickersBloc;

/// The grid: the add button (not in remove mode), the downloaded stickers, then the remove or
/// finish button. In remove mode a click deletes; otherwise it sends through `onSent`.
class StickersPanel final : public QWidget {
    Q_OBJECT
public:
    StickersPanel(StickersBloc *stickers, std::function<void(const Sticker &)> onSent, QWidget *parent = nullptr);
    [[nodiscard]] bool removing() const { return m_removing; }
    void setRemoving(bool removing);
    [[nodiscard]] QList<StickerItem *> items() const;
    [[nodiscard]] QList<StickerPanelButton *> buttons() const;

private:
    void rebuild();
    void onStickerTap(const Sticker &sticker);

    QPointer<StickersBloc> m_stickers;
    std::function<void(const Sticker &)> m_onSent;
    bool m_removing = false;
    QWidget *m_content = nullptr;
    QPointer<QWidget> m_grid;
};

} // namespace zeph
