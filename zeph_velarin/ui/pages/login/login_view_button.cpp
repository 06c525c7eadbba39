#include "ui/pages/login/login_view_button.h"

#include "ui/pages/login/agreement_row_wrapper.h"
#include "ui/pages/login/login_layout_parts.h"

#include <QHBoxLayout>

namespace zeph {

namespace {

using zeph::login_layout_parts::kFooterHeight;
using zeph::login_layout_parts::drawTopBorder;
using zeph::login_layout_parts::link;

} // namespace

LoginViewButton::LoginViewButton(AuthBloc &auth, const QString &siteUrl, std::function<void()> onTap, const QString &text, QWidget *parent)
    : QWidget(parent)
{
    setFixedHeight(kFooterHeight);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new AgreementRowWrapper(auth, siteUrl, this));
    layout->addStretch(1);
    if (!text.isEmpty()) {
        layout->addWidget(link(this, text, QStringLiteral("assets/vectors/right_chevron.svg"), false, std::move(onTap)));
    }
}

void LoginViewButton::paintEvent(QPaintEvent *) { drawTopBorder(this); }

} // namespace zeph
