#pragma once

#include "bloc/cubit.h"
#include "logic/mixin/bloc_stream_mixin.h"
#include "logic/provider/disturb_holder.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

namespace zeph {

class MainHolderSlots;
class AreaDataProvider;
class AuthDataProvider;
class ImRepository;
class SessionContext;

/// An insertion-ordered set of ids: the newest choice goes first, and an id is held once.
using OrderedIds = QStringList;

/// The user's do-not-disturb choices: muted areas, and per area its muted text channels.
struct DisturbState {
    OrderedIds areaDoNotDisturbData;
    /// Area id -> its muted channel ids, in the order areas were first seen.
    QList<std::pair<QString, OrderedIds>> channelDoNotDisturbData;

    /// True while the area's notifications are on.
    [[nodiscard]] bool isAreaDisturb(const QString &areaId) const { return !areaDoNotDisturbData.contains(areaId); }
    /// False whenever the area is muted; otherwise true unless the channel is.
    [[nodiscard]] bool isChannelDisturb(const QString &areaId, const QString &channelId) const;
    [[nodiscard]] const OrderedIds *channelsOf(const QString &areaId) const;

    /// The flat list equality compares: the area ids, then "area-(c1 c2)" per map entry.
    [[nodiscard]] QStringList equalityKey() const;
    friend bool operator==(const DisturbState &a, const DisturbState &b) { return a.equalityKey() == b.equalityKey(); }
};

/// Loads the do-not-disturb choices once, changes them on the server's yes, and forgets an
/// area's choices locally when the user leaves it or is removed from it.
class DisturbCubit final : public bloc::Cubit<DisturbState>, private CubitStreamMixin {
    Q_OBJECT

public:
    DisturbCubit(AuthDataProvider &identity, ImRepository *repository, AreaDataProvider *areas, QObject *parent = nullptr);

    /// Loads, then subscribes to kick-outs and exits.
    QCoro::Task<> init();
    /// `notDisturb` true mutes the area. A setter waits for a load under way, so the load's
    /// answer cannot overwrite the change; a failed load is retried first.
    QCoro::Task<> setAreaDisturb(QString areaId, bool notDisturb);
    QCoro::Task<> setChannelDisturb(QString areaId, QString channelId, bool notDisturb);

    [[nodiscard]] bool loaded() const { return m_loaded; }
    [[nodiscard]] qsizetype subscriptions() const { return subscriptionCount(); }

Q_SIGNALS:
    void loadSettled();

protected:
    void cancelRunning() override;

private:
    QCoro::Task<> fetchData();
    void registerEvents();
    void resetAreaDisturb(const QString &areaId);

    AuthDataProvider &m_identity;
    ImRepository *m_repository;
    AreaDataProvider *m_areas;
    bool m_loading = false;
    bool m_loaded = false;
    bool m_registered = false;
};

/// The tree row around the cubit: the strip, the menus and the channel list read it.
class DisturbRow final : public DisturbHolder {
    Q_OBJECT

public:
    DisturbRow(AuthDataProvider &identity, ImRepository *repository, AreaDataProvider *areas, QObject *parent);
    [[nodiscard]] DisturbCubit &cubit() const { return *m_cubit; }

    [[nodiscard]] bool areaNotificationsAllowed(const QString &areaId) const override;
    void setAreaDisturb(const QString &areaId, bool disturb) override;
    [[nodiscard]] bool channelNotificationsAllowed(const QString &areaId, const QString &channelId) const override;
    void setChannelDisturb(const QString &areaId, const QString &channelId, bool disturb) override;
    void close() override;

private:
    DisturbCubit *m_cubit;
};

/// Installs the row's factory in the main window's tree for `session`'s user.
void fillDisturbSlot(MainHolderSlots &holderSlots, const SessionContext &session);

} // namespace zeph
