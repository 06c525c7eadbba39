// A share engine in a process of its own, for the end-to-end share test and the benchmarks.
//   share_probe share --channel C --uid U [--token T] [--fps N] [--frames N] [--close-window]
//     shows a titled window, lists the sources, shares that window at 1280×720 to an in-process
//     watcher (and over the relay when WENDRO_SHARE_RELAY and a token with a signature are given);
//     with --close-window it closes the window when a line "close" arrives on its input once N
//     frames were shown. Needs a real display (xcb).
//   share_probe watch --channel C --uid U --from S --token T [--frames N]
//     joins as a watcher and prints each frame of S it shows.
// Output: one JSON object a line ({"event": ...}); exit 0 when the run did what it was asked.

#include "share_rtc/rtc_engine.h"
#include "share_rtc/share_token.h"
#include "share_rtc/share_test_control.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QRasterWindow>
#include <QSocketNotifier>
#include <QTextStream>
#include <QTimer>

#include <memory>

#include <unistd.h>

namespace {

void say(const QJsonObject &line)
{
    static QTextStream out(stdout);
    out << QJsonDocument(line).toJson(QJsonDocument::Compact) << Qt::endl;
}

class TitledWindow : public QRasterWindow {
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(QRect(QPoint(0, 0), size()), QColor(40, 120, 200));
        painter.fillRect(20, 20, 120, 60, Qt::yellow);
    }
};

bool joined(share_rtc::RtcEngine &engine, const QString &token, const QString &channel, qint64 uid)
{
    QFuture<void> joining = engine.joinChannel(token, channel, uid, {});
    while (!joining.isFinished()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    try {
        joining.waitForFinished();
        return true;
    } catch (const share_rtc::RtcError &error) {
        say({{"event", "joinFailed"}, {"code", error.code()}});
        return false;
    }
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("mode"), QStringLiteral("share or watch"));
    for (const char *name : {"channel", "uid", "from", "token", "fps", "frames", "width", "height"}) {
        parser.addOption(QCommandLineOption(QString::fromLatin1(name), QString::fromLatin1(name), QStringLiteral("value")));
    }
    parser.addOption(QCommandLineOption(QStringLiteral("close-window")));
    parser.process(app);
    const QString mode = parser.positionalArguments().value(0);
    const QString channel = parser.value(QStringLiteral("channel"));
    const qint64 uid = parser.value(QStringLiteral("uid")).toLongLong();
    const int frames = parser.isSet(QStringLiteral("frames")) ? parser.value(QStringLiteral("frames")).toInt() : 10;
    std::shared_ptr<share_rtc::RtcEngine> engine = share_rtc::createAgoraRtcEngine();
    engine->initialize({}).waitForFinished();
    auto handler = std::make_shared<share_rtc::RtcEngineEventHandler>();
    engine->registerEventHandler(handler);
    // Give up rather than hang when something never arrives.
    QTimer::singleShot(30000, &app, [] {
        say({{"event", "timeout"}});
        QCoreApplication::exit(3);
    });

    if (mode == QLatin1String("watch")) {
        const QString token = parser.value(QStringLiteral("token"));
        if (!joined(*engine, token, channel, uid)) {
            return 1;
        }
        std::shared_ptr<share_rtc::FrameSink> view = engine->createRemoteVideoView(parser.value(QStringLiteral("from")).toLongLong(), {channel, uid});
        QObject::connect(view.get(), &share_rtc::FrameSink::frameArrived, &app, [view, frames, engine] {
            const QImage image = view->latestImage();
            say({{"event", "frame"}, {"width", image.width()}, {"height", image.height()}});
            if (view->frameCount() >= quint64(frames)) {
                const auto counters = share_rtc::test_control::frameCounters(engine.get());
                say({{"event", "done"}, {"received", qint64(counters.received)}, {"dropped", qint64(counters.receiveDropped)}});
                QCoreApplication::exit(0);
            }
        });
        say({{"event", "joined"}});
        return QCoreApplication::exec();
    }

    if (mode != QLatin1String("share")) {
        say({{"event", "usage"}});
        return 2;
    }
    auto window = std::make_unique<TitledWindow>();
    window->setTitle(QStringLiteral("共享测试窗口"));
    window->resize(parser.isSet(QStringLiteral("width")) ? parser.value(QStringLiteral("width")).toInt() : 1600,
                   parser.isSet(QStringLiteral("height")) ? parser.value(QStringLiteral("height")).toInt() : 900);
    window->show();
    while (!window->isExposed()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    QCoreApplication::processEvents();

    QFuture<QList<share_rtc::ScreenCaptureSourceInfo>> listing = engine->getScreenCaptureSources({1145, 640}, {50, 50}, true);
    listing.waitForFinished();
    qint64 windowId = -1;
    for (const share_rtc::ScreenCaptureSourceInfo &source : listing.result()) {
        say({{"event", "source"},
             {"type", source.type ? int(*source.type) : -9},
             {"id", QString::number(source.sourceId.value_or(-1))},
             {"name", source.sourceName},
             {"thumbWidth", source.thumbImage.width},
             {"thumbHeight", source.thumbImage.height}});
        if (source.sourceName == window->title()) {
            windowId = source.sourceId.value_or(-1);
        }
    }
    if (windowId < 0) {
        say({{"event", "windowNotListed"}});
        return 1;
    }

    // The sharer, and a watcher in this process.
    const QString token = parser.isSet(QStringLiteral("token")) ? parser.value(QStringLiteral("token")) : share_rtc::makeShareToken(true, {});
    if (!joined(*engine, token, channel, uid)) {
        return 1;
    }
    std::shared_ptr<share_rtc::RtcEngine> watcher = share_rtc::createAgoraRtcEngine();
    watcher->initialize({}).waitForFinished();
    if (!joined(*watcher, share_rtc::makeShareToken(false, {}), channel, uid + 1)) {
        return 1;
    }
    std::shared_ptr<share_rtc::FrameSink> view = watcher->createRemoteVideoView(uid, {channel, uid + 1});
    const bool closeWindow = parser.isSet(QStringLiteral("close-window"));
    handler->onLocalVideoStateChanged = [engine](share_rtc::VideoSourceType, share_rtc::LocalVideoStreamState state, share_rtc::LocalVideoStreamReason reason) {
        say({{"event", "state"}, {"state", int(state)}, {"reason", int(reason)}});
        if (state == share_rtc::LocalVideoStreamState::localVideoStreamStateFailed) {
            const auto counters = share_rtc::test_control::frameCounters(engine.get());
            say({{"event", "done"}, {"sent", qint64(counters.sent)}, {"dropped", qint64(counters.dropped)}});
            QCoreApplication::exit(0);
        }
    };
    QObject::connect(view.get(), &share_rtc::FrameSink::frameArrived, &app, [&window, view, frames, closeWindow, engine] {
        const QImage image = view->latestImage();
        say({{"event", "frame"}, {"width", image.width()}, {"height", image.height()}});
        if (view->frameCount() == quint64(frames)) {
            if (closeWindow) {
                say({{"event", "ready"}});
            } else {
                const auto counters = share_rtc::test_control::frameCounters(engine.get());
                say({{"event", "done"}, {"sent", qint64(counters.sent)}, {"dropped", qint64(counters.dropped)}});
                QCoreApplication::exit(0);
            }
        }
    });
    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&window, &input, view, frames] {
        char line[64] = {};
        const ssize_t got = ::read(0, line, sizeof line - 1);
        if (got <= 0) {
            input.setEnabled(false);
            return;
        }
        if (QByteArray(line).startsWith("close") && view->frameCount() >= quint64(frames)) {
            window.reset();
        }
    });
    share_rtc::ScreenCaptureParameters params;
    params.dimensions = {1280, 720};
    params.frameRate = parser.isSet(QStringLiteral("fps")) ? parser.value(QStringLiteral("fps")).toInt() : 15;
    engine->startScreenCaptureByWindowId(windowId, {}, params).waitForFinished();
    return QCoreApplication::exec();
}
