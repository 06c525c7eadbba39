#include "ui/pages/chat/pages/message_panel_header.h"

#include "app_theme/app_colors.h"
#include "logic/bloc/sessions/sessions_bloc.h"
#include "ui/widgets/user/user_data_stream_builder.h"
#include "ui/widgets/user/card_data_source.h"
#include "ui/widgets/user/user_card_presenter.h"
#include "ui/widgets/user/user_name.h"

#include <QPainter>

namespace zeph {
namespace {

constexpr int kHeaderDotSize = 10;
constexpr int kHeaderLeft = 16;
constexpr int kHeaderDotGap = 8;

} // namespace

MessagePanelHeader::MessagePanelHeader(SessionsBloc &sessions, QWidget *parent, const ViewSources &views)
    : QWidget(parent)
    , m_sessions(&sessions)
    , m_users(views.users)
    , m_cards(new UserCardPresenter(this, views))
{
    setObjectName(QStringLiteral("MessagePanelHeader"));
    setFixedHeight(kHeight);
    connect(&sessions, &bloc::BlocBase::stateChanged, this, [this] { follow(); });
    follow();
}

MessagePanelHeader::~MessagePanelHeader() = default;

void MessagePanelHeader::follow()
{
    if (!m_sessions) {
        return;
    }
    const auto userId = m_sessions->state().userId();
    const std::optional<QString> uid = userId ? std::optional(userId->id) : std::nullopt;
    if (uid == m_uid && (m_binder != nullptr || !uid)) {
        return; // built again only when the peer changes
    }
    m_uid = uid;
    delete m_binder;
    m_binder = nullptr;
    show(nullptr);
    if (userId) {
        m_binder = new UserDataStreamBuilder(*userId, [this](const UserPtr &user) { show(user); }, this, m_users);
    }
}

void MessagePanelHeader::show(const std::shared_ptr<const User> &user)
{
    if (user && m_user && user->name == m_user->name && user->online == m_user->online && user->uid == m_user->uid) {
        m_user = user;
        return;
    }
    m_user = user;
    delete m_name;
    m_name = nullptr;
    if (user) {
        const QString uid = user->uid;
        auto *name = new UserName(
            user->name, [this, uid](QPointF windowPos) { m_cards->showCard(windowPos, uid); }, this);
        name->setObjectName(QStringLiteral("MessagePanelHeaderName"));
        name->setAccessibleName(user->name);
        name->setFixedSize(std::min(name->width(), std::max(0, width() - kHeaderLeft - kHeaderDotSize - kHeaderDotGap - kHeaderLeft)), name->height());
        name->move(kHeaderLeft + kHeaderDotSize + kHeaderDotGap, (kHeight - name->height()) / 2);
        name->show();
        m_name = name;
    }
    update();
}

void MessagePanelHeader::paintEvent(QPaintEvent *)
{
    if (!m_user) {
        return;
    }
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(dotIsOnline() ? app_theme::AppColors::online : app_theme::AppColors::greyMark));
    p.drawEllipse(QRectF(kHeaderLeft, (kHeight - kHeaderDotSize) / 2.0, kHeaderDotSize, kHeaderDotSize));
}

} // namespace zeph
