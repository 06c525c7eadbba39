#include "ui/pages/chat/send_bar/sticker/empty_sticker_panel.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "logic/bloc/stickers/stickers_bloc.h"
#include "ui/pages/chat/send_bar/sticker/sticker_panel_button_add_wrapper.h"

#include <QLabel>
#include <QVBoxLayout>

using app_theme::AppColors;

namespace zeph {

EmptyStickerPanel::EmptyStickerPanel(StickersBloc *stickers, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("EmptyStickerPanel"));
    auto *layout = new QVBoxLayout(this);
    layout->addStretch(1);
    auto *add = new StickerPanelButtonAddWrapper(stickers, this);
    layout->addWidget(add, 0, Qt::AlignHCenter);
    auto *hint = new QLabel(QStringLiteral("点击添加自定义表情"), this);
    hint->setFont(app_theme::AppTextStyle::of(12, std::nullopt, AppColors::textDisabled).font());
    QPalette palette = hint->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgba(AppColors::textDisabled));
    hint->setPalette(palette);
    layout->addWidget(hint, 0, Qt::AlignHCenter);
    layout->addStretch(1);
}

} // namespace zeph
