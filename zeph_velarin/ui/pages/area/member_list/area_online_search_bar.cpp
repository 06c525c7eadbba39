#include "ui/pages/area/member_list/area_online_search_bar.h"

#include "bloc/observe.h"
#include "logic/bloc/area_member_search/area_member_search_bloc.h"
#include "uikit/inputs/single_line_search_bar.h"

#include <QTimer>
#include <QVBoxLayout>

namespace zeph {

AreaOnlineSearchBar::AreaOnlineSearchBar(AreaMemberSearchBloc &search, const QString &text, QWidget *parent)
    : QWidget(parent)
    , m_search(&search)
    , m_lastText(text)
{
    setObjectName(search.state().areaId + QStringLiteral("-online-member-search"));
    ui::SingleLineSearchBarProps props;
    props.placeholder = QStringLiteral("搜索名称");
    props.initialText = text;
    props.autofocus = true;
    props.onChanged = [this](const QString &changed) {
        m_lastText = changed;
        if (m_search && !m_search->isClosed()) {
            m_search->add(AreaMemberSearchKeywordChanged{changed.trimmed()});
        }
    };
    props.onClear = [this] {
        m_lastText.clear();
        if (m_search && !m_search->isClosed()) {
            m_search->add(AreaMemberSearchKeywordChanged{QString()});
        }
    };
    props.onFocus = [this](bool focused) {
        if (focused || !m_lastText.trimmed().isEmpty()) {
            return;
        }
        // An empty field closes itself; after this turn, since closing deletes the field.
        QTimer::singleShot(0, this, [this] {
            if (m_search && !m_search->isClosed()) {
                m_search->add(AreaSearchBarActive{false});
            }
        });
    };
    m_field = new ui::SingleLineSearchBar(props, this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_field);
}

OnlineMemberHeaderWrapper::OnlineMemberHeaderWrapper(AreaMemberSearchBloc &search, QWidget *parent)
    : QWidget(parent)
    , m_search(&search)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    follow();
    bloc::observeSelect(
        search, this, [](const AreaMemberSearchState &s) { return s.searchBarActive; }, [this](bool) { follow(); });
}

void OnlineMemberHeaderWrapper::follow()
{
    const bool active = m_search && m_search->state().searchBarActive;
    if (active && !m_bar) {
        m_bar = new AreaOnlineSearchBar(*m_search, m_search->state().searchText);
        layout()->addWidget(m_bar);
    } else if (!active && m_bar) {
        m_bar->deleteLater();
        m_bar->hide();
        m_bar = nullptr;
    }
}

} // namespace zeph
