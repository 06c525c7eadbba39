#pragma once

#include <QString>

#include <stdexcept>

namespace zeph {

/// The failure of an engine operation: the library's error text, unchanged.
class EngineError : public std::runtime_error {
public:
    explicit EngineError(QString message)
        : std::runtime_error(QStringLiteral("EngineError(%1)").arg(message).toStdString()), m_message(std::move(message))
    {
    }
    [[nodiscard]] const QString &message() const { return m_message; }

private:
    QString m_message;
};

/// The operation crashed inside the library.
class EnginePanic : public std::runtime_error {
public:
    explicit EnginePanic(const QString &text) : std::runtime_error(("EnginePanic(" + text + ")").toStdString()) {}
};

/// A reply that the binding cannot use: wrong shape, wrong kind, unknown action code, no
/// decoder, a missing entry point.
class BridgeError : public std::runtime_error {
public:
    explicit BridgeError(const QString &message) : std::runtime_error(message.toStdString()) {}
};

} // namespace zeph
