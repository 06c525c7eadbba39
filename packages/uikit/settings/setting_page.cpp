#include "uikit/settings/setting_page.h"

#include "uikit/boxed_rows/fixed_text_row.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace ui {

SettingPage::SettingPage(QWidget *child, QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->viewport()->setAutoFillBackground(false);
    auto *inner = new QWidget;
    auto *column = new QVBoxLayout(inner);
    column->setContentsMargins(48, 10, 0, 0);
    column->setSpacing(0);
    column->addWidget(child);
    column->addStretch(1);
    scroll->setWidget(inner);
    layout->addWidget(scroll);
}

} // namespace ui
