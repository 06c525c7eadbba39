#include "ui/pages/area/area_setting/member_list.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "app_theme/style_sheets.h"
#include "bloc/observe.h"
#include "logic/bloc/area/area_bloc.h"
#include "logic/bloc/area_setting_member/area_setting_member_bloc.h"
#include "ui/pages/area/area_setting/member_list_item.h"
#include "uikit/small_views/empty_result.h"
#include "uikit/text_and_icons/fixed_text.h"
#include "ui/widgets/user/image_source.h"

#include <QAbstractListModel>

#include <functional>
#include <QHash>
#include <QListView>
#include <QMouseEvent>
#include <QStackedLayout>
#include <QVBoxLayout>

using app_theme::AppColors;
using app_theme::AppTextStyle;

namespace zeph {

/// The rows of the members page: uid, level and the role name of that level.
class MemberListModel final : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    /// The name a row gives assistive tools (the live user's; the uid while none is loaded).
    void setNames(std::function<QString(const QString &uid)> names) { m_names = std::move(names); }

    void setRows(QList<Member> members, QHash<int, QString> roleNames)
    {
        beginResetModel();
        m_members = std::move(members);
        m_roleNames = std::move(roleNames);
        m_rowOf.clear();
        m_rowOf.reserve(m_members.size());
        for (int row = 0; row < m_members.size(); ++row) {
            m_rowOf.insert(m_members[row].person, row);
        }
        endResetModel();
    }

    void setRoleNames(QHash<int, QString> roleNames)
    {
        if (roleNames == m_roleNames) {
            return;
        }
        m_roleNames = std::move(roleNames);
        if (!m_members.isEmpty()) {
            Q_EMIT dataChanged(index(0), index(int(m_members.size()) - 1));
        }
    }

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_members.size());
    }

    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= m_members.size()) {
            return {};
        }
        const Member &member = m_members[index.row()];
        switch (role) {
        case MemberListItem::UidRole:
            return member.person;
        case MemberListItem::LevelRole:
            return member.level;
        case MemberListItem::RoleNameRole:
            return m_roleNames.value(member.level);
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole: {
            const QString name = m_names ? m_names(member.person) : QString();
            return name.isEmpty() ? member.person : name;
        }
        default:
            return {};
        }
    }

    [[nodiscard]] const QList<Member> &members() const { return m_members; }
    [[nodiscard]] int rowOf(const QString &uid) const { return m_rowOf.value(uid, -1); }
    [[nodiscard]] QString roleNameOf(int level) const { return m_roleNames.value(level); }

private:
    QList<Member> m_members;
    QHash<int, QString> m_roleNames;
    QHash<QString, int> m_rowOf;
    std::function<QString(const QString &)> m_names;
};

QHash<int, QString> MemberList::roleNamesOf(const QList<AreaRole> &roles)
{
    QHash<int, QString> names;
    for (const AreaRole &role : roles) {
        if (identityFromLevel(role.level) != IdentityType::unknown && !names.contains(role.level)) {
            names.insert(role.level, role.name);
        }
    }
    return names;
}

MemberList::MemberList(AreaSettingMemberBloc &bloc, AreaBloc &area, QWidget *parent, UserSource &users, ImageSource &images)
    : QWidget(parent)
    , m_area(&area)
    , m_users(users)
{
    setObjectName(QStringLiteral("memberList"));
    m_stack = new QStackedLayout(this);
    m_empty = new ui::EmptyResult({.image = QStringLiteral("assets/rasters/empty_result.svg"),
                                   .caption = QStringLiteral("未找到匹配结果"),
                                   .topGap = 114,
                                   .alignment = Qt::AlignTop,
                                   .imageHeight = 64,
                                   .imageWidth = 64,
                                   .fontSize = 14});
    m_empty->setObjectName(QStringLiteral("memberListEmpty"));
    m_stack->addWidget(m_empty);
    m_listPage = new QWidget;
    auto *column = new QVBoxLayout(m_listPage);
    column->setContentsMargins(0, 16, 0, 0);
    column->setSpacing(8);
    m_heading = new ui::FixedText({.text = QString(), .style = AppTextStyle::of(14, 500, AppColors::textSecondary), .height = 20});
    m_heading->setObjectName(QStringLiteral("memberListHeading"));
    column->addWidget(m_heading);
    m_model = new MemberListModel(this);
    m_model->setNames([users = &m_users](const QString &uid) {
        const UserPtr user = users->userSync(UserId::fromUid(uid));
        return user ? user->name : QString();
    });
    m_delegate = new MemberListItem(m_users, images, this);
    m_view = new QListView;
    m_view->setObjectName(QStringLiteral("memberListView"));
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setModel(m_model);
    m_view->setItemDelegate(m_delegate);
    m_view->setUniformItemSizes(true);
    m_view->setMouseTracking(true);
    m_view->setSelectionMode(QAbstractItemView::NoSelection);
    m_view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setStyleSheet(QStringLiteral("QListView{background:transparent}"));
    m_view->viewport()->setAttribute(Qt::WA_Hover);
    m_view->viewport()->installEventFilter(this);
    column->addWidget(m_view, 1);
    m_stack->addWidget(m_listPage);
    connect(m_delegate, &MemberListItem::pictureArrived, m_view->viewport(), qOverload<>(&QWidget::update));
    connect(&area, &bloc::BlocBase::stateChanged, this, [this] {
        if (m_area) {
            m_model->setRoleNames(roleNamesOf(m_area->state().roles));
        }
    });
    bloc::observe(bloc, this, [this](const AreaSettingMemberState &state) { render(state); });
}

MemberList::~MemberList()
{
    for (const QString &uid : std::as_const(m_followed)) {
        m_users.unlisten(uid, this);
    }
}

QString MemberList::heading() const
{
    return m_stack->currentWidget() == m_listPage ? m_heading->props().text : QString();
}

bool MemberList::isEmptyShown() const
{
    return m_stack->currentWidget() == m_empty;
}

int MemberList::rowCount() const
{
    return m_model->rowCount();
}

std::optional<Member> MemberList::memberAt(int row) const
{
    if (row < 0 || row >= m_model->rowCount()) {
        return std::nullopt;
    }
    return m_model->members()[row];
}

QString MemberList::roleNameOf(int level) const
{
    return m_model->roleNameOf(level);
}

bool MemberList::lists(const QString &uid) const
{
    return m_model->rowOf(uid) >= 0;
}

void MemberList::render(const AreaSettingMemberState &state)
{
    m_model->setRows(state.memberList, m_area ? roleNamesOf(m_area->state().roles) : QHash<int, QString>());
    follow(state.memberList);
    if (state.memberList.isEmpty()) {
        m_stack->setCurrentWidget(m_empty);
        return;
    }
    m_heading->setProps({.text = QStringLiteral("总成员列表(%1)").arg(state.memberList.size()),
                         .style = AppTextStyle::of(14, 500, AppColors::textSecondary),
                         .height = 20});
    m_stack->setCurrentWidget(m_listPage);
}

void MemberList::follow(const QList<Member> &members)
{
    QSet<QString> wanted;
    wanted.reserve(members.size());
    for (const Member &member : members) {
        wanted.insert(member.person);
    }
    for (const QString &uid : std::as_const(m_followed)) {
        if (!wanted.contains(uid)) {
            m_users.unlisten(uid, this);
        }
    }
    for (const QString &uid : std::as_const(wanted)) {
        if (!m_followed.contains(uid)) {
            m_users.listen(uid, this);
        }
    }
    m_followed = std::move(wanted);
}

void MemberList::userPublished(const UserPtr &user)
{
    const int row = user ? m_model->rowOf(user->uid) : -1;
    if (row >= 0) {
        m_view->update(m_model->index(row));
    }
}

bool MemberList::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_view->viewport()) {
        return QWidget::eventFilter(watched, event);
    }
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        const QModelIndex index = m_view->indexAt(mouse->position().toPoint());
        if (event->type() == QEvent::MouseButtonPress) {
            m_delegate->setPressedRow(mouse->button() == Qt::LeftButton && index.isValid() ? index.row() : -1);
            m_view->viewport()->update();
            return true;
        }
        m_delegate->setPressedRow(-1);
        m_view->viewport()->update();
        if (!index.isValid()) {
            return true;
        }
        const Member member = m_model->members()[index.row()];
        if (mouse->button() == Qt::LeftButton) {
            Q_EMIT cardRequested(member.person, mouse->globalPosition().toPoint());
        } else if (mouse->button() == Qt::RightButton) {
            Q_EMIT menuRequested(member, mouse->globalPosition().toPoint());
        }
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace zeph
