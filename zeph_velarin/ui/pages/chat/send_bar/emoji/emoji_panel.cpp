#include "ui/pages/chat/send_bar/emoji/emoji_panel.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "app_theme/style_sheets.h"
#include "constants/emoji_data_provider.h"
#include "logic/cubit/emojis/emojis_cubit.h"
#include "uikit/accessibility/painted_text.h"
#include "ui/pages/chat/send_bar/emoji/emoji_icon.h"

#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QToolTip>
#include <QVBoxLayout>

using app_theme::AppColors;

namespace zeph {

/// The whole table as one painted grid: a thousand cells stay cheap to build and scroll.
class EmojiGrid final : public QWidget {
    Q_OBJECT
public:
    EmojiGrid(std::function<void(int index)> onTap, QWidget *parent)
        : QWidget(parent)
        , m_onTap(std::move(onTap))
    {
        setMouseTracking(true);
        setCursor(Qt::PointingHandCursor);
    }

    void setEmojis(QList<Emoji> emojis)
    {
        m_emojis = std::move(emojis);
        updateGeometry();
        resize(width(), heightFor(width()));
        update();
    }
    [[nodiscard]] const QList<Emoji> &emojis() const { return m_emojis; }
    [[nodiscard]] qreal cellSize() const { return width() > 0 ? qreal(width()) / EmojiPanel::kColumns : 27.0; }
    [[nodiscard]] int heightFor(int width) const
    {
        const qreal cell = width > 0 ? qreal(width) / EmojiPanel::kColumns : 27.0;
        const int rows = (static_cast<int>(m_emojis.size()) + EmojiPanel::kColumns - 1) / EmojiPanel::kColumns;
        return static_cast<int>(std::ceil(rows * cell));
    }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return heightFor(width); }
    QSize sizeHint() const override { return {270, heightFor(270)}; }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal cell = cellSize();
        const int firstRow = static_cast<int>(event->rect().top() / cell);
        const int lastRow = static_cast<int>(event->rect().bottom() / cell);
        for (int row = firstRow; row <= lastRow; ++row) {
            for (int column = 0; column < EmojiPanel::kColumns; ++column) {
                const int index = row * EmojiPanel::kColumns + column;
                if (index >= m_emojis.size()) {
                    return;
                }
                const QRectF box(column * cell, row * cell, cell, cell);
                const Emoji &emoji = m_emojis[index];
                EmojiIcon::paintCell(painter, box, emoji.character, index == m_hover, index == m_pressed);
                ui::accessibility::notePaintedCell(painter, box, emoji.name.isEmpty() ? emoji.character : emoji.name);
            }
        }
    }
    void mouseMoveEvent(QMouseEvent *event) override { setHover(indexAt(event->position())); }
    void leaveEvent(QEvent *) override
    {
        setHover(-1);
        m_pressed = -1;
    }
    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton) {
            m_pressed = indexAt(event->position());
            update();
        }
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        const int pressed = m_pressed;
        m_pressed = -1;
        update();
        if (event->button() == Qt::LeftButton && pressed >= 0 && pressed == indexAt(event->position()) && m_onTap) {
            m_onTap(pressed);
        }
    }
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::ToolTip) {
            auto *help = static_cast<QHelpEvent *>(event);
            const int index = indexAt(help->pos());
            if (index >= 0) {
                const qreal cell = cellSize();
                const QPoint below = mapToGlobal(QPoint(int((index % EmojiPanel::kColumns) * cell),
                                                        int((index / EmojiPanel::kColumns + 1) * cell)));
                QToolTip::showText(below, m_emojis[index].name, this);
            } else {
                QToolTip::hideText();
            }
            return true;
        }
        return QWidget::event(event);
    }

private:
    [[nodiscard]] int indexAt(QPointF position) const
    {
        const qreal cell = cellSize();
        if (position.x() < 0 || position.y() < 0 || position.x() >= width()) {
            return -1;
        }
        const int index = static_cast<int>(position.y() / cell) * EmojiPanel::kColumns + static_cast<int>(position.x() / cell);
        return index < m_emojis.size() ? index : -1;
    }
    void setHover(int index)
    {
        if (index != m_hover) {
            m_hover = index;
            update();
        }
    }

    std::function<void(int)> m_onTap;
    QList<Emoji> m_emojis;
    int m_hover = -1;
    int m_pressed = -1;
};

namespace {

QLabel *emojiTitle(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFont(app_theme::AppTextStyle::of(12, std::nullopt, AppColors::textSecondary).font());
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgba(AppColors::textSecondary));
    label->setPalette(palette);
    label->setContentsMargins(4, 6, 4, 4);
    return label;
}

} // namespace

EmojiPanel::EmojiPanel(EmojisCubit *emojis, EmojiDataProvider *table, std::function<void(const Emoji &)> onEmoji,
                       QWidget *parent)
    : QWidget(parent)
    , m_emojis(emojis)
    , m_onEmoji(std::move(onEmoji))
{
    setObjectName(QStringLiteral("EmojiPanel"));
    setFixedHeight(kHeight);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 0, 3, 0);
    layout->setSpacing(0);
    m_recentTitle = emojiTitle(QStringLiteral("最近使用"), this);
    layout->addWidget(m_recentTitle);
    m_recentRow = new QWidget(this);
    auto *row = new QHBoxLayout(m_recentRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    layout->addWidget(m_recentRow);
    layout->addWidget(emojiTitle(QStringLiteral("全部表情"), this));

    m_grid = new EmojiGrid([this](int index) { tapAll(index); }, nullptr);
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setWidgetResizable(true);
    m_scroll->setStyleSheet(app_theme::scrollAreaStyleSheet(app_theme::ScrollBarTheme::panel()));
    m_scroll->setWidget(m_grid);
    layout->addWidget(m_scroll, 1);

    QList<Emoji> all;
    if (m_emojis && !m_emojis->state().all.isEmpty()) {
        all = m_emojis->state().all;
    } else if (table != nullptr) {
        all = table->emojis();
    }
    m_grid->setEmojis(all);
    if (m_emojis) {
        connect(m_emojis, &bloc::BlocBase::stateChanged, this, [this] {
            // The grid follows the table only when its size changes; the recent row every time.
            if (m_emojis->state().all.size() != m_grid->emojis().size()) {
                m_grid->setEmojis(m_emojis->state().all);
            }
            rebuildRecent();
        });
    }
    rebuildRecent();
}

QList<Emoji> EmojiPanel::recentShown() const
{
    return m_recent;
}

int EmojiPanel::allShown() const
{
    return static_cast<int>(m_grid->emojis().size());
}

void EmojiPanel::tapAll(int index)
{
    if (index < 0 || index >= m_grid->emojis().size()) {
        return;
    }
    const Emoji emoji = m_grid->emojis()[index];
    const QPointer<EmojisCubit> emojis = m_emojis;
    if (m_onEmoji) {
        m_onEmoji(emoji);
    }
    if (emojis && !emojis->isClosed()) {
        emojis->use(emoji);
    }
}

void EmojiPanel::rebuildRecent()
{
    const QList<Emoji> recent = m_emojis ? m_emojis->state().recent : QList<Emoji>{};
    if (recent == m_recent && !m_recentRow->findChildren<EmojiIcon *>().isEmpty() == !recent.isEmpty()) {
        m_recentTitle->setVisible(!recent.isEmpty());
        m_recentRow->setVisible(!recent.isEmpty());
        return;
    }
    m_recent = recent;
    qDeleteAll(m_recentRow->findChildren<EmojiIcon *>(Qt::FindDirectChildrenOnly));
    auto *row = static_cast<QHBoxLayout *>(m_recentRow->layout());
    while (row->count() > 0) {
        delete row->takeAt(0);
    }
    const int cell = 27;
    for (const Emoji &emoji : recent) {
        auto *icon = new EmojiIcon(emoji, [this](const Emoji &picked) {
            if (m_onEmoji) {
                m_onEmoji(picked);
            }
        }, m_recentRow);
        icon->setFixedSize(cell, cell);
        row->addWidget(icon);
    }
    row->addStretch(1);
    m_recentRow->setFixedHeight(cell);
    m_recentTitle->setVisible(!recent.isEmpty());
    m_recentRow->setVisible(!recent.isEmpty());
}

} // namespace zeph

#include "emoji_panel.moc"
