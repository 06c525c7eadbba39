#include "ui/pages/setting/account/security/disable_account_content.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "logic/cubit/account/sign_out_cubit.h"
#include "uikit/boxed_rows/boxed_text.h"
#include "uikit/dialogs/confirm_widget.h"
#include "ui/pages/area/menus/mute_dialogs_parts.h"
#include "uikit/small_views/radio_icon.h"
#include "uikit/text_and_icons/fixed_text.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using app_theme::AppColors;
using app_theme::AppTextStyle;

namespace zeph {

using namespace mute_dialogs_parts;

QUrl DisableAccountContent::agreementUrl(const QString &siteUrl)
{
    const QString site = siteUrl.endsWith(QLatin1Char('/')) ? siteUrl.chopped(1) : siteUrl;
    return QUrl(site + QStringLiteral("/agreement/delete"));
}

DisableAccountContent::DisableAccountContent(QString siteUrl, std::function<void(const QUrl &)> openUrl, QWidget *parent)
    : QWidget(parent)
    , m_agreement(agreementUrl(siteUrl))
    , m_openUrl(std::move(openUrl))
{
    m_cubit = new SignOutCubit(this);
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    auto *text = paragraph(body);
    setRuns(text, plainRun(QStringLiteral("确定注销账号？申请注销账号后有")) + strongRun(QStringLiteral("7天"))
                      + plainRun(QStringLiteral("的冷静期，")) + strongRun(QStringLiteral("7天"))
                      + plainRun(QStringLiteral("内登录此账号即视作撤回申请")));
    column->addWidget(text);
    auto *agreeRow = new QHBoxLayout;
    agreeRow->setContentsMargins(0, 0, 0, 0);
    agreeRow->setSpacing(6);
    m_radio = new ui::RadioIcon(false, [this](bool value) { m_cubit->signOutChangeAgree(value); });
    m_radio->setObjectName(QStringLiteral("disableAgree"));
    agreeRow->addWidget(m_radio);
    agreeRow->addWidget(new ui::FixedText({.text = QStringLiteral("我已阅读并同意 "),
                                           .style = AppTextStyle::of(14, 400, AppColors::textSecondary),
                                           .height = 20}));
    auto *link = new ui::BoxedText({.text = QStringLiteral("注销协议"),
                                    .style = AppTextStyle::of(14, 400, AppColors::accent),
                                    .height = 20,
                                    .action = [this] { openAgreement(); }});
    link->setObjectName(QStringLiteral("disableAgreementLink"));
    agreeRow->addWidget(link);
    agreeRow->addStretch(1);
    column->addLayout(agreeRow);

    m_confirm = new ui::ConfirmWidget({.title = QStringLiteral("注销账号"),
                                       .waring = true,
                                       .content = body,
                                       .confirmText = QStringLiteral("注销账号"),
                                       .confirmEnabled = false},
                                      this);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(16, 12, 16, 13);
    outer->addWidget(m_confirm);
    connect(m_cubit, &bloc::BlocBase::stateChanged, this, [this] {
        const bool agreed = m_cubit->state().agreed;
        m_radio->setChecked(agreed);
        m_confirm->setConfirmEnabled(agreed);
    });
}

void DisableAccountContent::paintEvent(QPaintEvent *)
{
    // The account dialogs' frame is transparent: the body draws its own panel.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(AppColors::panel));
    painter.drawRoundedRect(QRectF(rect()), 8, 8);
}

void DisableAccountContent::openAgreement() const
{
    if (m_openUrl) {
        m_openUrl(m_agreement);
    } else {
        QDesktopServices::openUrl(m_agreement);
    }
}

} // namespace zeph
