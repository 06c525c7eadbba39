#pragma once

#include "ui/pages/chat/messages/report/report_text_button.h"

#include <QWidget>

#include <functional>

namespace zeph {

/// The thank-you view after an accepted report.
class ReportSucceed final : public QWidget {
    Q_OBJECT
public:
    explicit ReportSucceed(std::function<void()> close, QWidget *parent = nullptr);
    [[nodiscard]] ReportTextButton *confirmButton() const { return m_confirm; }

private:
    ReportTextButton *m_confirm;
};

} // namespace zeph
