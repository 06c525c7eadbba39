#include "ui/pages/area/area_setting/banned_list.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "app_theme/style_sheets.h"
#include "bloc/observe.h"
#include "logic/bloc/area_setting_banned/area_setting_banned_bloc.h"
#include "uikit/small_views/empty_result.h"
#include "uikit/text_and_icons/fixed_text.h"

#include <QScrollArea>
#include <QVBoxLayout>

using app_theme::AppColors;
using app_theme::AppTextStyle;

namespace zeph {

BannedList::BannedList(AreaSettingBannedBloc &bloc, BannedListItem::Actions actions, ImageSource &images, QWidget *parent)
    : QWidget(parent)
    , m_actions(std::move(actions))
    , m_images(images)
{
    setObjectName(QStringLiteral("bannedList"));
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    bloc::observe(bloc, this, [this](const AreaSettingBannedState &state) { render(state); });
}

QString BannedList::countLine() const
{
    return m_count ? m_count->props().text : QString();
}

QList<BannedListItem *> BannedList::rows() const
{
    return m_content ? m_content->findChildren<BannedListItem *>() : QList<BannedListItem *>();
}

void BannedList::render(const AreaSettingBannedState &state)
{
    if (m_shown && *m_shown == state) {
        return;
    }
    m_shown = state;
    while (QLayoutItem *item = m_column->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    m_content = nullptr;
    m_count = nullptr;
    if (state.bannedMemberList.isEmpty()) {
        const bool searched = !state.bannedSearchName.isEmpty();
        m_emptyCaption = searched ? QStringLiteral("未找到匹配结果") : QStringLiteral("暂无封禁成员");
        auto *empty = new ui::EmptyResult(
            searched ? ui::EmptyResultProps{.image = QStringLiteral("assets/rasters/empty_result.svg"),
                                            .caption = m_emptyCaption,
                                            .topGap = 114,
                                            .alignment = Qt::AlignTop,
                                            .imageHeight = 64,
                                            .imageWidth = 64,
                                            .fontSize = 14}
                     : ui::EmptyResultProps{.image = QStringLiteral("assets/rasters/empty_block_result.svg"),
                                            .caption = m_emptyCaption,
                                            .topGap = 164,
                                            .alignment = Qt::AlignTop,
                                            .imageHeight = 100,
                                            .imageWidth = 100,
                                            .fontSize = 12});
        empty->setObjectName(QStringLiteral("bannedEmpty"));
        empty->setFixedSize(BannedListItem::kMaxWidth, 470);
        m_column->addSpacing(20);
        m_column->addWidget(empty, 0, Qt::AlignLeft | Qt::AlignTop);
        m_column->addStretch(1);
        return;
    }
    m_emptyCaption.clear();
    m_column->addSpacing(27);
    m_count = new ui::FixedText({.text = QStringLiteral("封禁人数(%1)").arg(state.bannedMemberList.size()),
                                 .style = AppTextStyle::of(14, 500, AppColors::textSecondary),
                                 .height = 20});
    m_count->setObjectName(QStringLiteral("bannedCount"));
    m_column->addWidget(m_count);
    m_column->addSpacing(7);
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(app_theme::scrollAreaStyleSheet(app_theme::ScrollBarTheme{}));
    m_content = new QWidget;
    m_content->setMaximumWidth(BannedListItem::kMaxWidth);
    auto *rows = new QVBoxLayout(m_content);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    for (const User &user : state.bannedMemberList) {
        rows->addWidget(new BannedListItem(user, m_actions, m_images));
    }
    rows->addStretch(1);
    scroll->setWidget(m_content);
    m_column->addWidget(scroll, 1);
}

} // namespace zeph
