#include "ui/widgets/access_members/create_channel_select_people.h"

#include "app_theme/app_colors.h"
#include "app_theme/invitation_colors.h"
#include "uikit/inputs/single_line_search_bar.h"
#include "uikit/small_views/empty_result.h"
#include "ui/widgets/access_members/access_member_item.h"
#include "ui/widgets/access_members/lazy_row_list.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <qcoro/qcorotask.h>

using app_theme::InvitationColors;

namespace zeph {

namespace {

const QString kNoMembersPicture = QStringLiteral("assets/rasters/no_members.svg");
const QString kNoMatchPicture = QStringLiteral("assets/rasters/empty_result.svg");

/// A light card holding one panel.
class PanelCard final : public QWidget {
public:
    explicit PanelCard(QWidget *parent = nullptr) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), 6, 6);
        painter.fillPath(path, QColor::fromRgba(InvitationColors::panel));
    }
};

class Divider final : public QWidget {
public:
    explicit Divider(QWidget *parent = nullptr) : QWidget(parent) { setFixedWidth(1); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter(this).fillRect(rect(), QColor::fromRgba(app_theme::AppColors::lightLine));
    }
};

QWidget *panelBody(QWidget *card, QVBoxLayout *cardLayout)
{
    auto *body = new QWidget(card);
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    cardLayout->addWidget(body, 1);
    return body;
}

} // namespace

CreateChannelSelectPeople::CreateChannelSelectPeople(CreateChannelSelectPeopleProps props, AccessUsersFilter filter,
                                                     QWidget *parent, const ViewSources &views)
    : QWidget(parent)
    , m_props(std::move(props))
    , m_filter(std::move(filter))
    , m_views(views)
{
    setObjectName(QStringLiteral("createChannelSelectPeople"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);

    auto *left = new PanelCard(this);
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(6, 6, 6, 6);
    m_leftPanel.body = panelBody(left, leftLayout);
    row->addWidget(left, 1);
    row->addWidget(new Divider(this));

    auto *right = new PanelCard(this);
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(6, 6, 6, 6);
    rightLayout->setSpacing(4);
    m_searchBar = new ui::SingleLineSearchBar(
        {.placeholder = kSearchHint,
         .onChanged = [this](const QString &text) { onRightSearchChanged(text); },
         .onClear = [this] { onRightSearchChanged({}); },
         .lineColor = QColor::fromRgba(app_theme::AppColors::lightLine),
         .light = true},
        right);
    m_searchBar->setObjectName(QStringLiteral("accessMemberSearch"));
    rightLayout->addWidget(m_searchBar);
    m_rightPanel.body = panelBody(right, rightLayout);
    row->addWidget(right, 1);

    setFilter();
    setFilterAll();
}

CreateChannelSelectPeople::~CreateChannelSelectPeople() = default;

void CreateChannelSelectPeople::setProps(CreateChannelSelectPeopleProps props)
{
    m_props = std::move(props);
    setFilter();
    setFilterAll();
}

QStringList CreateChannelSelectPeople::allWithoutHasMembers(const QStringList &added, const QStringList &candidates)
{
    const QSet<QString> taken(added.begin(), added.end());
    QStringList rest;
    rest.reserve(candidates.size());
    for (const QString &id : candidates) {
        if (!taken.contains(id)) {
            rest.append(id);
        }
    }
    return rest;
}

void CreateChannelSelectPeople::onAddMember(const QString &id)
{
    if (m_props.addedIds.contains(id)) {
        return;
    }
    QStringList next = m_props.addedIds;
    next.append(id);
    if (auto changed = m_props.onChanged) {
        changed(next);
    }
    setFilter();
    setFilterAll();
}

void CreateChannelSelectPeople::onRemoveMember(const QString &id)
{
    QStringList next = m_props.addedIds;
    next.removeOne(id);
    if (auto changed = m_props.onChanged) {
        changed(next);
    }
    setFilter();
    setFilterAll();
}

void CreateChannelSelectPeople::onRightSearchChanged(const QString &text)
{
    m_search = text;
    setFilterAll();
}

QString CreateChannelSelectPeople::leftEmptyText() const
{
    return m_left && m_left->isEmpty() ? kNoMembers : QString();
}

QString CreateChannelSelectPeople::rightEmptyText() const
{
    if (!m_right || !m_right->isEmpty()) {
        return {};
    }
    return m_search.isEmpty() ? kNoMembers : kNoMatch;
}

QList<AccessMemberItem *> CreateChannelSelectPeople::rowsOf(const Panel &panel)
{
    QList<AccessMemberItem *> rows;
    if (panel.list) {
        for (QWidget *row : panel.list->builtRows()) {
            if (auto *item = qobject_cast<AccessMemberItem *>(row)) {
                rows.append(item);
            }
        }
    }
    return rows;
}

QList<AccessMemberItem *> CreateChannelSelectPeople::leftRows() const
{
    return rowsOf(m_leftPanel);
}

QList<AccessMemberItem *> CreateChannelSelectPeople::rightRows() const
{
    return rowsOf(m_rightPanel);
}

void CreateChannelSelectPeople::setFilter()
{
    const quint64 round = ++m_leftRound;
    m_left.reset();
    drawLeft();
    const QStringList added = m_props.addedIds;
    QCoro::connect(m_filter(added, QString()), this, [this, round, added](const QList<UserPtr> &users) {
        if (round != m_leftRound) {
            return;
        }
        QSet<QString> known;
        for (const UserPtr &user : users) {
            if (user) {
                known.insert(user->uid);
            }
        }
        // In the order of the added ids, each once.
        QStringList ids;
        QSet<QString> seen;
        for (const QString &id : added) {
            if (known.contains(id) && !seen.contains(id)) {
                seen.insert(id);
                ids.append(id);
            }
        }
        m_left = ids;
        drawLeft();
        Q_EMIT panelsSettled();
    });
}

void CreateChannelSelectPeople::setFilterAll()
{
    const quint64 round = ++m_rightRound;
    m_right.reset();
    drawRight();
    const QStringList rest = allWithoutHasMembers(m_props.addedIds, m_props.candidateIds);
    QCoro::connect(m_filter(rest, m_search), this, [this, round](const QList<UserPtr> &users) {
        if (round != m_rightRound) {
            return;
        }
        QStringList ids;
        ids.reserve(users.size());
        for (const UserPtr &user : users) {
            if (user) {
                ids.append(user->uid);
            }
        }
        m_right = ids;
        drawRight();
        Q_EMIT panelsSettled();
    });
}

void CreateChannelSelectPeople::drawLeft()
{
    drawPanel(m_leftPanel, m_left, true, kNoMembersPicture, kNoMembers);
}

void CreateChannelSelectPeople::drawRight()
{
    const bool searching = !m_search.isEmpty();
    drawPanel(m_rightPanel, m_right, false, searching ? kNoMatchPicture : kNoMembersPicture,
              searching ? kNoMatch : kNoMembers);
}

void CreateChannelSelectPeople::drawPanel(Panel &panel, const std::optional<QStringList> &ids, bool added,
                                          const QString &emptyPicture, const QString &emptyText)
{
    if (panel.content) {
        panel.content->hide();
        panel.content->deleteLater();
    }
    panel.content = nullptr;
    panel.empty = nullptr;
    panel.list = nullptr;
    if (!ids) {
        return; // still computing: nothing
    }
    auto *bodyLayout = static_cast<QVBoxLayout *>(panel.body->layout());
    if (ids->isEmpty()) {
        auto *empty = new ui::EmptyResult({.image = emptyPicture, .caption = emptyText, .imageHeight = 60,
                                           .imageWidth = 60},
                                          panel.body);
        panel.empty = empty;
        panel.content = empty;
        bodyLayout->addWidget(empty);
        return;
    }
    const int rowHeight = AccessMemberItem::kHeight + (added ? 0 : kRowGap);
    auto *list = new LazyRowList(rowHeight, 0, panel.body, added ? 0 : kRowGap);
    QPointer<CreateChannelSelectPeople> self(this);
    const QStringList shown = *ids;
    list->setRows(int(shown.size()), [self, shown, added, views = m_views](int index, QWidget *parent) -> QWidget * {
        AccessMemberItemProps props{.userId = shown.at(index), .added = added, .theme = AccessMemberTheme::light};
        if (added) {
            props.onRemove = [self](const QString &uid) {
                if (self) {
                    self->onRemoveMember(uid);
                }
            };
        } else {
            props.onAdd = [self](const QString &uid) {
                if (self) {
                    self->onAddMember(uid);
                }
            };
        }
        return new AccessMemberItem(std::move(props), parent, views);
    });
    panel.list = list;
    panel.content = list;
    bodyLayout->addWidget(list);
}

} // namespace zeph
