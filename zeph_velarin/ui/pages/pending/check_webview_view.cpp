#include "ui/pages/pending/check_webview_view.h"

#include "app_theme/app_colors.h"
#include "app_theme/style_sheets.h"
#include "logic/bloc/version/ensure_webview_cubit.h"
#include "uikit/text_and_icons/asset_paths.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace zeph {

namespace {

// The missing-runtime picture; drawn here when the build carries no such asset.
QPixmap missingPicture()
{
    const QString asset = QStringLiteral("assets/rasters/webview2_missing.png");
    if (ui::AssetPaths::exists(asset)) {
        return QPixmap(ui::AssetPaths::resolve(asset)).scaled(180, 180, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    QPixmap picture(180, 180);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor::fromRgba(app_theme::AppColors::greyMark), 6));
    painter.drawRoundedRect(QRectF(30, 40, 120, 100), 12, 12);
    painter.drawLine(QPointF(30, 62), QPointF(150, 62));
    painter.setPen(QPen(QColor::fromRgba(app_theme::AppColors::error), 8, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(90, 80), QPointF(90, 110));
    painter.drawPoint(QPointF(90, 126));
    return picture;
}

} // namespace

CheckWebviewView::CheckWebviewView(EnsureWebviewCubit *cubit, QWidget *parent)
    : QWidget(parent)
    , m_cubit(cubit)
{
    setObjectName(QStringLiteral("CheckWebviewView"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_panel = new QWidget(this);
    auto *column = new QVBoxLayout(m_panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *picture = new QLabel(m_panel);
    picture->setFixedSize(180, 180);
    picture->setPixmap(missingPicture());
    column->addWidget(picture, 0, Qt::AlignHCenter);
    column->addSpacing(20);
    auto *text = new QLabel(m_panel);
    text->setObjectName(QStringLiteral("WebviewMissingText"));
    text->setFixedSize(320, 96);
    text->setWordWrap(true);
    text->setTextFormat(Qt::RichText);
    text->setStyleSheet(QStringLiteral("color: %1; font-size: 16px;").arg(app_theme::cssColour(app_theme::AppColors::textSecondary)));
    text->setText(QStringLiteral("检测到电脑缺少必备运行组件“Microsoft Edge WebView2 ”，已为你自动打开官方安装器（或者点击"
                                 "<a href=\"install\" style=\"color: %1; text-decoration: none;\">此处打开</a>"
                                 "），请按照提示完成安装。").arg(app_theme::cssColour(app_theme::AppColors::webviewLink)));
    text->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    connect(text, &QLabel::linkActivated, this, [this] {
        if (m_cubit) {
            auto run = m_cubit->runWebviewInstaller(); // started, not awaited
        }
    });
    column->addWidget(text, 0, Qt::AlignHCenter);
    outer->addWidget(m_panel, 0, Qt::AlignCenter);
    if (m_cubit) {
        connect(m_cubit, &bloc::BlocBase::stateChanged, this, &CheckWebviewView::render);
    }
    render();
}

void CheckWebviewView::render()
{
    const bool installed = m_cubit && m_cubit->state().state == WebviewState::installed;
    m_panel->setVisible(!installed);
}

bool CheckWebviewView::showsMissingPanel() const
{
    return !m_panel->isHidden();
}

} // namespace zeph
