// Start benchmark: starts a bare Qt Widgets program and the client alternately, each in a fresh
// sandbox against the loopback test service, and reports how long each takes to its first
// window (X map notify, the same method for both), how long the client takes to its login
// window and, after an automatic sign-in, to the first painted timeline row, and what memory
// and threads each holds there.
//
//   start_benchmark [--runs N] [--json FILE] [--bin DIR] [--display :N]
//
// Without --display it starts an Xvfb of its own. The client's milestones come from the
// marks it writes to WENDRO_START_MARKS (packages/start_marks).

#include "client_watch.h"
#include "input_hook/testing/private_x_server.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <optional>
#include <vector>

namespace {

using client_session::ClientSandbox;
using client_session::TestServiceProcess;
using namespace client_watch;

double msSince(Clock::time_point start, Clock::time_point at)
{
    return std::chrono::duration<double, std::milli>(at - start).count();
}

struct Sample {
    std::optional<double> firstWindowMs;
    std::optional<double> loginReadyMs;
    std::optional<double> timelineMs;
    std::optional<ProcStatus> atWindow; ///< bare: 1 s after its window; host: at the login window
    std::optional<ProcStatus> signedIn; ///< 5 s after the timeline
    std::map<QString, double> signedInBreakdown;
    std::map<QString, double> phases;   ///< the client's marks, ms after the spawn
};

struct Summary {
    double median = 0;
    double worst = 0;
    int count = 0;
};

Summary summarise(std::vector<double> values)
{
    Summary s;
    s.count = static_cast<int>(values.size());
    if (values.empty()) {
        return s;
    }
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    s.median = n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    s.worst = values.back();
    return s;
}

template <typename Pick>
std::vector<double> collect(const std::vector<Sample> &samples, Pick pick)
{
    std::vector<double> values;
    for (const Sample &sample : samples) {
        if (const std::optional<double> value = pick(sample)) {
            values.push_back(*value);
        }
    }
    return values;
}

QJsonArray toJson(const std::vector<double> &values)
{
    QJsonArray array;
    for (double v : values) {
        array.append(v);
    }
    return array;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int runs = 10;
    QString jsonPath;
    QString bin = QCoreApplication::applicationDirPath();
    QString display;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        const QString &arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == QStringLiteral("--runs") && hasValue) {
            runs = std::max(1, args[++i].toInt());
        } else if (arg == QStringLiteral("--json") && hasValue) {
            jsonPath = args[++i];
        } else if (arg == QStringLiteral("--bin") && hasValue) {
            bin = args[++i];
        } else if (arg == QStringLiteral("--display") && hasValue) {
            display = args[++i];
        } else {
            std::fprintf(stderr, "usage: start_benchmark [--runs N] [--json FILE] [--bin DIR] [--display :N]\n");
            return 2;
        }
    }

    std::optional<input_hook::testing::PrivateXServer> xServer;
    if (display.isEmpty()) {
        xServer.emplace();
        if (!xServer->isRunning()) {
            std::fprintf(stderr, "start_benchmark: Xvfb could not start\n");
            return 1;
        }
        display = xServer->displayName();
    }
    MapWatcher watcher(display.toLocal8Bit());
    if (!watcher.isOpen()) {
        std::fprintf(stderr, "start_benchmark: cannot open display %s\n", qPrintable(display));
        return 1;
    }

    QTemporaryDir work;
    TestServiceProcess service;
    if (!work.isValid() || !service.start(bin, work.filePath(QStringLiteral("service.json")))) {
        std::fprintf(stderr, "start_benchmark: the test service did not start from %s\n", qPrintable(bin));
        return 1;
    }

    const ClientSandbox primed = ClientSandbox::make(work.path(), QStringLiteral("primed"));
    const bool signedInRuns = primeSignedIn(service, primed, bin, display, watcher);
    if (!signedInRuns) {
        std::fprintf(stderr, "start_benchmark: the seeded sign-in failed; signed-in figures are left out\n");
    }

    std::vector<Sample> bare;
    std::vector<Sample> host;
    std::vector<Sample> hostSignedIn;
    QProcessEnvironment bareEnv = QProcessEnvironment::systemEnvironment();
    bareEnv.insert(QStringLiteral("DISPLAY"), display);
    bareEnv.remove(QStringLiteral("QT_QPA_PLATFORM"));
    for (int run = 0; run < runs; ++run) {
        {
            const ClientSandbox box = ClientSandbox::make(work.path(), QStringLiteral("bare%1").arg(run));
            QProcessEnvironment env = bareEnv;
            env.insert(QStringLiteral("HOME"), box.home);
            env.insert(QStringLiteral("XDG_RUNTIME_DIR"), box.runtime);
            watcher.drain();
            Child child(bin + QStringLiteral("/start_bare_window"), env);
            Sample sample;
            if (const auto mapped = watcher.waitForMap(child.pid, Clock::now() + 10s)) {
                sample.firstWindowMs = msSince(child.started, mapped->first);
                QThread::msleep(1000);
                sample.atWindow = readStatus(child.pid);
            }
            bare.push_back(sample);
        }
        {
            const ClientSandbox box = ClientSandbox::make(work.path(), QStringLiteral("host%1").arg(run));
            watcher.drain();
            Child child(bin + QStringLiteral("/wendro"), client_session::clientEnvironment(service, box, display));
            Sample sample;
            if (const auto mapped = watcher.waitForMap(child.pid, Clock::now() + 20s)) {
                sample.firstWindowMs = msSince(child.started, mapped->first);
            }
            if (const auto ready = waitForMark(box.marks, QStringLiteral("login-ready"), Clock::now() + 20s)) {
                sample.loginReadyMs = msSince(child.started, *ready);
                sample.atWindow = readStatus(child.pid);
            }
            for (const auto &[name, at] : readMarks(box.marks)) {
                sample.phases[name] = msSince(child.started, at);
            }
            host.push_back(sample);
        }
        if (signedInRuns) {
            const ClientSandbox box = ClientSandbox::make(work.path(), QStringLiteral("signed%1").arg(run));
            client_session::copyTree(primed.home, box.home);
            watcher.drain();
            Child child(bin + QStringLiteral("/wendro"), client_session::clientEnvironment(service, box, display));
            Sample sample;
            if (const auto mapped = watcher.waitForMap(child.pid, Clock::now() + 20s)) {
                sample.firstWindowMs = msSince(child.started, mapped->first);
            }
            if (const auto painted = waitForMark(box.marks, QStringLiteral("timeline-painted"), Clock::now() + 30s)) {
                sample.timelineMs = msSince(child.started, *painted);
                QThread::sleep(5);
                sample.signedIn = readStatus(child.pid);
                sample.signedInBreakdown = readBreakdown(child.pid);
            }
            hostSignedIn.push_back(sample);
        }
        std::fprintf(stderr, "run %d/%d done\n", run + 1, runs);
    }

    const auto firstWindow = [](const Sample &s) { return s.firstWindowMs; };
    const auto rss = [](const Sample &s) { return s.atWindow ? std::optional(s.atWindow->rssMiB) : std::nullopt; };
    const auto hwm = [](const Sample &s) { return s.atWindow ? std::optional(s.atWindow->hwmMiB) : std::nullopt; };
    const auto threads = [](const Sample &s) {
        return s.atWindow ? std::optional(double(s.atWindow->threads)) : std::nullopt;
    };
    const auto signedRss = [](const Sample &s) { return s.signedIn ? std::optional(s.signedIn->rssMiB) : std::nullopt; };
    const auto signedHwm = [](const Sample &s) { return s.signedIn ? std::optional(s.signedIn->hwmMiB) : std::nullopt; };
    const auto signedThreads = [](const Sample &s) {
        return s.signedIn ? std::optional(double(s.signedIn->threads)) : std::nullopt;
    };

    struct Row {
        const char *name;
        std::vector<double> bareValues;
        std::vector<double> hostValues;
    };
    const std::vector<Row> rows = {
        {"first window mapped (ms)", collect(bare, firstWindow), collect(host, firstWindow)},
        {"login window ready (ms)", {}, collect(host, [](const Sample &s) { return s.loginReadyMs; })},
        {"first window, signed in (ms)", {}, collect(hostSignedIn, firstWindow)},
        {"timeline painted, signed in (ms)", {}, collect(hostSignedIn, [](const Sample &s) { return s.timelineMs; })},
        {"VmRSS at the window (MiB)", collect(bare, rss), collect(host, rss)},
        {"VmHWM at the window (MiB)", collect(bare, hwm), collect(host, hwm)},
        {"threads at the window", collect(bare, threads), collect(host, threads)},
        {"VmRSS signed in +5 s (MiB)", collect(bare, rss), collect(hostSignedIn, signedRss)},
        {"VmHWM signed in +5 s (MiB)", collect(bare, hwm), collect(hostSignedIn, signedHwm)},
        {"threads signed in +5 s", collect(bare, threads), collect(hostSignedIn, signedThreads)},
    };

    QTextStream out(stdout);
    out << QStringLiteral("start benchmark: %1 runs per program on %2\n").arg(runs).arg(display);
    // Where the client's time goes up to its login window (median ms after the spawn).
    std::map<double, QString> phaseOrder;
    for (const char *name : {"qt-ready", "library-loaded", "services-ready", "pause-done", "store-open", "window-ready",
                             "root-view", "version-latest", "webview-installed", "pending-finished", "login-ready"}) {
        const QString key = QString::fromLatin1(name);
        const Summary s = summarise(collect(host, [&](const Sample &sample) {
            const auto it = sample.phases.find(key);
            return it == sample.phases.end() ? std::nullopt : std::optional(it->second);
        }));
        if (s.count > 0) {
            phaseOrder.emplace(s.median, key);
        }
    }
    out << "client phases (median ms after the spawn):";
    for (const auto &[at, name] : phaseOrder) {
        out << u' ' << name << u'=' << QString::number(at, 'f', 1);
    }
    out << u'\n';
    out << QStringLiteral("%1 %2 %3 %4 %5 %6\n")
               .arg(QStringLiteral("metric"), -34)
               .arg(QStringLiteral("bare med"), 10)
               .arg(QStringLiteral("bare worst"), 11)
               .arg(QStringLiteral("host med"), 10)
               .arg(QStringLiteral("host worst"), 11)
               .arg(QStringLiteral("host/bare"), 10);
    QJsonObject json;
    json.insert(QStringLiteral("runs"), runs);
    QJsonObject metrics;
    for (const Row &row : rows) {
        const Summary b = summarise(row.bareValues);
        const Summary h = summarise(row.hostValues);
        const auto cell = [](const Summary &s, double v, int width) {
            return s.count == 0 ? QStringLiteral("-").rightJustified(width) : QString::number(v, 'f', 1).rightJustified(width);
        };
        const QString ratio = b.count > 0 && h.count > 0 && b.median > 0
                                  ? QString::number(h.median / b.median, 'f', 2) + u'x'
                                  : QStringLiteral("-");
        out << QString::fromUtf8(row.name).leftJustified(34) << u' ' << cell(b, b.median, 10) << u' '
            << cell(b, b.worst, 11) << u' ' << cell(h, h.median, 10) << u' ' << cell(h, h.worst, 11) << u' '
            << ratio.rightJustified(10) << u'\n';
        QJsonObject metric;
        metric.insert(QStringLiteral("bare"), toJson(row.bareValues));
        metric.insert(QStringLiteral("host"), toJson(row.hostValues));
        metric.insert(QStringLiteral("bareMedian"), b.median);
        metric.insert(QStringLiteral("hostMedian"), h.median);
        metric.insert(QStringLiteral("hostWorst"), h.worst);
        metrics.insert(QString::fromUtf8(row.name), metric);
    }
    json.insert(QStringLiteral("metrics"), metrics);
    // What the signed-in client's resident memory is made of (median MiB per kind).
    std::map<QString, bool> kindNames;
    for (const Sample &sample : hostSignedIn) {
        for (const auto &[name, value] : sample.signedInBreakdown) {
            kindNames[name] = true;
        }
    }
    if (!kindNames.empty()) {
        out << "signed-in resident memory by kind (median MiB):\n";
        QJsonObject breakdown;
        for (const auto &[name, present] : kindNames) {
            const auto values = collect(hostSignedIn, [&](const Sample &sample) {
                const auto it = sample.signedInBreakdown.find(name);
                return sample.signedIn ? std::optional(it == sample.signedInBreakdown.end() ? 0.0 : it->second)
                                       : std::nullopt;
            });
            const Summary s = summarise(values);
            out << QStringLiteral("  ") << name.leftJustified(34) << u' ' << QString::number(s.median, 'f', 1).rightJustified(8)
                << u'\n';
            breakdown.insert(name, s.median);
        }
        json.insert(QStringLiteral("signedInBreakdownMedian"), breakdown);
    }
    out.flush();
    if (!jsonPath.isEmpty()) {
        QFile file(jsonPath);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            std::fprintf(stderr, "start_benchmark: cannot write %s\n", qPrintable(jsonPath));
            return 1;
        }
        file.write(QJsonDocument(json).toJson());
    }
    service.stop();
    return 0;
}
