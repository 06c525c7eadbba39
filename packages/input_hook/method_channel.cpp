#include "input_hook/method_channel.h"

namespace input_hook {

MethodChannel::MethodChannel(QString name)
    : m_name(std::move(name))
{
}

MethodChannel::~MethodChannel() = default;

QVariant MethodChannel::callFromNative(const QString &method, const QVariant &argument) const
{
    return m_handler ? m_handler(method, argument) : QVariant();
}

} // namespace input_hook
