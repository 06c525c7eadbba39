#include "ui/pages/setting/account/security/wx_binding_content.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "bloc/observe.h"
#include "logic/bloc/user/user_bloc.h"
#include "logic/bloc/wx_binding/wx_binding_bloc.h"
#include "uikit/boxed_rows/boxed_text.h"
#include "uikit/dialogs/dialog_route.h"
#include "ui/pages/area/menus/mute_dialogs_parts.h"
#include "uikit/text_and_icons/fixed_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

using app_theme::AppColors;
using app_theme::AppTextStyle;

namespace zeph {

using namespace mute_dialogs_parts;

namespace {

void paintPanel(QWidget *widget)
{
    QPainter painter(widget);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(AppColors::panel));
    painter.drawRoundedRect(QRectF(widget->rect()), 8, 8);
}

} // namespace

BindingWxContent::BindingWxContent(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("bindingWxContent"));
    setFixedWidth(kDialogWidth);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 16);
    column->setSpacing(0);
    column->addWidget(new ui::FixedText(
        {.text = QStringLiteral("绑定微信"), .style = AppTextStyle::of(18, 500, AppColors::textStandard), .height = 26, .maxLines = 1},
        this));
    column->addSpacing(12);
    auto *line = paragraph(this);
    setRuns(line, plainRun(QStringLiteral("微信二维码已在单独的窗口中打开，请使用微信扫码完成绑定。")));
    column->addWidget(line);
    column->addSpacing(12);
    column->addWidget(new ui::FixedText(
        {.text = QStringLiteral("点击此处关闭"), .style = AppTextStyle::of(12, 400, kDim), .height = 18, .maxLines = 1}, this));
    // Clicks go through to the dialog body, which closes.
    for (QWidget *child : findChildren<QWidget *>()) {
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

void BindingWxContent::paintEvent(QPaintEvent *)
{
    paintPanel(this);
}

BindingWxWidget::BindingWxWidget(WxBindingBloc *bloc, UserBloc &user, QWidget *parent)
    : QWidget(parent)
    , m_bloc(bloc)
    , m_bindingScope(user.holdWxBinding())
{
    setObjectName(QStringLiteral("bindingWxDialog"));
    m_bloc->setParent(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *content = new BindingWxContent(this);
    content->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(content);
    bloc::observe(*m_bloc, this, [this](const WxBindingInitial &state) {
        if (state.bindingResult != WxBindingResult::wxBindingUnknown) {
            goBack();
        }
    });
    m_bloc->add(WxBindingInitEvent{});
    m_bloc->add(WxBindingGetBindingUrlEvent{});
}

BindingWxWidget::~BindingWxWidget()
{
    // Every way out (a click, an outcome, Escape, the page going) hides the window and ends the holder.
    m_bloc->hideWindow();
    m_bloc->closeHolder();
}

void BindingWxWidget::goBack()
{
    m_bloc->hideWindow();
    popOf(this);
}

void BindingWxWidget::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    goBack();
}

} // namespace zeph
