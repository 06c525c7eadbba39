#include "ui/pages/chat/messages/report/report.h"

#include "logic/cubit/report/report_cubit.h"
#include "uikit/dialogs/dialog_presenters.h"
#include "uikit/dialogs/dialog_route.h"
#include "ui/pages/chat/messages/report/report_parts.h"

#include <QCoreApplication>
#include <QResizeEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace zeph {

using namespace report_parts;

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
