#include "ui/pages/chat/send_bar/send_bar_listener.h"

#include "logic/bloc/nav/nav_bloc.h"
#include "logic/bloc/sender/sender_bloc.h"
#include "logic/mixin/app_focus_cubit.h"
#include "ui/pages/chat/send_bar/text_field/rich_editing_controller.h"
#include "ui/pages/chat/send_bar/text_field/send_bar_text_field.h"

#include <QTimer>

#include <memory>

namespace zeph {

// ---- listener ----

SendBarListener::SendBarListener(QWidget *bar, SendBarTextField *field, RichEditingController &controller,
                                 SenderBloc &sender, AppFocusCubit *focus, NavBloc *nav, QObject *parent)
    : QObject(parent)
    , m_bar(bar)
    , m_field(field)
    , m_controller(&controller)
    , m_sender(&sender)
    , m_focus(focus)
{
    auto last = std::make_shared<SenderState>(sender.state());
    connect(&sender, &bloc::BlocBase::stateChanged, this, [this, last] {
        if (!m_sender) {
            return;
        }
        const SenderState previous = std::exchange(*last, m_sender->state());
        onState(previous, *last);
    });
    if (nav) {
        auto lastRoute = std::make_shared<QString>(nav->state().route);
        QPointer<NavBloc> navGuard(nav);
        connect(nav, &bloc::BlocBase::stateChanged, this, [this, lastRoute, navGuard] {
            if (!navGuard) {
                return;
            }
            const QString route = navGuard->state().route;
            const QString before = std::exchange(*lastRoute, route);
            const QString detail = QStringLiteral("/area/detail");
            if (!before.startsWith(detail) && route.startsWith(detail)) {
                requestFocus();
            }
        });
    }
    // After the first frame: the conversation's draft, then the focus.
    QTimer::singleShot(0, this, [this] {
        loadDraft();
        requestFocus();
    });
}

void SendBarListener::loadDraft()
{
    if (!m_controller || !m_sender) {
        return;
    }
    m_controller->setText(m_sender->state().lastEditText); // the caret goes to its end
}

void SendBarListener::requestFocus()
{
    QPointer<SendBarListener> self(this);
    QTimer::singleShot(0, this, [self] {
        if (!self || !self->m_bar || !self->m_bar->isVisible()) {
            return;
        }
        if (self->m_focus) {
            self->m_focus->requestSendBarTextFieldFocus();
        } else if (self->m_field) {
            self->m_field->field()->setFocus(Qt::OtherFocusReason);
        }
    });
}

void SendBarListener::onState(const SenderState &previous, const SenderState &current)
{
    if (previous.sessionId != current.sessionId) {
        QTimer::singleShot(0, this, [this] {
            loadDraft();
            requestFocus();
        });
    }
    if (previous.mode != current.mode) {
        requestFocus();
        // Back in text mode the mention picker records the field's text; its holder hooks in here
        // when it exists.
    }
    const bool commandDone = previous.botActivated() && previous.commandState == CommandState::processing
                             && current.mode == SenderMode::text && current.commandState == CommandState::idle;
    if (commandDone && m_controller) {
        m_controller->setText(QString());
    }
}

} // namespace zeph
