#include "uikit/inputs/common_search_bar.h"

#include "app_theme/app_text_style.h"
#include "app_theme/theme_data_helper.h"
#include "uikit/boxed_rows/boxed_icon.h"
#include "app_theme/app_colors.h"
#include "uikit/inputs/input_formatter.h"
#include "uikit/inputs/search_bar_parts.h"

using app_theme::AppColors;

namespace ui {

namespace {

using ui::search_bar_parts::kClearIcon;
using ui::search_bar_parts::kSearchIcon;
using ui::search_bar_parts::space;

} // namespace

CommonSearchBar *CommonSearchBar::number(std::function<void(const QString &)> onChanged, int height, QWidget *parent)
{
    return new CommonSearchBar(std::move(onChanged), height, parent);
}

CommonSearchBar::CommonSearchBar(std::function<void(const QString &)> onChanged, int height, QWidget *parent)
    : TextInputFrame({.kind = InputFrameGeometry::Kind::box, .fieldHeight = height, .radius = 10, .leftInset = 10,
                      .textSize = 14},
                     parent),
      m_onChanged(std::move(onChanged))
{
    field()->setFormatters(
        {InputFormatters::stripLineBreaks(), InputFormatters::digitsOnly(), InputFormatters::lengthLimit(9)});
    field()->setPlaceholderText(QStringLiteral("请输入域ID"));
    m_clear = new BoxedIcon({.source = kClearIcon, .onTap = [this] {
                                 field()->setOwnerText({});
                                 if (m_onChanged) {
                                     m_onChanged({});
                                 }
                                 m_empty = true;
                                 field()->setFocus(Qt::OtherFocusReason);
                                 updateLookForTheme();
                             }});
    addTrailing(m_clear, 0);
    m_clearSpace = space(20);
    addTrailing(m_clearSpace, 0);
    m_search = new BoxedIcon({.source = kSearchIcon, .size = 24, .onTap = [this] {
                                  field()->setFocus(Qt::OtherFocusReason);
                                  m_empty = field()->text().isEmpty();
                                  updateLookForTheme();
                              }});
    addTrailing(m_search, 8);
    connect(field(), &InputField::edited, this, [this](const QString &text) {
        if (m_onChanged) {
            m_onChanged(text);
        }
        m_empty = text.isEmpty();
        updateLookForTheme();
    });
    connect(field(), &InputField::submitted, this, [this] {
        field()->setFocus(Qt::OtherFocusReason);
        m_empty = field()->text().isEmpty();
    });
    updateLookForTheme();
}

bool CommonSearchBar::isClearShown() const
{
    return !m_clear->isHidden();
}

InputLook CommonSearchBar::look() const
{
    const bool light = app_theme::ThemeDataHelper::lightDialog(this);
    InputLook result;
    result.text = light ? QColor::fromRgba(app_theme::AppColors::lightText) : QColor::fromRgba(isFocused() ? AppColors::textHighlight : AppColors::textSecondary);
    result.hint = QColor::fromRgba(light ? AppColors::lightTextSecondary : AppColors::textSecondary);
    result.line = QColor::fromRgba(AppColors::hoverVeil);
    result.fill = light ? QColor::fromRgba(AppColors::lightInputFill) : QColor(Qt::transparent);
    if (light) {
        result.selection = QColor::fromRgba(AppColors::textSelection);
    }
    return result;
}

void CommonSearchBar::onFocusChange(bool)
{
    updateLookForTheme();
}

void CommonSearchBar::showEvent(QShowEvent *event)
{
    TextInputFrame::showEvent(event);
    updateLookForTheme();
}

void CommonSearchBar::updateLookForTheme()
{
    const bool light = app_theme::ThemeDataHelper::lightDialog(this);
    field()->setFont(app_theme::AppTextStyle::of(light ? 12 : 14, 400, AppColors::textHighlight).font());
    m_clearSpace->setFixedWidth(light ? 16 : 20);
    auto clearProps = m_clear->props();
    clearProps.color = QColor::fromRgba(AppColors::raised);
    clearProps.colorType = light ? IconColorType::lightDialogIconButton : IconColorType::searchClose;
    m_clear->setProps(clearProps);
    auto searchProps = m_search->props();
    searchProps.size = light ? 16 : 24;
    searchProps.color = light ? std::optional<QColor>(QColor::fromRgba(AppColors::lightTextDisabled)) : std::nullopt;
    searchProps.colorType = light ? IconColorType::lightDialogIconButton : IconColorType::search;
    m_search->setProps(searchProps);
    const bool showClear = field()->hasFocus() && !field()->text().isEmpty();
    m_clear->setVisible(showClear);
    m_clearSpace->setVisible(!showClear);
    refresh();
}

} // namespace ui
