#include "fake_service/fake_service.h"
#include "logic/bloc/updater/update_package_check.h"
#include "logic/bloc/updater/updater_bloc.h"

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

// An update of 100 MB served by the test service on loopback: download, digest check, unpack and
// the start of a do-nothing installer, until the updater asks the client to close. Reported: the
// throughput over the whole update, the states the updater emitted (progress is throttled by the
// state's equality, so this says how often the update window redraws), and the digest alone.

namespace {

constexpr qint64 kPayloadBytes = 100LL * 1024 * 1024;

// The package is made once: an installer that exits at once and a 100 MB client file stored
// without compression, so the package is as large as its payload.
const QByteArray &package()
{
    static const QByteArray bytes = [] {
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath(QStringLiteral("package.zip"));
        QuaZip zip(path);
        if (!zip.open(QuaZip::mdCreate)) {
            return QByteArray();
        }
        auto add = [&](const QString &name, const QByteArray &content) {
            QuaZipFile file(&zip);
            file.open(QIODevice::WriteOnly, QuaZipNewInfo(name), nullptr, 0, 0, 0);
            file.write(content);
            file.close();
        };
        add(QStringLiteral("installer"), "#!/bin/sh\nexit 0\n");
        QByteArray payload(kPayloadBytes, Qt::Uninitialized);
        QRandomGenerator generator(7);
        generator.fillRange(reinterpret_cast<quint32 *>(payload.data()), payload.size() / int(sizeof(quint32)));
        add(QStringLiteral("client/payload.bin"), payload);
        zip.close();
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    return bytes;
}

void BM_UpdatePackageFromLoopback(benchmark::State &state)
{
    const QByteArray &bytes = package();
    if (bytes.isEmpty()) {
        state.SkipWithError("cannot build the package");
        return;
    }
    const QString sha256 = QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
    fake_service::FakeService service;
    service.route(QStringLiteral("GET"), QStringLiteral("/update/package.zip"), [&bytes](const auto &) {
        fake_service::Reply reply = fake_service::Reply::text(bytes);
        reply.contentType = "application/zip";
        return reply;
    });
    if (!service.listen()) {
        state.SkipWithError("cannot listen on loopback");
        return;
    }
    const QString url = service.httpUrl().toString(QUrl::StripTrailingSlash) + QStringLiteral("/update/package.zip");

    qint64 states = 0;
    qint64 failures = 0;
    double seconds = 0;
    for (auto _ : state) {
        QTemporaryDir work;
        QEventLoop loop;
        zeph::UpdaterHooks hooks;
        hooks.forceClose = [&loop] { loop.quit(); };
        hooks.updateDir = work.filePath(QStringLiteral("app"));
        hooks.tempDir = work.filePath(QStringLiteral("temp"));
        hooks.packageCheck = zeph::UpdatePackageCheck({QStringLiteral("127.0.0.1")}, true);
        zeph::UpdaterBloc bloc(hooks);
        QObject::connect(&bloc, &bloc::BlocBase::stateChanged, &loop, [&] {
            ++states;
            if (!bloc.state().errorMessage.isEmpty()) {
                ++failures;
                loop.quit();
            }
        });
        QTimer::singleShot(std::chrono::minutes(2), &loop, &QEventLoop::quit);
        QElapsedTimer clock;
        clock.start();
        bloc.add(zeph::UpdaterStartUpdate{url, sha256});
        loop.exec();
        seconds += double(clock.nsecsElapsed()) / 1e9;
        QDir(bloc.workDir()).removeRecursively();
    }
    const double runs = double(state.iterations());
    state.counters["MB_per_s"] = seconds > 0 ? double(bytes.size()) * runs / seconds / 1e6 : 0;
    state.counters["states_per_update"] = double(states) / runs;
    state.counters["failed_updates"] = double(failures);
}
BENCHMARK(BM_UpdatePackageFromLoopback)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_UpdatePackageDigest(benchmark::State &state)
{
    const QByteArray &bytes = package();
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("package.zip"));
    QFile file(path);
    if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        state.SkipWithError("cannot write the package");
        return;
    }
    file.close();
    for (auto _ : state) {
        benchmark::DoNotOptimize(zeph::UpdatePackageCheck::sha256Of(path));
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_UpdatePackageDigest)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
