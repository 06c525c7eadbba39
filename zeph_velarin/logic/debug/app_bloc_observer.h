#pragma once

#include "bloc/bloc_observer.h"

#include <QSet>
#include <QString>

namespace zeph {

/// The global observer of all state holders: when switched on, logs the transitions and
/// state changes of the holders named in `ZEPH_DEV_BLOC_KEYWORDS` ("AreaBloc[event]",
/// "NavBloc[state]", ...) under "bloc.observer".
class AppBlocObserver final : public bloc::BlocObserver {
public:
    /// Reads the switches (once, at start).
    void init();

    void onTransition(const bloc::BlocBase &holder, const bloc::Transition &transition) override;
    void onChange(const bloc::BlocBase &holder, const bloc::Change &change) override;

    [[nodiscard]] static bool checkBlocInKeywords(const bloc::BlocBase &holder, const QSet<QString> &names);
    static void log(const QString &text);

    [[nodiscard]] const QSet<QString> &eventNames() const { return m_eventNames; }
    [[nodiscard]] const QSet<QString> &stateNames() const { return m_stateNames; }
    [[nodiscard]] const QSet<QString> &errorNames() const { return m_errorNames; }

private:
    bool m_eventLogOn = false;
    bool m_stateLogOn = false;
    QSet<QString> m_eventNames;
    QSet<QString> m_stateNames;
    QSet<QString> m_errorNames;
};

} // namespace zeph
