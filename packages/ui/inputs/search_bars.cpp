#include "ui/inputs/search_bars.h"

#include "app_theme/app_text_style.h"
#include "app_theme/theme_data_helper.h"
#include "ui/boxed_rows/boxed_icon.h"
#include "ui/small_views/empty_result.h"
#include "app_theme/app_colors.h"

#include <QVBoxLayout>

using app_theme::AppColors;

namespace ui {

namespace {

const QString kClearIcon = QStringLiteral("assets/vectors/Dismiss.svg");
const QString kSearchIcon = QStringLiteral("assets/vectors/icon_search.svg");

QWidget *space(int width)
{
    auto *widget = new QWidget;
    widget->setFixedSize(width, 1);
    return widget;
}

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

Searching::Searching(qreal space, QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new EmptyResult({.image = QStringLiteral("assets/rasters/searching_black.webp"),
                                       .caption = EmptyResult::searching,
                                       .topGap = space,
                                       .alignment = Qt::AlignVCenter,
                                       .imageHeight = 150,
                                       .imageWidth = 150,
                                       .fontSize = 12}));
}

} // namespace ui
