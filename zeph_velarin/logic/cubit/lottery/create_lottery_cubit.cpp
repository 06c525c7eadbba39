#include "logic/cubit/lottery/create_lottery_cubit.h"

#include "uikit/inputs/text_length.h"

#include <QDateTime>

namespace zeph {

namespace {
bool nameAcceptable(const QString &name)
{
    return !name.trimmed().isEmpty() && ui::charLength(name) <= CreateLotteryState::kMaxNameLength;
}
} // namespace

CreateLotteryState CreateLotteryState::copyWith(const CreateLotteryChanges &changes) const
{
    CreateLotteryState next = *this;
    if (changes.activityName) {
        next.activityName = *changes.activityName;
    }
    if (changes.prize) {
        next.prize = *changes.prize;
    }
    if (changes.qty) {
        next.qty = *changes.qty;
    }
    if (changes.date) {
        next.date = changes.date;
    }
    if (changes.timeOfDay) {
        next.timeOfDay = changes.timeOfDay;
    }
    return next;
}

bool CreateLotteryState::canSubmit() const
{
    return nameAcceptable(activityName) && nameAcceptable(prize) && qty != 0 && date.has_value() && timeOfDay.has_value();
}

qint64 CreateLotteryState::secondsSinceEpoch() const
{
    if (!date || !timeOfDay) {
        return 0;
    }
    const QDateTime local(*date, QTime(timeOfDay->hour(), timeOfDay->minute()), Qt::LocalTime);
    const qint64 ms = local.toMSecsSinceEpoch();
    return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}

bool operator==(const CreateLotteryState &a, const CreateLotteryState &b)
{
    auto hm = [](const std::optional<QTime> &time) {
        return time ? std::optional<int>(time->hour() * 60 + time->minute()) : std::nullopt;
    };
    return a.areaId == b.areaId && a.channelId == b.channelId && a.activityName == b.activityName && a.prize == b.prize
        && a.qty == b.qty && hm(a.timeOfDay) == hm(b.timeOfDay) && a.date == b.date;
}

CreateLotteryCubit::CreateLotteryCubit(CommandDataProvider &commands, QString areaId, QString channelId, QObject *parent)
    : Cubit(CreateLotteryState{.areaId = std::move(areaId), .channelId = std::move(channelId)}, parent)
    , m_commands(commands)
{
}

void CreateLotteryCubit::changeActivityName(const QString &name)
{
    emitState(state().copyWith({.activityName = name}));
}

void CreateLotteryCubit::changePrize(const QString &prize)
{
    emitState(state().copyWith({.prize = prize}));
}

void CreateLotteryCubit::changeQty(qint64 qty)
{
    emitState(state().copyWith({.qty = qty}));
}

void CreateLotteryCubit::changeDate(const std::optional<QDate> &date)
{
    emitState(state().copyWith({.date = date}));
}

void CreateLotteryCubit::changeTimeOfDay(const std::optional<QTime> &time)
{
    emitState(state().copyWith({.timeOfDay = time}));
}

QCoro::Task<bool> CreateLotteryCubit::sendLotteryCommand(LotteryParam param)
{
    const QString areaId = state().areaId;
    const QString channelId = state().channelId;
    auto sending = m_commands.sendLotteryCommand(areaId, channelId, param);
    co_return co_await std::move(sending);
}

} // namespace zeph
