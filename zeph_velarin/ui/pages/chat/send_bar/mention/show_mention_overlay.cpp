#include "ui/pages/chat/send_bar/mention/show_mention_overlay.h"

#include "app_theme/app_colors.h"
#include "logic/bloc/mention/mention_bloc.h"
#include "uikit/overlay/overlay_host.h"
#include "ui/pages/chat/send_bar/mention/send_mention_list.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

using app_theme::AppColors;

namespace zeph {

namespace {

/// The entry in the overlay: a hover area around the list, rebuilt when the mention state changes
/// what it shows, kept on its anchor. A secondary press outside it takes the focus from the
/// field, which closes it.
class MentionOverlayEntry final : public QWidget {
public:
    MentionOverlayEntry(MentionOverlayContext context, bool isRich, std::optional<QPoint> offset, QWidget *parent)
        : QWidget(parent)
        , m_context(std::move(context))
        , m_isRich(isRich)
        , m_offset(offset)
    {
        setObjectName(QStringLiteral("MentionOverlayEntry"));
        setAttribute(Qt::WA_Hover);
        QObject::connect(m_context.mention, &bloc::BlocBase::stateChanged, this, [this] { rebuild(); });
        if (m_context.field) {
            m_context.field->installEventFilter(this);
        }
        qApp->installEventFilter(this);
        rebuild();
    }
    ~MentionOverlayEntry() override { qApp->removeEventFilter(this); }

    [[nodiscard]] SendMentionList *list() const { return m_list; }

    void rebuild()
    {
        const MentionState &state = m_context.mention->state();
        Shown shown{
            .members = state.searchResultList,
            .width = m_context.field && m_context.field->width() > 0 ? m_context.field->width() : 500,
            .canMentionAll = m_context.canMentionAll && m_context.canMentionAll(),
            .keyWords = state.currentMentionKeyWords,
        };
        // The state changes on every hover in and out and every search step; building the list
        // again for those would cost a whole list's rows and forget the row selected by the keys.
        if (m_list && m_shown == shown) {
            return;
        }
        if (m_list) {
            m_list->hide();
            m_list->deleteLater();
            m_list = nullptr;
        }
        m_shown = shown;
        if (shown.members.isEmpty()) {
            resize(0, 0);
            place();
            return;
        }
        SendMentionList::Props props{
            .members = std::move(shown.members),
            .width = shown.width,
            .canMentionAll = shown.canMentionAll,
            .keyWords = std::move(shown.keyWords),
            .onChoose = [bloc = QPointer<MentionBloc>(m_context.mention)](const QString &uid) {
                if (bloc && !bloc->isClosed()) {
                    bloc->add(MentionAddMention{uid, true, false});
                }
            },
            .onEscape = [] { QMetaObject::invokeMethod(qApp, [] { ShowMentionOverlay::closeMentionList(); }, Qt::QueuedConnection); },
            .users = m_context.users,
        };
        m_list = new SendMentionList(std::move(props), this);
        m_list->move(0, 0);
        m_list->show();
        resize(m_list->size());
        place();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
        painter.fillPath(path, QColor::fromRgba(AppColors::raised));
        painter.setPen(QColor::fromRgba(AppColors::ruleStrong));
        painter.drawPath(path);
    }
    void enterEvent(QEnterEvent *) override { setInside(true); }
    void leaveEvent(QEvent *) override { setInside(false); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!isVisible()) {
            return false;
        }
        if (watched == m_context.field && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
            place();
        } else if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType()) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            const QPoint global = mouse->globalPosition().toPoint();
            if (mouse->button() == Qt::RightButton && !rect().contains(mapFromGlobal(global)) && m_context.field
                && m_context.field->hasFocus()) {
                m_context.field->clearFocus();
            }
        }
        return false;
    }

private:
    void setInside(bool inside)
    {
        if (m_context.mention && !m_context.mention->isClosed()) {
            m_context.mention->add(MentionUpdatedInside{inside});
        }
    }

    void place()
    {
        QWidget *field = m_context.field;
        auto *host = qobject_cast<ui::OverlayHost *>(parentWidget());
        if (field == nullptr || host == nullptr) {
            return;
        }
        const QPoint fieldTopLeft = host->mapFromView(field, QPoint(0, 0));
        QPoint topLeft;
        if (!m_isRich) {
            const QPoint shift = m_offset.value_or(QPoint(0, -10));
            const QPoint bottomRight = fieldTopLeft + QPoint(field->width(), 0) + shift;
            topLeft = bottomRight - QPoint(width(), height());
        } else {
            const int x = m_offset ? m_offset->x() : 0;
            const int y = m_offset ? m_offset->y() : 0;
            if (field->height() - y >= SendMentionList::kMaxHeight) {
                topLeft = fieldTopLeft + QPoint(x, y + 25);
            } else {
                topLeft = fieldTopLeft + QPoint(x, y - 10) - QPoint(0, height());
            }
        }
        move(topLeft);
        host->refresh();
    }

    struct Shown {
        QList<MentionMember> members;
        int width = 0;
        bool canMentionAll = false;
        QString keyWords;
        friend bool operator==(const Shown &, const Shown &) = default;
    };

    MentionOverlayContext m_context;
    Shown m_shown;
    bool m_isRich;
    std::optional<QPoint> m_offset;
    QPointer<SendMentionList> m_list;
};

QPointer<MentionOverlayEntry> &openEntry()
{
    static QPointer<MentionOverlayEntry> entry;
    return entry;
}

} // namespace

void ShowMentionOverlay::showMentionList(const MentionOverlayContext &context, bool isRich, std::optional<QPoint> offset)
{
    closeMentionList();
    if (context.field == nullptr || context.mention == nullptr) {
        return;
    }
    ui::OverlayHost *host = ui::OverlayHost::of(context.field);
    if (host == nullptr) {
        return;
    }
    auto *entry = new MentionOverlayEntry(context, isRich, offset, host);
    openEntry() = entry;
    // Built whole before it shows (its constructor builds the list): one X round trip.
    host->insert(entry);
}

void ShowMentionOverlay::closeMentionList()
{
    QPointer<MentionOverlayEntry> &entry = openEntry();
    if (entry.isNull()) {
        return;
    }
    MentionOverlayEntry *open = entry;
    entry = nullptr;
    if (auto *host = qobject_cast<ui::OverlayHost *>(open->parentWidget())) {
        host->remove(open);
    } else {
        delete open;
    }
}

QWidget *ShowMentionOverlay::entry()
{
    return openEntry();
}

SendMentionList *ShowMentionOverlay::list()
{
    return openEntry() ? openEntry()->list() : nullptr;
}

} // namespace zeph
