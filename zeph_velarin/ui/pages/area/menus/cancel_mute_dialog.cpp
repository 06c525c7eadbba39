#include "ui/pages/area/menus/cancel_mute_dialog.h"

#include "etc/helpers/date_time_service.h"
#include "logic/bloc/area/area_bloc.h"
#include "timing/durations.h"
#include "uikit/dialogs/confirm_widget.h"
#include "uikit/dialogs/dialog_route.h"
#include "ui/pages/area/menus/mute_dialogs_parts.h"

#include <QDateTime>
#include <QVBoxLayout>

#include <utility>

namespace zeph {

using namespace mute_dialogs_parts;

// ---- unmute ----

CancelMuteDialog::CancelMuteDialog(Kind kind, User member, AreaBloc *bloc, BanEndsLookup lookup, QWidget *parent)
    : QWidget(parent)
    , m_kind(kind)
    , m_member(std::move(member))
    , m_bloc(bloc)
{
    const bool text = kind == Kind::text;
    setObjectName(text ? QStringLiteral("cancelBannedPost") : QStringLiteral("cancelBannedVoice"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(titleText(text ? QStringLiteral("取消禁言") : QStringLiteral("取消静音")));
    column->addSpacing(14);
    m_text = paragraph(this);
    column->addWidget(m_text);
    column->addSpacing(21);
    column->addWidget(new ui::DialogBottomButton(text ? QStringLiteral("取消禁言") : QStringLiteral("取消静音"),
                                                 [this] { confirm(); }));
    m_timer.setInterval(int(timing::scaled(std::chrono::milliseconds(1000)).count()));
    connect(&m_timer, &QTimer::timeout, this, &CancelMuteDialog::tick);
    render();
    if (lookup) {
        setTime(std::move(lookup));
    } else {
        m_timer.start();
    }
}

CancelMuteDialog::~CancelMuteDialog()
{
    m_timer.stop();
}

QString CancelMuteDialog::remainingText() const
{
    return DateTimeService::constructTime(std::max<qint64>(m_remaining, 0) / 1000);
}

QCoro::Task<> CancelMuteDialog::setTime(BanEndsLookup lookup)
{
    QPointer<CancelMuteDialog> self(this);
    auto task = lookup(m_member.uid, m_bloc ? m_bloc->state().id : QString());
    const std::pair<qint64, qint64> ends = co_await std::move(task);
    if (!self) {
        co_return;
    }
    const qint64 end = m_kind == Kind::text ? ends.second : ends.first;
    if (end != 0) {
        m_remaining = end - QDateTime::currentMSecsSinceEpoch();
        render();
    }
    m_timer.start();
}

void CancelMuteDialog::tick()
{
    const qint64 before = m_remaining;
    m_remaining -= 1000;
    render();
    if (before <= 1000) {
        close();
    }
}

void CancelMuteDialog::close()
{
    m_timer.stop();
    popOf(this);
}

void CancelMuteDialog::render()
{
    const bool text = m_kind == Kind::text;
    const QString time = remainingText();
    if (text) {
        setRuns(m_text, strongRun(m_member.name + QLatin1Char(' ')) + plainRun(QStringLiteral("的禁言还剩 "))
                            + strongRun(time) + plainRun(QStringLiteral("\n确定要将其取消禁言吗？")));
    } else {
        setRuns(m_text, strongRun(m_member.name + QLatin1Char(' ')) + plainRun(QStringLiteral("的静音还剩"))
                            + strongRun(QLatin1Char(' ') + time) + plainRun(QStringLiteral("\n确定要将其取消禁音？")));
    }
}

void CancelMuteDialog::confirm()
{
    if (m_bloc && !m_bloc->isClosed()) {
        const QString areaId = m_bloc->state().id;
        if (m_kind == Kind::text) {
            m_bloc->add(AreaRecoverText{m_member.uid, areaId});
        } else {
            m_bloc->add(AreaRecoverVoice{m_member.uid, areaId});
        }
    }
    close();
}

} // namespace zeph
