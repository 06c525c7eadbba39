#include "ui/pages/chat/messages/report/report_content.h"

#include "logic/cubit/report/report_cubit.h"
#include "uikit/inputs/multi_line_input.h"
#include "uikit/inputs/text_editing_controller.h"
#include "ui/pages/chat/messages/report/report_parts.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>

namespace zeph {

using namespace report_parts;

namespace {

constexpr int kWrapWidth = 326;
constexpr int kReportChipGap = 12;

} // namespace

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
    const int perLine = int((kWrapWidth + kReportChipGap) / (kChipWidth + kReportChipGap));
    const int lines = int((types.size() + perLine - 1) / perLine);
    wrap->setFixedSize(kWrapWidth, lines * kChipHeight + (lines - 1) * kReportChipGap);
    for (int i = 0; i < types.size(); ++i) {
        auto *chip = new ReportButton(types[i], wrap);
        chip->move(int(std::lround((i % perLine) * (kChipWidth + kReportChipGap))), (i / perLine) * (kChipHeight + kReportChipGap));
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

} // namespace zeph
