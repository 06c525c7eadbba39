#include "logic/debug/app_bloc_observer.h"

#include "bloc/bloc_base.h"
#include "env_service/env_service.h"
#include "logging/log_time.h"
#include "logging/logger.h"

#include <QDateTime>
#include <QStringList>

namespace zeph {

namespace {

const logging::Logger kAppObserverLog(QStringLiteral("bloc.observer"));

// The items ending with `suffix`, with its first occurrence removed.
QSet<QString> namesWith(const QStringList &items, const QString &suffix)
{
    QSet<QString> names;
    for (const QString &item : items) {
        if (item.endsWith(suffix)) {
            QString name = item;
            name.remove(name.indexOf(suffix), suffix.size());
            names.insert(name);
        }
    }
    return names;
}

} // namespace

void AppBlocObserver::init()
{
    if (!env_service::EnvService::enabledBlocLog()) {
        return;
    }
    const QStringList items = env_service::EnvService::blocLogKeywords().toLower().split(QLatin1Char(','));
    log(items.join(QLatin1Char(',')));
    m_eventNames = namesWith(items, QStringLiteral("[event]"));
    m_eventLogOn = !m_eventNames.isEmpty();
    m_stateNames = namesWith(items, QStringLiteral("[state]"));
    m_stateLogOn = !m_stateNames.isEmpty();
    m_errorNames = namesWith(items, QStringLiteral("[error]"));
}

bool AppBlocObserver::checkBlocInKeywords(const bloc::BlocBase &holder, const QSet<QString> &names)
{
    return !names.isEmpty() && names.contains(holder.name().toLower());
}

void AppBlocObserver::log(const QString &text)
{
    kAppObserverLog.warning(logging::timeText(QDateTime::currentDateTime()) + QLatin1Char(' ') + text);
}

void AppBlocObserver::onTransition(const bloc::BlocBase &holder, const bloc::Transition &transition)
{
    if (m_eventLogOn && checkBlocInKeywords(holder, m_eventNames)) {
        log(QStringLiteral("onTransition ") + holder.name() + QLatin1Char(' ') + transition.event.text() + QLatin1Char(' ')
            + transition.current.text() + QLatin1Char(' ') + transition.next.text());
    }
}

void AppBlocObserver::onChange(const bloc::BlocBase &holder, const bloc::Change &change)
{
    if (m_stateLogOn && checkBlocInKeywords(holder, m_stateNames)) {
        log(QStringLiteral("onChange ") + holder.name() + QStringLiteral("  ") + change.current.text() + QLatin1Char(' ')
            + change.next.text());
    }
}

} // namespace zeph
