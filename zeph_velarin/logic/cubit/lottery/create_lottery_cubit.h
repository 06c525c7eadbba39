#pragma once

#include "bloc/cubit.h"
#include "data/data/robots/music_robot_data_provider.h"

#include <QDate>
#include <QString>
#include <QTime>

#include <optional>

#include <qcoro/qcorotask.h>

namespace zeph {

struct CreateLotteryChanges {
    std::optional<QString> activityName;
    std::optional<QString> prize;
    std::optional<qint64> qty;
    std::optional<QDate> date;
    std::optional<QTime> timeOfDay;
};

/// A lottery being set up: what is typed and picked in the dialog, for one area's text channel.
struct CreateLotteryState {
    static constexpr int kMaxNameLength = 20;

    QString areaId;
    QString channelId;
    QString activityName;
    QString prize;
    qint64 qty = 0;
    std::optional<QDate> date;
    /// Only the hour and the minute count.
    std::optional<QTime> timeOfDay;

    /// A value left out keeps the old one; the ids never change.
    [[nodiscard]] CreateLotteryState copyWith(const CreateLotteryChanges &changes) const;
    [[nodiscard]] QString activityNameTrimmed() const { return activityName.trimmed(); }
    [[nodiscard]] QString prizeTrimmed() const { return prize.trimmed(); }
    /// Both names not blank and at most 20 characters (blanks counted), a count, a date and a time.
    [[nodiscard]] bool canSubmit() const;
    /// The local moment of the date at the time's hour and minute; 0 while one is missing.
    [[nodiscard]] qint64 secondsSinceEpoch() const;

    friend bool operator==(const CreateLotteryState &a, const CreateLotteryState &b);
};

/// The lottery dialog's state holder; it lives as long as the dialog.
class CreateLotteryCubit final : public bloc::Cubit<CreateLotteryState> {
public:
    /// `commands`: where the lottery command goes.
    CreateLotteryCubit(CommandDataProvider &commands, QString areaId, QString channelId, QObject *parent = nullptr);

    void changeActivityName(const QString &name);
    void changePrize(const QString &prize);
    void changeQty(qint64 qty);
    /// None keeps the chosen date.
    void changeDate(const std::optional<QDate> &date);
    /// None keeps the chosen time.
    void changeTimeOfDay(const std::optional<QTime> &time);
    /// Sends the lottery to the state's channel; true when the service took it.
    QCoro::Task<bool> sendLotteryCommand(LotteryParam param);

private:
    CommandDataProvider &m_commands;
};

} // namespace zeph
