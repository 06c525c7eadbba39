#include "ui/pages/setting/account/security/unbind_wx_content.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "bloc/observe.h"
#include "logic/bloc/user/user_bloc.h"
#include "logic/bloc/wx_binding/wx_binding_bloc.h"
#include "uikit/boxed_rows/boxed_text.h"
#include "ui/pages/area/menus/mute_dialogs_parts.h"
#include "uikit/text_and_icons/fixed_text.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

using app_theme::AppColors;
using app_theme::AppTextStyle;

namespace zeph {

using namespace mute_dialogs_parts;

UnbindWxContent::UnbindWxContent(WxBindingBloc *bloc, UserBloc &user, QWidget *parent)
    : QWidget(parent)
    , m_bloc(bloc)
    , m_user(&user)
{
    setObjectName(QStringLiteral("unbindWxContent"));
    m_bloc->setParent(this);
    setFixedWidth(kDialogWidth);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 13);
    column->setSpacing(0);
    column->addWidget(new ui::FixedText(
        {.text = QStringLiteral("解除绑定"), .style = AppTextStyle::of(18, 500, AppColors::textStandard), .height = 26, .maxLines = 1},
        this));
    column->addSpacing(12);
    auto *question = paragraph(this);
    setRuns(question, plainRun(QStringLiteral("确定要解绑微信账号?")));
    column->addWidget(question);
    column->addSpacing(24);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addStretch(1);
    row->addWidget(new ui::BoxedText({.text = QStringLiteral("取消"),
                                      .style = AppTextStyle::of(16, 400, kDim),
                                      .height = 22,
                                      .action = [this] { popOf(this); }},
                                     this));
    row->addSpacing(24);
    m_unbind = new ui::BoxedText({.text = QStringLiteral("解除绑定"),
                                  .style = AppTextStyle::of(16, 400, AppColors::error),
                                  .height = 22,
                                  .action = [this] { m_bloc->add(WxBindingUnBindEvent{}); }},
                                 this);
    m_unbind->setObjectName(QStringLiteral("unbindWxConfirm"));
    row->addWidget(m_unbind);
    column->addLayout(row);
    bloc::observe(*m_bloc, this, [this](const WxBindingInitial &state) {
        if (state.unBindResult == WxUnBindResult::wxUnBindSuccess) {
            if (m_user) {
                m_user->add(UserFetchInfo{});
            }
            popOf(this);
        }
    });
}

UnbindWxContent::~UnbindWxContent()
{
    m_bloc->closeHolder();
}

void UnbindWxContent::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(AppColors::panel));
    painter.drawRoundedRect(QRectF(rect()), 8, 8);
}

} // namespace zeph
