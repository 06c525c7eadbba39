#include "logic/bloc/wx_binding/wx_binding_bloc.h"

#include "data/data/account/wx_data_provider.h"
#include "data/sdk/repository/im_repository.h"
#include "data/socket/st_account_payloads.h"
#include "etc/toast/toast_service.h"
#include "logging/logger.h"
#include "service/account/auth_data_provider.h"
#include "service/webview/web_view_service_v2.h"

#include <QPointer>

namespace zeph {

namespace {

const logging::Logger kWxBindingLog(QStringLiteral("bloc.wx_binding"));

} // namespace

QString toString(WxBindingResult result)
{
    switch (result) {
    case WxBindingResult::wxBindingUnknown: return QStringLiteral("WxBindingResult.wxBindingUnknown");
    case WxBindingResult::wxBindingSuccess: return QStringLiteral("WxBindingResult.wxBindingSuccess");
    case WxBindingResult::wxBindingFailed: return QStringLiteral("WxBindingResult.wxBindingFailed");
    }
    return {};
}

QString toString(WxUnBindResult result)
{
    switch (result) {
    case WxUnBindResult::wxUnBindUnknown: return QStringLiteral("WxUnBindResult.wxUnBindUnknown");
    case WxUnBindResult::wxUnBindSuccess: return QStringLiteral("WxUnBindResult.wxUnBindSuccess");
    case WxUnBindResult::wxUnBindFailed: return QStringLiteral("WxUnBindResult.wxUnBindFailed");
    }
    return {};
}

WxBindingInitial WxBindingInitial::copyWith(std::optional<QString> url, std::optional<WxBindingResult> binding,
                                            std::optional<WxUnBindResult> unBind) const
{
    return WxBindingInitial{url.value_or(currentBindingUrl), binding.value_or(bindingResult), unBind.value_or(unBindResult)};
}

QString WxBindingInitial::toString() const
{
    // The address carries the binding's one-time state: not logged.
    return QStringLiteral("WxBindingInitial(url: %1, %2, %3)")
        .arg(currentBindingUrl.isEmpty() ? QStringLiteral("none") : QStringLiteral("set"), zeph::toString(bindingResult),
             zeph::toString(unBindResult));
}

WxBindingBloc::Services WxBindingBloc::Services::ofApplication()
{
    Services services;
    services.bindingUrl = []() -> QCoro::Task<std::pair<bool, QString>> { co_return co_await WxDataProvider().getWxBindingUrl(); };
    services.unBind = []() -> QCoro::Task<bool> { co_return co_await WxDataProvider().unBindWx(); };
    services.openWindow = [](const QString &url) {
        auto opening = WebViewServiceV2::instance().createWxWindow(url);
        QCoro::connect(std::move(opening), &WebViewServiceV2::instance(), [](const auto &) {});
    };
    services.hideWindow = [] { WebViewServiceV2::instance().showWebview(false); };
    services.closeWebView = [] { WebViewServiceV2::instance().close(); };
    services.toastInfo = [](const QString &text) { ToastService::info(text); };
    services.toastError = [](const QString &text) { ToastService::error(text); };
    return services;
}

WxBindingBloc::WxBindingBloc(AuthDataProvider &identity, ImRepository &repository, Services services, QObject *parent)
    : Bloc(WxBindingInitial{}, parent)
    , m_identity(identity)
    , m_repository(repository)
    , m_services(std::move(services))
{
    on<WxBindingInitEvent>([this](WxBindingInitEvent, Emitter) { registerEvents(); });
    on<WxBindingGetBindingUrlEvent>(&WxBindingBloc::onGetBindingUrl);
    on<WxBindingChangeStatus>([this](WxBindingChangeStatus event, Emitter out) { out(state().copyWith({}, event.result)); });
    on<WxBindingUnBindEvent>(&WxBindingBloc::onUnBind);
}

WxBindingBloc::~WxBindingBloc()
{
    unregisterEvents();
}

void WxBindingBloc::registerEvents()
{
    if (isClosed() || subscriptionCount() > 0) {
        return;
    }
    addSubscription(m_repository.accountEvent(this, [this](const SocketPayload &payload) {
        if (const auto *result = dynamic_cast<const SocketWxBindingResult *>(payload.get())) {
            onWxBindingResult(*result);
        }
    }));
}

void WxBindingBloc::onWxBindingResult(const SocketWxBindingResult &result)
{
    if (isClosed()) {
        return;
    }
    if (result.person != m_identity.uid()) {
        kWxBindingLog.warning(QStringLiteral("WeChat binding result for another user ignored"));
        return;
    }
    if (result.bindingStatus) {
        add(WxBindingChangeStatus{WxBindingResult::wxBindingSuccess});
        hideWindow();
        if (m_services.toastInfo) {
            m_services.toastInfo(result.message);
        }
    } else {
        add(WxBindingChangeStatus{WxBindingResult::wxBindingFailed});
        if (m_services.toastError) {
            m_services.toastError(result.message);
        }
    }
}

QCoro::Task<> WxBindingBloc::onGetBindingUrl(WxBindingGetBindingUrlEvent, Emitter out)
{
    if (!m_services.bindingUrl) {
        co_return;
    }
    QPointer<WxBindingBloc> self(this);
    const auto [ok, url] = co_await m_services.bindingUrl();
    if (!self || out.isDone() || !ok || url.isEmpty()) {
        co_return;
    }
    out(state().copyWith(url));
    if (m_services.openWindow) {
        m_services.openWindow(url);
    }
}

QCoro::Task<> WxBindingBloc::onUnBind(WxBindingUnBindEvent, Emitter out)
{
    if (!m_services.unBind) {
        co_return;
    }
    QPointer<WxBindingBloc> self(this);
    const bool removed = co_await m_services.unBind();
    if (!self || out.isDone()) {
        co_return;
    }
    out(state().copyWith({}, {}, removed ? WxUnBindResult::wxUnBindSuccess : WxUnBindResult::wxUnBindFailed));
}

void WxBindingBloc::hideWindow() const
{
    if (m_services.hideWindow) {
        m_services.hideWindow();
    }
}

void WxBindingBloc::closeHolder()
{
    if (isClosed()) {
        return;
    }
    if (m_services.closeWebView) {
        m_services.closeWebView();
    }
    unregisterEvents();
    close();
}

} // namespace zeph
