#include "uikit/settings/text_title.h"

#include "uikit/boxed_rows/boxed_row.h"
#include "uikit/text_and_icons/fixed_icon.h"
#include "uikit/text_and_icons/fixed_text.h"
#include "app_theme/app_colors.h"

#include <QVBoxLayout>

using app_theme::AppColors;

namespace ui {

TextTitle::TextTitle(const QString &title, const QString &icon, bool keepIconColors, QWidget *parent)
    : QWidget(parent), m_title(title), m_icon(icon), m_keepIconColors(keepIconColors)
{
    setFixedHeight(77);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 29, 0, 16);
    column->setSpacing(0);
    rebuild();
}

void TextTitle::set(const QString &title, const QString &icon, bool keepIconColors)
{
    m_title = title;
    m_icon = icon;
    m_keepIconColors = keepIconColors;
    rebuild();
}

void TextTitle::rebuild()
{
    delete m_row;
    QList<QWidget *> children;
    auto *indent = new QWidget;
    indent->setFixedWidth(14);
    children << indent;
    if (!m_icon.isEmpty()) {
        children << new FixedIcon({.source = m_icon,
                                   .stateImages = m_keepIconColors,
                                   .baseColor = QColor::fromRgba(AppColors::textStandard),
                                   .fit = BoxFit::none});
    }
    auto *gap = new QWidget;
    gap->setFixedWidth(10);
    children << gap;
    children << new FixedText({.text = m_title,
                               .style = app_theme::AppTextStyle::of(24, 400, AppColors::textStandard),
                               .height = 32,
                               .baseline = 22,
                               .maxLines = 1});
    m_row = new BoxedRow(children, 32);
    layout()->addWidget(m_row);
}

} // namespace ui
