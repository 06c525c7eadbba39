#include "ui/pages/login/login_layout.h"

#include "app_theme/app_colors.h"
#include "ui/text_and_icons/asset_paths.h"
#include "ui/boxed_rows/boxed_text.h"
#include "ui/text_and_icons/fixed_icon.h"
#include "ui/pages/login/agreement_row_wrapper.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>

namespace zeph {

namespace {
constexpr int kFooterHeight = 60;

QPixmap picture(const QString &asset, QSize size, qreal ratio)
{
    QPixmap pixmap = QIcon(ui::AssetPaths::resolve(asset)).pixmap(size, ratio);
    return pixmap;
}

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
                                     .height = 20, .action = std::move(onTap)},
                                    box);
    label->setObjectName(text);
    auto *icon = new ui::FixedIcon({.source = chevron, .size = 16}, box);
    if (chevronFirst) {
        layout->addWidget(icon, 0, Qt::AlignVCenter);
        layout->addWidget(label, 0, Qt::AlignVCenter);
    } else {
        layout->addWidget(label, 0, Qt::AlignVCenter);
        layout->addWidget(icon, 0, Qt::AlignVCenter);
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
    auto *logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("logo"));
    logo->setPixmap(picture(QStringLiteral("assets/vectors/logo_small.svg"), QSize(227, 103), devicePixelRatioF()));
    logo->setGeometry(36, 75, 227, 103);
    auto *subLogo = new QLabel(this);
    subLogo->setPixmap(picture(QStringLiteral("assets/vectors/sub_logo.svg"), QSize(139, 20), devicePixelRatioF()));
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
