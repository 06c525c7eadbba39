#include "ui/pages/area/area_setting/base_info.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "logic/bloc/area/area_bloc.h"
#include "logic/bloc/my_areas/my_areas_bloc.h"
#include "logic/bloc/user/current_user_source.h"
#include "uikit/buttons/button.h"
#include "uikit/buttons/button_setting.h"
#include "ui/pages/area/area_setting/area_base_info_mixin.h"
#include "ui/pages/area/area_setting/area_setting_banner_image.h"
#include "ui/pages/area/small_views/area_avatar_image.h"
#include "ui/pages/area/small_views/empty_area_avatar.h"
#include "uikit/small_views/app_divider.h"
#include "uikit/small_views/update_image_mask_layer.h"
#include "uikit/text_and_icons/fixed_text.h"

#include <QHBoxLayout>
#include <QPainterPath>
#include <QRegion>
#include <QVBoxLayout>

using app_theme::AppColors;
using app_theme::AppTextStyle;

namespace zeph {

namespace {

constexpr int kWidth = 566;

ui::FixedText *title(const QString &text)
{
    return new ui::FixedText({.text = text, .style = AppTextStyle::of(18, 500, AppColors::textHighlight), .height = 26, .maxLines = 1});
}

ui::FixedText *hint(const QString &text, int lines)
{
    return new ui::FixedText({.text = text,
                              .style = AppTextStyle::of(14, 400, AppColors::textSecondary),
                              .height = 22.0 * lines,
                              .maxLines = lines,
                              .alignment = Qt::AlignLeft | Qt::AlignTop});
}

ui::Button *button(const QString &text, std::function<void()> action)
{
    return new ui::Button({.text = text, .height = 32, .padding = QMargins(16, 0, 16, 0), .action = std::move(action)});
}

} // namespace

BaseInfo::BaseInfo(AreaBloc &area, std::function<MyAreasBloc *()> myAreas, QPointer<CurrentUserSource> user, QWidget *parent,
                   ImageSource &images)
    : QWidget(parent)
    , m_area(&area)
    , m_myAreas(std::move(myAreas))
    , m_user(std::move(user))
    , m_lastAvatar(area.state().areaAvatar)
    , m_lastName(area.state().areaName)
{
    setObjectName(QStringLiteral("areaBaseInfo"));
    auto run = [](QCoro::Task<> task) { Q_UNUSED(task); }; // started, not awaited
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(48, 10, 48, 0);
    layout->setSpacing(0);
    layout->addSpacing(20);

    // The avatar and its upload.
    auto *avatarRow = new QHBoxLayout;
    avatarRow->setContentsMargins(0, 0, 0, 0);
    // The empty-area icon lies under the avatar, which draws nothing while the area has none.
    auto *avatar = new QWidget;
    avatar->setFixedSize(120, 120);
    (new EmptyAreaIcon(120, 20, avatar))->setGeometry(0, 0, 120, 120);
    (new AreaAvatarImage(area, avatar, images))->setGeometry(0, 0, 120, 120);
    QPainterPath rounded;
    rounded.addRoundedRect(QRectF(0, 0, 120, 120), 20, 20);
    avatar->setMask(QRegion(rounded.toFillPolygon().toPolygon()));
    m_avatarMask = new ui::UpdateImageMaskLayer(avatar,
                                                {.icon = QStringLiteral("assets/vectors/setting/camera_add.svg"),
                                                 .iconSize = QSizeF(32, 32),
                                                 .radius = 20,
                                                 .onTap = [this, run] { run(updateAvatarClick()); }});
    m_avatarMask->setObjectName(QStringLiteral("areaAvatarMask"));
    m_avatarMask->setFixedSize(120, 120);
    avatarRow->addWidget(m_avatarMask);
    avatarRow->addSpacing(24);
    auto *avatarText = new QVBoxLayout;
    avatarText->setSpacing(0);
    avatarText->addSpacing(12);
    avatarText->addWidget(title(QStringLiteral("域头像")));
    avatarText->addSpacing(6);
    avatarText->addWidget(hint(QStringLiteral("可上传小于 10 MB 的 PNG、JPG"), 1));
    avatarText->addSpacing(16);
    m_avatarButton = button(QStringLiteral("上传域头像"), [this, run] { run(updateAvatarClick()); });
    avatarText->addWidget(m_avatarButton, 0, Qt::AlignLeft);
    avatarText->addStretch(1);
    avatarRow->addLayout(avatarText);
    avatarRow->addStretch(1);
    layout->addLayout(avatarRow);
    layout->addSpacing(32);

    // The name.
    layout->addWidget(title(QStringLiteral("域名称")));
    layout->addSpacing(12);
    auto *nameRow = new QHBoxLayout;
    nameRow->setContentsMargins(0, 0, 0, 0);
    m_name = new ui::FixedText({.text = area.state().areaName,
                                .style = AppTextStyle::of(16, 400, AppColors::textSecondary),
                                .height = 32,
                                .maxLines = 1});
    m_name->setMaximumWidth(kWidth - 140);
    nameRow->addWidget(m_name, 1);
    m_rename = button(QStringLiteral("修改域名称"), [this] {
        if (m_area && !m_area->isClosed()) {
            (void)AreaBaseInfoMixin::showChangeAreaNameDialog(this, *m_area, m_myAreas ? m_myAreas() : nullptr);
        }
    });
    nameRow->addWidget(m_rename);
    auto *nameBox = new QWidget;
    nameBox->setFixedWidth(kWidth);
    nameBox->setLayout(nameRow);
    layout->addWidget(nameBox);
    layout->addSpacing(24);
    layout->addWidget(new ui::AppDivider(1, kWidth));
    layout->addSpacing(24);

    // The banner.
    auto *bannerRow = new QHBoxLayout;
    bannerRow->setContentsMargins(0, 0, 0, 0);
    auto *bannerText = new QVBoxLayout;
    bannerText->setSpacing(0);
    // "域横幅" and its two lines of advice.
    bannerText->addWidget(ui::ButtonSetting::areaBanner());
    bannerText->addSpacing(16);
    m_bannerButton = button(QStringLiteral("上传域横幅"), [this, run] { run(onRequestUpdateBanner()); });
    bannerText->addWidget(m_bannerButton, 0, Qt::AlignLeft);
    bannerText->addStretch(1);
    bannerRow->addLayout(bannerText);
    bannerRow->addSpacing(24);
    m_banner = new AreaSettingBannerImage(area.state().areaBanner, nullptr, images);
    m_bannerMask = new ui::UpdateImageMaskLayer(m_banner, {.icon = QStringLiteral("assets/vectors/setting/camera_add_large.svg"),
                                                           .iconSize = QSizeF(40, 40),
                                                           .radius = 10,
                                                           .onTap = [this, run] { run(onRequestUpdateBanner()); }});
    m_bannerMask->setObjectName(QStringLiteral("areaBannerMask"));
    m_bannerMask->setFixedSize(262, 156);
    bannerRow->addWidget(m_bannerMask);
    auto *bannerBox = new QWidget;
    bannerBox->setFixedWidth(kWidth);
    bannerBox->setLayout(bannerRow);
    layout->addWidget(bannerBox);
    layout->addStretch(1);

    connect(&area, &bloc::BlocBase::stateChanged, this, &BaseInfo::follow);
}

void BaseInfo::follow()
{
    if (!m_area) {
        return;
    }
    const AreaState &state = m_area->state();
    ui::FixedTextProps name = m_name->props();
    name.text = state.areaName;
    m_name->setProps(name);
    m_banner->setBanner(state.areaBanner);
    if (state.areaAvatar != m_lastAvatar || state.areaName != m_lastName) {
        m_lastAvatar = state.areaAvatar;
        m_lastName = state.areaName;
        MyAreasBloc *areas = m_myAreas ? m_myAreas() : nullptr;
        if (areas && !areas->isClosed()) {
            areas->add(MyAreasFetchAreaList{});
        }
    }
}

QCoro::Task<> BaseInfo::updateAvatarClick()
{
    QPointer<BaseInfo> self(this);
    const bool animated = m_user && m_user->animatedPreview();
    auto choosing = AreaBaseInfoMixin::showUpdateAvatar(this, animated);
    const std::optional<ImageCropperConfig> crop = co_await std::move(choosing);
    if (crop && self && self->m_area && !self->m_area->isClosed()) {
        self->m_area->add(AreaDetailBasicUpdateAreaAvatar{*crop});
    }
}

QCoro::Task<> BaseInfo::onRequestUpdateBanner()
{
    QPointer<BaseInfo> self(this);
    auto choosing = AreaBaseInfoMixin::showUpdateBanner(this, [self](ImageCropperConfig crop) {
        if (self && self->m_area && !self->m_area->isClosed()) {
            self->m_area->add(AreaDetailBasicUpdateAreaBanner{crop});
        }
    });
    co_await std::move(choosing);
}

} // namespace zeph
