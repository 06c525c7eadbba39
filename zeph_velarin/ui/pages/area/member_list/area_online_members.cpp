#include "ui/pages/area/member_list/area_online_members.h"

#include "dyn_mouse_scroll/dyn_mouse_scroll.h"
#include "timing/durations.h"
#include "ui/pages/area/member_list/area_online_members_model.h"
#include "ui/pages/area/member_list/online_member_delegate.h"
#include "ui/widgets/user/image_source.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace zeph {

AreaOnlineMembers::AreaOnlineMembers(OnlineMembersInput input, std::function<void(double offset)> onScroll,
                                     OnlineMemberActions actions, QWidget *parent, UserSource &users, ImageSource &images)
    : QWidget(parent)
    , m_onScroll(std::move(onScroll))
    , m_actions(std::move(actions))
    , m_users(users)
    , m_model(new AreaOnlineMembersModel(this))
    , m_delegate(new OnlineMemberDelegate(m_users, images, this))
    , m_scrollReport(new QTimer(this))
{
    setObjectName(QStringLiteral("areaOnlineMembers"));
    m_model->setNames([users = &m_users](const QString &uid) {
        const UserPtr user = users->userSync(UserId::fromUid(uid));
        return user ? user->name : QString();
    });
    m_scrollReport->setSingleShot(true);
    m_scrollReport->setInterval(timing::scaled(kScrollReportDelay));
    connect(m_scrollReport, &QTimer::timeout, this, [this] {
        if (m_onScroll && m_list) {
            auto report = m_onScroll; // may rebuild this view
            report(double(m_list->verticalScrollBar()->value()));
        }
    });
    m_scroll = new dyn_mouse_scroll::DynMouseScroll(
        dyn_mouse_scroll::ScrollPhysics::clamping, 200,
        [this](dyn_mouse_scroll::ScrollController &controller, dyn_mouse_scroll::ScrollPhysics) -> QWidget * {
            auto *list = new OnlineMemberListView(*this);
            list->setModel(m_model);
            list->setItemDelegate(m_delegate);
            list->setUniformItemSizes(true);
            // Laid out again on resize: rows take the width the list shows.
            list->setResizeMode(QListView::Adjust);
            list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
            list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            list->setFrameShape(QFrame::NoFrame);
            list->setSelectionMode(QAbstractItemView::NoSelection);
            list->setFocusPolicy(Qt::NoFocus);
            list->setMouseTracking(true);
            list->viewport()->setAttribute(Qt::WA_Hover);
            list->setAttribute(Qt::WA_TranslucentBackground);
            list->viewport()->setAutoFillBackground(false);
            list->setStyleSheet(QStringLiteral("QListView{background:transparent;border:none;}"));
            controller.attach(list->verticalScrollBar());
            connect(list->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { m_scrollReport->start(); });
            m_list = list;
            return list;
        },
        this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scroll);
    connect(m_delegate, &OnlineMemberDelegate::pictureArrived, this, [this] {
        if (m_list) {
            m_list->viewport()->update();
        }
    });
    setInput(input);
    // The first page is asked for as soon as the list exists.
    if (m_onScroll) {
        QTimer::singleShot(0, this, [this] {
            auto report = m_onScroll;
            report(0.0);
        });
    }
}

AreaOnlineMembers::~AreaOnlineMembers()
{
    for (const QString &uid : std::as_const(m_followed)) {
        m_users.unlisten(uid, this);
    }
}

void AreaOnlineMembers::setInput(const OnlineMembersInput &input)
{
    if (input == m_input && m_model->rowCount() > 0) {
        return;
    }
    m_input = input;
    m_model->setRows(OnlineMemberRows(input.members, input.userCount, input.roles, input.pages), input.onlineCount,
                     input.offlineCount);
    follow();
}

void AreaOnlineMembers::scrollTo(int offset)
{
    if (m_list) {
        m_list->verticalScrollBar()->setValue(offset);
    }
}

int AreaOnlineMembers::verticalScrollOffset() const
{
    return m_list ? m_list->verticalScrollBar()->value() : 0;
}

void AreaOnlineMembers::follow()
{
    QStringList wanted;
    wanted.reserve(m_input.members.size());
    for (const Member &member : std::as_const(m_input.members)) {
        wanted.append(member.person);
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
    m_followed = wanted;
}

void AreaOnlineMembers::userPublished(const UserPtr &user)
{
    const int row = user ? m_model->rowOf(user->uid) : -1;
    if (row >= 0 && m_list) {
        m_list->update(m_model->index(row));
    }
}

void AreaOnlineMembers::clicked(const QModelIndex &index, QPoint viewportPos, bool secondary)
{
    if (!index.isValid() || index.data(AreaOnlineMembersModel::KindRole).toInt() != AreaOnlineMembersModel::member) {
        return;
    }
    const Member member{index.data(AreaOnlineMembersModel::UidRole).toString(),
                        index.data(AreaOnlineMembersModel::LevelRole).toInt(), false};
    if (secondary) {
        if (auto open = m_actions.openMenu) {
            User user;
            if (const UserPtr known = m_users.userSync(UserId::fromUid(member.person))) {
                user = *known;
            }
            user.uid = member.person;
            open(m_list->viewport()->mapToGlobal(viewportPos), member, user);
        }
    } else if (auto open = m_actions.openCard) {
        open(QPointF(m_list->viewport()->mapTo(window(), viewportPos)), member);
    }
}

OnlineMemberListView::OnlineMemberListView(AreaOnlineMembers &owner, QWidget *parent)
    : QListView(parent)
    , m_owner(owner)
{
}

void OnlineMemberListView::mousePressEvent(QMouseEvent *event)
{
    m_pressed = indexAt(event->position().toPoint());
    event->accept();
}

void OnlineMemberListView::mouseReleaseEvent(QMouseEvent *event)
{
    const QModelIndex released = indexAt(event->position().toPoint());
    const QPersistentModelIndex pressed = std::exchange(m_pressed, QPersistentModelIndex());
    event->accept();
    if (released.isValid() && released == pressed
        && (event->button() == Qt::LeftButton || event->button() == Qt::RightButton)) {
        m_owner.clicked(released, event->position().toPoint(), event->button() == Qt::RightButton);
    }
}

} // namespace zeph
