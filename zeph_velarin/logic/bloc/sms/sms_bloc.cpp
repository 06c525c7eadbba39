#include "logic/bloc/sms/sms_bloc.h"

#include "app_api/login_service.h"
#include "app_api/sms_service.h"
#include "app_api/wx_login_service.h"
#include "app_api/other_login_service.h"
#include "app_api/other_binding_service.h"
#include "app_api/user_service.h"
#include "app_api/device_service.h"
#include "constants/text_tools.h"
#include "etc/error/error_service.h"
#include "etc/network/network_service.h"
#include "etc/toast/toast_service.h"
#include "logging/logger.h"
#include "service/account/auth_data_provider.h"
#include "timing/durations.h"

#include <QPointer>
#include <QTimer>

namespace zeph {

namespace {

const logging::Logger kSmsLog(QStringLiteral("bloc.sms"));
const QString kNetworkLost = QStringLiteral("网络中断");

} // namespace

SmsState SmsState::copyWith(std::optional<int> nextCount, std::optional<bool> nextHasVerify, std::optional<bool> nextIsShow,
                            std::optional<QString> nextMessage, std::optional<bool> nextVerify) const
{
    SmsState next = *this;
    next.count = nextCount.value_or(count);
    next.hasVerify = nextHasVerify.value_or(hasVerify);
    next.isShow = nextIsShow.value_or(isShow);
    next.sendSmsCodeMessage = nextMessage.value_or(sendSmsCodeMessage);
    next.verify = nextVerify.value_or(verify);
    return next;
}

QString SmsState::toString() const
{
    return QStringLiteral("SmsState(phone: %1, count: %2, hasVerify: %3, verify: %4, isShow: %5, message: %6)")
        .arg(PhoneExtension::phoneMask(phone))
        .arg(count)
        .arg(hasVerify)
        .arg(verify)
        .arg(isShow)
        .arg(sendSmsCodeMessage);
}

QString SmsSendSubmit::toString() const
{
    return QStringLiteral("SmsSendSubmit(phone: %1, at: %2)").arg(PhoneExtension::phoneMask(phone)).arg(createdSeconds);
}

QString SmsVerifySubmit::toString() const
{
    return QStringLiteral("SmsVerifySubmit(phone: %1)").arg(PhoneExtension::phoneMask(phone));
}

SmsBloc::SmsBloc(AuthDataProvider &auth, Services services, QObject *parent)
    : Bloc(SmsState{}, parent)
    , m_auth(auth)
    , m_services(std::move(services))
{
    on<SmsInitialization>([this](SmsInitialization, Emitter) {
        if (m_services.ensureWebView) {
            m_services.ensureWebView();
        }
    });
    on<SmsSendSubmit>(&SmsBloc::onSend);
    on<SmsCounting>([this](SmsCounting, Emitter out) { out(state().copyWith(state().count - 1)); });
    on<SmsVerifySubmit>(&SmsBloc::onVerify);
    on<SmsVerifyReset>([this](SmsVerifyReset, Emitter out) { out(state().copyWith({}, false, {}, QString(), false)); });
    on<SmsVerifyShowStatus>([this](SmsVerifyShowStatus event, Emitter out) { out(state().copyWith({}, {}, event.show)); });
    on<SmsCodeErrorMessage>([this](SmsCodeErrorMessage event, Emitter out) { out(state().copyWith({}, {}, {}, event.message)); });
}

SmsBloc::~SmsBloc()
{
    stopTimer();
}

void SmsBloc::cancelRunning()
{
    if (!isClosed() || m_services.closeWebView == nullptr) {
        Bloc::cancelRunning();
        return;
    }
    m_services.closeWebView();
    Bloc::cancelRunning();
}

void SmsBloc::stopTimer()
{
    if (m_timer != nullptr) {
        m_timer->stop();
        m_timer->deleteLater();
        m_timer = nullptr;
    }
}

QCoro::Task<> SmsBloc::onSend(SmsSendSubmit event, Emitter out)
{
    QPointer<SmsBloc> self(this);
    auto checking = NetworkService::instance().isNetworkLost();
    const bool lost = co_await std::move(checking);
    if (!self || out.isDone()) {
        co_return;
    }
    if (lost) {
        ToastService::error(kNetworkLost);
        co_return;
    }
    app_api::ApiResponse answer;
    try {
        auto call = app_api::SmsService().sendSmsCode(event.phone, event.randStr, event.ticket, true);
        answer = co_await std::move(call);
    } catch (...) {
        if (self) {
            ToastService::error(kNetworkLost);
            ErrorService::error(std::current_exception(), QStringLiteral("send sms code"));
        }
        co_return;
    }
    if (!self || out.isDone()) {
        co_return;
    }
    SmsState next = state();
    next.phone = event.phone;
    next.hasVerify = false;
    next.verify = false;
    next.isShow = true;
    if (!answer.status) {
        next.count = -1;
        next.sendSmsCodeMessage = answer.message;
        out(next);
        co_return;
    }
    stopTimer();
    next.count = kCountdownStart;
    next.sendSmsCodeMessage.clear();
    out(next);
    m_timer = new QTimer(this);
    m_timer->setInterval(timing::scaled(kCountdownStep));
    QObject::connect(m_timer, &QTimer::timeout, this, [this] {
        if (state().count < 0 || isClosed()) {
            // A closed holder takes no more events; its timer simply ends.
            stopTimer();
            return;
        }
        add(SmsCounting{});
    });
    m_timer->start();
}

QCoro::Task<> SmsBloc::onVerify(SmsVerifySubmit event, Emitter out)
{
    QPointer<SmsBloc> self(this);
    auto call = app_api::SmsService().verifySmsCode(event.phone, event.code, m_auth.uid(), m_auth.signature());
    const app_api::ApiResponse answer = co_await std::move(call);
    if (!self || out.isDone()) {
        co_return;
    }
    QString message = answer.message;
    if (answer.data && answer.data->is_object()) {
        const json_qt::Json &data = *answer.data;
        const auto type = data.find("type");
        const auto endTime = data.find("endTime");
        if (type != data.end() && type->is_string() && type->get<std::string>() == "ERROR_RETRY_LIMIT" && endTime != data.end()
            && endTime->is_number_integer()) {
            message = IntTool::waitAfterEndTime(endTime->get<qint64>());
        }
    }
    kSmsLog.fine(QStringLiteral(" sendSmsCodeMessage ") + message);
    SmsState next = state();
    next.phone = event.phone;
    next.hasVerify = true;
    next.verify = answer.status;
    next.isShow = true;
    next.sendSmsCodeMessage = message;
    out(next);
}

} // namespace zeph
