#include "ui/pages/area/create_channel/create_channel.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "app_theme/light_dialog_theme_provider.h"
#include "constants/text_tools.h"
#include "logic/bloc/area/area_bloc.h"
#include "logic/bloc/create_channel/create_channel_bloc.h"
#include "uikit/boxed_rows/boxed_text.h"
#include "uikit/dialogs/dialog_route.h"
#include "uikit/inputs/text_editing_controller.h"
#include "uikit/inputs/under_line_input.h"
#include "ui/pages/area/create_channel/channel_group_selector.h"
#include "ui/pages/area/create_channel/create_channel_option_title.h"
#include "ui/pages/area/small_views/channel_type_switcher.h"
#include "uikit/text_and_icons/fixed_text.h"
#include "uikit/title_bar/create_channel_top_title.h"
#include "uikit/value_controls/gradient_slider.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>

using app_theme::AppColors;
using app_theme::AppTextStyle;

namespace zeph {

namespace {

ui::FixedText *endLabel(const QString &text)
{
    return new ui::FixedText({.text = text, .style = AppTextStyle::of(12, 400, AppColors::lightTextSecondary), .height = 18, .maxLines = 1});
}

} // namespace

CreateChannel::CreateChannel(CreateChannelBloc &bloc, AreaBloc *area, bool vendorSwitch, QWidget *parent)
    : QWidget(parent)
    , m_bloc(&bloc)
    , m_area(area)
    , m_controller(new ui::TextEditingController(bloc.state().name, this))
{
    setObjectName(QStringLiteral("createChannel"));
    setFixedWidth(kWidth);
    // Light before any child is made: the group choice reads the theme when it builds.
    app_theme::LightDialogThemeProvider::apply(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(0);

    QPointer<CreateChannelBloc> holder(&bloc);
    m_title = new ui::CreateChannelTopTitle(vendorSwitch, bloc.state().vender, [holder] {
        if (holder && !holder->isClosed()) {
            holder->add(CreateChannelVenderChanged{});
        }
    });
    m_title->setObjectName(QStringLiteral("createChannelTitle"));
    layout->addWidget(m_title);
    layout->addSpacing(8);

    layout->addWidget(new CreateChannelOptionTitle(QStringLiteral("频道类型")));
    layout->addSpacing(8);
    m_switcher = new ChannelTypeSwitcher(bloc.state().channelType, [holder](ChannelType type) {
        if (holder && !holder->isClosed()) {
            holder->add(CreateSwitchChannelType{type});
        }
    });
    layout->addWidget(m_switcher);
    layout->addSpacing(20);

    layout->addWidget(new CreateChannelOptionTitle(QStringLiteral("频道名称")));
    layout->addSpacing(4);
    m_input = new ui::UnderLineInput({.hintText = QStringLiteral("在此输入频道名称"),
                                      .controller = m_controller,
                                      .onChanged = [holder](const QString &name) {
                                          if (holder && !holder->isClosed()) {
                                              holder->add(CreateChannelNameChanged{name});
                                          }
                                      },
                                      .maxLength = CreateChannelState::kMaxNameLength,
                                      .onSubmitted = [this](const QString &text) {
                                          if (!text.isEmpty() && CharsetTool::charLength(text) <= CreateChannelState::kMaxNameLength) {
                                              createChannel();
                                          }
                                      },
                                      .showCounter = true,
                                      .lightDialog = true});
    m_input->setObjectName(QStringLiteral("createChannelName"));
    m_input->field()->setAccessibleName(QStringLiteral("在此输入频道名称"));
    layout->addWidget(m_input);
    layout->addSpacing(20);

    layout->addWidget(new CreateChannelOptionTitle(QStringLiteral("频道分类")));
    layout->addSpacing(4);
    m_groups = new ChannelGroupSelector(bloc, area, this);
    layout->addWidget(m_groups);

    m_voice = new QWidget(this);
    m_voice->setObjectName(QStringLiteral("voiceCapacity"));
    auto *voice = new QVBoxLayout(m_voice);
    voice->setContentsMargins(0, 20, 0, 0);
    voice->setSpacing(4);
    auto *heading = new QHBoxLayout;
    heading->setContentsMargins(0, 0, 0, 0);
    heading->addWidget(new CreateChannelOptionTitle(QStringLiteral("频道最大人数")));
    heading->addStretch(1);
    m_sliderValue = new ui::FixedText({.style = AppTextStyle::of(14, 500, AppColors::lightText), .height = 20, .maxLines = 1});
    heading->addWidget(m_sliderValue);
    voice->addLayout(heading);
    m_slider = new ui::GradientSlider({.min = CreateChannelState::kMinMembers,
                                       .max = CreateChannelState::kMaxMembers,
                                       .value = static_cast<qreal>(bloc.state().maxMember),
                                       .divisions = CreateChannelState::kMaxMembers - CreateChannelState::kMinMembers,
                                       .inactiveColor = QColor::fromRgba(AppColors::lightLine),
                                       .activeColor = QColor::fromRgba(AppColors::accent),
                                       .thumbColor = QColor::fromRgba(AppColors::accent),
                                       .innerColor = QColor::fromRgba(AppColors::textBright)});
    m_slider->setObjectName(QStringLiteral("voiceCapacitySlider"));
    voice->addWidget(m_slider);
    auto *ends = new QHBoxLayout;
    ends->setContentsMargins(0, 0, 0, 0);
    ends->addWidget(endLabel(QStringLiteral("1人")));
    ends->addStretch(1);
    ends->addWidget(endLabel(QStringLiteral("100人")));
    voice->addLayout(ends);
    layout->addWidget(m_voice);

    layout->addSpacing(28);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(24);
    row->addStretch(1);
    ui::BoxedTextProps cancel{.text = QStringLiteral("取消"),
                              .style = AppTextStyle::of(16, 400, AppColors::lightTextSecondary),
                              .height = 24,
                              .action = [this] {
                                  if (auto *route = ui::DialogRoute::of(this)) {
                                      route->pop();
                                  }
                              }};
    cancel.buttonTextType = ui::ButtonTextType::lightCancelButtonType;
    m_cancel = new ui::BoxedText(cancel);
    m_cancel->setObjectName(QStringLiteral("createChannelCancel"));
    row->addWidget(m_cancel);
    m_create = new ui::BoxedText({.text = QStringLiteral("创建频道"), .height = 24});
    m_create->setObjectName(QStringLiteral("createChannelSubmit"));
    row->addWidget(m_create);
    layout->addLayout(row);

    renderSlider();
    buildBody();
    renderButton();
    connect(&bloc, &CreateChannelBloc::stateChanged, this, &CreateChannel::follow);
}

void CreateChannel::createChannel()
{
    if (!m_bloc || m_created) {
        return;
    }
    const CreateChannelState state = m_bloc->state();
    if (state.nameIsNotValid()) {
        return;
    }
    m_created = true;
    if (m_area && !m_area->isClosed()) {
        m_area->add(state.toCreating());
    }
    if (auto *route = ui::DialogRoute::of(this)) {
        route->pop();
    }
}

void CreateChannel::follow()
{
    if (!m_bloc) {
        return;
    }
    const CreateChannelState &state = m_bloc->state();
    if (static_cast<int>(state.channelType) != m_shownType) {
        buildBody();
    }
    m_title->setVendorCode(state.vender);
    renderSlider();
    renderButton();
}

void CreateChannel::buildBody()
{
    // Only the kind changes what the body shows; typing leaves it alone.
    const ChannelType type = m_bloc->state().channelType;
    m_shownType = static_cast<int>(type);
    ++m_bodyBuilds;
    m_switcher->setType(type);
    m_voice->setVisible(type == ChannelType::voice);
    // The dialog is as tall as its sections; the route places it again when that changes.
    setFixedHeight(sizeHint().height());
}

void CreateChannel::renderSlider()
{
    const int members = m_bloc->state().maxMember;
    ui::FixedTextProps shown = m_sliderValue->props();
    shown.text = QString::number(members) + QStringLiteral("人");
    m_sliderValue->setProps(shown);
    ui::GradientSliderProps props = m_slider->props();
    if (static_cast<int>(props.value) == members && props.onChanged) {
        return;
    }
    props.value = members;
    QPointer<CreateChannelBloc> holder(m_bloc);
    props.onChanged = [holder](qreal value) {
        if (holder && !holder->isClosed()) {
            holder->add(CreateChannelMaxMembersChanged{static_cast<int>(std::trunc(value))});
        }
    };
    m_slider->setProps(props);
}

void CreateChannel::renderButton()
{
    const bool invalid = m_bloc->state().nameIsNotValid();
    ui::BoxedTextProps create{.text = QStringLiteral("创建频道"), .style = AppTextStyle::of(16, 500, AppColors::accent), .height = 24};
    // Accent while it can create, the light grey of a disabled light button otherwise.
    create.buttonTextType = ui::ButtonTextType::confirmButtonType;
    create.disabled = invalid;
    if (!invalid) {
        create.action = [this] { createChannel(); };
    }
    m_create->setProps(create);
}

} // namespace zeph
