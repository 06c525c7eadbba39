#include "ui/widgets/user/user_card.h"

#include "etc/error/error_service.h"

#include "service/account/auth_data_provider.h"
#include "data/data/user_data_provider.h"
#include "ui/overlay/build_context_ext.h"
#include "ui/loading/card_loading.h"
#include "ui/overlay/escape_closer.h"
#include "ui/overlay/overlay_host.h"
#include "ui/overlay/transparent_pointer_mask_layer.h"
#include "ui_user/popup_placement.h"

#include <QVBoxLayout>

#include <qcoro/qcorotask.h>

namespace zeph {

namespace {
CardDataSource *g_cardSource = nullptr;
CardDataSource *g_applicationCards = nullptr;

/// Until a source is installed: no profile is known and nothing is asked for.
class NoCardData final : public CardDataSource {
public:
    void requestDetail(const QString &, QObject *, std::function<void(const UserDetail &)>) override {}
    void refreshSelf() override {}
    [[nodiscard]] InfoDetailData selfInfo() const override { return {}; }
};

/// The overlay entry: sized to its one child and moved to where the card belongs.
class CardEntry final : public QWidget {
public:
    explicit CardEntry(QWidget *content)
    {
        setObjectName(QStringLiteral("userCardEntry"));
        setContent(content);
    }
    void setContent(QWidget *content)
    {
        for (auto *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            child->hide();
            child->setParent(nullptr);
            child->deleteLater();
        }
        content->setParent(this);
        content->move(0, 0);
        content->show();
        resize(content->size().expandedTo(content->sizeHint()));
    }
};

QCoro::Task<> fetchDetail(UserDataProvider &users, QString uid, QPointer<QObject> context,
                          std::function<void(const UserDetail &)> done)
{
    auto task = users.getUserInfo(uid);
    UserPtr user;
    try {
        user = co_await std::move(task);
    } catch (...) {
        ErrorService::error(std::current_exception(), QStringLiteral("UserCard"));
    }
    if (!context || !done) {
        co_return;
    }
    if (auto detail = std::dynamic_pointer_cast<const UserDetail>(user)) {
        done(*detail);
    } else if (user) {
        UserDetail partial;
        static_cast<User &>(partial) = *user;
        done(partial);
    }
}

QCoro::Task<> refreshSelfUser(UserDataProvider &users, QString uid)
{
    if (uid.isEmpty()) {
        co_return;
    }
    auto task = users.getUserInfo(uid);
    try {
        co_await std::move(task);
    } catch (...) {
        ErrorService::error(std::current_exception(), QStringLiteral("UserCard"));
    }
}
} // namespace

CardDataSource::~CardDataSource()
{
    if (g_cardSource == this) {
        g_cardSource = nullptr;
    }
    if (g_applicationCards == this) {
        g_applicationCards = nullptr;
    }
}

void CardDataSource::requestCard(const QString &uid, QObject *context,
                                 std::function<void(const UserDetail &, const Shared &)> done)
{
    requestDetail(uid, context, [done = std::move(done)](const UserDetail &detail) { done(detail, {}); });
}

CardDataSource &CardDataSource::current()
{
    if (g_cardSource != nullptr) {
        return *g_cardSource;
    }
    if (g_applicationCards != nullptr) {
        return *g_applicationCards;
    }
    static auto *fallback = new NoCardData();
    return *fallback;
}

void CardDataSource::setCurrent(CardDataSource *source)
{
    g_cardSource = source;
}

void CardDataSource::setApplicationSource(CardDataSource *source)
{
    g_applicationCards = source;
}

ProviderCardDataSource::ProviderCardDataSource(UserDataProvider &users, AuthDataProvider &identity, QObject *parent)
    : CardDataSource(parent)
    , m_users(users)
    , m_identity(identity)
{
    connect(&users, &UserDataProvider::stream, this, [this](const UserPtr &user) {
        if (user && m_identity.isCurrentUid(user->uid)) {
            Q_EMIT selfChanged();
        }
    });
}

void ProviderCardDataSource::requestDetail(const QString &uid, QObject *context,
                                           std::function<void(const UserDetail &)> done)
{
    fetchDetail(m_users, uid, QPointer<QObject>(context), std::move(done));
}

void ProviderCardDataSource::refreshSelf()
{
    refreshSelfUser(m_users, m_identity.uid());
}

InfoDetailData ProviderCardDataSource::selfInfo() const
{
    InfoDetailData data;
    const auto user = m_users.getUserSync(UserId::fromUid(m_identity.uid()));
    if (auto detail = std::dynamic_pointer_cast<const UserDetail>(user)) {
        data = InfoDetailData::fromDetail(*detail);
        data.playing = detail->displayPlayingState;
    } else if (user) {
        data.name = user->name;
        data.avatar = user->avatar;
        data.member = user->isVip();
        data.badges = user->badges;
    }
    data.online = true;
    data.deleted = false;
    data.editable = false;
    return data;
}

UserCardPresenter::UserCardPresenter(QWidget *opener, CardDataSource *data)
    : QObject(opener)
    , m_opener(opener)
    , m_data(data != nullptr ? *data : CardDataSource::current())
{
}

UserCardPresenter::~UserCardPresenter()
{
    dismissCard();
}

InfoDetailWidget *UserCardPresenter::card() const
{
    return m_entry ? m_entry->findChild<InfoDetailWidget *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void UserCardPresenter::open(QPointF windowPos, QWidget *content)
{
    m_pointer = windowPos;
    auto *overlay = ui::OverlayHost::of(m_opener);
    auto *entry = new CardEntry(content);
    m_entry = entry;
    overlay->insert(entry);
    entry->move(windowPos.toPoint());
    m_mask = std::make_unique<ui::TransparentPointerMaskLayer>(m_opener->window(), [this] { dismissCard(); });
    new ui::EscapeCloser(m_opener, [self = QPointer<UserCardPresenter>(this)] {
        if (self) {
            self->dismissCard();
        }
    }, entry);
}

void UserCardPresenter::place(InfoDetailWidget *card)
{
    const QSizeF window = ui::BuildContextExt::globalSize(m_opener);
    const auto placement = ui_user::placeCard(window, m_pointer);
    m_entry->move(ui_user::cardTopLeft(placement, card->cardHeight()).toPoint());
}

void UserCardPresenter::showCard(QPointF windowPos, const QString &uid)
{
    if (isOpen() || !m_opener) {
        return;
    }
    // The placeholder sits at the pointer until the profile is in.
    open(windowPos, new ui::CardLoading());
    m_data.requestCard(uid, m_entry, [this](const UserDetail &detail, const CardDataSource::Shared &shared) {
        if (!m_entry) {
            return;
        }
        InfoDetailData data = InfoDetailData::fromDetail(detail);
        data.mutualFriends = shared.friendNames;
        data.mutualAreas = shared.areaNames;
        auto *card = new InfoDetailWidget(std::move(data));
        static_cast<CardEntry *>(m_entry.data())->setContent(card);
        place(card);
    });
}

void UserCardPresenter::showSelfUserCard(QPointF windowPos)
{
    if (isOpen() || !m_opener) {
        return;
    }
    m_data.refreshSelf();
    auto *card = new InfoDetailWidget(m_data.selfInfo());
    open(windowPos, card);
    place(card);
    connect(&m_data, &CardDataSource::selfChanged, m_entry, [this] {
        if (!m_entry) {
            return;
        }
        auto *next = new InfoDetailWidget(m_data.selfInfo());
        static_cast<CardEntry *>(m_entry.data())->setContent(next);
        place(next);
    });
}

void UserCardPresenter::dismissCard()
{
    if (m_mask) {
        // The mask may be reporting the press that closes the card: let it finish first.
        m_mask.release()->deleteLater();
    }
    if (m_entry) {
        if (auto *overlay = ui::OverlayHost::of(m_entry)) {
            overlay->remove(m_entry);
        }
    }
    m_entry.clear();
}

} // namespace zeph
