#include "ui/widgets/user/pickers.h"

#include "timing/durations.h"
#include "ui/overlay/build_context_ext.h"
#include "ui/overlay/overlay_host.h"
#include "ui/tooltips/tooltip_wrapper.h"
#include "ui/overlay/transparent_pointer_mask_layer.h"
#include "ui_user/image_file.h"
#include "ui_user/popup_placement.h"
#include "app_theme/app_colors.h"

#include <QEasingCurve>
#include <QGridLayout>
#include <QPainter>
#include <QPushButton>

using app_theme::AppColors;

namespace zeph {

namespace {
EmojiPanelFactory &panelFactory()
{
    static EmojiPanelFactory factory;
    return factory;
}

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

void removeEntry(QPointer<QWidget> &entry, std::unique_ptr<ui::TransparentPointerMaskLayer> &mask)
{
    if (mask) {
        // The mask may be reporting the press that closes the picker: let it finish first.
        mask.release()->deleteLater();
    }
    if (entry) {
        QWidget *widget = entry.data();
        entry.clear();
        if (auto *overlay = ui::OverlayHost::of(widget)) {
            overlay->remove(widget);
        }
    }
}
} // namespace

EmojiPickerPresenter::EmojiPickerPresenter(QWidget *opener)
    : QObject(opener)
    , m_opener(opener)
{
}

EmojiPickerPresenter::~EmojiPickerPresenter()
{
    removeEntry(m_entry, m_mask);
}

void EmojiPickerPresenter::setPanelFactory(EmojiPanelFactory factory)
{
    panelFactory() = std::move(factory);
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
    QWidget *panel = panelFactory() ? panelFactory()(types, emojiPicked, stickerPicked) : plainPanel(emojiPicked);
    panel->setObjectName(QStringLiteral("emojiPicker"));
    panel->setFixedSize(size);
    auto *overlay = ui::OverlayHost::of(m_opener);
    const QPointF at = ui_user::placeEmojiPicker(windowPos, QSizeF(size), ui::BuildContextExt::globalSize(m_opener));
    overlay->insert(panel);
    panel->move(at.toPoint());
    panel->show();
    m_entry = panel;
    m_mask = std::make_unique<ui::TransparentPointerMaskLayer>(m_opener->window(), [this] { dismissEmojiPanel(); });
}

void EmojiPickerPresenter::dismissEmojiPanel()
{
    const bool wasOpen = isOpen();
    removeEntry(m_entry, m_mask);
    if (wasOpen && onDismissed) {
        onDismissed();
    }
}

InteractionStickerItem::InteractionStickerItem(CardInteractionSticker sticker, QString targetUid, QString areaId,
                                               QString channelId, InteractionStickerSender *sender, QWidget *parent)
    : ui::InteractiveView(parent)
    , m_sticker(std::move(sticker))
    , m_target(std::move(targetUid))
    , m_area(std::move(areaId))
    , m_channel(std::move(channelId))
    , m_sender(sender)
{
    setObjectName(QStringLiteral("sticker_") + m_sticker.id);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(50, 50);
    if (!m_sticker.originalImageFile.isEmpty()) {
        m_image = new ui_user::ImageFile(ui_user::ImageFileProps{.path = m_sticker.originalImageFile, .width = 40.0,
                                                                  .height = 40.0, .cacheWidth = 100, .cacheHeight = 100},
                                         this);
        m_image->move(5, 5);
    }
    new ui::TooltipWrapper(this, ui::TooltipWrapperProps{.text = m_sticker.content, .offset = QPointF(0, -10)});
    m_grow.setEasingCurve(QEasingCurve::Linear);
    connect(&m_grow, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_side = value.toReal();
        if (m_image) {
            const int side = int(std::round(m_side));
            m_image->setFixedSize(side, side);
            m_image->move((width() - side) / 2, (height() - side) / 2);
        }
    });
    connect(&interaction(), &ui::RegularItemStateMixin::changed, this, [this] {
        const qreal target = isHovering() ? 50 : 40;
        m_grow.stop();
        m_grow.setDuration(std::max(1, int(timing::scaled(std::chrono::milliseconds(300)).count())));
        m_grow.setStartValue(m_side);
        m_grow.setEndValue(target);
        m_grow.start();
    });
}

void InteractionStickerItem::tapped(const QPoint &)
{
    if (m_sender != nullptr) {
        m_sender->sendInteractionSticker(m_area, m_channel, m_sticker.id, m_target);
    }
}

void InteractionStickerItem::paintEvent(QPaintEvent *) {}

InteractionStickerCardWrapper::InteractionStickerCardWrapper(QString targetUid, QString areaId, QString channelId,
                                                             QList<CardInteractionSticker> stickers,
                                                             InteractionStickerSender *sender, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("stickerPicker"));
    setFixedSize(184, 184);
    constexpr qreal cell = 184.0 / 3;
    for (int i = 0; i < stickers.size(); ++i) {
        auto *item = new InteractionStickerItem(stickers[i], targetUid, areaId, channelId, sender, this);
        item->move(int((i % 3) * cell + (cell - 50) / 2), int((i / 3) * cell + (cell - 50) / 2));
        m_items.append(item);
    }
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0.18, 1.0), QPointF(0.04, 1.0), QPointF(1.0, 1.0));
    m_animation.setEasingCurve(curve);
    m_animation.setStartValue(0.0);
    m_animation.setEndValue(1.0);
    m_animation.setDuration(std::max(1, int(timing::scaled(std::chrono::milliseconds(200)).count())));
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_value = value.toReal();
        applyScale();
    });
    m_animation.start();
    applyScale();
}

void InteractionStickerCardWrapper::applyScale()
{
    // Scaled with the top-left corner fixed: the visible part grows from there.
    const int side = std::max(1, int(std::round(184 * m_value)));
    setMask(QRegion(0, 0, side, side));
    update();
}

void InteractionStickerCardWrapper::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(AppColors::bubble));
    const qreal side = 184 * m_value;
    painter.drawRoundedRect(QRectF(0, 0, side, side), 4, 4);
}

InteractionStickerPresenter::InteractionStickerPresenter(QWidget *opener, InteractionStickerSender *sender)
    : QObject(opener)
    , m_opener(opener)
    , m_sender(sender)
{
}

InteractionStickerPresenter::~InteractionStickerPresenter()
{
    removeEntry(m_entry, m_mask);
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
}

void InteractionStickerPresenter::dismissCard()
{
    removeEntry(m_entry, m_mask);
}

} // namespace zeph
