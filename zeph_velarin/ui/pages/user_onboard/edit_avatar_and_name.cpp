#include "ui/pages/user_onboard/edit_avatar_and_name.h"

#include "app_theme/app_colors.h"
#include "app_theme/style_sheets.h"
#include "etc/toast/toast_service.h"
#include "logic/bloc/login/login2_bloc.h"
#include "service/account/auth_data_provider.h"
#include "ui/buttons/button.h"
#include "ui/inputs/single_line_input.h"
#include "ui/inputs/text_editing_controller.h"
#include "ui/interaction/interactive_view.h"
#include "ui/pages/user_onboard/onboard_parts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace zeph {

namespace {

using zeph::onboard_parts::kDimText;
using zeph::onboard_parts::label;
using zeph::onboard_parts::column;
using zeph::onboard_parts::setAvailable;

/// The avatar of the profile page. Choosing a picture needs the crop dialog, which is not there
/// yet: a click says so instead of doing nothing.
class AvatarUploadBox final : public ui::InteractiveView {
public:
    AvatarUploadBox()
    {
        setObjectName(QStringLiteral("avatar"));
        setFixedSize(70, 70);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void tapped(const QPoint &) override { ToastService::info(QStringLiteral("上传头像暂未开放")); }
};

} // namespace

// ---- the profile page ----

EditAvatarAndName::EditAvatarAndName(const OnboardScope &scope, AvatarAndNameUpdateCubit &profile, std::function<void()> next,
                                     QWidget *parent)
    : QWidget(parent)
    , m_scope(scope)
    , m_profile(profile)
    , m_next(std::move(next))
    , m_name(std::make_unique<ui::TextEditingController>(profile.state().name))
    , m_code(std::make_unique<ui::TextEditingController>())
{
    // The login layout places the page; its own margins would squeeze it against the window's top.
    auto *layout = column(this);
    auto *avatarRow = new QHBoxLayout;
    auto *avatarBox = new AvatarUploadBox;
    m_avatar = new QLabel(avatarBox);
    m_avatar->setGeometry(avatarBox->rect());
    m_avatar->setAlignment(Qt::AlignCenter);
    m_avatar->setStyleSheet(QStringLiteral("background:%1;border-radius:35px;color:%2;").arg(app_theme::cssColour(app_theme::AppColors::avatarBack), app_theme::cssColour(app_theme::AppColors::onboardDim)));
    avatarRow->addWidget(avatarBox);
    auto *avatarTexts = new QVBoxLayout;
    avatarTexts->addWidget(label(QStringLiteral("上传头像"), 12));
    avatarTexts->addWidget(label(QStringLiteral("图片最小为128*128"), 9, kDimText));
    avatarTexts->addWidget(label(QStringLiteral("建议尺寸512*512"), 9, kDimText));
    avatarRow->addSpacing(14);
    avatarRow->addLayout(avatarTexts);
    avatarRow->addStretch();
    layout->addLayout(avatarRow);
    layout->addSpacing(10);

    const auto submitIfSavable = [this](const QString &) {
        if (m_profile.state().canSave()) {
            submit();
        }
    };
    layout->addWidget(label(QStringLiteral("用户名"), 11));
    layout->addSpacing(8);
    layout->addWidget(new ui::SingleLineInput({.hintText = QStringLiteral("请输入用户名"), .controller = m_name.get(),
                                               .onChanged = [this](const QString &text) { m_profile.onAvatarAndNameUpdateChangeName(text); },
                                               .maxLength = AvatarAndNameUpdateCubit::kNameLimit, .onSubmitted = submitIfSavable}));
    layout->addSpacing(8);
    layout->addWidget(label(QStringLiteral("邀请码（选填）"), 11));
    layout->addSpacing(8);
    layout->addWidget(new ui::SingleLineInput({.hintText = QStringLiteral("请输入邀请码"), .controller = m_code.get(), .maxLength = 6,
                                               .onSubmitted = submitIfSavable,
                                               .characterLimitation = ui::InputCharacterLimitation::alphanumericsOnly}));
    layout->addSpacing(10);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    m_create = new ui::Button({.text = QStringLiteral("创建"), .height = 38, .width = 76, .action = [this] { submit(); },
                               .type = ui::ButtonType::colorPrimaryCircleButton});
    m_create->setObjectName(QStringLiteral("创建"));
    buttonRow->addWidget(m_create);
    layout->addLayout(buttonRow);
    layout->addStretch();

    const auto render = [this] {
        const AvatarAndNameUpdateInitial &state = m_profile.state();
        setAvailable(m_create, state.canSave(), [this] { submit(); });
        // The picture itself loads once the avatar cache serves it; until then the mark shows.
        m_avatar->setText(state.avatarPath.isEmpty() ? QStringLiteral("头像") : QStringLiteral("✓"));
        if (m_name->text().isEmpty() && !state.name.isEmpty()) {
            m_name->setText(state.name);
        }
    };
    render();
    connect(&m_profile, &AvatarAndNameUpdateCubit::stateChanged, this, render);
}

EditAvatarAndName::~EditAvatarAndName() = default;

void EditAvatarAndName::submit()
{
    if (m_submitting || !m_profile.state().canSave()) {
        return;
    }
    QCoro::connect(runSubmit(), this, [] {});
}

QCoro::Task<> EditAvatarAndName::runSubmit()
{
    m_submitting = true;
    QPointer<EditAvatarAndName> self(this);
    auto saving = m_profile.onNameSubmit();
    const bool accepted = co_await std::move(saving);
    if (!self) {
        co_return;
    }
    m_submitting = false;
    if (!accepted || !isVisible()) {
        co_return;
    }
    m_scope.session.add(LoginChangedUsername{m_profile.state().name});
    const QString code = m_code->text();
    if (!code.trimmed().isEmpty()) {
        QCoro::connect(onDelayedInvitationCodeSubmit(code, m_scope.auth.uid(), m_scope.auth.signature()), &m_scope.session, [] {});
    }
    if (m_next) {
        m_next();
    }
}

} // namespace zeph
