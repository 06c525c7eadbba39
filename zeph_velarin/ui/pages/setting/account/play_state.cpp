#include "ui/pages/setting/account/play_state.h"
#include "ui/widgets/user/image_source.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "logic/bloc/user/user_bloc.h"
#include "select/tag_select.h"
#include "ui/pages/setting/toggle_setting.h"
#include "uikit/small_views/app_divider.h"
#include "uikit/text_and_icons/fixed_text.h"
#include "ui/widgets/user/game_and_time.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

using app_theme::AppColors;
using app_theme::AppTextStyle;

namespace zeph {

// The selector compares entries by hash: a game is its id, name and whether it is custom.
static size_t qHash(const GameItem &item, size_t seed = 0)
{
    return qHashMulti(seed, item.id, item.playingState, item.exe, item.isCustom);
}

namespace {

QList<select_ui::TagSelectOption<GameItem>> optionsOf(const UserState &state)
{
    QList<select_ui::TagSelectOption<GameItem>> options;
    for (const GameItem &item : state.getAllTagSelectItem()) {
        options.append({item, item.playingState, item.isCustom});
    }
    return options;
}

ui::FixedText *label(const QString &text, qreal size = 14, QRgb colour = AppColors::textStandard)
{
    return new ui::FixedText({.text = text, .style = AppTextStyle::of(size, 400, colour), .maxLines = 1});
}

} // namespace

PlayState::PlayState(UserBloc &user, ImageSource &images, QWidget *parent)
    : QWidget(parent)
    , m_user(&user)
    , m_images(images)
{
    setObjectName(QStringLiteral("playState"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    column->addWidget(new ui::FixedText({.text = QStringLiteral("当前动态"), .style = AppTextStyle::of(16, 500, AppColors::textHighlight)}));
    m_gameBox = new QVBoxLayout;
    m_gameBox->setContentsMargins(0, 0, 0, 0);
    column->addLayout(m_gameBox);

    auto *addRow = new QHBoxLayout;
    addRow->setContentsMargins(0, 0, 0, 0);
    addRow->addWidget(label(QStringLiteral("添加游戏")), 0, Qt::AlignTop);
    addRow->addStretch(1);
    auto *selectorColumn = new QVBoxLayout;
    selectorColumn->setContentsMargins(0, 0, 0, 0);
    selectorColumn->setSpacing(6);
    m_selector = new select_ui::TagSelect<GameItem>();
    m_selector->setObjectName(QStringLiteral("gameSelector"));
    m_selector->field()->setAccessibleName(select_ui::TagSelectControl::kPlaceholder);
    m_selector->setFixedSize(300, m_selector->sizeHint().height());
    selectorColumn->addWidget(m_selector);
    selectorColumn->addWidget(label(QStringLiteral("试试手动输入并回车，可生成你的自定义游戏"), 12, AppColors::textSecondary));
    addRow->addLayout(selectorColumn);
    column->addLayout(addRow);

    auto *displayRow = new QHBoxLayout;
    displayRow->setContentsMargins(0, 0, 0, 0);
    displayRow->addWidget(label(QStringLiteral("显示当前动态")));
    displayRow->addStretch(1);
    m_display = new ToggleSetting({});
    m_display->setObjectName(QStringLiteral("displayPlayingState"));
    m_display->setFixedWidth(418);
    displayRow->addWidget(m_display);
    column->addLayout(displayRow);
    column->addWidget(new ui::AppDivider);

    connect(&user, &bloc::BlocBase::stateChanged, this, [this] {
        if (m_user) {
            render(m_user->state());
        }
    });
    render(user.state());
}

PlayState::~PlayState() = default;

void PlayState::render(const UserState &state)
{
    if (m_game == nullptr || m_shownGame != state.tagSelectItemCname || m_shownIcon != state.tagSelectItemIcon) {
        auto *game = new GameAndTime(state.tagSelectItemCname, state.tagSelectItemIcon, 0, false, false, nullptr, m_images);
        game->setObjectName(QStringLiteral("playStateGame"));
        if (m_game != nullptr) {
            delete m_gameBox->replaceWidget(m_game, game); // the old layout item is ours to free
            m_game->deleteLater();
        } else {
            m_gameBox->addWidget(game);
        }
        m_game = game;
        m_shownGame = state.tagSelectItemCname;
        m_shownIcon = state.tagSelectItemIcon;
    }
    QPointer<UserBloc> holder = m_user;
    std::optional<select_ui::TagSelectOption<GameItem>> selected;
    if (!state.tagSelectItemCname.isEmpty()) {
        const GameItem item = state.tagSelectItemSelected();
        selected = select_ui::TagSelectOption<GameItem>{item, item.playingState, item.isCustom};
    }
    const auto send = [holder](UserEvent event) {
        if (holder && !holder->isClosed()) {
            holder->add(std::move(event));
        }
    };
    m_selector->setConfig({.options = optionsOf(state),
                           .onSelect = [send](const select_ui::TagSelectOption<GameItem> &option) { send(UserInfoSetWindowTitleAndExe{option.value}); },
                           .onDelete = [send](const select_ui::TagSelectOption<GameItem> &option) { send(UserInfoDeleteCustomGame{option.value.id}); },
                           .onSubmit = [send](const QString &text) {
                               if (!text.trimmed().isEmpty()) {
                                   send(UserInfoAddCustomGame{text.trimmed()});
                               }
                           },
                           .onClear = [send] { send(UserInfoDeleteSelectedGame{}); },
                           .selected = selected});
    m_display->setProps({.label = QStringLiteral("在个人资料卡片中显示当前动态"),
                         .value = state.displayPlayingState,
                         .onChange = [send](bool value) { send(UserInfoUpdateRequest{UpdateInfoType::displayPlayingState, QString(), value}); },
                         .maxWidth = 418});
}

} // namespace zeph
