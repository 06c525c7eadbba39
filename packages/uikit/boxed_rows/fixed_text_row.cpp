#include "uikit/boxed_rows/fixed_text_row.h"

#include <QHBoxLayout>

namespace ui {

FixedTextRow::FixedTextRow(QWidget *child, qreal height, Qt::Alignment mainAxis, QWidget *parent) : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    setFixedHeight(qCeil(height));
    row->addWidget(child, 0, (mainAxis & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
}

} // namespace ui
