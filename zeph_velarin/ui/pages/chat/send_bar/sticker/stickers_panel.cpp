#include "ui/pages/chat/send_bar/sticker/stickers_panel.h"

#include "app_theme/style_sheets.h"
#include "logic/bloc/stickers/stickers_bloc.h"
#include "ui/pages/chat/send_bar/sticker/sticker_panel_button_add_wrapper.h"

#include <QMovie>
#include <QScrollArea>
#include <QVBoxLayout>

namespace zeph {
namespace {

constexpr int kGap = 6;

/// Cells left to right in rows that wrap at the width.
class WrapGrid final : public QWidget {
public:
    explicit WrapGrid(QWidget *parent)
        : QWidget(parent)
    {
    }
    void addCell(QWidget *cell)
    {
        cell->setParent(this);
        cell->setFixedSize(StickerItem::kSize, StickerItem::kSize);
        m_cells.append(cell);
        relayout();
    }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override
    {
        const int columns = std::max(1, (width - kGap) / (StickerItem::kSize + kGap));
        const int rows = (static_cast<int>(m_cells.size()) + columns - 1) / columns;
        return kGap + rows * (StickerItem::kSize + kGap);
    }
    QSize sizeHint() const override { return {276, heightForWidth(276)}; }

protected:
    void resizeEvent(QResizeEvent *) override { relayout(); }

private:
    void relayout()
    {
        const int columns = std::max(1, (width() - kGap) / (StickerItem::kSize + kGap));
        for (int i = 0; i < m_cells.size(); ++i) {
            m_cells[i]->move(kGap + (i % columns) * (StickerItem::kSize + kGap), kGap + (i / columns) * (StickerItem::kSize + kGap));
        }
        setMinimumHeight(heightForWidth(width()));
    }
    QList<QWidget *> m_cells;
};

} // namespace

StickersPanel::StickersPanel(StickersBloc *stickers, std::function<void(const Sticker &)> onSent, QWidget *parent)
    : QWidget(parent)
    , m_stickers(stickers)
    , m_onSent(std::move(onSent))
{
    setObjectName(QStringLiteral("StickersPanel"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    scroll->setStyleSheet(app_theme::scrollAreaStyleSheet(app_theme::ScrollBarTheme::panel()));
    layout->addWidget(scroll);
    m_content = new QWidget;
    auto *inner = new QVBoxLayout(m_content);
    inner->setContentsMargins(0, 0, 0, 0);
    scroll->setWidget(m_content);
    if (m_stickers) {
        connect(m_stickers, &bloc::BlocBase::stateChanged, this, [this] { rebuild(); });
    }
    rebuild();
}

void StickersPanel::setRemoving(bool removing)
{
    if (m_removing != removing) {
        m_removing = removing;
        rebuild();
    }
}

QList<StickerItem *> StickersPanel::items() const
{
    return m_grid ? m_grid->findChildren<StickerItem *>() : QList<StickerItem *>{};
}

QList<StickerPanelButton *> StickersPanel::buttons() const
{
    return m_grid ? m_grid->findChildren<StickerPanelButton *>() : QList<StickerPanelButton *>{};
}

void StickersPanel::rebuild()
{
    auto *layout = static_cast<QVBoxLayout *>(m_content->layout());
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (item->widget()) {
            item->widget()->hide();
            item->widget()->deleteLater();
        }
        delete item;
    }
    auto *grid = new WrapGrid(m_content);
    m_grid = grid;
    if (!m_removing) {
        grid->addCell(new StickerPanelButtonAddWrapper(m_stickers));
    }
    const QList<Sticker> downloaded = m_stickers ? m_stickers->state().downloadedList() : QList<Sticker>{};
    for (const Sticker &sticker : downloaded) {
        grid->addCell(new StickerItem(sticker, [this](const Sticker &tapped) { onStickerTap(tapped); }, m_removing));
    }
    grid->addCell(new StickerPanelButton(m_removing ? StickerPanelButton::Kind::finish : StickerPanelButton::Kind::remove,
                                         [this] { setRemoving(!m_removing); }));
    layout->addWidget(grid);
    layout->addStretch(1);
}

void StickersPanel::onStickerTap(const Sticker &sticker)
{
    if (m_removing) {
        if (m_stickers && !m_stickers->isClosed()) {
            m_stickers->add(StickersDelete{sticker});
        }
        return;
    }
    if (m_onSent) {
        m_onSent(sticker);
    }
}

} // namespace zeph
