#include "etc/toast/toast_service.h"

#include "env_service/env_service.h"
#include "logging/logger.h"
#include "timing/durations.h"

#include <QPointer>

namespace zeph {

namespace {

using namespace std::chrono_literals;

const logging::Logger kToastLog(QStringLiteral("toast"));
constexpr std::chrono::milliseconds kShort = 3s;
constexpr std::chrono::milliseconds kCounter = std::chrono::hours(72);
constexpr int kTopOffset = 25;

struct ToastState {
    ToastPresenter *presenter = nullptr;
    bool appStarted = false;
    bool inVoice = false;
    bool discovery = false;
    std::function<bool()> isFloating;
    QHash<QString, int> sendCountMap;
    QHash<QString, int> receiveCountMap;
    std::optional<QString> lastCountedMessageId;
};

ToastState &toastState()
{
    static ToastState state;
    return state;
}

ToastRequest normal(const QString &text, ToastType type)
{
    ToastRequest request;
    request.message = text;
    request.type = type;
    request.duration = timing::scaled(kShort);
    request.offset = QPoint(0, kTopOffset);
    request.rightInset = ToastService::rightInset();
    return request;
}

ToastRequest developer(const QString &text, ToastType type, ToastRequest::Anchor anchor = ToastRequest::Anchor::topCenter)
{
    ToastRequest request;
    request.message = text;
    request.type = type;
    request.duration = timing::scaled(kShort);
    request.anchor = anchor;
    request.offset = QPoint(0, kTopOffset);
    request.replaceOthers = false;
    return request;
}

} // namespace

void ToastService::setPresenter(ToastPresenter *presenter) { toastState().presenter = presenter; }
void ToastService::setAppStarted(bool started) { toastState().appStarted = started; }
void ToastService::setInVoiceChannel(bool inVoice) { toastState().inVoice = inVoice; }
void ToastService::setDiscoveryPage(bool onDiscovery) { toastState().discovery = onDiscovery; }
void ToastService::setFloatingWindowQuery(std::function<bool()> isFloating) { toastState().isFloating = std::move(isFloating); }

bool ToastService::disabled()
{
    const ToastState &s = toastState();
    return !s.appStarted || (s.isFloating && s.isFloating());
}

int ToastService::rightInset()
{
    const ToastState &s = toastState();
    if (s.discovery) {
        return s.inVoice ? 174 : 146;
    }
    return 8;
}

void ToastService::show(const QString &kind, ToastRequest request, bool needsText)
{
    kToastLog.info(kind + QLatin1Char(' ') + request.message);
    if (disabled() || (needsText && request.message.isEmpty()) || toastState().presenter == nullptr) {
        return;
    }
    toastState().presenter->present(request);
}

void ToastService::info(const QString &text) { show(QStringLiteral("info"), normal(text, ToastType::info)); }
void ToastService::success(const QString &text) { show(QStringLiteral("success"), normal(text, ToastType::success)); }
void ToastService::error(const QString &text) { show(QStringLiteral("error"), normal(text, ToastType::error)); }

void ToastService::debug(const QString &text)
{
    if (!text.isEmpty() && env_service::EnvService::enabledDebugToast()) {
        show(QStringLiteral("debug"), developer(QStringLiteral("debug:") + text, ToastType::info));
    }
}

void ToastService::debugError(const QString &text)
{
    if (!text.isEmpty() && env_service::EnvService::enabledDebugToast()) {
        show(QStringLiteral("debugError"), developer(QStringLiteral("debug:") + text, ToastType::error));
    }
}

void ToastService::debugSuccess(const QString &text)
{
    if (!text.isEmpty() && env_service::EnvService::enabledDebugToast()) {
        show(QStringLiteral("debugSuccess"), developer(QStringLiteral("debug:") + text, ToastType::success));
    }
}

void ToastService::socketDebug(const QString &text)
{
    if (!text.isEmpty() && env_service::EnvService::enabledDebugToast()) {
        show(QStringLiteral("socketDebug"), developer(text, ToastType::success, ToastRequest::Anchor::topLeft));
    }
}

void ToastService::positionToast(const QPoint &point)
{
    ToastRequest request;
    request.message = QStringLiteral("双击进入语音频道");
    request.type = ToastType::small;
    request.duration = timing::scaled(kShort);
    request.anchor = ToastRequest::Anchor::topLeft;
    request.offset = point;
    show(QStringLiteral("small"), request);
}

void ToastService::showCounters(const QString &key)
{
    const ToastState &s = toastState();
    ToastRequest request;
    request.message = QStringLiteral("发送消息数:%1, 接收消息数:%2")
                          .arg(s.sendCountMap.value(key, 0))
                          .arg(s.receiveCountMap.value(key, 0));
    request.type = ToastType::success;
    request.duration = timing::scaled(kCounter);
    request.offset = QPoint(0, kTopOffset);
    show(QStringLiteral("count"), request, false);
}

void ToastService::sendCountTest(const QString &key)
{
    toastState().sendCountMap[key] += 1;
    showCounters(key);
}

void ToastService::receiveCountTest(const QString &key, const QString &messageId)
{
    ToastState &s = toastState();
    // The same message reported twice in a row counts once.
    if (s.lastCountedMessageId != messageId) {
        s.lastCountedMessageId = messageId;
        s.receiveCountMap[key] += 1;
    }
    showCounters(key);
}

void ToastService::resetForTest()
{
    toastState() = ToastState{};
}

} // namespace zeph
