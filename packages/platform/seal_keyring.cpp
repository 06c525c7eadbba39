#include "platform/seal_keyring.h"

#include "timing/durations.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QMetaObject>
#include <QThread>

#include <qt6keychain/keychain.h>

#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <mutex>

namespace platform {

namespace {

using Answer = SealKeyring::Answer;
using Outcome = SealKeyring::Outcome;

// QtKeychain's jobs need an event loop, and the Secret Service's answers come through GLib's
// main context of the thread that asked: one thread of their own, started on first use and
// stopped with the application.
class KeyringThread {
public:
    static KeyringThread *get()
    {
        static std::mutex mutex;
        static KeyringThread *instance = nullptr;
        static bool stopped = false;
        const std::lock_guard lock(mutex);
        if (instance == nullptr && !stopped && QCoreApplication::instance() != nullptr) {
            instance = new KeyringThread;
            qAddPostRoutine([] {
                const std::lock_guard lock(mutex);
                stopped = true;
                // A job still waiting on a prompt keeps its thread: it is left, not destroyed.
                if (instance != nullptr && instance->stop()) {
                    delete instance;
                }
                instance = nullptr;
            });
        }
        return instance;
    }

    [[nodiscard]] bool isCurrent() const { return QThread::currentThread() == &m_thread; }
    [[nodiscard]] QObject *context() const { return m_context; }

private:
    KeyringThread()
    {
        m_thread.setObjectName(QStringLiteral("keyring"));
        m_context = new QObject;
        m_context->moveToThread(&m_thread);
        QObject::connect(&m_thread, &QThread::finished, m_context, &QObject::deleteLater);
        m_thread.start();
    }

    bool stop()
    {
        m_thread.quit();
        return m_thread.wait(1000);
    }

    QThread m_thread;
    QObject *m_context = nullptr;
};

// Runs a job on the keyring's thread and waits for its end, or for the time-out. A late end
// is harmless: the job deletes itself and the promise outlives the wait.
Answer runJob(const std::function<QKeychain::Job *()> &makeJob)
{
    KeyringThread *thread = KeyringThread::get();
    if (thread == nullptr) {
        return {Outcome::refused, {}, QStringLiteral("no application to run the keyring on")};
    }
    if (thread->isCurrent()) {
        return {Outcome::refused, {}, QStringLiteral("called from the keyring's own thread")};
    }
    auto promise = std::make_shared<std::promise<Answer>>();
    std::future<Answer> future = promise->get_future();
    const bool posted = QMetaObject::invokeMethod(
        thread->context(),
        [makeJob, promise] {
            QKeychain::Job *job = makeJob();
            job->setAutoDelete(true);
            QObject::connect(job, &QKeychain::Job::finished, job, [promise, answered = false](QKeychain::Job *done) mutable {
                if (answered) {
                    return;
                }
                answered = true;
                Answer answer;
                switch (done->error()) {
                case QKeychain::NoError:
                    answer.outcome = Outcome::done;
                    if (auto *read = qobject_cast<QKeychain::ReadPasswordJob *>(done)) {
                        answer.secret = QByteArray::fromBase64(read->textData().toLatin1());
                    }
                    break;
                case QKeychain::EntryNotFound:
                    answer.outcome = Outcome::missing;
                    break;
                default:
                    answer.outcome = Outcome::refused;
                    answer.why = done->errorString();
                    break;
                }
                promise->set_value(answer);
            });
            job->start();
        },
        Qt::QueuedConnection);
    if (!posted) {
        return {Outcome::refused, {}, QStringLiteral("the keyring's thread has ended")};
    }
    if (future.wait_for(SealKeyring::timeOut()) != std::future_status::ready) {
        return {Outcome::refused, {}, QStringLiteral("no answer in time")};
    }
    return future.get();
}

} // namespace

std::chrono::milliseconds SealKeyring::timeOut()
{
    // Long enough for a person to answer an unlock prompt.
    return timing::scaledGuard(std::chrono::seconds(20));
}

bool SealKeyring::available()
{
    const QString address = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    if (address.isEmpty() || QCoreApplication::instance() == nullptr) {
        return false;
    }
    // A private connection of its own: the shared session connection would keep whatever bus
    // it first met for the rest of the process.
    static std::atomic<int> probes{0};
    const QString name = QStringLiteral("wendro-keyring-probe-%1").arg(++probes);
    bool owned = false;
    {
        QDBusConnection bus = QDBusConnection::connectToBus(address, name);
        if (bus.isConnected()) {
            QDBusMessage ask = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
                                                              QStringLiteral("/org/freedesktop/DBus"),
                                                              QStringLiteral("org.freedesktop.DBus"),
                                                              QStringLiteral("NameHasOwner"));
            ask << QStringLiteral("org.freedesktop.secrets");
            const QDBusMessage reply = bus.call(ask, QDBus::Block, int(timeOut().count()));
            owned = reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
                && reply.arguments().constFirst().toBool();
        }
    }
    QDBusConnection::disconnectFromBus(name);
    return owned;
}

SealKeyring::Answer SealKeyring::read(const QString &name)
{
    return runJob([name] {
        auto *job = new QKeychain::ReadPasswordJob(kService);
        job->setKey(name);
        return job;
    });
}

SealKeyring::Answer SealKeyring::write(const QString &name, const QByteArray &secret)
{
    // Kept as text, so a read finds it at its first look.
    const QString text = QString::fromLatin1(secret.toBase64());
    return runJob([name, text] {
        auto *job = new QKeychain::WritePasswordJob(kService);
        job->setKey(name);
        job->setTextData(text);
        return job;
    });
}

SealKeyring::Answer SealKeyring::remove(const QString &name)
{
    return runJob([name] {
        auto *job = new QKeychain::DeletePasswordJob(kService);
        job->setKey(name);
        return job;
    });
}

} // namespace platform
