#include "ui/pages/chat/send_bar/emoji/send_bar_panel.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "logic/cubit/emojis/emojis_cubit.h"
#include "ui/pages/chat/send_bar/emoji/emoji_panel.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QVBoxLayout>

using app_theme::AppColors;

namespace zeph {

namespace {

QToolButton *tabButton(const QString &glyph, const QString &tip, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setText(glyph);
    button->setToolTip(tip);
    button->setCheckable(true);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setFixedSize(30, 30);
    button->setFont(app_theme::AppTextStyle::of(16, std::nullopt, AppColors::textSecondary).font());
    const auto hex = [](QRgb rgba) { return QColor::fromRgba(rgba).name(QColor::HexArgb); };
    button->setStyleSheet(QStringLiteral("QToolButton { border: none; border-radius: 4px; color: %1; }"
                                         "QToolButton:hover { background: %2; }"
                                         "QToolButton:checked { background: %3; color: %4; }")
                              .arg(hex(AppColors::textSecondary), hex(AppColors::hoverVeil), hex(AppColors::raised),
                                   hex(AppColors::textBright)));
    return button;
}

} // namespace

SendBarPanel::SendBarPanel(Props props, QWidget *parent)
    : QWidget(parent)
    , m_props(std::move(props))
{
    setObjectName(QStringLiteral("SendBarPanel"));
    if (!m_props.showPanelTypes.isEmpty()) {
        m_current = m_props.showPanelTypes.first();
    }
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *panels = new QWidget(this);
    auto *row = new QHBoxLayout(panels);
    row->setContentsMargins(0, 0, 0, 0);
    m_emoji = new EmojiPanel(m_props.emojis, m_props.table, m_props.onEmoji, panels);
    row->addWidget(m_emoji);
    if (m_props.stickerTab) {
        m_sticker = m_props.stickerTab(m_props.onSticker, panels);
    } else {
        m_sticker = new QWidget(panels);
    }
    m_sticker->setFixedHeight(EmojiPanel::kHeight);
    row->addWidget(m_sticker);
    layout->addWidget(panels);

    if (m_props.showPanelTypes.size() > 1) {
        m_tabRow = new QWidget(this);
        m_tabRow->setFixedHeight(kTabRowHeight);
        auto *tabs = new QHBoxLayout(m_tabRow);
        tabs->setContentsMargins(8, 4, 8, 4);
        tabs->setSpacing(6);
        if (m_props.showPanelTypes.contains(PanelType::emoji)) {
            m_emojiTab = tabButton(QStringLiteral("☺"), QStringLiteral("默认表情"), m_tabRow);
            connect(m_emojiTab, &QAbstractButton::clicked, this, [this] { showTab(PanelType::emoji); });
            tabs->addWidget(m_emojiTab);
        }
        if (m_props.showPanelTypes.contains(PanelType::sticker)) {
            m_stickerTab = tabButton(QStringLiteral("♡"), QStringLiteral("自定义表情"), m_tabRow);
            connect(m_stickerTab, &QAbstractButton::clicked, this, [this] { showTab(PanelType::sticker); });
            tabs->addWidget(m_stickerTab);
        }
        tabs->addStretch(1);
        layout->addWidget(m_tabRow);
    }
    applyTab();
}

void SendBarPanel::showTab(PanelType type)
{
    m_current = type;
    applyTab();
}

void SendBarPanel::applyTab()
{
    m_emoji->setVisible(m_current == PanelType::emoji);
    m_sticker->setVisible(m_current == PanelType::sticker);
    if (m_emojiTab) {
        m_emojiTab->setChecked(m_current == PanelType::emoji);
    }
    if (m_stickerTab) {
        m_stickerTab->setChecked(m_current == PanelType::sticker);
    }
}

void SendBarPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    painter.fillPath(path, QColor::fromRgba(AppColors::panel));
    painter.setPen(QColor::fromRgba(AppColors::rule));
    painter.drawPath(path);
    if (m_tabRow) {
        const int y = m_tabRow->y();
        painter.drawLine(QPointF(0, y + 0.5), QPointF(width(), y + 0.5));
    }
}

EmojiPanelFactory SendBarPanel::factory(EmojiDataProvider &table, std::function<EmojisCubit *()> emojis,
                                       StickerTabFactory stickerTab)
{
    return [&table, emojis = std::move(emojis), stickerTab = std::move(stickerTab)](
               const QList<PanelType> &types, std::function<void(const Emoji &)> onEmoji,
               std::function<void(const Sticker &)> onSticker) -> QWidget * {
        return new SendBarPanel({std::move(onEmoji), std::move(onSticker), types, emojis ? emojis() : nullptr, &table, stickerTab});
    };
}

} // namespace zeph
