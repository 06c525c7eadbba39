#include "ui/pages/area/join_channel/join_voice_channel_listener.h"

#include "logging/logger.h"
#include "logic/cubit/join_channel/area_join_channel_cubit.h"
#include "uikit/dialogs/dialog_presenters.h"
#include "uikit/inputs/text_editing_controller.h"
#include "ui/pages/area/join_channel/join_channel_dialog.h"

#include <QVBoxLayout>

namespace zeph {

namespace {
const logging::Logger kLog(QStringLiteral("join.voice.channel.listener"));
} // namespace

JoinVoiceChannelListener::JoinVoiceChannelListener(AreaJoinChannelCubit &cubit, QWidget *child, QWidget *parent)
    : QWidget(parent)
    , m_cubit(&cubit)
    , m_controller(new ui::TextEditingController({}, this))
    , m_step(cubit.state().step)
{
    setObjectName(QStringLiteral("joinVoiceChannelListener"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (child != nullptr) {
        layout->addWidget(child);
    }
    cubit.passwordEdited({});
    connect(&cubit, &bloc::BlocBase::stateChanged, this, &JoinVoiceChannelListener::onStateChanged);
}

ui::DialogRoute *JoinVoiceChannelListener::dialog() const
{
    return m_dialog && m_dialog->isOpen() ? m_dialog.data() : nullptr;
}

void JoinVoiceChannelListener::onStateChanged()
{
    if (!m_cubit || m_cubit->state().step == m_step) {
        return;
    }
    m_step = m_cubit->state().step;
    kLog.warning(toString(m_step));
    if (m_step == AreaJoinChannelStep::waitingForPasswords) {
        onWaitingForPasswords(); // not awaited: it awaits the retry with the remembered password
    } else if (m_step == AreaJoinChannelStep::joined) {
        // Only our own dialog: another surface on top (the voice guide) is not ours to close.
        if (ui::DialogRoute *route = dialog()) {
            route->pop();
        } else {
            kLog.warning(QStringLiteral("closed"));
        }
    }
}

QCoro::Task<> JoinVoiceChannelListener::onWaitingForPasswords()
{
    QPointer<JoinVoiceChannelListener> self(this);
    AreaJoinChannelCubit *cubit = m_cubit;
    if (cubit == nullptr) {
        co_return;
    }
    const QString channelId = cubit->state().channelId;
    const QString areaId = cubit->state().areaId;
    const QString cached = cubit->passwords().getLocalPasswordFromChannel(channelId, areaId);
    if (!cached.isEmpty()) {
        auto retry = cubit->tryJoinChannel(cached);
        const bool joined = co_await std::move(retry);
        if (!self || !m_cubit) {
            kLog.warning(QStringLiteral("closed"));
            co_return;
        }
        if (joined) {
            co_return;
        }
        m_cubit->passwords().deleteLocalPasswordFromChannel(channelId, areaId);
    }
    openDialog();
}

void JoinVoiceChannelListener::openDialog()
{
    if (dialog() != nullptr || !m_cubit) {
        return; // one password dialog at a time; it follows the state anyway
    }
    QPointer<AreaJoinChannelCubit> cubit = m_cubit;
    m_dialog = ui::openBasicDialog(
        this,
        [cubit](ui::DialogRoute &) -> QWidget * { return new JoinChannelDialog(*cubit); },
        ui::BasicDialogOptions{.width = JoinChannelDialog::kWidth});
}

} // namespace zeph
