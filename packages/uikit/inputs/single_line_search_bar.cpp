#include "uikit/inputs/single_line_search_bar.h"

#include "app_theme/theme_data_helper.h"
#include "uikit/boxed_rows/boxed_icon.h"
#include "app_theme/app_colors.h"
#include "uikit/inputs/search_bar_parts.h"

using app_theme::AppColors;

namespace ui {

namespace {

using ui::search_bar_parts::kClearIcon;
using ui::search_bar_parts::kSearchIcon;
using ui::search_bar_parts::space;

} // namespace

SingleLineSearchBar::SingleLineSearchBar(SingleLineSearchBarProps props, QWidget *parent)
    : TextInputFrame({.kind = InputFrameGeometry::Kind::underline, .fieldHeight = 29, .gap = 0, .ruleRadius = 1,
                      .leftInset = 2},
                     parent),
      m_props(std::move(props))
{
    QList<InputFormatter> formatters{InputFormatters::stripLineBreaks()};
    formatters << m_props.inputFormatters;
    if (m_props.maxLength) {
        formatters << InputFormatters::lengthLimit(*m_props.maxLength);
    }
    field()->setFormatters(formatters);
    field()->setPlaceholderText(m_props.placeholder);
    field()->setOwnerText(m_props.initialText);
    m_empty = m_props.initialText.isEmpty();

    m_clear = new BoxedIcon({.source = kClearIcon, .onTap = [this] { clear(); }});
    addTrailing(m_clear, 0);
    m_clearSpace = space(20);
    addTrailing(m_clearSpace, 4);
    m_search = new BoxedIcon({.source = kSearchIcon, .size = 20, .onTap = [this] { submit(); }});
    addTrailing(m_search, 3);

    connect(field(), &InputField::edited, this, [this](const QString &text) {
        if (m_props.onChanged) {
            m_props.onChanged(text);
        }
        setEmpty(text.isEmpty());
    });
    connect(field(), &InputField::submitted, this, [this] { submit(); });
    updateIcons();
    refresh();
}

SingleLineSearchBar *SingleLineSearchBar::number(QString placeholder, std::function<void(const QString &)> onChanged,
                                                 std::function<void()> onClear,
                                                 std::function<void(const QString &)> onSubmit, QString initialText,
                                                 QWidget *parent)
{
    return new SingleLineSearchBar({.placeholder = std::move(placeholder),
                                    .initialText = std::move(initialText),
                                    .onChanged = std::move(onChanged),
                                    .onClear = std::move(onClear),
                                    .onSubmit = std::move(onSubmit),
                                    .inputFormatters = {InputFormatters::digitsOnly()}},
                                   parent);
}

bool SingleLineSearchBar::isClearShown() const
{
    return !m_clear->isHidden();
}

InputLook SingleLineSearchBar::look() const
{
    InputLook result;
    if (m_props.light) {
        result.text = QColor::fromRgba(isFocused() ? AppColors::lightText : AppColors::lightTextSecondary);
        result.hint = result.text;
        result.line = isFocused() ? QColor::fromRgba(AppColors::lightText) : QColor::fromRgba(AppColors::lightLine);
    } else {
        result.text = QColor::fromRgba(isFocused() ? AppColors::textHighlight : AppColors::textSecondary);
        result.hint = QColor::fromRgba(AppColors::textSecondary);
        result.line = isFocused() ? QColor::fromRgba(AppColors::textStandard) : m_props.lineColor;
    }
    if (app_theme::ThemeDataHelper::lightDialog(this)) {
        result.selection = QColor::fromRgba(AppColors::textSelection);
    }
    return result;
}

void SingleLineSearchBar::onFocusChange(bool focused)
{
    if (m_props.onFocus) {
        m_props.onFocus(focused);
    }
    updateIcons();
}

void SingleLineSearchBar::showEvent(QShowEvent *event)
{
    TextInputFrame::showEvent(event);
    updateIcons();
    if (m_props.autofocus && !m_autofocusDone) {
        m_autofocusDone = true;
        field()->setFocus(Qt::OtherFocusReason);
    }
}

void SingleLineSearchBar::submit()
{
    if (m_props.onSubmit) {
        m_props.onSubmit(field()->text());
    }
    field()->setFocus(Qt::OtherFocusReason);
    setEmpty(field()->text().isEmpty());
}

void SingleLineSearchBar::clear()
{
    field()->setOwnerText({});
    if (m_props.onChanged) {
        m_props.onChanged({});
    }
    if (m_props.onClear) {
        m_props.onClear();
    }
    setEmpty(true);
    field()->setFocus(Qt::OtherFocusReason);
}

void SingleLineSearchBar::setEmpty(bool empty)
{
    if (empty == m_empty) {
        return;
    }
    m_empty = empty;
    updateIcons();
}

void SingleLineSearchBar::updateIcons()
{
    const bool lightTheme = app_theme::ThemeDataHelper::lightDialog(this);
    auto clearProps = m_clear->props();
    clearProps.color = QColor::fromRgba(lightTheme ? AppColors::lightIconFaint : AppColors::raised);
    clearProps.colorType = lightTheme ? IconColorType::lightDialogIconButton : IconColorType::searchClose;
    m_clear->setProps(clearProps);
    auto searchProps = m_search->props();
    searchProps.color = QColor::fromRgba(lightTheme ? AppColors::lightTextSecondary : AppColors::lightIconFaint);
    searchProps.colorType = lightTheme ? IconColorType::lightDialogIconButton : IconColorType::search;
    m_search->setProps(searchProps);

    const bool showClear = field()->hasFocus() && m_props.showClear && !m_empty;
    m_clear->setVisible(showClear);
    m_clearSpace->setVisible(!showClear);
    refresh();
}

} // namespace ui
