#include "ui/pages/pending/checking_update_text.h"

#include "app_theme/app_colors.h"
#include "app_theme/style_sheets.h"
#include "timing/durations.h"

namespace zeph {

namespace {
using namespace std::chrono_literals;
constexpr auto kTypeDelay = 200ms;
constexpr auto kPause = 500ms;
} // namespace

CheckingUpdateText::CheckingUpdateText(QWidget *parent)
    : QLabel(parent)
{
    setObjectName(QStringLiteral("CheckingUpdateText"));
    setStyleSheet(QStringLiteral("color: %1; font-size: 16px;").arg(app_theme::cssColour(app_theme::AppColors::textSecondary)));
    // As wide as all three dots, so the title does not move while they are typed.
    setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("...")) + 2);
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &CheckingUpdateText::step);
    m_timer.start(timing::scaled(kTypeDelay));
}

void CheckingUpdateText::step()
{
    m_dots = (m_dots + 1) % 4;
    setText(QString(m_dots, QLatin1Char('.')));
    // After the third dot the line rests, then the typing starts over.
    m_timer.start(timing::scaled(m_dots == 3 ? kPause : kTypeDelay));
    Q_EMIT stepped(m_dots);
}

} // namespace zeph
