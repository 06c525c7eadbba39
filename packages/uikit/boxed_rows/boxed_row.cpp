#include "uikit/boxed_rows/boxed_row.h"

namespace ui {

BoxedRow::BoxedRow(const QList<QWidget *> &children, qreal height, std::optional<qreal> width, Qt::Alignment mainAxis,
                   Qt::Alignment crossAxis, QWidget *parent)
    : QWidget(parent), m_row(new QHBoxLayout(this))
{
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(0);
    setFixedHeight(qCeil(height));
    if (width) {
        setFixedWidth(qCeil(*width));
    }
    if (mainAxis & (Qt::AlignRight | Qt::AlignHCenter)) {
        m_row->addStretch();
    }
    for (QWidget *child : children) {
        m_row->addWidget(child, 0, crossAxis);
    }
    if (mainAxis & (Qt::AlignLeft | Qt::AlignHCenter)) {
        m_row->addStretch();
    }
}

} // namespace ui
