#include "ui/pages/chat/send_bar/sticker/sticker_panel_switcher.h"

#include "logic/bloc/stickers/stickers_bloc.h"
#include "ui/pages/chat/send_bar/sticker/empty_sticker_panel.h"
#include "ui/pages/chat/send_bar/sticker/stickers_panel.h"

#include <QVBoxLayout>

namespace zeph {

StickerPanelSwitcher::StickerPanelSwitcher(StickersBloc *stickers, std::function<void(const Sticker &)> onSent, QWidget *parent)
    : QWidget(parent)
    , m_stickers(stickers)
    , m_onSent(std::move(onSent))
{
    setObjectName(QStringLiteral("StickerPanelSwitcher"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (m_stickers) {
        connect(m_stickers, &bloc::BlocBase::stateChanged, this, [this] { apply(); });
    }
    apply();
}

void StickerPanelSwitcher::apply()
{
    const bool empty = !m_stickers || m_stickers->state().stickers.isEmpty();
    if (m_empty == empty) {
        return;
    }
    m_empty = empty;
    delete m_shown;
    m_shown = empty ? static_cast<QWidget *>(new EmptyStickerPanel(m_stickers, this))
                    : static_cast<QWidget *>(new StickersPanel(m_stickers, m_onSent, this));
    layout()->addWidget(m_shown);
}

SendBarPanel::StickerTabFactory StickerPanelSwitcher::tab(std::function<StickersBloc *()> stickers)
{
    return [stickers = std::move(stickers)](std::function<void(const Sticker &)> onSticker, QWidget *parent) -> QWidget * {
        return new StickerPanelSwitcher(stickers ? stickers() : nullptr, std::move(onSticker), parent);
    };
}

} // namespace zeph
