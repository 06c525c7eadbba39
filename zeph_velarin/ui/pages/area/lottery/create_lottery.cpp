#include "ui/pages/area/lottery/create_lottery.h"

#include "app_theme/app_colors.h"
#include "etc/helpers/throttler.h"
#include "select/picker_button.h"
#include "select/picker_dialog.h"
#include "select/date_picker_dialog.h"
#include "select/time_picker_dialog.h"
#include "select/date_select.h"
#include "select/time_select.h"
#include "uikit/boxed_rows/boxed_text.h"
#include "uikit/dialogs/dialog_presenters.h"
#include "uikit/dialogs/dialog_route.h"
#include "uikit/inputs/text_editing_controller.h"
#include "uikit/inputs/under_line_input.h"
#include "uikit/text_and_icons/fixed_text.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

using app_theme::AppColors;
using app_theme::AppTextStyle;

namespace zeph {

namespace {

constexpr int kBoxWidth = 326;

/// The dark rounded panel holding one or two fields.
class FieldBox final : public QWidget {
public:
    FieldBox()
    {
        setFixedWidth(kBoxWidth);
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(12, 0, 12, 12);
        layout->setSpacing(4);
    }
    void addField(const QString &header, QWidget *body)
    {
        auto *column = static_cast<QVBoxLayout *>(layout());
        column->addWidget(new ui::FixedText({.text = header, .style = AppTextStyle::of(14, 500, AppColors::textStandard),
                                             .height = 34, .maxLines = 1}));
        column->addWidget(body);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba(app_theme::AppColors::rule));
        painter.drawRoundedRect(rect(), 4, 4);
    }
};

} // namespace

QString CreateLottery::normalisedQty(const QString &text)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok && value != 0 ? QString::number(value) : QString();
}

CreateLottery::CreateLottery(CreateLotteryCubit &cubit, QWidget *parent)
    : QWidget(parent)
    , m_cubit(&cubit)
    , m_qtyController(new ui::TextEditingController({}, this))
    , m_throttler(new Throttler(kSubmitThrottle, this))
{
    setObjectName(QStringLiteral("createLottery"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 13);
    column->setSpacing(12);
    column->addWidget(new ui::FixedText({.text = QStringLiteral("发起抽奖"), .style = AppTextStyle::of(18, 500, AppColors::textStandard),
                                         .height = 26, .maxLines = 1}));

    auto *nameBox = new FieldBox;
    m_activity = new ui::UnderLineInput({.hintText = QStringLiteral("请输入活动名称"),
                                         .onChanged = [this](const QString &text) {
                                             if (m_cubit) {
                                                 m_cubit->changeActivityName(text);
                                             }
                                         },
                                         .maxLength = CreateLotteryState::kMaxNameLength,
                                         .showCounter = true});
    nameBox->addField(QStringLiteral("活动名称"), m_activity);
    column->addWidget(nameBox);

    auto *prizeBox = new FieldBox;
    m_prize = new ui::UnderLineInput({.hintText = QStringLiteral("请输入奖品名称"),
                                      .onChanged = [this](const QString &text) {
                                          if (m_cubit) {
                                              m_cubit->changePrize(text);
                                          }
                                      },
                                      .maxLength = CreateLotteryState::kMaxNameLength,
                                      .showCounter = true});
    prizeBox->addField(QStringLiteral("奖品名称"), m_prize);
    m_qty = new ui::UnderLineInput({.hintText = QStringLiteral("请输入奖品份数"),
                                    .onFocusLost = [this] {
                                        // Shown as it counts ("05" -> "5", "0" -> ""); the count itself is already set.
                                        const QString shown = normalisedQty(m_qtyController->text());
                                        if (shown != m_qtyController->text()) {
                                            m_qtyController->setText(shown);
                                        }
                                    },
                                    .controller = m_qtyController,
                                    .onChanged = [this](const QString &text) {
                                        if (m_cubit) {
                                            bool ok = false;
                                            const qint64 value = text.toLongLong(&ok);
                                            m_cubit->changeQty(ok ? value : 0);
                                        }
                                    },
                                    .maxLength = 2,
                                    .characterLimitation = ui::InputCharacterLimitation::digitsOnly});
    prizeBox->addField(QStringLiteral("份数"), m_qty);
    column->addWidget(prizeBox);

    auto *timeBox = new FieldBox;
    auto *halves = new QWidget;
    auto *row = new QHBoxLayout(halves);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    m_date = new select_ui::DateSelect;
    m_time = new select_ui::TimeSelect;
    row->addWidget(m_date, 1);
    row->addWidget(m_time, 1);
    timeBox->addField(QStringLiteral("开奖时间（到达时间后自动开奖）"), halves);
    column->addWidget(timeBox);

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    buttons->addStretch(1);
    m_cancel = new ui::BoxedText({.text = QStringLiteral("取消"),
                                  .style = AppTextStyle::of(14, 400, app_theme::AppColors::textSecondary),
                                  .height = 24,
                                  .action = [this] {
                                      if (auto *route = ui::DialogRoute::of(this)) {
                                          route->pop();
                                      }
                                  }});
    buttons->addWidget(m_cancel);
    buttons->addSpacing(32);
    m_submit = new ui::BoxedText({.text = QStringLiteral("确认发起"), .height = 24});
    buttons->addWidget(m_submit);
    column->addLayout(buttons);

    connect(&cubit, &bloc::BlocBase::stateChanged, this, &CreateLottery::render);
    render();
}

void CreateLottery::render()
{
    if (!m_cubit) {
        return;
    }
    const CreateLotteryState state = m_cubit->state();
    m_date->setConfig({.value = state.date,
                       .firstDate = QDate::currentDate(),
                       .onChanged = [this](std::optional<QDate> date) {
                           if (m_cubit) {
                               m_cubit->changeDate(date);
                           }
                       }});
    m_time->setConfig({.onChanged = [this](std::optional<QTime> time) {
                           if (m_cubit) {
                               m_cubit->changeTimeOfDay(time);
                           }
                       },
                       .value = state.timeOfDay});
    ui::BoxedTextProps submit{.text = QStringLiteral("确认发起"), .style = AppTextStyle::of(14, 400, AppColors::textStandard),
                              .height = 24};
    submit.disabled = !state.canSubmit();
    if (!submit.disabled) {
        // The state of this rebuild is the one submitted, whatever changes during the throttle.
        submit.action = [this, state] { m_throttler->throttle([this, state] { this->submit(state); }); };
    }
    m_submit->setProps(submit);
}

QCoro::Task<> CreateLottery::submit(CreateLotteryState state)
{
    QPointer<CreateLottery> self(this);
    if (!m_cubit) {
        co_return;
    }
    LotteryParam param{.activityName = state.activityNameTrimmed(),
                       .prize = state.prizeTrimmed(),
                       .qty = state.qty,
                       .startTime = state.secondsSinceEpoch()};
    auto sending = m_cubit->sendLotteryCommand(param);
    const bool sent = co_await std::move(sending);
    if (!sent || !self) {
        co_return; // refused: everything typed stays for another try
    }
    if (auto *route = ui::DialogRoute::of(this); route != nullptr && route->isOpen()) {
        route->pop();
    }
}

ui::DialogRoute *openCreateLotteryDialog(QWidget *context, CommandDataProvider &commands, const QString &areaId,
                                         const QString &channelId)
{
    return ui::openBasicDialog(
        context,
        [&commands, areaId, channelId](ui::DialogRoute &) -> QWidget * {
            auto *cubit = new CreateLotteryCubit(commands, areaId, channelId);
            auto *view = new CreateLottery(*cubit);
            cubit->setParent(view); // the holder ends with the dialog
            return view;
        },
        ui::BasicDialogOptions{.width = CreateLottery::kWidth});
}

} // namespace zeph
