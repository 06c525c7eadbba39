#include "ui/settings/setting_frame.h"

#include "ui/boxed_rows/boxed_button_text_with_icon.h"
#include "ui/boxed_rows/boxed_row.h"
#include "ui/text_and_icons/fixed_icon.h"
#include "ui/text_and_icons/fixed_text.h"
#include "ui/boxed_rows/fixed_text_row.h"
#include "app_theme/app_colors.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

using app_theme::AppColors;

namespace ui {

SettingMainHeader::SettingMainHeader(const QString &title, QWidget *parent) : QWidget(parent)
{
    setFixedHeight(36);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(12, 0, 0, 0);
    row->addWidget(new FixedTextRow(
        new FixedText({.text = title, .style = app_theme::AppTextStyle::of(14, 400, AppColors::textStandard), .height = 22, .maxLines = 1}), 22));
}

SettingButtonText::SettingButtonText(SettingButtonTextProps props, QWidget *parent) : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_button = new BoxedButtonTextWithIcon({.icon = props.icon,
                                            .stateImages = props.keepIconColors,
                                            .label = props.text,
                                            .selected = props.selected,
                                            .warning = props.warning,
                                            .action = std::move(props.onTap)});
    m_button->setCursor(Qt::PointingHandCursor);
    layout->addWidget(m_button);
}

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

SettingBannerWrapper::SettingBannerWrapper(const Title &title, QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_title = new TextTitle(title.title, title.icon, title.keepIconColors);
    layout->addWidget(m_title);
}

void SettingBannerWrapper::setTitle(const Title &title)
{
    if (title.title != m_title->title() || title.icon != m_title->icon()
        || title.keepIconColors != m_title->keepIconColors()) {
        m_title->set(title.title, title.icon, title.keepIconColors);
    }
}

SettingBanner::SettingBanner(const QString &title, QWidget *parent) : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new FixedTextRow(
        new FixedText({.text = title, .style = app_theme::AppTextStyle::of(20, 400, AppColors::textStandard), .height = 28, .maxLines = 1}), 28));
}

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
