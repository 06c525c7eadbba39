#include "ui/widgets/user/channel_setting_select_people.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "app_theme/style_sheets.h"
#include "app_theme/theme_data.h"
#include "data/data/user_data_provider.h"
#include "uikit/inputs/input_field.h"
#include "uikit/inputs/single_line_search_bar.h"
#include "uikit/small_views/empty_result.h"
#include "ui/widgets/user/channel_setting_member_row.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

using app_theme::AppColors;
using app_theme::AppTextStyle;

namespace zeph {

namespace {

const QString kNoMembers = QStringLiteral("暂无可访问成员");
const QString kNoMatch = QStringLiteral("未找到匹配结果");
constexpr int kRowsPerChunk = 12;

class SelectPeopleDivider final : public QWidget {
public:
    SelectPeopleDivider() { setFixedWidth(1); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter(this).fillRect(rect(), QColor::fromRgba(AppColors::rule));
    }
};

QWidget *emptyView(const QString &picture, int size, const QString &text)
{
    auto *view = new ui::EmptyResult(ui::EmptyResultProps{
        .image = picture, .caption = text, .imageHeight = qreal(size), .imageWidth = qreal(size)});
    view->setObjectName(QStringLiteral("selectPeopleEmpty"));
    return view;
}

QScrollArea *listArea()
{
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(app_theme::scrollAreaStyleSheet(app_theme::ScrollBarTheme::panel()));
    return scroll;
}

} // namespace

ChannelSettingSelectPeople::ChannelSettingSelectPeople(Props props, Resolve resolve, QWidget *parent, const ViewSources &views)
    : QWidget(parent)
    , m_props(std::move(props))
    , m_resolve(std::move(resolve))
    , m_views(views)
{
    setObjectName(QStringLiteral("channelSettingSelectPeople"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    m_leftScroll = listArea();
    row->addWidget(m_leftScroll, 1);
    m_divider = new SelectPeopleDivider;
    row->addWidget(m_divider);
    m_rightPane = new QWidget;
    m_rightPane->setObjectName(QStringLiteral("selectPeopleCandidates"));
    auto *right = new QVBoxLayout(m_rightPane);
    right->setContentsMargins(12, 0, 0, 0);
    right->setSpacing(4);
    m_search = new ui::SingleLineSearchBar({.placeholder = QStringLiteral("搜索成员"),
                                            .onChanged = [this](const QString &text) { setCandidateSearch(text); },
                                            .onClear = [this] { setCandidateSearch(QString()); },
                                            .light = m_props.light});
    m_search->setObjectName(QStringLiteral("selectPeopleSearch"));
    right->addWidget(m_search);
    m_rightScroll = listArea();
    right->addWidget(m_rightScroll, 1);
    row->addWidget(m_rightPane, 1);
    rebuild();
}

ChannelSettingSelectPeople::~ChannelSettingSelectPeople()
{
    *m_alive = false;
}

namespace {

// People the cache holds are filtered at once; any other id goes through the fetches.
QCoro::Task<ChannelSettingSelectPeople::UserList> resolveThrough(UserDataProvider *users, QStringList ids, QString filter)
{
    ChannelSettingSelectPeople::UserList cached;
    cached.reserve(ids.size());
    for (const QString &id : ids) {
        auto user = users->getUserSync(UserId::fromUid(id));
        if (!user) {
            cached.clear();
            break;
        }
        cached.append(std::move(user));
    }
    if (cached.size() == ids.size()) {
        co_return IterableUserExt::filterByName(cached, filter);
    }
    auto fetch = users->getUsersFilterByNames(std::move(ids), std::move(filter));
    co_return co_await std::move(fetch);
}

} // namespace

ChannelSettingSelectPeople::Resolve ChannelSettingSelectPeople::providerResolve(UserDataProvider &users)
{
    return [users = &users](QStringList ids, QString filter) { return resolveThrough(users, std::move(ids), std::move(filter)); };
}

void ChannelSettingSelectPeople::setProps(Props props)
{
    const bool hideSearch = m_props.showCandidates && !props.showCandidates;
    m_props = std::move(props);
    if (hideSearch) {
        // The search lives as long as the candidate pane shows.
        m_candidateSearch.clear();
        m_search->field()->setText(QString());
    }
    rebuild();
}

void ChannelSettingSelectPeople::setCandidateSearch(const QString &text)
{
    if (m_search->text() != text) {
        m_search->field()->setText(text);
    }
    if (text == m_candidateSearch) {
        return;
    }
    m_candidateSearch = text;
    rebuild();
}

QStringList ChannelSettingSelectPeople::allWithoutHasMembers(const QStringList &candidates, const QStringList &selected)
{
    const QSet<QString> taken(selected.begin(), selected.end());
    QStringList rest;
    for (const QString &id : candidates) {
        if (!taken.contains(id)) {
            rest.append(id);
        }
    }
    return rest;
}

void ChannelSettingSelectPeople::onAddMember(const QString &uid)
{
    if (m_props.selectedIds.contains(uid)) {
        return;
    }
    QStringList next = m_props.selectedIds;
    next.append(uid);
    if (m_props.onSelectionChanged) {
        m_props.onSelectionChanged(next);
    }
}

void ChannelSettingSelectPeople::onRemoveMember(const QString &uid)
{
    QStringList next = m_props.selectedIds;
    if (!next.removeOne(uid)) {
        return;
    }
    if (m_props.onSelectionChanged) {
        m_props.onSelectionChanged(next);
    }
}

void ChannelSettingSelectPeople::rebuild()
{
    ++m_generation;
    m_rightPane->setVisible(m_props.showCandidates);
    m_divider->setVisible(m_props.showCandidates);
    auto left = resolvePane(true, m_props.selectedIds, QString(), m_generation); // started, not awaited
    if (m_props.showCandidates) {
        auto right = resolvePane(false, allWithoutHasMembers(m_props.candidateIds, m_props.selectedIds), m_candidateSearch,
                                 m_generation); // started, not awaited
    } else {
        m_rightDone = m_generation;
        m_rightIds.clear();
        m_rightEmpty.clear();
    }
}

QCoro::Task<> ChannelSettingSelectPeople::resolvePane(bool left, QStringList ids, QString filter, quint64 generation)
{
    std::shared_ptr<bool> alive = m_alive;
    UserList users;
    if (m_resolve && !ids.isEmpty()) {
        auto call = m_resolve(std::move(ids), std::move(filter));
        users = co_await std::move(call);
    }
    // A newer rebuild answers for itself.
    if (!*alive || generation != m_generation) {
        co_return;
    }
    fill(left, users);
    (left ? m_leftDone : m_rightDone) = generation;
    if (isResolved()) {
        Q_EMIT resolved();
    }
}

void ChannelSettingSelectPeople::fill(bool left, const UserList &users)
{
    QScrollArea *scroll = left ? m_leftScroll : m_rightScroll;
    QStringList &shown = left ? m_leftIds : m_rightIds;
    QString &empty = left ? m_leftEmpty : m_rightEmpty;
    shown.clear();
    empty.clear();
    if (QWidget *old = scroll->takeWidget()) {
        old->hide();
        old->deleteLater();
    }
    if (users.isEmpty()) {
        const bool noMatch = !left && !m_candidateSearch.isEmpty();
        empty = noMatch ? kNoMatch : kNoMembers;
        scroll->setWidget(noMatch ? emptyView(QStringLiteral("assets/rasters/empty_result.svg"), 70, kNoMatch)
                                  : emptyView(QStringLiteral("assets/rasters/no_members.svg"), left ? 60 : 70, kNoMembers));
        return;
    }
    auto *list = new QWidget;
    list->setObjectName(left ? QStringLiteral("selectPeopleAdded") : QStringLiteral("selectPeopleCandidateList"));
    auto *layout = new QVBoxLayout(list);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addStretch(1);
    for (const auto &user : users) {
        if (user) {
            shown.append(user->uid);
        }
    }
    UserList people;
    for (const auto &user : users) {
        if (user) {
            people.append(user);
        }
    }
    scroll->setWidget(list);
    // Rows are made as the list scrolls to them: a pane shows a handful of 1,000 people.
    auto placed = std::make_shared<int>(0);
    auto more = [this, left, list, layout, people, placed] {
        const int width = m_props.showCandidates ? 260 : 540;
        const int end = std::min(int(people.size()), *placed + kRowsPerChunk);
        for (int i = *placed; i < end; ++i) {
            const auto &user = people[i];
            ChannelSettingMemberRow::Props row{.addedSide = left, .uid = user->uid, .user = user, .editable = m_props.editable,
                                        .light = m_props.light, .width = width};
            if (left) {
                row.onRemove = [this](const QString &uid) { onRemoveMember(uid); };
            } else {
                row.onAdd = [this](const QString &uid) { onAddMember(uid); };
            }
            layout->insertWidget(layout->count() - 1, new ChannelSettingMemberRow(std::move(row), list, m_views));
        }
        *placed = end;
    };
    more();
    QScrollBar *bar = scroll->verticalScrollBar();
    connect(bar, &QScrollBar::valueChanged, list, [bar, more, placed, total = int(people.size())](int value) {
        if (*placed < total && value >= bar->maximum() - 2 * 46) {
            more();
        }
    });
}

} // namespace zeph
