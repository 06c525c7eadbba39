#include "ui/widgets/user/interaction_sticker_presenter.h"

#include "ui/widgets/user/emoji_picker_presenter.h"
#include "ui/widgets/user/picker_entry.h"
#include "ui/widgets/user/interaction_sticker_sender.h"
#include "ui/widgets/user/interaction_sticker_card_wrapper.h"

#include "uikit/overlay/build_context_ext.h"
#include "uikit/overlay/overlay_host.h"
#include "uikit/overlay/escape_closer.h"
#include "uikit/tooltips/tooltip_wrapper.h"
#include "uikit/overlay/transparent_pointer_mask_layer.h"
#include "ui_user/image_file.h"
#include "ui_user/popup_placement.h"
#include "app_theme/app_colors.h"

#include <QGridLayout>
#include <QPushButton>

using app_theme::AppColors;

namespace zeph {

InteractionStickerPresenter::InteractionStickerPresenter(QWidget *opener, InteractionStickerSender *sender)
    : QObject(opener)
    , m_opener(opener)
    , m_sender(sender)
{
}

InteractionStickerPresenter::~InteractionStickerPresenter()
{
    picker_parts::removeEntry(m_entry, m_mask);
}

void InteractionStickerPresenter::showInteractionSticker(const QString &areaId, const QString &channelId,
                                                         const QList<CardInteractionSticker> &stickers,
                                                         QPointF windowPos, const QString &targetUid)
{
    if (isOpen() || !m_opener) {
        return;
    }
    auto *grid = new InteractionStickerCardWrapper(targetUid, areaId, channelId, stickers, m_sender);
    auto *overlay = ui::OverlayHost::of(m_opener);
    overlay->insert(grid);
    grid->move(ui_user::placeStickerPicker(windowPos, ui::BuildContextExt::globalSize(m_opener)).toPoint());
    grid->show();
    m_entry = grid;
    m_mask = std::make_unique<ui::TransparentPointerMaskLayer>(m_opener->window(), [this] { dismissCard(); });
    new ui::EscapeCloser(m_opener, [self = QPointer<InteractionStickerPresenter>(this)] {
        if (self) {
            self->dismissCard();
        }
    }, grid);
}

void InteractionStickerPresenter::dismissCard()
{
    picker_parts::removeEntry(m_entry, m_mask);
}

} // namespace zeph
