#pragma once

#include "bloc/cubit.h"
#include "data/data/session_context.h"
#include "logic/cubit/join_channel/area_join_channel_state.h"
#include "logic/cubit/join_channel/channel_password_local_cache.h"
#include "logic/mixin/bloc_stream_mixin.h"
#include "logic/provider/main_holder.h"

#include <QPointer>

#include <qcoro/qcorotask.h>

namespace zeph {

class MainHolderSlots;

/// The one application-wide voice join: enters a voice channel on the server, runs its password
/// step and remembers a password that worked. Joins come from the channel row, from join
/// requests of the channel data provider and from pushed moves of the user within its area.
class AreaJoinChannelCubit final : public bloc::Cubit<AreaJoinChannelState>, public CubitStreamMixin {
public:
    /// Passwords longer than this are not accepted.
    static constexpr int kMaxPasswordLength = 15;

    /// `session`: the channel provider that joins and the repository whose pushed moves it
    /// follows. `sealFolder`: where the sealing key of remembered passwords lives ("" for the
    /// user's configuration folder).
    explicit AreaJoinChannelCubit(SessionContext session, QString sealFolder = {}, QObject *parent = nullptr);

    /// Join requests of the channel data provider and pushed moves of the user.
    void registerEvents();
    void updateAreaConfig(const QString &areaId, const QString &channelId);
    /// Keeps the typed text; it validates at 1 to 15 user-perceived characters.
    void passwordEdited(const QString &text);
    /// Enters the state's channel; true when entered. A password that worked is remembered.
    QCoro::Task<bool> tryJoinChannel(QString password = {});

    [[nodiscard]] ChannelPasswordLocalCache &passwords() { return m_passwords; }
    /// Shows `state` as it is, without the server: previews and measurements of the dialog.
    void preview(AreaJoinChannelState state) { emitState(std::move(state)); }

protected:
    void cancelRunning() override;

private:
    SessionContext m_session;
    ChannelPasswordLocalCache m_passwords;
};

/// The tree's row for the cubit: created on first read, events registered at start, closed with
/// the main window route.
class AreaJoinChannelHolder final : public MainHolder {
    Q_OBJECT

public:
    explicit AreaJoinChannelHolder(SessionContext session, QString sealFolder = {}, QObject *parent = nullptr);
    void start() override;
    void close() override;
    [[nodiscard]] AreaJoinChannelCubit &cubit() const { return *m_cubit; }

private:
    AreaJoinChannelCubit *m_cubit;
};

/// Fills the tree's voice-join row with `AreaJoinChannelHolder`s of `session`.
void fillAreaJoinChannelSlot(MainHolderSlots &holderSlots, SessionContext session, const QString &sealFolder = {});

} // namespace zeph
