#include "standin_window.h"

#include "standin_captcha_page.h"
#include "standin_qr_page.h"

#include <QLabel>
#include <QRegularExpression>
#include <QUrl>
#include <QVBoxLayout>

namespace standin {

namespace {

bool lettersAndDigits(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9]+$"));
    return pattern.match(text).hasMatch();
}

} // namespace

StandinWindow::StandinWindow(const WindowCommand &command)
    : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint | (command.frame ? Qt::WindowFlags() : Qt::FramelessWindowHint))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("wendro web view"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    const QUrl address(command.url);
    QString appId;
    QUrl result;
    if (address.isLocalFile() && StandinCaptchaPage::readPageFile(address.toLocalFile(), &appId, &result)
        && lettersAndDigits(appId)) {
        auto *page = new StandinCaptchaPage(appId, result, this);
        connect(page, &StandinCaptchaPage::navigationRequested, this,
                [this](const QString &url) { emit navigationRequested(url, false); });
        m_page = page;
        m_captcha = true;
    } else if (address.isLocalFile()) {
        auto *page = new QLabel(QStringLiteral("页面无法显示"), this);
        page->setAlignment(Qt::AlignCenter);
        m_page = page;
    } else {
        auto *page = new StandinQrPage(address, this);
        connect(page, &StandinQrPage::navigationRequested, this,
                [this](const QString &url) { emit navigationRequested(url, true); });
        m_page = page;
    }
    layout->addWidget(m_page);
    setGeometry(command.left, command.top, command.width, command.height);
}

void StandinWindow::act(const QString &action)
{
    if (auto *captcha = qobject_cast<StandinCaptchaPage *>(m_page)) {
        if (action == QLatin1String("pass")) {
            captcha->pass();
        } else if (action == QLatin1String("close")) {
            captcha->dismiss();
        }
    } else if (auto *qr = qobject_cast<StandinQrPage *>(m_page)) {
        if (action == QLatin1String("scan")) {
            qr->scan(QStringLiteral("bound"));
        } else if (action == QLatin1String("scan_new")) {
            qr->scan(QStringLiteral("new"));
        }
    }
}

} // namespace standin
