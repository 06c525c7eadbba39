#include "ui/pages/login/login_page_back_area.h"

#include "ui/pages/login/login_layout_parts.h"

#include <QHBoxLayout>

namespace zeph {

namespace {

using zeph::login_layout_parts::kFooterHeight;
using zeph::login_layout_parts::drawTopBorder;
using zeph::login_layout_parts::link;

} // namespace

LoginPageBackArea::LoginPageBackArea(std::function<void()> onBack, QWidget *parent)
    : QWidget(parent)
{
    setFixedHeight(kFooterHeight);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(20, 0, 20, 0);
    layout->addWidget(link(this, QStringLiteral("返回"), QStringLiteral("assets/vectors/left_chevron.svg"), true, std::move(onBack)));
    layout->addStretch(1);
}

void LoginPageBackArea::paintEvent(QPaintEvent *) { drawTopBorder(this); }

} // namespace zeph
