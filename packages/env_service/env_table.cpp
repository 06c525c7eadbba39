#include "env_service/env_table.h"

#include "env_service/dot_env_service.h"

#include <QCoreApplication>
#include <QProcessEnvironment>

namespace env_service {

EnvTable &EnvTable::instance()
{
    static EnvTable table;
    return table;
}

QCoro::Task<> EnvTable::ensure()
{
    ensureSync();
    co_return;
}

void EnvTable::ensureSync()
{
    if (m_filled) {
        return;
    }
    EnvMap table;
    if (m_injectedEnvironment) {
        table = *m_injectedEnvironment;
    } else {
        const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const QString &name : environment.keys()) {
            table.set(name, environment.value(name));
        }
    }
    const QString executable = m_injectedExecutable ? *m_injectedExecutable : QCoreApplication::applicationFilePath();
    if (const auto file = DotEnvService::loadFromExePathSync(executable)) {
        for (const auto &[name, value] : file->entries()) {
            table.set(name, value);
        }
    }
    m_table = std::move(table);
    m_filled = true;
}

std::optional<QString> EnvTable::processValue(const QString &name) const
{
    if (m_injectedEnvironment) {
        return m_injectedEnvironment->value(name);
    }
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    return environment.contains(name) ? std::optional<QString>(environment.value(name)) : std::nullopt;
}

void EnvTable::resetForTest(EnvMap processEnvironment, QString executablePath)
{
    m_table = {};
    m_filled = false;
    m_injectedEnvironment = std::move(processEnvironment);
    m_injectedExecutable = std::move(executablePath);
}

void EnvTable::resetForTest()
{
    m_table = {};
    m_filled = false;
    m_injectedEnvironment.reset();
    m_injectedExecutable.reset();
}

} // namespace env_service
