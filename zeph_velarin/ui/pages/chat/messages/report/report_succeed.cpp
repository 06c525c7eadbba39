#include "ui/pages/chat/messages/report/report_succeed.h"

#include "ui/pages/chat/messages/report/report_parts.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zeph {

using namespace report_parts;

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

} // namespace zeph
