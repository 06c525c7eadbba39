#include "ui/pages/login/login_layout.h"

#include "app_theme/app_colors.h"
#include "ui/boxed_text.h"
#include "ui/fixed_icon.h"
#include "ui/pages/login/login_rows.h"

#include <QHBoxLayout>
#include <QPainter>

namespace zeph {

namespace {
constexpr int kFooterHeight = 60;

void drawTopBorder(QWidget *widget)
{
    QPainter painter(widget);
    painter.setPen(QPen(QColor::fromRgba(app_theme::AppColors::rule), 1));
    painter.drawLine(0, 0, widget->width(), 0);
}

QWidget *link(QWidget *parent, const QString &text, const QString &chevron, bool chevronFirst, std::function<void()> onTap)
{
    auto *box = new QWidget(parent);
    auto *layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    auto *label = new ui::BoxedText({.text = text, .style = app_theme::AppTextStyle::of(14, 400, app_theme::AppColors::textStandard),
                                     .action = std::move(onTap)},
                                    box);
    label->setObjectName(text);
    auto *icon = new ui::FixedIcon({.source = chevron, .size = 16}, box);
    if (chevronFirst) {
        layout->addWidget(icon);
        layout->addWidget(label);
    } else {
        layout->addWidget(label);
        layout->addWidget(icon);
    }
    return box;
}
} // namespace

LoginLayout::LoginLayout(QWidget *content, QWidget *footer, int top, QWidget *parent)
    : QWidget(parent)
    , m_content(content)
    , m_footer(footer)
    , m_top(top)
{
    setFixedSize(630, 380);
    auto *logo = new ui::FixedIcon({.source = QStringLiteral("assets/vectors/logo_small.svg"), .colorType = ui::IconColorType::fixed}, this);
    logo->setGeometry(36, 75, 227, 103);
    auto *subLogo = new ui::FixedIcon({.source = QStringLiteral("assets/vectors/sub_logo.svg"), .colorType = ui::IconColorType::fixed}, this);
    subLogo->setGeometry(36, 75 + 103 + 9, 139, 20);
    m_content->setParent(this);
    m_footer->setParent(this);
}

void LoginLayout::resizeEvent(QResizeEvent *)
{
    const int footerHeight = m_footer->sizeHint().height() > 0 ? kFooterHeight : 0;
    m_content->setGeometry(310, m_top, width() - 310 - 20, height() - m_top - footerHeight);
    m_footer->setGeometry(20, height() - footerHeight, width() - 40, footerHeight);
}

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
