#include "ui/pages/login/login_layout.h"

#include "ui/pages/login/login_layout_parts.h"
#include "uikit/text_and_icons/asset_paths.h"

#include <QIcon>
#include <QLabel>

namespace zeph {

namespace {

using zeph::login_layout_parts::kFooterHeight;

QPixmap picture(const QString &asset, QSize size, qreal ratio)
{
    QPixmap pixmap = QIcon(ui::AssetPaths::resolve(asset)).pixmap(size, ratio);
    return pixmap;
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

} // namespace zeph
