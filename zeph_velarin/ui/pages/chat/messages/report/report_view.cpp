#include "ui/pages/chat/messages/report/report_view.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "app_theme/style_sheets.h"
#include "logic/cubit/report/report_cubit.h"
#include "ui/dialogs/dialog_presenters.h"
#include "ui/dialogs/dialog_route.h"
#include "ui/inputs/multi_line_input.h"
#include "ui/inputs/text_editing_controller.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QResizeEvent>
#include <QTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace zeph {
namespace {

constexpr int kDialogWidth = 350;
constexpr int kWrapWidth = 326;
constexpr qreal kChipWidth = 72.5;
constexpr int kChipHeight = 36;
constexpr int kChipGap = 12;
constexpr QRgb kText = app_theme::AppColors::textStandard;
constexpr QRgb kDim = app_theme::AppColors::textSecondary;
constexpr QRgb kChipFill = app_theme::AppColors::rule;

QFont fontOf(int size, int weight = 400)
{
    return app_theme::AppTextStyle::of(size, weight, kText).font();
}

QLabel *textLabel(const QString &text, int size, int weight, QRgb color, int left, int height, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFont(fontOf(size, weight));
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(app_theme::cssColour(color)));
    label->setContentsMargins(left, 0, 0, 0);
    label->setFixedHeight(height);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

} // namespace

ReportButton::ReportButton(QString type, QWidget *parent)
    : ui::InteractiveView(parent)
    , m_type(std::move(type))
{
    setCursor(Qt::PointingHandCursor);
    setFixedSize(sizeHint());
}

void ReportButton::setSelected(bool selected)
{
    if (selected != m_selected) {
        m_selected = selected;
        update();
    }
}

void ReportButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(0, 0, kChipWidth, kChipHeight);
    if (m_selected) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(kChipFill));
        p.drawRoundedRect(box, 2, 2);
    }
    const bool bright = !isPressed() && (isHovering() || m_selected);
    p.setFont(fontOf(16));
    p.setPen(QColor::fromRgba(bright ? kText : kDim));
    p.drawText(box, Qt::AlignCenter, m_type);
}

ReportTextButton::ReportTextButton(QString text, int size, QRgb color, QWidget *parent)
    : ui::InteractiveView(parent)
    , m_text(std::move(text))
    , m_size(size)
    , m_color(color)
{
    setCursor(Qt::PointingHandCursor);
    setFixedSize(sizeHint());
}

QSize ReportTextButton::sizeHint() const
{
    return {QFontMetrics(fontOf(m_size)).horizontalAdvance(m_text) + 16, 32};
}

void ReportTextButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setFont(fontOf(m_size));
    QColor color = QColor::fromRgba(m_color);
    if (!isEnabled()) {
        color.setAlphaF(color.alphaF() * 0.3);
    }
    p.setPen(color);
    p.drawText(rect(), Qt::AlignCenter, m_text);
}

void ReportTextButton::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange) {
        setCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
        update();
    }
    ui::InteractiveView::changeEvent(event);
}

ReportContent::ReportContent(ReportCubit &cubit, std::function<void()> close, QWidget *parent)
    : QWidget(parent)
    , m_cubit(cubit)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addSpacing(10);
    column->addWidget(textLabel(QStringLiteral("举报消息"), 18, 500, kText, 12, 26, this));
    column->addSpacing(12);

    auto *wrap = new QWidget(this);
    const QStringList &types = ReportState::types();
    const int perLine = int((kWrapWidth + kChipGap) / (kChipWidth + kChipGap));
    const int lines = int((types.size() + perLine - 1) / perLine);
    wrap->setFixedSize(kWrapWidth, lines * kChipHeight + (lines - 1) * kChipGap);
    for (int i = 0; i < types.size(); ++i) {
        auto *chip = new ReportButton(types[i], wrap);
        chip->move(int(std::lround((i % perLine) * (kChipWidth + kChipGap))), (i / perLine) * (kChipHeight + kChipGap));
        connect(chip, &ReportButton::chosen, this, [this](const QString &type) { m_cubit.reportChangeType(type); });
        m_chips.append(chip);
    }
    auto *wrapRow = new QHBoxLayout;
    wrapRow->setContentsMargins((kDialogWidth - kWrapWidth) / 2, 0, 0, 0);
    wrapRow->addWidget(wrap);
    wrapRow->addStretch(1);
    column->addLayout(wrapRow);

    column->addSpacing(16);
    m_label = textLabel(QString(), 14, 400, kDim, 14, 22, this);
    column->addWidget(m_label);

    m_controller = new ui::TextEditingController(QString(), this);
    ui::MultiLineInputProps props;
    props.hintText = QStringLiteral("请填写详细描述");
    props.controller = m_controller;
    props.maxLength = ReportState::kMaxDescription;
    props.onChanged = [this](const QString &text) { m_cubit.reportChangeDetail(text); };
    m_input = new ui::MultiLineInput(props, this);
    auto *inputRow = new QHBoxLayout;
    inputRow->setContentsMargins(12, 0, 12, 0);
    inputRow->addWidget(m_input);
    column->addLayout(inputRow);

    column->addSpacing(24);
    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 12, 0);
    buttons->setSpacing(0);
    buttons->addStretch(1);
    m_cancel = new ReportTextButton(QStringLiteral("取消"), 14, kDim, this);
    buttons->addWidget(m_cancel);
    buttons->addSpacing(24);
    m_submit = new ReportTextButton(QStringLiteral("举报"), 14, kText, this);
    buttons->addWidget(m_submit);
    column->addLayout(buttons);
    column->addSpacing(8);

    connect(m_cancel, &ReportTextButton::clicked, this, [close] {
        if (close) {
            close();
        }
    });
    connect(m_submit, &ReportTextButton::clicked, this, [this] {
        auto sending = m_cubit.reportSubmit();
        Q_UNUSED(sending);
    });
    connect(&m_cubit, &bloc::BlocBase::stateChanged, this, [this] { sync(); });
    sync();
}

ReportContent::~ReportContent() = default;

QString ReportContent::labelText() const
{
    return m_label->text();
}

void ReportContent::sync()
{
    const ReportState &state = m_cubit.state();
    for (auto *chip : m_chips) {
        chip->setSelected(chip->type() == state.reportType);
    }
    m_label->setText(QStringLiteral("详细描述") + state.remark());
    m_submit->setEnabled(state.canReportClick() && !state.isSubmitting);
}

ReportSucceed::ReportSucceed(std::function<void()> close, QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addSpacing(10);
    column->addWidget(textLabel(QStringLiteral("举报消息"), 20, 500, kText, 12, 28, this));
    column->addSpacing(12);
    column->addWidget(textLabel(QStringLiteral("我们已收到你的举报，会尽快核实并处理"), 16, 400, kDim, 12, 22, this));
    column->addSpacing(14);
    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 12, 0);
    buttons->addStretch(1);
    m_confirm = new ReportTextButton(QStringLiteral("确定"), 16, kText, this);
    buttons->addWidget(m_confirm);
    column->addLayout(buttons);
    column->addSpacing(8);
    connect(m_confirm, &ReportTextButton::clicked, this, [close] {
        if (close) {
            close();
        }
    });
}

Report::Report(const AuthDataProvider &identity, QString areaId, QString channelId, QString messageId,
               std::function<void()> close, QWidget *parent)
    : QWidget(parent)
    , m_cubit(new ReportCubit(identity, std::move(areaId), std::move(channelId), std::move(messageId), this))
    , m_close(std::move(close))
{
    setFixedWidth(kDialogWidth);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    connect(m_cubit, &bloc::BlocBase::stateChanged, this, [this] { sync(); });
    sync();
}

Report::~Report()
{
    m_cubit->close();
}

void Report::sync()
{
    if (m_cubit->state().isSucceed) {
        if (!m_succeed) {
            if (m_content) {
                m_content->hide();
                m_content->deleteLater();
                m_content = nullptr;
            }
            m_succeed = new ReportSucceed(m_close, this);
            layout()->addWidget(m_succeed);
            // The dialog places its content once: have it placed again at the shorter height.
            QTimer::singleShot(0, this, [this] {
                if (auto *route = ui::DialogRoute::of(this)) {
                    QResizeEvent resize(route->size(), route->size());
                    QCoreApplication::sendEvent(route, &resize);
                }
            });
        }
    } else if (!m_content) {
        m_content = new ReportContent(*m_cubit, m_close, this);
        layout()->addWidget(m_content);
    }
}

ui::DialogRoute *openReportDialog(QWidget *context, const Message &message, const AuthDataProvider &identity)
{
    const auto &common = message.common();
    // The service knows the message by its own id, not the engine's.
    const QString areaId = common.areaId;
    const QString channelId = common.channelId;
    const QString messageId = common.remoteId;
    ui::BasicDialogOptions options;
    options.width = kDialogWidth;
    return ui::openBasicDialog(
        context,
        [identity = &identity, areaId, channelId, messageId](ui::DialogRoute &route) -> QWidget * {
            QPointer<ui::DialogRoute> target(&route);
            return new Report(*identity, areaId, channelId, messageId, [target] {
                if (target) {
                    target->pop();
                }
            });
        },
        options);
}

} // namespace zeph
