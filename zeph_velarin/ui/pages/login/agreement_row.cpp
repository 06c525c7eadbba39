#include "ui/pages/login/agreement_row.h"

#include "app_theme/app_colors.h"
#include "uikit/boxed_rows/boxed_text.h"
#include "ui/pages/login/login_row_parts.h"
#include "uikit/text_and_icons/fixed_text.h"

#include <QDesktopServices>
#include <QPainter>
#include <QUrl>

namespace zeph {

namespace {

using zeph::login_row_parts::small;
using zeph::login_row_parts::rowLayout;

std::function<void(const QUrl &)> &openUrl()
{
    static std::function<void(const QUrl &)> open;
    return open;
}

void open(const QUrl &url)
{
    if (openUrl()) {
        openUrl()(url);
    } else {
        QDesktopServices::openUrl(url);
    }
}

constexpr int kAgreementHeight = 24;

/// The small grey dot at the start of the agreement line.
class GreyDot final : public QWidget {
public:
    explicit GreyDot(QWidget *parent) : QWidget(parent) { setFixedSize(12, 24); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba(app_theme::AppColors::greyMark));
        painter.drawEllipse(QPointF(4, 12), 2, 2);
    }
};

} // namespace

// ---- agreement ----

AgreementRow::AgreementRow(bool checked, std::function<void(bool)> onChanged, QString siteUrl, QWidget *parent)
    : QWidget(parent)
    , m_checked(checked)
    , m_onChanged(std::move(onChanged))
{
    setFixedHeight(kAgreementHeight);
    auto *layout = rowLayout(this);
    layout->addWidget(new GreyDot(this));
    // Every piece is as high as the row, so all four share one baseline.
    m_consent = new ui::BoxedText({.text = QStringLiteral("登录即代表同意"), .style = small(app_theme::AppColors::textSecondary),
                                   .height = kAgreementHeight, .action = [this] {
                                       if (m_onChanged) {
                                           m_onChanged(!m_checked);
                                       }
                                   }},
                                  this);
    layout->addWidget(m_consent);
    const QString site = siteUrl.endsWith(QLatin1Char('/')) ? siteUrl.chopped(1) : siteUrl;
    auto link = [this, site](const QString &text, const QString &path) {
        return new ui::BoxedText({.text = text, .style = small(app_theme::AppColors::accent), .height = kAgreementHeight,
                                  .action = [site, path] { open(QUrl(site + path)); }},
                                 this);
    };
    layout->addWidget(link(QStringLiteral("《用户协议》"), QStringLiteral("/agreement/service")));
    layout->addWidget(new ui::FixedText({.text = QStringLiteral("与"), .style = small(app_theme::AppColors::textSecondary), .height = kAgreementHeight}, this));
    layout->addWidget(link(QStringLiteral("《隐私政策》"), QStringLiteral("/agreement/privacy")));
    layout->addStretch(1);
}

void AgreementRow::setOpenUrlForTest(std::function<void(const QUrl &)> open) { openUrl() = std::move(open); }

} // namespace zeph
