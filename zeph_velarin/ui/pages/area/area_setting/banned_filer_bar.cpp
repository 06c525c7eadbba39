#include "ui/pages/area/area_setting/banned_filer_bar.h"

#include "logic/bloc/area_setting_banned/area_setting_banned_bloc.h"
#include "uikit/inputs/single_line_search_bar.h"

#include <QPointer>
#include <QVBoxLayout>

namespace zeph {

BannedFilerBar::BannedFilerBar(AreaSettingBannedBloc &bloc, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("bannedFilerBar"));
    setFixedWidth(312);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 10, 0, 0);
    column->setSpacing(0);
    QPointer<AreaSettingBannedBloc> holder(&bloc);
    const auto search = [holder](const QString &text) {
        if (holder && !holder->isClosed() && holder->state().bannedSearchName != text) {
            holder->add(AreaSettingBannedSearch{text});
        }
    };
    m_field = new ui::SingleLineSearchBar({.placeholder = QStringLiteral("搜索成员名称"),
                                           .initialText = bloc.state().bannedSearchName,
                                           .onChanged = search,
                                           .onClear = [search] { search(QString()); }});
    m_field->setObjectName(QStringLiteral("bannedSearch"));
    m_field->setAccessibleName(QStringLiteral("搜索成员名称"));
    column->addWidget(m_field);
}

} // namespace zeph
