#pragma once

#include "bloc/bloc_base.h"

#include <QObject>

#include <memory>
#include <optional>
#include <utility>

namespace bloc {

/// Calls `render(holder.state())` now and after every change, for as long as `context` lives.
template <class Holder, class Render>
QMetaObject::Connection observe(Holder &holder, QObject *context, Render render)
{
    render(holder.state());
    return QObject::connect(&holder, &BlocBase::stateChanged, context, [&holder, render = std::move(render)] {
        render(holder.state());
    });
}

/// Like `observe`, but calls `render(selected)` only when `select(state)` gives a new value,
/// so a view redraws only for the part of the state it shows.
template <class Holder, class Select, class Render>
QMetaObject::Connection observeSelect(Holder &holder, QObject *context, Select select, Render render)
{
    using Selected = std::decay_t<decltype(select(holder.state()))>;
    auto last = std::make_shared<Selected>(select(holder.state()));
    render(*last);
    return QObject::connect(&holder, &BlocBase::stateChanged, context,
                            [&holder, last, select = std::move(select), render = std::move(render)] {
                                Selected current = select(holder.state());
                                if (current == *last) {
                                    return;
                                }
                                *last = std::move(current);
                                render(*last);
                            });
}

} // namespace bloc
