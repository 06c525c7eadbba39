#include "ui/pages/chat/friends/friend_lists_tab.h"

#include "app_theme/app_colors.h"
#include "logic/bloc/relationships/relationships_bloc.h"
#include "ui/pages/chat/pages/chat_page.h"
#include "ui/widgets/user/nav_data_stream_builder.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace zeph {
namespace {

constexpr int kTextSize = 14;
constexpr int kDot = 6;
using Type = RelationshipsListType;

QFont headerFont(const QWidget &view, bool selected)
{
    QFont font = view.font();
    font.setPixelSize(kTextSize);
    font.setBold(selected);
    return font;
}

} // namespace

FriendListTextHeader::FriendListTextHeader(QString label, QWidget *parent)
    : QAbstractButton(parent)
    , m_label(std::move(label))
{
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(m_label);
}

void FriendListTextHeader::setState(bool selected, int counter, bool dot)
{
    m_selected = selected;
    m_counter = counter;
    m_dot = dot;
    setAccessibleName(shownText());
    setMinimumSize(sizeHint());
    updateGeometry();
    update();
}

QString FriendListTextHeader::shownText() const
{
    return m_selected && m_counter != 0 ? m_label + u'(' + QString::number(m_counter) + u')' : m_label;
}

QSize FriendListTextHeader::sizeHint() const
{
    const int text = QFontMetrics(headerFont(*this, true)).horizontalAdvance(shownText());
    return {text + 8 + kDot + 2, 28};
}

void FriendListTextHeader::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (m_selected) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(app_theme::AppColors::slateTab));
        p.drawRoundedRect(rect().adjusted(0, 2, -(kDot + 2), -2), 4, 4);
    }
    p.setFont(headerFont(*this, m_selected));
    const QColor colour = QColor::fromRgba(m_selected || underMouse() ? app_theme::AppColors::textBright
                                                                       : app_theme::AppColors::slateMuted);
    p.setPen(colour);
    const QRect textBox = rect().adjusted(0, 0, -(kDot + 2), 0);
    p.drawText(textBox, Qt::AlignCenter, shownText());
    if (dotShown()) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(app_theme::AppColors::error));
        p.drawEllipse(QRectF(width() - kDot - 2, 6, kDot, kDot));
    }
}

FriendListsTab::FriendListsTab(FriendListDeps deps, Build addFriend, const ViewSources &views, QWidget *parent)
    : QWidget(parent)
    , m_deps(std::move(deps))
    , m_pages(new QStackedWidget(this))
{
    setObjectName(QStringLiteral("FriendListsTab"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto *banner = new QHBoxLayout;
    banner->setContentsMargins(8, 0, 8, 0);
    banner->setSpacing(0);
    const QString labels[] = {QStringLiteral("在线"), QStringLiteral("全部"), QStringLiteral("请求"), QStringLiteral("黑名单")};
    const Type reloads[] = {Type::onlineFriends, Type::friends, Type::friendRequests, Type::blockedFriends};
    for (int i = 0; i < 4; ++i) {
        auto *header = new FriendListTextHeader(labels[i], this);
        m_headers[i] = header;
        const auto tab = FriendListSelected(i);
        const Type type = reloads[i];
        connect(header, &QAbstractButton::clicked, this, [this, tab, type] {
            moveToPage(tab);
            if (m_deps.relationships && !m_deps.relationships->isClosed()) {
                m_deps.relationships->add(RelationshipsRefreshSubmit{{type}});
            }
        });
        if (i > 0) {
            banner->addStretch(1);
        }
        banner->addWidget(header);
    }
    banner->addStretch(1);
    m_addIcon = new RowIconButton(QStringLiteral("assets/vectors/person_add.svg"), QStringLiteral("添加好友"),
                                  QColor::fromRgba(app_theme::AppColors::slateMuted), this);
    m_addIcon->setObjectName(QStringLiteral("FriendListHeaderIcon"));
    connect(m_addIcon, &QAbstractButton::clicked, this, [this] { moveToPage(FriendListSelected::add); });
    banner->addWidget(m_addIcon);
    column->addLayout(banner);
    column->addWidget(m_pages, 1);

    const FriendListKind kinds[] = {FriendListKind::online, FriendListKind::all, FriendListKind::requests, FriendListKind::blocked};
    for (int i = 0; i < 4; ++i) {
        const FriendListKind kind = kinds[i];
        const FriendListDeps pageDeps = m_deps;
        m_builders[i] = new NavDataStreamBuilder(
            ChatPage::kRouteLabel, [kind, pageDeps, views]() -> QWidget * { return new FriendListPage(kind, pageDeps, views); }, nullptr,
            m_deps.routes);
        m_pages->addWidget(m_builders[i]);
    }
    m_builders[4] = new NavDataStreamBuilder(
        ChatPage::kRouteLabel, [addFriend]() -> QWidget * { return addFriend ? addFriend() : new QWidget; }, nullptr,
        m_deps.routes);
    m_pages->addWidget(m_builders[4]);
    if (m_deps.relationships) {
        connect(m_deps.relationships.data(), &bloc::BlocBase::stateChanged, this, [this] { refreshHeaders(); });
    }
    moveToPage(FriendListSelected::online);
}

void FriendListsTab::moveToPage(FriendListSelected tab)
{
    m_selected = tab;
    m_pages->setCurrentIndex(int(tab));
    refreshHeaders();
}

FriendListTextHeader *FriendListsTab::header(FriendListSelected tab) const
{
    return tab == FriendListSelected::add ? nullptr : m_headers[int(tab)];
}

QWidget *FriendListsTab::page(FriendListSelected tab) const
{
    return static_cast<NavDataStreamBuilder *>(m_builders[int(tab)])->content();
}

void FriendListsTab::refreshHeaders()
{
    const RelationshipsState state = m_deps.relationships ? m_deps.relationships->state() : RelationshipsState{};
    const int counters[] = {int(state.onlineFriends().size()), int(state.friends().size()), int(state.friendRequests().size()),
                            int(state.blockedFriends().size())};
    for (int i = 0; i < 4; ++i) {
        m_headers[i]->setState(int(m_selected) == i, counters[i], i == 2 && state.hasFriendRequest());
    }
    m_addIcon->setDown(m_selected == FriendListSelected::add);
}

} // namespace zeph
