#include "ui/widgets/access_members/lazy_row_list.h"

#include "app_theme/app_colors.h"
#include "app_theme/style_sheets.h"
#include "app_theme/theme_data.h"

#include <QScrollBar>

#include <algorithm>

namespace zeph {

LazyRowList::LazyRowList(int rowHeight, int maxHeight, QWidget *parent, int gap)
    : QScrollArea(parent)
    , m_rowHeight(rowHeight)
    , m_gap(gap)
    , m_maxHeight(maxHeight)
    , m_body(new QWidget)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(false);
    app_theme::ScrollBarTheme bar;
    bar.thumbColor = QColor::fromRgba(app_theme::AppColors::lightLine);
    setStyleSheet(app_theme::scrollAreaStyleSheet(bar));
    m_body->setAttribute(Qt::WA_TranslucentBackground);
    setWidget(m_body);
    viewport()->setAutoFillBackground(false);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { fill(); });
    if (m_maxHeight > 0) {
        setFixedHeight(0);
    }
}

void LazyRowList::setRows(int count, Builder build, bool keepScroll)
{
    const int previous = verticalScrollBar()->value();
    qDeleteAll(m_built);
    m_built.clear();
    m_count = std::max(0, count);
    m_build = std::move(build);
    const int total = m_count * m_rowHeight;
    if (m_maxHeight > 0) {
        setFixedHeight(std::min(total, m_maxHeight));
    }
    m_body->resize(viewport()->width(), total);
    verticalScrollBar()->setValue(keepScroll ? std::min(previous, verticalScrollBar()->maximum()) : 0);
    fill();
}

QList<QWidget *> LazyRowList::builtRows() const
{
    QList<int> keys = m_built.keys();
    std::sort(keys.begin(), keys.end());
    QList<QWidget *> rows;
    for (int key : keys) {
        rows.append(m_built.value(key));
    }
    return rows;
}

void LazyRowList::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    m_body->resize(viewport()->width(), m_count * m_rowHeight);
    for (auto it = m_built.cbegin(); it != m_built.cend(); ++it) {
        it.value()->setGeometry(0, it.key() * m_rowHeight, m_body->width(), m_rowHeight - m_gap);
    }
    fill();
}

void LazyRowList::fill()
{
    if (!m_build || m_count == 0) {
        return;
    }
    const int top = verticalScrollBar()->value();
    const int visible = std::max(height(), m_rowHeight);
    const int first = std::max(0, top / m_rowHeight - 1);
    const int last = std::min(m_count - 1, (top + visible) / m_rowHeight + 1);
    for (auto it = m_built.begin(); it != m_built.end();) {
        if (it.key() < first || it.key() > last) {
            delete it.value();
            it = m_built.erase(it);
        } else {
            ++it;
        }
    }
    for (int index = first; index <= last; ++index) {
        if (m_built.contains(index)) {
            continue;
        }
        Builder build = m_build; // a row may replace the list while being built
        QWidget *row = build(index, m_body);
        if (row == nullptr) {
            row = new QWidget(m_body);
        }
        row->setGeometry(0, index * m_rowHeight, m_body->width(), m_rowHeight - m_gap);
        row->show();
        m_built.insert(index, row);
    }
}

} // namespace zeph
