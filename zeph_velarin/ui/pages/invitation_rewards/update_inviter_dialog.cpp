#include "ui/pages/invitation_rewards/update_inviter_dialog.h"

#include "app_theme/app_colors.h"
#include "constants/text_tools.h"
#include "logic/bloc/invitation_rewards/invitation_rewards_bloc.h"
#include "uikit/boxed_rows/boxed_text.h"
#include "uikit/dialogs/dialog_presenters.h"
#include "uikit/dialogs/dialog_route.h"
#include "uikit/inputs/input_field.h"
#include "uikit/inputs/under_line_input.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <memory>

namespace zeph {

using app_theme::AppColors;

namespace {

ui::BoxedTextProps inviterButtonProps(const QString &label, QRgb color, std::function<void()> action)
{
    ui::BoxedTextProps props;
    props.text = label;
    props.style = app_theme::AppTextStyle::of(14, 400, color);
    props.action = std::move(action);
    return props;
}

} // namespace

UpdateInviterDialog::UpdateInviterDialog(InvitationRewardsBloc &bloc, std::function<void()> close, QWidget *parent)
    : QWidget(parent)
    , m_bloc(&bloc)
{
    setObjectName(QStringLiteral("UpdateInviterDialog"));
    setFixedSize(350, 147);
    auto *col = new QVBoxLayout(this);
    col->setContentsMargins(24, 20, 24, 16);
    col->setSpacing(0);
    auto *title = new QLabel(kTitle);
    QFont font = title->font();
    font.setPixelSize(18);
    font.setWeight(QFont::Medium);
    title->setFont(font);
    QPalette palette = title->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgba(AppColors::textStandard));
    title->setPalette(palette);
    col->addWidget(title);
    col->addSpacing(12);
    m_input = new ui::UnderLineInput(ui::UnderLineInputProps{
        .hintText = QStringLiteral("请输入邀请码"),
        .onChanged = [this](const QString &code) { setCode(code); },
        .maxLength = kCodeLength,
        .onSubmitted = [this](const QString &) { submit(); },
        .showCounter = true,
        .characterLimitation = ui::InputCharacterLimitation::alphanumericsOnly});
    col->addWidget(m_input);
    col->addStretch(1);
    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    buttons->addStretch(1);
    auto closing = std::make_shared<std::function<void()>>(std::move(close));
    m_cancel = new ui::BoxedText(inviterButtonProps(QStringLiteral("取消"), AppColors::textSecondary, [closing] {
        if (*closing) {
            (*closing)();
        }
    }));
    buttons->addWidget(m_cancel);
    buttons->addSpacing(24);
    m_confirm = new ui::BoxedText(inviterButtonProps(QStringLiteral("确定"), AppColors::textStandard, {}));
    buttons->addWidget(m_confirm);
    col->addLayout(buttons);
    setCode(QString());
}

void UpdateInviterDialog::setCode(const QString &code)
{
    m_code = code;
    const bool complete = CharsetTool::charLength(code) == kCodeLength;
    m_confirm->setProps(inviterButtonProps(QStringLiteral("确定"), complete ? AppColors::textStandard : AppColors::textDisabled,
                                    complete ? std::function<void()>([this] { submit(); }) : std::function<void()>()));
}

void UpdateInviterDialog::submit()
{
    if (!m_bloc || CharsetTool::charLength(m_code) != kCodeLength) {
        return;
    }
    m_bloc->add(InvitationRewardsUpdateInviter{m_code});
}

void UpdateInviterDialog::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 10, 10);
    painter.fillPath(path, QColor::fromRgba(AppColors::panel));
}

void UpdateInviterDialog::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Typing can start at once.
    m_input->field()->setFocus();
}

ui::DialogRoute *openUpdateInviterDialog(QWidget *context, InvitationRewardsBloc &bloc)
{
    bloc.add(InvitationRewardsShowUpdateInviterDialog{});
    ui::BasicDialogOptions options;
    options.width = 350;
    options.backgroundColor = Qt::transparent;
    QPointer<InvitationRewardsBloc> holder(&bloc);
    return ui::openBasicDialog(
        context,
        [holder](ui::DialogRoute &route) -> QWidget * {
            QPointer<ui::DialogRoute> open(&route);
            auto *dialog = new UpdateInviterDialog(*holder, [open] {
                if (open) {
                    open->pop();
                }
            });
            // Closes itself once a submitted code is accepted, and shows the new inviter.
            auto last = std::make_shared<bool>(holder->state().inviterUpdated);
            QObject::connect(holder.data(), &bloc::BlocBase::stateChanged, dialog, [holder, open, last] {
                if (!holder) {
                    return;
                }
                const bool updated = holder->state().inviterUpdated;
                if (updated == *last) {
                    return;
                }
                *last = updated;
                if (updated) {
                    holder->add(InvitationRewardsFetchData{});
                    if (open) {
                        open->pop();
                    }
                }
            });
            return dialog;
        },
        options);
}

} // namespace zeph
