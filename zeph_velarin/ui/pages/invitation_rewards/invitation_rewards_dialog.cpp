#include "ui/pages/invitation_rewards/invitation_rewards_dialog.h"

#include "app_theme/app_colors.h"
#include "logic/cubit/onboard/onboard_cubit.h"
#include "uikit/buttons/button.h"
#include "uikit/text_and_icons/styled_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace zeph {

using app_theme::AppColors;

namespace {

constexpr QSize kCard(276, 142);

class Card final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), 12, 12);
        painter.fillPath(path, QColor::fromRgba(AppColors::textBright));
    }
};

QLabel *dialogText(const QString &value, int px, QRgb color, int weight)
{
    return ui::styledLabel(value, px, color, weight);
}

} // namespace

InvitationRewardsDialog::InvitationRewardsDialog(OnBoardCubit &onBoard, VoicePromptSource *prompt,
                                                 std::function<void()> navigate, QWidget *parent)
    : QWidget(parent)
    , m_onBoard(&onBoard)
    , m_navigate(std::move(navigate))
    , m_card(new Card(this))
{
    setObjectName(QStringLiteral("InvitationRewardsDialog"));
    setAttribute(Qt::WA_TranslucentBackground);
    m_card->setObjectName(QStringLiteral("invitationRewardsCard"));
    m_card->setFixedSize(kCard);
    auto *col = new QVBoxLayout(m_card);
    col->setContentsMargins(20, 18, 20, 16);
    col->setSpacing(0);
    col->addWidget(dialogText(kTitle, 20, AppColors::lightText, 700));
    col->addSpacing(8);
    auto *body = dialogText(kText, 14, app_theme::AppColors::lightCardText, 400); // the light card's body text
    body->setWordWrap(true);
    col->addWidget(body);
    col->addStretch(1);
    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    auto *later = new ui::Button(ui::ButtonProps{.text = QStringLiteral("我知道了"), .height = 32,
                                                 .action = [this] { dismiss(); },
                                                 .type = ui::ButtonType::colorLightNormalDefaultSquareButton});
    later->setObjectName(QStringLiteral("rewardsPromptDismiss"));
    buttons->addWidget(later);
    buttons->addStretch(1);
    auto *details = new ui::Button(ui::ButtonProps{.text = QStringLiteral("查看详情"), .height = 32, .width = 88,
                                                   .action = [this] { showDetails(); },
                                                   .type = ui::ButtonType::colorPrimaryCircleButton});
    details->setObjectName(QStringLiteral("rewardsPromptDetails"));
    buttons->addWidget(details);
    col->addLayout(buttons);

    connect(&onBoard, &bloc::BlocBase::stateChanged, this, &InvitationRewardsDialog::refresh);
    if (prompt) {
        m_lastPrompt = prompt->showToggleButtonPrompt();
        connect(prompt, &VoicePromptSource::showToggleButtonPromptChanged, this, [this](bool shown) {
            const bool changed = shown != m_lastPrompt;
            m_lastPrompt = shown;
            if (changed && shown && m_onBoard) {
                auto marking = m_onBoard->promptDialogShown(); // started, not awaited
            }
        });
    }
    refresh();
}

bool InvitationRewardsDialog::cardShown() const
{
    if (!m_onBoard) {
        return false;
    }
    const OnBoardState &state = m_onBoard->state();
    return state.discoverStep > 3 && state.invitationRewardsStep <= 1 && !state.voiceDialogHasShownOnce;
}

void InvitationRewardsDialog::dismiss()
{
    if (m_onBoard) {
        auto advancing = m_onBoard->onboardClick(OnboardPage::invitationRewards); // started, not awaited
    }
}

void InvitationRewardsDialog::showDetails()
{
    dismiss();
    if (m_navigate) {
        m_navigate();
    }
}

void InvitationRewardsDialog::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    refresh();
}

void InvitationRewardsDialog::refresh()
{
    const bool shown = cardShown();
    m_card->setVisible(shown);
    m_card->move(width() - 12 - kCard.width(), 40);
    // Covers the window, but only the card takes the pointer.
    setMask(shown ? QRegion(m_card->geometry()) : QRegion(0, 0, 1, 1));
    setAttribute(Qt::WA_TransparentForMouseEvents, !shown);
}

} // namespace zeph
