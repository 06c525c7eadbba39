#include "ui/pages/chat/send_bar/text_field/send_bar_text_field.h"

#include "bloc/observe.h"
#include "logic/mixin/app_focus_cubit.h"
#include "timing/durations.h"

#include <QTimer>
#include <QVBoxLayout>

#include <chrono>

namespace zeph {

SendBarTextField::SendBarTextField(Props props, QWidget *parent)
    : QWidget(parent)
    , m_props(std::move(props))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_field = new RichTextFieldBasic({m_props.controller, m_props.hintText, 1, 19, 14}, this);
    m_field->setObjectName(QStringLiteral("SendBarTextField"));
    layout->addWidget(m_field);
    connect(m_field, &RichTextFieldBasic::focusChanged, this, [this](bool focused) { m_hasFocus = focused; });
    if (m_props.focus) {
        bloc::observeSelect(*m_props.focus, this,
                            [](const AppFocusState &state) { return state.requestSendBarTextFieldFocusTime; },
                            [this](qint64) {
                                if (m_firstStamp) {
                                    m_firstStamp = false; // the stamp as it was when the field appeared
                                    return;
                                }
                                onFocusRequested();
                            });
    }
}

void SendBarTextField::onFocusRequested()
{
    // The field its window gives the keys to counts as focused also while the window is not the
    // active one (no window manager): taking the focus away and back would lose what is typed
    // in between.
    if (!isVisible() || m_field->hasFocus() || m_field->window()->focusWidget() == m_field) {
        return;
    }
    const bool inArea = m_props.isInArea && m_props.isInArea();
    const bool areaRoute = m_props.route && m_props.route().startsWith(QStringLiteral("/area"));
    if (inArea != areaRoute) {
        return; // another page's composer is on screen
    }
    if (m_field->focusPolicy() == Qt::NoFocus || !m_field->isEnabled() || richEditorOpen()) {
        return;
    }
    m_field->clearFocus();
    const QPointer<SendBarTextField> self(this);
    QTimer::singleShot(timing::scaled(std::chrono::milliseconds(100)), this, [self] {
        if (self && self->isVisible() && !self->richEditorOpen()) {
            self->m_field->setFocus(Qt::OtherFocusReason);
        }
    });
}

} // namespace zeph
