#include "ui/pages/discover/discover_page_title.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "uikit/accessibility/painted_text.h"
#include "uikit/text_and_icons/fixed_text.h"

#include <QPainter>

namespace zeph {

DiscoverPageTitle::DiscoverPageTitle(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DiscoverPageTitle"));
    setFixedHeight(kHeight);
}

void DiscoverPageTitle::setValues(bool onSearch, qreal paddingLeft, qreal paddingRight)
{
    if (onSearch == m_onSearch && paddingLeft == m_left && paddingRight == m_right) {
        return;
    }
    m_onSearch = onSearch;
    m_left = paddingLeft;
    m_right = paddingRight;
    update();
}

QString DiscoverPageTitle::text() const
{
    return m_onSearch ? QStringLiteral("搜索结果") : QStringLiteral("推荐游戏域");
}

void DiscoverPageTitle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    ui::FixedTextProps props;
    props.text = text();
    props.style = app_theme::AppTextStyle::of(18, 600, app_theme::AppColors::textHighlight);
    props.width = std::max<qreal>(0, width() - m_left - m_right);
    props.maxLines = 1;
    const qreal row = ui::FixedText::rowHeight(props);
    ui::FixedText::paint(painter, QRectF(m_left, kHeight - row - 14, *props.width, row), props);
    ui::accessibility::notePaintedText(painter, props.text);
}

} // namespace zeph
