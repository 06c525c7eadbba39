#include "ui/inputs/password_inputs.h"

#include "app_theme/theme_data_helper.h"
#include "ui/small_views/eye_icon.h"
#include "ui/text_and_icons/fixed_icon.h"
#include "app_theme/app_colors.h"

using app_theme::AppColors;

namespace ui {

namespace {

constexpr int kPasswordMaxLength = 30;
constexpr QRgb kErrorRed = AppColors::error;

} // namespace

const QRegularExpression &passwordCharacterPattern()
{
    static const QRegularExpression pattern(QStringLiteral(R"(^[a-zA-Z0-9_\-+=`~!@#%^$&*()\[\]{}|;:'",<>]$)"));
    return pattern;
}

PasswordFieldFrame::PasswordFieldFrame(InputFrameGeometry geometry, CapsLockSource *capsLock, QWidget *parent)
    : TextInputFrame(geometry, parent), m_capsLock(capsLock)
{
    field()->setFormatters({InputFormatters::stripLineBreaks(), InputFormatters::allow(passwordCharacterPattern()),
                            InputFormatters::lengthLimit(kPasswordMaxLength)});
    field()->setCopyAllowed(false);
    field()->setMasked(true);
    field()->setAttribute(Qt::WA_InputMethodEnabled, false);

    m_capsSign = new FixedIcon({.source = QStringLiteral("assets/vectors/capslock.svg"), .size = 20, .stateImages = true});
    addTrailing(m_capsSign, 4);
    m_eye = new EyeIcon(false, [this](bool visible) { toggle(visible); });
    addTrailing(m_eye, 10);
    if (m_capsLock) {
        connect(m_capsLock, &CapsLockSource::changed, this, [this] { updateCapsLock(); });
    }
    // No refresh here: the look belongs to the subclass, which refreshes once it is built.
    m_capsSign->setVisible(m_capsLock && m_capsLock->capsLockOn());
}

void PasswordFieldFrame::toggle(bool visible)
{
    m_visible = visible;
    field()->setMasked(!visible);
    m_eye->setVisibleState(visible);
    refresh();
}

bool PasswordFieldFrame::isCapsLockSignShown() const
{
    return !m_capsSign->isHidden();
}

void PasswordFieldFrame::updateCapsLock()
{
    m_capsSign->setVisible(m_capsLock && m_capsLock->capsLockOn());
    refresh();
}

PasswordInput::PasswordInput(PasswordInputProps props, QWidget *parent)
    : PasswordFieldFrame({.kind = InputFrameGeometry::Kind::box, .fieldHeight = 40, .radius = 12, .leftInset = 10,
                          .rightInset = 3, .textSize = 14},
                         props.capsLock, parent),
      m_props(std::move(props))
{
    field()->setPlaceholderText(m_props.hintText);
    field()->setController(m_props.controller);
    connect(field(), &InputField::submitted, this, [this](const QString &text) {
        if (m_props.onSubmitted) {
            m_props.onSubmitted(text);
        }
    });
    refresh();
}

void PasswordInput::setError(bool isError)
{
    m_props.isError = isError;
    refresh();
}

void PasswordInput::onFocusChange(bool focused)
{
    if (!focused && m_props.onBlur) {
        m_props.onBlur();
    }
}

InputLook PasswordInput::look() const
{
    InputLook result;
    result.text = QColor::fromRgba(m_props.isError ? kErrorRed : AppColors::textHighlight);
    result.hint = QColor::fromRgba(AppColors::faintLine);
    result.line = QColor::fromRgba(m_props.isError ? kErrorRed : AppColors::faintLine);
    return result;
}

SingleLinePasswordInput::SingleLinePasswordInput(SingleLinePasswordInputProps props, QWidget *parent)
    : PasswordFieldFrame({.kind = InputFrameGeometry::Kind::underline, .fieldHeight = 34, .leftInset = 3,
                          .rightInset = 3},
                         props.capsLock, parent),
      m_props(std::move(props))
{
    field()->setPlaceholderText(m_props.hintText);
    connect(field(), &InputField::edited, this, [this](const QString &text) {
        if (m_props.onChanged) {
            m_props.onChanged(text);
        }
    });
    connect(field(), &InputField::submitted, this, [this](const QString &text) {
        if (m_props.onSubmitted) {
            m_props.onSubmitted(text);
        }
    });
    refresh();
}

void SingleLinePasswordInput::setError(bool isError)
{
    m_props.isError = isError;
    refresh();
}

void SingleLinePasswordInput::onFocusChange(bool focused)
{
    if (m_props.onFocusChanged) {
        m_props.onFocusChanged(focused);
    }
}

InputLook SingleLinePasswordInput::look() const
{
    InputLook result;
    result.text = QColor::fromRgba(m_props.isError ? kErrorRed : AppColors::textHighlight);
    result.hint = QColor::fromRgba(AppColors::textSecondary);
    if (m_props.isError) {
        result.line = QColor::fromRgba(kErrorRed);
    } else if (isFocused()) {
        result.line = QColor::fromRgba(AppColors::textHighlight);
    } else {
        result.line = app_theme::ThemeDataHelper::themeOf(this).extensions.input.value_or(app_theme::InputTheme{}).inputUnderlineColor;
    }
    return result;
}

} // namespace ui
