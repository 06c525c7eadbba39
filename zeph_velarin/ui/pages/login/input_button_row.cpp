#include "ui/pages/login/input_button_row.h"

#include "ui/pages/login/login_row_parts.h"

namespace zeph {

namespace {

using zeph::login_row_parts::rowLayout;

} // namespace

InputButtonRow::InputButtonRow(const QList<QWidget *> &children, QWidget *parent)
    : QWidget(parent)
{
    setFixedHeight(36);
    auto *layout = rowLayout(this);
    for (qsizetype i = 0; i < children.size(); ++i) {
        if (i > 0) {
            layout->addStretch(1);
        }
        children[i]->setParent(this);
        layout->addWidget(children[i], 0, Qt::AlignVCenter);
    }
}

} // namespace zeph
