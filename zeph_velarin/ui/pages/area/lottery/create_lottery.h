#pragma once

#include "logic/cubit/lottery/create_lottery_cubit.h"

#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

namespace select_ui {
class DateSelect;
class TimeSelect;
} // namespace select_ui

namespace ui {
class BoxedText;
class DialogRoute;
class TextEditingController;
class UnderLineInput;
} // namespace ui

namespace zeph {

class Throttler;

/// Starts a lottery in a text channel: activity name, prize, number of prizes and draw time,
/// then "确认发起", throttled to one submission per second.
class CreateLottery final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 350;
    static constexpr std::chrono::milliseconds kSubmitThrottle{1000};

    explicit CreateLottery(CreateLotteryCubit &cubit, QWidget *parent = nullptr);

    [[nodiscard]] ui::UnderLineInput *activityInput() const { return m_activity; }
    [[nodiscard]] ui::UnderLineInput *prizeInput() const { return m_prize; }
    [[nodiscard]] ui::UnderLineInput *qtyInput() const { return m_qty; }
    [[nodiscard]] select_ui::DateSelect *dateSelect() const { return m_date; }
    [[nodiscard]] select_ui::TimeSelect *timeSelect() const { return m_time; }
    [[nodiscard]] ui::BoxedText *cancelButton() const { return m_cancel; }
    [[nodiscard]] ui::BoxedText *submitButton() const { return m_submit; }

    /// "份数" as it is kept once the input loses focus: the integer it reads as, or "" for none or 0.
    [[nodiscard]] static QString normalisedQty(const QString &text);

private:
    void render();
    QCoro::Task<> submit(CreateLotteryState state);
    QPointer<CreateLotteryCubit> m_cubit;
    ui::TextEditingController *m_qtyController;
    Throttler *m_throttler;
    ui::UnderLineInput *m_activity = nullptr;
    ui::UnderLineInput *m_prize = nullptr;
    ui::UnderLineInput *m_qty = nullptr;
    select_ui::DateSelect *m_date = nullptr;
    select_ui::TimeSelect *m_time = nullptr;
    ui::BoxedText *m_cancel = nullptr;
    ui::BoxedText *m_submit = nullptr;
};

/// The send bar's "发起抽奖": the lottery dialog for the area's selected text channel, with its
/// own state holder that ends with the dialog, sending through `commands`. Null while nothing can
/// be shown.
ui::DialogRoute *openCreateLotteryDialog(QWidget *context, CommandDataProvider &commands, const QString &areaId,
                                         const QString &channelId);

} // namespace zeph
