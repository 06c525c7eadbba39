#include "uikit/inputs/password_field_frame.h"

#include "uikit/small_views/eye_icon.h"
#include "uikit/text_and_icons/fixed_icon.h"

namespace ui {

namespace {

constexpr int kPasswordMaxLength = 30;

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

} // namespace ui
