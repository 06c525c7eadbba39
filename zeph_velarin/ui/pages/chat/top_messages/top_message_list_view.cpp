#include "ui/pages/chat/top_messages/top_message_list_view.h"

#include "app_theme/app_colors.h"
#include "app_theme/message_theme.h"
#include "bloc/observe.h"
#include "logic/bloc/top_message/top_message_bloc.h"
#include "uikit/overlay/transparent_pointer_mask_layer.h"
#include "ui/pages/chat/top_messages/top_message_list_parts.h"
#include "ui/pages/chat/top_messages/top_message_list_presenter.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <chrono>
#include <utility>

namespace zeph {

using namespace top_message_list_parts;

// ---- view ----

TopMessageListView::TopMessageListView(TopMessageBloc &bloc, AreaStates *area, QString targetMessageId,
                                       std::function<void()> close, QWidget *parent)
    : QWidget(parent)
    , m_bloc(bloc)
    , m_area(area)
    , m_target(std::move(targetMessageId))
    , m_close(std::move(close))
{
    setObjectName(QStringLiteral("TopMessageListView"));
    app_theme::installTopMessageTheme(this);
    setFixedHeight(TopMessageListPresenter::kPanelHeight);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 10, 0, 0);
    column->setSpacing(0);
    auto *titleRow = new QWidget;
    titleRow->setFixedHeight(28);
    auto *titleLayout = new QHBoxLayout(titleRow);
    titleLayout->setContentsMargins(12, 0, 12, 0);
    m_title = label(QString(), 18, 500, AppColors::textStandard);
    m_title->setObjectName(QStringLiteral("title"));
    titleLayout->addWidget(m_title, 1);
    column->addWidget(titleRow);
    column->addSpacing(2);
    m_body = new QWidget;
    auto *bodyLayout = new QVBoxLayout(m_body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_body, 1);
    bloc::observeSelect(
        bloc, this, [](const TopMessageState &s) { return int(s.messages.size()); }, [this](int count) { rebuild(count); });
}

QString TopMessageListView::title() const
{
    return m_title->text();
}

void TopMessageListView::rebuild(int count)
{
    const QString text = QStringLiteral("置顶消息(%1)").arg(count);
    m_title->setText(m_title->fontMetrics().elidedText(text, Qt::ElideRight, std::max(50, width() - 24)));
    m_title->setToolTip(text);
    delete m_scroll;
    m_scroll = nullptr;
    delete m_empty;
    m_empty = nullptr;
    if (count == 0) {
        m_empty = new EmptyTopMessage;
        m_body->layout()->addWidget(m_empty);
    } else {
        m_scroll = new TopMessageListScrollView(m_bloc, m_area, m_target, m_close);
        m_body->layout()->addWidget(m_scroll);
        m_target.clear(); // a later rebuild opens at the top
    }
}

} // namespace zeph
