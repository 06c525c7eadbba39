#include "bloc/bloc_base.h"

#include "bloc/bloc_observer.h"
#include "bloc/value_text.h"

#include <QTimer>

#include <typeinfo>

namespace bloc {

BlocBase::BlocBase(QObject *parent)
    : QObject(parent)
{
    QTimer::singleShot(0, this, [this] { ensureCreatedNotified(); });
}

BlocBase::~BlocBase()
{
    if (!m_closed && m_createdNotified) {
        m_closed = true;
        observer().onClose(*this);
    }
}

QString BlocBase::name() const
{
    if (m_name.isEmpty()) {
        m_name = unqualifiedTypeName(typeid(*this));
    }
    return m_name;
}

void BlocBase::ensureCreatedNotified() const
{
    if (m_createdNotified) {
        return;
    }
    m_createdNotified = true;
    (void)name();
    observer().onCreate(*this);
}

void BlocBase::close()
{
    if (m_closed) {
        return;
    }
    ensureCreatedNotified();
    m_closed = true;
    cancelRunning();
    observer().onClose(*this);
    Q_EMIT closed();
}

void BlocBase::addError(std::exception_ptr error)
{
    ensureCreatedNotified();
    observer().onError(*this, error);
    onError(error);
}

void BlocBase::onError(std::exception_ptr)
{
}

QString errorText(const std::exception_ptr &error)
{
    if (!error) {
        return QStringLiteral("no error");
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &exception) {
        return QString::fromUtf8(exception.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

} // namespace bloc
