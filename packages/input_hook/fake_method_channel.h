#pragma once

#include "input_hook/method_channel.h"

#include <QHash>

namespace input_hook {

/// A test double of a native method channel: canned answers by method and argument, or a
/// failure for every call.
class FakeMethodChannel final : public MethodChannel {
public:
    explicit FakeMethodChannel(QString name);

    void answer(const QString &method, const QVariant &argument, const QVariant &result);
    /// Every later call fails with `message` ("" ends the failing).
    void failWith(const QString &message) { m_failure = message; }
    [[nodiscard]] const QStringList &calls() const { return m_calls; }

    QCoro::Task<QVariant> invokeMethod(QString method, QVariant argument) override;

private:
    QHash<QString, QVariant> m_answers;
    QStringList m_calls;
    QString m_failure;
};

} // namespace input_hook
