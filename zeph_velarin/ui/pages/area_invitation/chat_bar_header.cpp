#include "ui/pages/area_invitation/chat_bar_header.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "logic/bloc/relationships/relationships_bloc.h"
#include "logic/bloc/sessions/sessions_bloc.h"
#include "uikit/interaction/interactive_view.h"
#include "uikit/text_and_icons/fixed_text.h"

#include <QHBoxLayout>
#include <QPainter>

using app_theme::AppColors;

namespace zeph {

namespace {

/// One tab: its text, bold and dark with an underline while selected.
class LightTab final : public ui::InteractiveView {
public:
    LightTab(QString text, std::function<void()> onTap, QWidget *parent)
        : ui::InteractiveView(parent), m_text(std::move(text)), m_onTap(std::move(onTap))
    {
        setCursor(Qt::PointingHandCursor);
        setObjectName(QStringLiteral("invitationTab"));
        setAccessibleName(m_text);
        setFixedSize(48, 32);
    }
    void setSelected(bool selected)
    {
        m_selected = selected;
        update();
    }
    [[nodiscard]] bool selected() const { return m_selected; }

protected:
    void tapped(const QPoint &) override
    {
        if (auto tap = m_onTap) {
            tap();
        }
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QRgb colour = m_selected || isHovering() ? AppColors::lightText : AppColors::lightTextSecondary;
        ui::FixedText::paint(painter, QRectF(0, 0, width(), height() - 3),
                             ui::FixedTextProps{.text = m_text,
                                                .style = app_theme::AppTextStyle::of(16, m_selected ? 600 : 400, colour),
                                                .width = qreal(width()), .height = qreal(height() - 3),
                                                .centred = true});
        if (m_selected) {
            painter.fillRect(QRectF(width() / 2.0 - 10, height() - 3, 20, 2), QColor::fromRgba(AppColors::accent));
        }
    }

private:
    QString m_text;
    std::function<void()> m_onTap;
    bool m_selected = false;
};

} // namespace

ChatBarHeader::ChatBarHeader(SelectTab selected, std::function<void(SelectTab)> onSelect, SessionsBloc *sessions,
                             RelationshipsBloc *relationships, QWidget *parent)
    : QWidget(parent)
    , m_selected(selected)
    , m_onSelect(std::move(onSelect))
    , m_sessions(sessions)
    , m_relationships(relationships)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    m_chat = new LightTab(kChat, [this] { choose(SelectTab::chat); }, this);
    m_friends = new LightTab(kFriends, [this] { choose(SelectTab::friendTab); }, this);
    row->addWidget(m_chat);
    row->addStretch(1);
    row->addWidget(m_friends);
    setSelected(selected);
}

void ChatBarHeader::setSelected(SelectTab selected)
{
    m_selected = selected;
    static_cast<LightTab *>(m_chat)->setSelected(selected == SelectTab::chat);
    static_cast<LightTab *>(m_friends)->setSelected(selected == SelectTab::friendTab);
}

void ChatBarHeader::choose(SelectTab tab)
{
    if (auto select = m_onSelect) {
        select(tab);
    }
    if (tab == SelectTab::chat) {
        if (m_sessions && !m_sessions->isClosed()) {
            m_sessions->add(SessionsRefreshSubmit{});
        }
    } else if (m_relationships && !m_relationships->isClosed()) {
        m_relationships->add(RelationshipsRefreshSubmit{RelationshipsBloc::allTypes()});
    }
}

QWidget *ChatBarHeader::tab(SelectTab tab) const
{
    return tab == SelectTab::chat ? m_chat : m_friends;
}

} // namespace zeph
