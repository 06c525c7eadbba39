#include "ui/widgets/user/user_card_presenter.h"

#include "uikit/overlay/build_context_ext.h"
#include "uikit/loading/card_loading.h"
#include "uikit/overlay/escape_closer.h"
#include "uikit/overlay/overlay_host.h"
#include "uikit/overlay/transparent_pointer_mask_layer.h"
#include "ui/widgets/user/card_data_source.h"
#include "ui_user/popup_placement.h"

namespace zeph {

namespace {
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
} // namespace

UserCardPresenter::UserCardPresenter(QWidget *opener, const ViewSources &views)
    : QObject(opener)
    , m_opener(opener)
    , m_views(views)
    , m_data(views.cards)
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
        auto *card = new InfoDetailWidget(std::move(data), nullptr, m_views.images, m_views.users);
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
    auto *card = new InfoDetailWidget(m_data.selfInfo(), nullptr, m_views.images, m_views.users);
    open(windowPos, card);
    place(card);
    connect(&m_data, &CardDataSource::selfChanged, m_entry, [this] {
        if (!m_entry) {
            return;
        }
        auto *next = new InfoDetailWidget(m_data.selfInfo(), nullptr, m_views.images, m_views.users);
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
