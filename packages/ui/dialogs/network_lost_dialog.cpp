#include "ui/dialogs/network_lost_dialog.h"

#include "timing/durations.h"
#include "ui/text_and_icons/asset_paths.h"
#include "ui/dialogs/dialog_services.h"
#include "ui/text_and_icons/fixed_text.h"
#include "ui/boxed_rows/fixed_text_row.h"
#include "app_theme/app_colors.h"

#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QVBoxLayout>

using app_theme::AppColors;

namespace ui {

NetworkLostIcon::NetworkLostIcon(QWidget *parent) : QWidget(parent)
{
    setFixedSize(160, 160);
}

void NetworkLostIcon::paintEvent(QPaintEvent *)
{
    const QPixmap picture(AssetPaths::resolve(QStringLiteral("assets/rasters/network_lost.webp")));
    if (!picture.isNull()) {
        QPainter(this).drawPixmap(rect(), picture);
    }
}

NetworkLostDialog::NetworkLostDialog(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addStretch(1);
    layout->addWidget(new NetworkLostIcon, 0, Qt::AlignHCenter);
    layout->addSpacing(20);
    layout->addWidget(new FixedTextRow(new FixedText({.text = QStringLiteral("网络连接已中断"),
                                                      .style = app_theme::AppTextStyle::of(20, 500, AppColors::textBright),
                                                      .height = 28, .maxLines = 1}),
                                       28, Qt::AlignHCenter));
    layout->addSpacing(10);
    layout->addWidget(new FixedTextRow(new FixedText({.text = QStringLiteral("请检查你的网络"),
                                                      .style = app_theme::AppTextStyle::of(14, 400, AppColors::textStandard),
                                                      .height = 20, .maxLines = 1}),
                                       20, Qt::AlignHCenter));
    layout->addStretch(1);
}

NetworkLostDialogWrapper::NetworkLostDialogWrapper(std::function<void()> close, ReachabilitySource &reachability,
                                                   QWidget *parent)
    : QWidget(parent), m_close(std::move(close)), m_reachability(&reachability)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new NetworkLostDialog);
    m_timer = new QTimer(this);
    m_timer->setInterval(timing::scaled(std::chrono::seconds(5)));
    connect(m_timer, &QTimer::timeout, this, &NetworkLostDialogWrapper::checkInternet);
    m_timer->start();
    connect(&reachability, &ReachabilitySource::changed, this, [this](bool lost) {
        if (!lost && m_close) {
            m_close();
        }
    });
}

void NetworkLostDialogWrapper::checkInternet()
{
    if (m_reachability && !m_reachability->networkLost() && m_close) {
        m_close();
    }
}

} // namespace ui
