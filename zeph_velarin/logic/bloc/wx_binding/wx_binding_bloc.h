#pragma once

#include "bloc/bloc.h"
#include "logic/mixin/bloc_stream_mixin.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>
#include <utility>
#include <variant>

namespace zeph {

class AuthDataProvider;
class ImRepository;
struct SocketWxBindingResult;

enum class WxBindingResult { wxBindingUnknown, wxBindingSuccess, wxBindingFailed };
enum class WxUnBindResult { wxUnBindUnknown, wxUnBindSuccess, wxUnBindFailed };
/// "WxBindingResult." / "WxUnBindResult." and the member's name.
[[nodiscard]] QString toString(WxBindingResult result);
[[nodiscard]] QString toString(WxUnBindResult result);

/// Every emitted state counts as new (no equality), so a repeated outcome still reaches the views.
struct WxBindingInitial {
    QString currentBindingUrl;
    WxBindingResult bindingResult = WxBindingResult::wxBindingUnknown;
    WxUnBindResult unBindResult = WxUnBindResult::wxUnBindUnknown;

    [[nodiscard]] WxBindingInitial copyWith(std::optional<QString> url = {}, std::optional<WxBindingResult> binding = {},
                                            std::optional<WxUnBindResult> unBind = {}) const;
    [[nodiscard]] QString toString() const;
};

struct WxBindingInitEvent {};
struct WxBindingGetBindingUrlEvent {};
struct WxBindingChangeStatus {
    WxBindingResult result = WxBindingResult::wxBindingUnknown;
};
struct WxBindingUnBindEvent {};
using WxBindingEvent = std::variant<WxBindingInitEvent, WxBindingGetBindingUrlEvent, WxBindingChangeStatus, WxBindingUnBindEvent>;

/// The WeChat binding and unbinding of one dialog: the binding page opens in a runner window,
/// the outcome arrives only as a pushed result on the account stream, and only one for the
/// signed-in user while this holder is open counts.
class WxBindingBloc final : public bloc::Bloc<WxBindingEvent, WxBindingInitial>, public BlocStreamMixin {
public:
    struct Services {
        /// The binding page address: (true, address) or (false, "").
        std::function<QCoro::Task<std::pair<bool, QString>>()> bindingUrl;
        /// True when the service removed the binding.
        std::function<QCoro::Task<bool>()> unBind;
        /// Opens the page in a framed runner window over the application window.
        std::function<void(const QString &url)> openWindow;
        std::function<void()> hideWindow;
        /// Ends the runner connection.
        std::function<void()> closeWebView;
        std::function<void(const QString &)> toastInfo;
        std::function<void(const QString &)> toastError;

        /// The service's requests, the application's runner and toasts.
        [[nodiscard]] static Services ofApplication();
    };

    WxBindingBloc(AuthDataProvider &identity, ImRepository &repository, Services services = Services::ofApplication(),
                  QObject *parent = nullptr);
    ~WxBindingBloc() override;

    /// Ends the runner connection and the subscription, then closes.
    void closeHolder();
    /// Hides the runner window (every way of leaving the binding dialog does).
    void hideWindow() const;

private:
    void registerEvents();
    void onWxBindingResult(const SocketWxBindingResult &result);
    QCoro::Task<> onGetBindingUrl(WxBindingGetBindingUrlEvent event, Emitter out);
    QCoro::Task<> onUnBind(WxBindingUnBindEvent event, Emitter out);

    AuthDataProvider &m_identity;
    ImRepository &m_repository;
    Services m_services;
};

} // namespace zeph
