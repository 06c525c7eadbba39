#pragma once

#include "logic/bloc/mixer/mixer_bloc.h"
#include "logic/bloc/my_areas/my_areas_bloc.h"
#include "logic/bloc/nav/nav_bloc.h"

#include <QPointer>
#include <QString>

#include <functional>

namespace zeph {

/// What the voice views read and send: the session's mixer, the navigation and area holders
/// the strip's clicks go to, the floating-window flag and the clock. Views copy it.
struct MixerContext {
    QPointer<MixerBloc> mixer;
    QPointer<NavBloc> nav;
    QPointer<MyAreasBloc> myAreas;
    /// The floating voice window shows (the navigation service's flag when empty).
    std::function<bool()> isFloating;
    /// Milliseconds since the epoch (the clock when empty).
    std::function<qint64()> now;
    /// Asks the user holder to read the signed-in user again before the account page opens.
    std::function<void()> fetchUserInfo;

    [[nodiscard]] bool floating() const;
    [[nodiscard]] qint64 nowMs() const;
    [[nodiscard]] const MixerState &state() const;
    /// Sends to the mixer when it is open.
    void send(MixerEvent event) const;
    /// Opens a route through the navigation holder.
    void navigate(const QString &route) const;
    /// Jumps to the area (and channel) of the current voice channel.
    void enterArea(const QString &areaId) const;
};

} // namespace zeph
