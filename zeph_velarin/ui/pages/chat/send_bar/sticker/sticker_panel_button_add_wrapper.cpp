#include "ui/pages/chat/send_bar/sticker/sticker_panel_button_add_wrapper.h"

#include "logic/bloc/stickers/stickers_bloc.h"
#include "service/file/file_service.h"
#include "uikit/dialogs/dialog_presenters.h"
#include "ui/pages/chat/send_bar/sticker/sticker_item.h"
#include "ui/pages/chat/send_bar/sticker/sticker_panel_button.h"

#include <QMovie>

namespace zeph {
namespace {

// The short mask first (it swallows the click's echo), then the picker; the button must still
// show at each step.
QCoro::Task<> pickAndAdd(QPointer<QWidget> button, QPointer<StickersBloc> stickers)
{
    auto mask = ui::showTimeoutMask(button);
    co_await std::move(mask);
    if (!button || !button->isVisible()) {
        co_return;
    }
    auto pick = FileService::instance().openImage(true);
    const std::optional<FileHandle> file = co_await std::move(pick);
    if (!file || !button || !button->isVisible() || !stickers || stickers->isClosed()) {
        co_return;
    }
    stickers->add(StickersAddFile{*file});
}

} // namespace

StickerPanelButtonAddWrapper::StickerPanelButtonAddWrapper(StickersBloc *stickers, QWidget *parent)
    : QWidget(parent)
    , m_stickers(stickers)
{
    setFixedSize(StickerItem::kSize, StickerItem::kSize);
    new StickerPanelButton(StickerPanelButton::Kind::add, [this] { addSticker(); }, this);
}

void StickerPanelButtonAddWrapper::addSticker()
{
    auto task = pickAndAdd(this, m_stickers); // started, not awaited
}

} // namespace zeph
