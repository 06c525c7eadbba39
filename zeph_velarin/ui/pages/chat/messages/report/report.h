#pragma once

#include "data/models/message.h"
#include "ui/pages/chat/messages/report/report_content.h"
#include "ui/pages/chat/messages/report/report_succeed.h"

#include <QWidget>

#include <functional>

namespace ui {
class DialogRoute;
} // namespace ui

namespace zeph {

class AuthDataProvider;

class ReportCubit;

/// The dialog's content: owns the form's holder (closed with the view) and shows the form
/// until a report is accepted, then the thank-you view.
class Report final : public QWidget {
    Q_OBJECT
public:
    Report(const AuthDataProvider &identity, QString areaId, QString channelId, QString messageId,
           std::function<void()> close, QWidget *parent = nullptr);
    ~Report() override;
    [[nodiscard]] ReportCubit &cubit() const { return *m_cubit; }
    [[nodiscard]] ReportContent *content() const { return m_content; }
    [[nodiscard]] ReportSucceed *succeed() const { return m_succeed; }

private:
    void sync();

    ReportCubit *m_cubit;
    std::function<void()> m_close;
    ReportContent *m_content = nullptr;
    ReportSucceed *m_succeed = nullptr;
};

/// Opens the 350 px report dialog for the message over `context`'s window, reporting as
/// `identity`; the message is named by its service id.
ui::DialogRoute *openReportDialog(QWidget *context, const Message &message, const AuthDataProvider &identity);

} // namespace zeph
