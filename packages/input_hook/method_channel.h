#pragma once

#include <QList>
#include <QMetaType>
#include <QPair>
#include <QString>
#include <QVariant>

#include <qcoro/qcorotask.h>

#include <functional>
#include <stdexcept>

namespace input_hook {

/// A codec map value: keys of any codec type (integers included), in the sender's order.
struct ChannelMap {
    QList<QPair<QVariant, QVariant>> entries;
};

/// A method call the other side refused or could not answer.
class MethodChannelError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Calls in both directions between the application and a native plug-in, on the UI thread.
class MethodChannel {
public:
    using CallHandler = std::function<QVariant(const QString &method, const QVariant &argument)>;

    explicit MethodChannel(QString name);
    virtual ~MethodChannel();
    MethodChannel(const MethodChannel &) = delete;
    MethodChannel &operator=(const MethodChannel &) = delete;

    [[nodiscard]] const QString &name() const { return m_name; }

    /// Application to native; throws MethodChannelError when the native side fails the call.
    virtual QCoro::Task<QVariant> invokeMethod(QString method, QVariant argument) = 0;

    /// The application's handler of calls from the native side.
    void setMethodCallHandler(CallHandler handler) { m_handler = std::move(handler); }
    /// Native to application: the handler's answer, null when none is installed.
    QVariant callFromNative(const QString &method, const QVariant &argument) const;

private:
    QString m_name;
    CallHandler m_handler;
};

} // namespace input_hook

Q_DECLARE_METATYPE(input_hook::ChannelMap)
