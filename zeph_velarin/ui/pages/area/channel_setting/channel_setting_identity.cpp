#include "ui/pages/area/channel_setting/channel_setting_identity.h"
#include "ui/widgets/user/application_view_sources.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "app_theme/style_sheets.h"
#include "app_theme/theme_data.h"
#include "bloc/observe.h"
#include "logic/bloc/channel_setting/channel_setting_bloc.h"
#include "uikit/boxed_rows/boxed_icon.h"
#include "uikit/inputs/input_field.h"
#include "uikit/inputs/text_editing_controller.h"
#include "uikit/inputs/under_line_input.h"
#include "ui/pages/area/area_setting/permission_item.h"
#include "ui/pages/area/channel_setting/identity_item_check.h"
#include "ui/pages/area/channel_setting/levels_key.h"
#include "ui/pages/area/small_views/area_role_icon.h"
#include "uikit/text_and_icons/fixed_text.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

using app_theme::AppColors;
using app_theme::AppTextStyle;

namespace zeph {

namespace {

constexpr int kIdentityContentWidth = 566;

// The owner's fixed row: always admitted, no switch.
QWidget *ownerRow()
{
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("channelOwnerRow"));
    row->setFixedSize(kIdentityContentWidth, IdentityItemCheck::kHeight);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(10, 0, 10, 0);
    layout->setSpacing(8);
    layout->addWidget(new AreaRoleIcon(16), 0, Qt::AlignVCenter);
    layout->addWidget(new ui::FixedText({.text = QStringLiteral("域主"), .style = AppTextStyle::of(14, 400, AppColors::textStandard), .height = 20}));
    layout->addStretch(1);
    layout->addWidget(new ui::FixedText({.text = QStringLiteral("默认开启"), .style = AppTextStyle::of(14, 400, AppColors::textSecondary), .height = 20}));
    return row;
}

QWidget *identityHeader(const QString &text)
{
    return new ui::FixedText({.text = text, .style = AppTextStyle::of(14, 500, AppColors::textStandard), .height = 20});
}

} // namespace

ChannelSettingIdentity::ChannelSettingIdentity(ChannelSettingBloc &bloc, Dependencies dependencies, QWidget *parent)
    : QWidget(parent)
    , m_bloc(&bloc)
    , m_dependencies(std::move(dependencies))
    , m_controller(std::make_unique<ui::TextEditingController>(
          bloc.state().channelPermission ? bloc.state().channelPermission->password : QString()))
{
    setObjectName(QStringLiteral("channelSettingIdentity"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setStyleSheet(app_theme::scrollAreaStyleSheet(app_theme::ScrollBarTheme::panel()));
    auto *content = new QWidget;
    m_sections = new QVBoxLayout(content);
    // The save bar lies over the last 96 pixels.
    m_sections->setContentsMargins(48, 8, 24, 96);
    m_sections->setSpacing(8);
    scroll->setWidget(content);
    outer->addWidget(scroll);
    bloc::observe(bloc, this, [this](const ChannelSettingState &state) { render(state); });
}

ChannelSettingIdentity::~ChannelSettingIdentity() = default;

void ChannelSettingIdentity::render(const ChannelSettingState &state)
{
    const auto &permission = state.channelPermission;
    if (!state.edit) {
        m_revealed = false;
    }
    // The input shows the state's password whenever it differs (load, cancel, switch off).
    const QString password = permission ? permission->password : QString();
    if (m_controller->text() != password) {
        m_controller->setText(password);
    }
    const QString key = QStringList{state.edit ? QStringLiteral("edit") : QStringLiteral("view"),
                                    QString::number(state.channel ? int(state.channel->channelType) : -1),
                                    permission ? QStringLiteral("p") : QString(),
                                    permission && permission->hasPassword ? QStringLiteral("pw") : QString(),
                                    permission && permission->accessControlEnabled ? QStringLiteral("ac") : QString(),
                                    permission ? channel_setting_parts::levelsKey(permission->identify) : QString(),
                                    m_revealed ? QStringLiteral("shown") : QString()}
                            .join(QLatin1Char('|'));
    if (key != m_key) {
        m_key = key;
        rebuild(state);
    }
    if (m_picker) {
        ChannelSettingSelectPeople::Props props = m_picker->props();
        if (props.selectedIds != state.initIdentityMembers()) {
            props.selectedIds = state.initIdentityMembers();
            m_picker->setProps(std::move(props));
        }
    }
}

void ChannelSettingIdentity::rebuild(const ChannelSettingState &state)
{
    while (QLayoutItem *item = m_sections->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            // It may be the switch being clicked.
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    m_passwordItem = nullptr;
    m_password = nullptr;
    m_reveal = nullptr;
    m_accessItem = nullptr;
    m_picker = nullptr;
    m_roleRows.clear();
    m_headers.clear();
    QPointer<ChannelSettingBloc> bloc = m_bloc;
    const bool edit = state.edit;
    const auto &permission = state.channelPermission;
    const AuthorityItemStatus status = edit ? AuthorityItemStatus::editor : AuthorityItemStatus::display;

    if (state.isVoiceChannel()) {
        m_passwordItem = new PermissionItem({.name = QStringLiteral("频道密码"),
                                             .note = QStringLiteral("开启频道密码后，所有知道密码的成员都可以访问此频道"),
                                             .status = status,
                                             .active = permission && permission->hasPassword,
                                             .id = QStringLiteral("password"),
                                             .width = kIdentityContentWidth,
                                             .onChanged = [this, bloc](bool on) {
                                                 if (!on) {
                                                     m_controller->setText(QString());
                                                 }
                                                 if (bloc) {
                                                     bloc->add(IsHasPasswordChannel{on});
                                                 }
                                             }});
        m_passwordItem->setObjectName(QStringLiteral("channelPasswordItem"));
        m_sections->addWidget(m_passwordItem, 0, Qt::AlignLeft);
    }
    if (permission && permission->hasPassword) {
        auto *row = new QWidget;
        row->setFixedWidth(kIdentityContentWidth);
        auto *layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(8);
        m_password = new ui::UnderLineInput({.hintText = QStringLiteral("请输入密码，只支持1~15位数字"),
                                             .disabled = !edit,
                                             .controller = m_controller.get(),
                                             .onChanged = [bloc, edit](const QString &text) {
                                                 if (bloc && edit) {
                                                     bloc->add(ChannelSettingsPassword{true, text});
                                                 }
                                             },
                                             .maxLength = ChannelSettingState::kMaxPasswordLength,
                                             .showCounter = true,
                                             .characterLimitation = ui::InputCharacterLimitation::digitsOnly});
        m_password->setObjectName(QStringLiteral("channelPasswordInput"));
        m_password->setAccessibleName(QStringLiteral("频道密码"));
        // Digits stay hidden unless the editor asks to see them.
        m_password->field()->setEchoMode(m_revealed ? QLineEdit::Normal : QLineEdit::Password);
        layout->addWidget(m_password, 1);
        if (edit) {
            m_reveal = new ui::BoxedIcon({.tooltip = m_revealed ? QStringLiteral("隐藏密码") : QStringLiteral("显示密码"),
                                          .source = m_revealed ? QStringLiteral("assets/vectors/eye_on.svg")
                                                               : QStringLiteral("assets/vectors/eye_off.svg"),
                                          .size = 18,
                                          .onTap = [this, bloc] {
                                              m_revealed = !m_revealed;
                                              if (bloc) {
                                                  m_key.clear();
                                                  render(bloc->state());
                                              }
                                          }});
            m_reveal->setObjectName(QStringLiteral("channelPasswordReveal"));
            m_reveal->setAccessibleName(QStringLiteral("显示密码"));
            layout->addWidget(m_reveal);
        }
        m_sections->addWidget(row, 0, Qt::AlignLeft);
    }

    const bool access = permission && permission->accessControlEnabled;
    const bool isOwner = m_dependencies.myLevel >= ChannelSettingState::kOwnerLevel;
    m_accessItem = new PermissionItem({.name = QStringLiteral("访问权限"),
                                       .note = QStringLiteral("开启此选项后，只有指定成员或身份组能够访问此频道"),
                                       .status = status,
                                       .active = access,
                                       .id = QStringLiteral("access"),
                                       .width = kIdentityContentWidth,
                                       .onChanged = [bloc, isOwner](bool on) {
                                           if (bloc) {
                                               bloc->add(IsSecretChannel{on, isOwner, on});
                                           }
                                       }});
    m_accessItem->setObjectName(QStringLiteral("channelAccessItem"));
    m_sections->addSpacing(8);
    m_sections->addWidget(m_accessItem, 0, Qt::AlignLeft);

    if (access) {
        m_sections->addWidget(ownerRow(), 0, Qt::AlignLeft);
        for (IdentityType identity : {IdentityType::seniorAdmin, IdentityType::admin, IdentityType::guest}) {
            const int level = identityLevel(identity);
            auto *row = new IdentityItemCheck({.editable = edit,
                                               .hasAccess = permission->identify.contains(level),
                                               .identity = identity,
                                               .onAccessChanged = [bloc, level](bool on) {
                                                   if (bloc) {
                                                       bloc->add(ChangeIdentityGroupNumber{level, on});
                                                   }
                                               },
                                               .roles = m_dependencies.roles});
            m_roleRows.append(row);
            m_sections->addWidget(row, 0, Qt::AlignLeft);
        }
        auto *headers = new QWidget;
        headers->setFixedWidth(kIdentityContentWidth);
        auto *headerRow = new QHBoxLayout(headers);
        headerRow->setContentsMargins(0, 8, 0, 0);
        m_headers.append(QStringLiteral("已添加的成员:"));
        headerRow->addWidget(identityHeader(m_headers.last()), 1);
        if (edit) {
            m_headers.append(QStringLiteral("添加成员:"));
            headerRow->addWidget(identityHeader(m_headers.last()), 1);
        }
        m_sections->addWidget(headers, 0, Qt::AlignLeft);
        m_picker = new ChannelSettingSelectPeople(
            {.selectedIds = state.initIdentityMembers(),
             .editable = edit,
             .candidateIds = m_dependencies.candidates ? m_dependencies.candidates() : QStringList(),
             .onSelectionChanged = [bloc](const QStringList &ids) {
                 if (bloc) {
                     bloc->add(AreaChangeMembers{ids});
                 }
             },
             .showCandidates = edit},
            m_dependencies.resolve, nullptr, currentViewSources());
        m_picker->setFixedSize(kIdentityContentWidth, 174);
        m_sections->addWidget(m_picker, 0, Qt::AlignLeft);
    }
    m_sections->addStretch(1);
}

} // namespace zeph
