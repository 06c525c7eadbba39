#include "input_hook/fake_method_channel.h"

namespace input_hook {

namespace {

QString callKey(const QString &method, const QVariant &argument)
{
    return method + QLatin1Char('/') + argument.toString();
}

} // namespace

FakeMethodChannel::FakeMethodChannel(QString name)
    : MethodChannel(std::move(name))
{
}

void FakeMethodChannel::answer(const QString &method, const QVariant &argument, const QVariant &result)
{
    m_answers.insert(callKey(method, argument), result);
}

QCoro::Task<QVariant> FakeMethodChannel::invokeMethod(QString method, QVariant argument)
{
    const QString key = callKey(method, argument);
    m_calls.append(key);
    if (!m_failure.isEmpty()) {
        throw MethodChannelError(m_failure.toStdString());
    }
    const auto it = m_answers.constFind(key);
    if (it == m_answers.cend()) {
        throw MethodChannelError("no answer for " + key.toStdString());
    }
    co_return *it;
}

} // namespace input_hook
