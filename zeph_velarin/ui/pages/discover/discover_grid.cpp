#include "ui/pages/discover/discover_grid.h"

#include "ui/pages/discover/discover_grid_cell.h"
#include "ui/pages/discover/discover_page_layout.h"

#include <cmath>

namespace zeph {

namespace {

constexpr qreal kRow = DiscoverPageLayout::kCellHeight + DiscoverPageLayout::kGap;

} // namespace

DiscoverGrid::DiscoverGrid(DiscoverActions *actions, QWidget *viewport, QWidget *parent, ImageSource &images)
    : QWidget(parent)
    , m_actions(actions)
    , m_viewport(viewport)
    , m_images(images)
{
    setObjectName(QStringLiteral("DiscoverGrid"));
}

int DiscoverGrid::heightFor(qsizetype count)
{
    if (count <= 0) {
        return 0;
    }
    const qsizetype rows = (count + DiscoverPageLayout::kColumns - 1) / DiscoverPageLayout::kColumns;
    return static_cast<int>(std::ceil(rows * kRow - DiscoverPageLayout::kGap));
}

void DiscoverGrid::setEntries(const QList<DiscoverListItem> &entries, qreal itemWidth)
{
    const bool sameList = entries.constData() == m_entries.constData() && entries.size() == m_entries.size();
    if (sameList && itemWidth == m_itemWidth) {
        return;
    }
    m_entries = entries;
    m_itemWidth = itemWidth;
    // Every cell shows another entry now: all go back to the spares, to be filled again.
    for (DiscoverGridCell *cell : std::as_const(m_live)) {
        m_spare.append(cell);
    }
    m_live.clear();
    setFixedHeight(heightFor(m_entries.size()));
    updateVisible();
}

QRectF DiscoverGrid::cellRect(qsizetype index) const
{
    const qsizetype row = index / DiscoverPageLayout::kColumns;
    const qsizetype column = index % DiscoverPageLayout::kColumns;
    return {column * (m_itemWidth + DiscoverPageLayout::kGap), row * kRow, m_itemWidth, DiscoverPageLayout::kCellHeight};
}

void DiscoverGrid::updateVisible()
{
    QRect visible = rect();
    if (m_viewport) {
        visible = QRect(mapFrom(m_viewport, QPoint(0, 0)), m_viewport->size());
    }
    const qreal top = visible.top() - kMargin;
    const qreal bottom = visible.bottom() + kMargin;
    const qsizetype columns = DiscoverPageLayout::kColumns;
    const qsizetype firstRow = std::max<qsizetype>(0, static_cast<qsizetype>(std::floor(top / kRow)));
    const qsizetype lastRow = std::max<qsizetype>(-1, static_cast<qsizetype>(std::floor(bottom / kRow)));
    const qsizetype first = std::min(m_entries.size(), firstRow * columns);
    const qsizetype end = std::min(m_entries.size(), (lastRow + 1) * columns);

    for (auto it = m_live.begin(); it != m_live.end();) {
        if (it.key() < first || it.key() >= end) {
            it.value()->hide();
            m_spare.append(it.value());
            it = m_live.erase(it);
        } else {
            ++it;
        }
    }
    for (qsizetype i = first; i < end; ++i) {
        DiscoverGridCell *cell = m_live.value(i);
        if (cell == nullptr) {
            if (!m_spare.isEmpty()) {
                cell = m_spare.takeLast();
            } else {
                cell = new DiscoverGridCell(m_actions, this, m_images);
                ++m_made;
            }
            m_live.insert(i, cell);
            cell->setEntry(m_entries[i]);
        }
        const QRectF box = cellRect(i);
        // Only painting rounds: each edge goes to its nearest pixel.
        const QRect placed(QPoint(static_cast<int>(std::round(box.left())), static_cast<int>(std::round(box.top()))),
                           QPoint(static_cast<int>(std::round(box.right())) - 1, static_cast<int>(std::round(box.bottom())) - 1));
        if (cell->geometry() != placed) {
            cell->setGeometry(placed);
        }
        if (cell->isHidden()) {
            cell->show();
        }
    }
    for (DiscoverGridCell *cell : std::as_const(m_spare)) {
        if (!cell->isHidden()) {
            cell->hide();
        }
    }
}

QList<DiscoverGridCell *> DiscoverGrid::liveCells() const
{
    QList<qsizetype> keys = m_live.keys();
    std::sort(keys.begin(), keys.end());
    QList<DiscoverGridCell *> cells;
    for (qsizetype key : keys) {
        cells.append(m_live.value(key));
    }
    return cells;
}

void DiscoverGrid::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateVisible();
}

} // namespace zeph
