#include "ui/pages/user_onboard/edit_avatar_and_name.h"

#include "app_theme/app_colors.h"
#include "app_theme/style_sheets.h"
#include "logic/bloc/login/login2_bloc.h"
#include "service/account/auth_data_provider.h"
#include "uikit/buttons/button.h"
#include "uikit/inputs/single_line_input.h"
#include "uikit/inputs/text_editing_controller.h"
#include "uikit/interaction/interactive_view.h"
#include "ui/pages/setting/account/account_setting_actions.h"
#include "ui/pages/user_onboard/onboard_parts.h"
#include "uikit/small_views/update_image_mask_layer.h"
#include "ui/widgets/user/image_source.h"
#include "service/media/image_cache_type.h"

#include <QHBoxLayout>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QVBoxLayout>

namespace zeph {

namespace {

using zeph::onboard_parts::kDimText;
using zeph::onboard_parts::label;
using zeph::onboard_parts::column;
using zeph::onboard_parts::setAvailable;

/// The round 70 px avatar of the profile page: a local file or a picture address (through the
/// image cache), the placeholder while there is none.
class FirstRunAvatar final : public QWidget {
public:
    explicit FirstRunAvatar(ImageSource *images)
        : m_images(images)
    {
        setObjectName(QStringLiteral("avatarPicture"));
        setFixedSize(70, 70);
    }
    void showSource(const QString &source)
    {
        if (source == m_source) {
            return;
        }
        m_source = source;
        m_image = QImage();
        if (source.isEmpty()) {
            update();
        } else if (QFileInfo(source).isFile()) {
            m_image = QImage(source);
            update();
        } else if (m_images != nullptr) {
            QPointer<FirstRunAvatar> self(this);
            m_images->cache(ImageCacheType::avatar(), source, this, [self, source](const QString &path) {
                if (self && self->m_source == source && !path.isEmpty()) {
                    self->m_image = QImage(path);
                    self->update();
                }
            });
        }
    }
    [[nodiscard]] bool showsPicture() const { return !m_image.isNull(); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        QPainterPath circle;
        circle.addEllipse(QRectF(rect()));
        painter.setClipPath(circle);
        painter.fillRect(rect(), QColor::fromRgba(app_theme::AppColors::avatarBack));
        if (!m_image.isNull()) {
            const QSize side = m_image.size().scaled(size(), Qt::KeepAspectRatioByExpanding);
            painter.drawImage(QRectF(QPointF((width() - side.width()) / 2.0, (height() - side.height()) / 2.0), side), m_image);
        } else {
            painter.setPen(QColor::fromRgba(app_theme::AppColors::onboardDim));
            painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("头像"));
        }
    }

private:
    ImageSource *m_images;
    QString m_source;
    QImage m_image;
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
    m_avatar = new FirstRunAvatar(scope.images);
    // The veil and its camera show over the picture; a click crops and uploads a new one.
    m_avatarMask = new ui::UpdateImageMaskLayer(m_avatar, {.icon = QStringLiteral("assets/vectors/setting/camera_add.svg"),
                                                            .radius = 35,
                                                            .onTap = [this] { auto changing = changeAvatar(); }});
    m_avatarMask->setObjectName(QStringLiteral("avatar"));
    m_avatarMask->setFixedSize(70, 70);
    QWidget *avatarBox = m_avatarMask;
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
        static_cast<FirstRunAvatar *>(m_avatar)->showSource(state.avatarPath);
        if (m_name->text().isEmpty() && !state.name.isEmpty()) {
            m_name->setText(state.name);
        }
    };
    render();
    connect(&m_profile, &AvatarAndNameUpdateCubit::stateChanged, this, render);
}

EditAvatarAndName::~EditAvatarAndName() = default;

QCoro::Task<> EditAvatarAndName::changeAvatar()
{
    QPointer<EditAvatarAndName> self(this);
    QPointer<AvatarAndNameUpdateCubit> profile(&m_profile);
    auto cropping = AccountSettingActions::showUpdateAvatar(this, AccountSettingActions::AvatarForm::firstRun, false, {});
    const std::optional<ImageCropperConfig> crop = co_await std::move(cropping);
    if (crop && self && profile && !profile->isClosed()) {
        auto uploading = profile->userInfoImageManualClipUpdate(*crop);
        co_await std::move(uploading);
    }
}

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
