#include "ui/widgets/user/emoji_picker_presenter.h"
#include "ui/widgets/user/picker_entry.h"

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

namespace {

/// The stand-in panel: a few common emoji as plain buttons.
QWidget *plainPanel(std::function<void(const Emoji &)> onEmoji)
{
    auto *panel = new QWidget;
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, QColor::fromRgba(AppColors::panel));
    panel->setPalette(palette);
    auto *grid = new QGridLayout(panel);
    const QList<Emoji> emojis = {{QStringLiteral("笑"), QStringLiteral("😄"), QStringLiteral("1")},
                                 {QStringLiteral("赞"), QStringLiteral("👍"), QStringLiteral("2")},
                                 {QStringLiteral("爱心"), QStringLiteral("❤"), QStringLiteral("3")},
                                 {QStringLiteral("哭"), QStringLiteral("😭"), QStringLiteral("4")}};
    int i = 0;
    for (const auto &emoji : emojis) {
        auto *button = new QPushButton(emoji.character, panel);
        button->setFlat(true);
        QObject::connect(button, &QPushButton::clicked, panel, [onEmoji, emoji] {
            if (onEmoji) {
                onEmoji(emoji);
            }
        });
        grid->addWidget(button, i / 6, i % 6);
        ++i;
    }
    return panel;
}

} // namespace

EmojiPickerPresenter::EmojiPickerPresenter(QWidget *opener, EmojiPanelFactory panel)
    : QObject(opener)
    , m_opener(opener)
    , m_panel(std::move(panel))
{
}

EmojiPickerPresenter::~EmojiPickerPresenter()
{
    picker_parts::removeEntry(m_entry, m_mask);
}

QSize EmojiPickerPresenter::pickerSize(const QList<PanelType> &types)
{
    return types.size() < 2 ? QSize(276, 240) : QSize(276, 278);
}

void EmojiPickerPresenter::showEmoji(bool closeAfterPick, std::function<void(const Emoji &)> onEmoji, QPointF windowPos,
                                     QList<PanelType> types, std::function<void(const Sticker &)> onStickerTap)
{
    if (isOpen() || !m_opener) {
        return;
    }
    const QSize size = pickerSize(types);
    QPointer<EmojiPickerPresenter> self(this);
    auto emojiPicked = [self, onEmoji, closeAfterPick](const Emoji &emoji) {
        if (onEmoji) {
            onEmoji(emoji);
        }
        if (self && closeAfterPick) {
            self->dismissEmojiPanel();
        }
    };
    auto stickerPicked = [self, onStickerTap, closeAfterPick](const Sticker &sticker) {
        if (onStickerTap) {
            onStickerTap(sticker);
        }
        if (self && closeAfterPick) {
            self->dismissEmojiPanel();
        }
    };
    QWidget *panel = m_panel ? m_panel(types, emojiPicked, stickerPicked) : plainPanel(emojiPicked);
    panel->setObjectName(QStringLiteral("emojiPicker"));
    panel->setFixedSize(size);
    auto *overlay = ui::OverlayHost::of(m_opener);
    const QPointF at = ui_user::placeEmojiPicker(windowPos, QSizeF(size), ui::BuildContextExt::globalSize(m_opener));
    overlay->insert(panel);
    panel->move(at.toPoint());
    panel->show();
    m_entry = panel;
    m_mask = std::make_unique<ui::TransparentPointerMaskLayer>(m_opener->window(), [this] { dismissEmojiPanel(); });
    new ui::EscapeCloser(m_opener, [self] {
        if (self) {
            self->dismissEmojiPanel();
        }
    }, panel);
}

void EmojiPickerPresenter::dismissEmojiPanel()
{
    const bool wasOpen = isOpen();
    picker_parts::removeEntry(m_entry, m_mask);
    if (wasOpen && onDismissed) {
        onDismissed();
    }
}

} // namespace zeph
