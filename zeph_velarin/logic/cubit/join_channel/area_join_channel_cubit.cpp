#include "logic/cubit/join_channel/area_join_channel_cubit.h"

#include "data/data/channel_data_provider.h"
#include "data/sdk/repository/im_repository.h"
#include "data/socket/st_area_payloads.h"
#include "logic/provider/main_holder_slots.h"
#include "uikit/inputs/text_length.h"

namespace zeph {

AreaJoinChannelCubit::AreaJoinChannelCubit(SessionContext session, QString sealFolder, QObject *parent)
    : Cubit(AreaJoinChannelState{}, parent)
    , m_session(session)
    , m_passwords(std::move(sealFolder))
{
}

void AreaJoinChannelCubit::registerEvents()
{
    addSubscription(connect(&m_session.channels(), &ChannelDataProvider::triggerJoinChannelStream, this,
                            [this](const AreaChannelJoined &request) {
                                updateAreaConfig(request.areaId, request.channelId);
                                tryJoinChannel(); // not awaited
                            }));
    addSubscription(m_session.repository().areaEvent(this, [this](const SocketPayload &payload) {
        const auto *moved = dynamic_cast<const StAreaPersonMoved *>(payload.get());
        if (moved == nullptr || isClosed() || moved->area != state().areaId || state().areaId.isEmpty()) {
            return;
        }
        updateAreaConfig(moved->area, moved->to);
        tryJoinChannel(); // not awaited
    }));
}

void AreaJoinChannelCubit::updateAreaConfig(const QString &areaId, const QString &channelId)
{
    AreaJoinChannelState next = state();
    next.areaId = areaId;
    next.channelId = channelId;
    emitState(std::move(next));
}

void AreaJoinChannelCubit::passwordEdited(const QString &text)
{
    AreaJoinChannelState next = state();
    next.password = text;
    const int length = ui::charLength(text);
    next.passwordValidated = length >= 1 && length <= kMaxPasswordLength;
    emitState(std::move(next));
}

QCoro::Task<bool> AreaJoinChannelCubit::tryJoinChannel(QString password)
{
    QPointer<AreaJoinChannelCubit> self(this);
    {
        AreaJoinChannelState next = state();
        next.step = AreaJoinChannelStep::processing;
        emitState(std::move(next));
    }
    const QString areaId = state().areaId;
    const QString channelId = state().channelId;
    auto joining = m_session.channels().joinVoiceChannel(areaId, channelId, password);
    const AreaJoinChannelResult result = co_await std::move(joining);
    if (!self || isClosed()) {
        co_return false;
    }
    if (result == AreaJoinChannelResult::inputPassword) {
        AreaJoinChannelState next = state();
        next.step = AreaJoinChannelStep::waitingForPasswords;
        next.errorMessage.clear();
        next.passwordValidated = false;
        emitState(std::move(next));
    } else if (result == AreaJoinChannelResult::passwordError) {
        AreaJoinChannelState next = state();
        next.errorMessage = QStringLiteral("密码错误");
        next.step = AreaJoinChannelStep::passwordError;
        emitState(std::move(next));
    }
    if (result != AreaJoinChannelResult::success) {
        co_return false;
    }
    if (!password.isEmpty()) {
        m_passwords.setLocalPasswordFromChannel(channelId, areaId, password);
        AreaJoinChannelState next = state();
        next.step = AreaJoinChannelStep::joined;
        emitState(std::move(next));
    }
    m_session.channels().joinVoiceChannelSuccess(areaId, channelId);
    co_return true;
}

void AreaJoinChannelCubit::cancelRunning()
{
    unregisterEvents();
}

AreaJoinChannelHolder::AreaJoinChannelHolder(SessionContext session, QString sealFolder, QObject *parent)
    : MainHolder(parent)
    , m_cubit(new AreaJoinChannelCubit(session, std::move(sealFolder), this))
{
}

void AreaJoinChannelHolder::start()
{
    m_cubit->registerEvents();
}

void AreaJoinChannelHolder::close()
{
    m_cubit->close();
}

void fillAreaJoinChannelSlot(MainHolderSlots &holderSlots, SessionContext session, const QString &sealFolder)
{
    holderSlots.fill(MainHolderRow::areaJoinChannel,
                                      [session, sealFolder](QObject *parent, const QString &) -> MainHolder * {
                                          return new AreaJoinChannelHolder(session, sealFolder, parent);
                                      });
}

} // namespace zeph
