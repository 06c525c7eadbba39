#include "ui/pages/area/area_setting/banned.h"

#include "logic/bloc/area/area_bloc.h"
#include "uikit/dialogs/confirm_widget.h"
#include "uikit/dialogs/dialog_route.h"
#include "ui/pages/area/menus/mute_dialogs.h"
#include "ui/pages/area/menus/mute_dialogs_parts.h"

#include <QVBoxLayout>
#include <QVariant>

namespace zeph {

using namespace mute_dialogs_parts;

Banned::Banned(User user, AreaBloc *area, QWidget *parent)
    : QWidget(parent)
    , m_user(std::move(user))
    , m_area(area)
{
    setObjectName(QStringLiteral("areaBanned"));
    setFixedWidth(kContentWidth);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(titleText(QStringLiteral("封禁")));
    column->addSpacing(19);
    m_text = paragraph(this);
    setRuns(m_text, plainRun(QStringLiteral("确定要封禁")) + strongRun(QLatin1Char(' ') + m_user.name + QLatin1Char(' '))
                        + plainRun(QStringLiteral("吗?\n成员被封禁后无法再进入该域，同时其身份组会被移除")));
    column->addWidget(m_text);
    column->addSpacing(14);
    column->addWidget(new ui::DialogBottomButton(QStringLiteral("确认封禁"), [this] { auto sending = confirm(); }));
}

QCoro::Task<> Banned::confirm()
{
    if (m_sending || !m_area) {
        co_return;
    }
    m_sending = true;
    QPointer<Banned> self(this);
    auto task = m_area->onAreaBanned(m_user.uid, m_area->state().id);
    const bool banned = co_await std::move(task);
    if (!self) {
        co_return;
    }
    m_sending = false;
    if (auto *route = ui::DialogRoute::of(this); route && route->isOpen()) {
        route->pop(QVariant(banned));
    }
}

QCoro::Task<bool> showBannedDialog(QWidget *context, QPointer<AreaBloc> area, User member)
{
    if (!area || context == nullptr) {
        co_return false;
    }
    auto task = ChannelListBasic::showBanned(context, [area, member] { return new Banned(member, area); });
    const std::optional<bool> result = co_await std::move(task);
    co_return result.value_or(false);
}

} // namespace zeph
