#pragma once

#include "data/models/discover_list_item.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace zeph {

class DiscoverActions;
class DiscoverGridCell;
class ImageSource;

/// The discovery grid: four columns with gaps of 20, cells 267 high whatever their width. Only
/// the rows in the viewport and a margin around it have cell widgets, reused for other entries
/// as the grid scrolls, so long lists cost neither widgets nor pictures off screen.
class DiscoverGrid final : public QWidget {
    Q_OBJECT
public:
    /// Rows kept built above and below the viewport, in pixels.
    static constexpr int kMargin = 300;

    /// `viewport`: the scrolling area's viewport, whose visible part decides which cells exist.
    DiscoverGrid(DiscoverActions *actions, QWidget *viewport, QWidget *parent, ImageSource &images);

    void setEntries(const QList<DiscoverListItem> &entries, qreal itemWidth);
    [[nodiscard]] const QList<DiscoverListItem> &entries() const { return m_entries; }
    /// The grid's height for `count` entries.
    [[nodiscard]] static int heightFor(qsizetype count);
    /// Places and fills the cells for the visible part; called when the viewport scrolls or resizes.
    void updateVisible();
    /// The cells showing an entry now, by entry index.
    [[nodiscard]] QList<DiscoverGridCell *> liveCells() const;
    [[nodiscard]] DiscoverGridCell *cellAt(qsizetype index) const { return m_live.value(index); }
    /// Every cell made so far (shown or kept for reuse).
    [[nodiscard]] int cellsMade() const { return m_made; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    [[nodiscard]] QRectF cellRect(qsizetype index) const;

    DiscoverActions *m_actions;
    QPointer<QWidget> m_viewport;
    ImageSource &m_images;
    QList<DiscoverListItem> m_entries;
    qreal m_itemWidth = 0;
    QHash<qsizetype, DiscoverGridCell *> m_live;
    QList<DiscoverGridCell *> m_spare;
    int m_made = 0;
};

} // namespace zeph
