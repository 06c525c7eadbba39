#include "ui/pages/area/menus/mute_dialog.h"

#include "app_theme/app_text_style.h"
#include "logic/bloc/area/area_bloc.h"
#include "uikit/dialogs/confirm_widget.h"
#include "uikit/dialogs/dialog_route.h"
#include "uikit/text_and_icons/fixed_text.h"
#include "ui/pages/area/menus/mute_dialog_layout.h"
#include "ui/pages/area/menus/mute_dialogs_parts.h"

#include <QVBoxLayout>

#include <functional>

using app_theme::AppTextStyle;

namespace zeph {

using namespace mute_dialogs_parts;

namespace {

MuteDialogLayout layoutFor(MuteDialog::Kind kind)
{
    if (kind == MuteDialog::Kind::text) {
        return {};
    }
    return {.barWidth = 326, .thumbHeight = 24, .gapQuestion = 12, .gapLabel = 16, .gapBar = 4, .gapButtons = 14};
}

} // namespace

// ---- mute ----

MuteDialog::MuteDialog(Kind kind, User member, QList<ui::SliderValue> choices, AreaBloc *bloc, QWidget *parent)
    : QWidget(parent)
    , m_kind(kind)
    , m_member(std::move(member))
    , m_choices(std::move(choices))
    , m_bloc(bloc)
{
    const bool text = kind == Kind::text;
    setObjectName(text ? QStringLiteral("bannedPost") : QStringLiteral("bannedVoice"));
    const MuteDialogLayout sizes = layoutFor(kind);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(titleText(text ? QStringLiteral("禁言") : QStringLiteral("静音")));
    column->addSpacing(sizes.gapQuestion);
    m_question = paragraph(this);
    setRuns(m_question,
            plainRun(text ? QStringLiteral("确定要禁言") : QStringLiteral("确定要静音"))
                + strongRun(QLatin1Char(' ') + m_member.name + QLatin1Char(' '))
                + plainRun(text ? QStringLiteral("?\n在禁言时间段内，该成员无法在所有频道的聊天中发送消息")
                                : QStringLiteral("?\n在静音时间段内，该成员无法在语音频道中说话")));
    column->addWidget(m_question);
    column->addSpacing(sizes.gapLabel);
    column->addWidget(new ui::FixedText(
        {.text = QStringLiteral("持续时间"), .style = AppTextStyle::of(14, 400, kTitle), .height = 21, .maxLines = 1}));
    column->addSpacing(sizes.gapBar);
    if (!m_choices.isEmpty()) {
        m_bar = new ui::SliderBlock({.choices = m_choices,
                                     .selectedIndex = 0,
                                     .width = qreal(sizes.barWidth),
                                     .segmentHeight = qreal(sizes.thumbHeight),
                                     .onChanged = {}});
        ui::SliderBlockProps props = m_bar->props();
        props.onChanged = [this](int index) {
            m_selected = index;
            ui::SliderBlockProps next = m_bar->props();
            next.selectedIndex = index;
            m_bar->setProps(next);
        };
        m_bar->setProps(props);
        m_bar->setFixedHeight(int(ui::SliderBlock::kTrackHeight));
        column->addWidget(m_bar);
    } else {
        // The choices come with the area; until then the bar's place stays empty.
        auto *empty = new QWidget;
        empty->setFixedHeight(int(ui::SliderBlock::kTrackHeight));
        column->addWidget(empty);
    }
    column->addSpacing(sizes.gapButtons);
    std::function<void()> action;
    if (canConfirm()) {
        action = [this] { confirm(); };
    }
    auto *buttons = new ui::DialogBottomButton(text ? QStringLiteral("确认禁言") : QStringLiteral("确认静音"),
                                               std::move(action));
    buttons->setFixedHeight(22);
    column->addWidget(buttons);
    // The dialog box follows the content's hint; never let it squeeze the buttons away.
    column->setSizeConstraint(QLayout::SetMinimumSize);
}

QCoro::Task<> MuteDialog::confirm()
{
    if (m_sending || m_choices.isEmpty() || !m_bloc) {
        co_return;
    }
    m_sending = true;
    QPointer<MuteDialog> self(this);
    const QString interval = m_choices.value(m_selected).id;
    const QString areaId = m_bloc->state().id;
    if (m_kind == Kind::text) {
        auto task = m_bloc->onAreaBannedPost(interval, m_member.uid, areaId);
        co_await std::move(task);
    } else {
        auto task = m_bloc->onAreaBannedVoice(interval, m_member.uid, areaId);
        co_await std::move(task);
    }
    if (self) {
        self->m_sending = false;
        popOf(self);
    }
}

} // namespace zeph
