#include "ui/pages/area/menus/mute_dialogs.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "app_theme/style_sheets.h"
#include "etc/helpers/date_time_service.h"
#include "logic/bloc/area/area_bloc.h"
#include "timing/durations.h"
#include "ui/dialogs/confirm_widget.h"
#include "ui/dialogs/dialog_presenters.h"
#include "ui/dialogs/dialog_route.h"
#include "ui/text_and_icons/fixed_text.h"

#include <QDateTime>
#include <QLabel>
#include <QVBoxLayout>

using app_theme::AppTextStyle;

namespace zeph {

namespace {

constexpr int kDialogWidth = 350;
constexpr int kContentWidth = kDialogWidth - 32;
constexpr QRgb kTitle = app_theme::AppColors::textStandard;
constexpr QRgb kDim = app_theme::AppColors::textSecondary;
constexpr QRgb kHighlight = app_theme::AppColors::textHighlight;

QString css(QRgb color)
{
    return app_theme::cssColour(color);
}

QString escaped(const QString &text)
{
    return text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

QString plainRun(const QString &text)
{
    return QStringLiteral("<span style=\"color:%1\">%2</span>").arg(css(kDim), escaped(text));
}

QString strongRun(const QString &text)
{
    return QStringLiteral("<span style=\"color:%1;font-weight:500\">%2</span>").arg(css(kHighlight), escaped(text));
}

/// A wrapped 14 px paragraph, line height 1.5; member names are escaped, so they show as typed.
QLabel *paragraph(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    label->setFixedWidth(kContentWidth);
    QFont font = label->font();
    font.setPixelSize(14);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("background:transparent"));
    return label;
}

void setRuns(QLabel *label, const QString &runs)
{
    label->setText(QStringLiteral("<p style=\"line-height:150%\">%1</p>").arg(runs));
    // The dialog's column asks for size hints only: give the wrapped paragraph its true height.
    label->setFixedHeight(label->heightForWidth(kContentWidth));
}

ui::FixedText *titleText(const QString &text)
{
    return new ui::FixedText({.text = text, .style = AppTextStyle::of(18, 500, kTitle), .height = 26, .maxLines = 1});
}

void popOf(QWidget *widget)
{
    if (auto *route = ui::DialogRoute::of(widget)) {
        if (route->isOpen()) {
            route->pop();
        }
    }
}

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

// ---- presenters ----

namespace ChannelListBasic {

ui::DialogRoute *openFramed(QWidget *context, std::function<QWidget *()> build)
{
    return ui::openBasicDialog(
        context,
        [build = std::move(build)](ui::DialogRoute &) {
            auto *frame = new QWidget;
            auto *layout = new QVBoxLayout(frame);
            layout->setContentsMargins(16, 12, 16, 13);
            layout->setSpacing(0);
            layout->addWidget(build());
            return frame;
        },
        ui::BasicDialogOptions{.width = kDialogWidth});
}

QCoro::Task<std::optional<bool>> showBanned(QWidget *context, std::function<QWidget *()> build)
{
    auto task = ui::awaitRoute(openFramed(context, std::move(build)));
    const std::optional<QVariant> result = co_await std::move(task);
    if (!result || !result->isValid()) {
        co_return std::nullopt;
    }
    co_return result->toBool();
}

QCoro::Task<> showBannedPost(QWidget *context, std::function<QWidget *()> build)
{
    auto task = ui::awaitRoute(openFramed(context, std::move(build)));
    co_await std::move(task);
}

} // namespace ChannelListBasic

} // namespace zeph
