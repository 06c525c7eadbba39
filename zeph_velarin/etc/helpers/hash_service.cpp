#include "etc/helpers/hash_service.h"

#include "etc/helpers/background_pool.h"
#include "logging/logger.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QFuture>
#include <QtConcurrent/QtConcurrentRun>

#include <qcoro/qcorofuture.h>

#include <stdexcept>

namespace zeph {

HashService &HashService::instance()
{
    static HashService service;
    return service;
}

std::optional<QString> HashService::md5OfFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QCryptographicHash hash(QCryptographicHash::Md5);
    if (!hash.addData(&file) || file.error() != QFileDevice::NoError)
        return std::nullopt;
    return QString::fromLatin1(hash.result().toHex());
}

QCoro::Task<QString> HashService::genMD5(QString path)
{
    QElapsedTimer clock;
    clock.start();
    // A future also reports a digest that was done before the wait began.
    QFuture<std::optional<QString>> digest = QtConcurrent::run(&backgroundPool(), [path] { return md5OfFile(path); });
    const std::optional<QString> result = co_await digest;
    if (!result)
        throw std::runtime_error("cannot read " + path.toStdString());
    logging::Logger(QStringLiteral("service.hash"))
        .fine(QStringLiteral("hash %1 take %2 ms").arg(path).arg(clock.elapsed()));
    co_return *result;
}

} // namespace zeph
