#include "standin_qr_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QUrlQuery>
#include <QVBoxLayout>

#include <qrencode.h>

namespace standin {

namespace {

QImage encode(const QByteArray &text)
{
    QRcode *code = QRcode_encodeString8bit(text.constData(), 0, QR_ECLEVEL_M);
    if (code == nullptr) {
        return {};
    }
    const int size = code->width;
    QImage image(size, size, QImage::Format_Mono);
    image.fill(1);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            if ((code->data[y * size + x] & 1) != 0) {
                image.setPixel(x, y, 0);
            }
        }
    }
    QRcode_free(code);
    return image;
}

} // namespace

StandinQrPage::StandinQrPage(QUrl address, QWidget *parent)
    : QWidget(parent), m_address(std::move(address)), m_code(encode(m_address.toEncoded()))
{
    auto *title = new QLabel(QStringLiteral("微信登录"), this);
    title->setStyleSheet(QStringLiteral("color:#EEE;font-size:16px;font-weight:bold"));
    title->setAlignment(Qt::AlignHCenter);
    auto *hint = new QLabel(QStringLiteral("请使用微信扫描二维码登录"), this);
    hint->setStyleSheet(QStringLiteral("color:#AAA;font-size:13px"));
    hint->setAlignment(Qt::AlignHCenter);
    auto *bound = new QPushButton(QStringLiteral("模拟扫码（已绑定账号）"), this);
    bound->setObjectName(QStringLiteral("scanBound"));
    auto *fresh = new QPushButton(QStringLiteral("模拟扫码（新账号）"), this);
    fresh->setObjectName(QStringLiteral("scanNew"));
    for (auto *button : {bound, fresh}) {
        button->setMinimumHeight(30);
        button->setStyleSheet(QStringLiteral("QPushButton{background:#07C160;color:white;border:0;border-radius:4px;padding:0 12px}"
                                             "QPushButton:disabled{background:#555;color:#999}"));
    }
    const bool scannable = scanTarget(m_address, QStringLiteral("bound")).isValid();
    bound->setEnabled(scannable);
    fresh->setEnabled(scannable);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(bound);
    buttons->addWidget(fresh);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->addWidget(title);
    layout->addStretch();
    layout->addWidget(hint);
    layout->addLayout(buttons);

    connect(bound, &QPushButton::clicked, this, [this] { scan(QStringLiteral("bound")); });
    connect(fresh, &QPushButton::clicked, this, [this] { scan(QStringLiteral("new")); });
}

QUrl StandinQrPage::scanTarget(const QUrl &page, const QString &scanner)
{
    const QUrlQuery pageQuery(page);
    QUrl target(pageQuery.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded));
    const QString scheme = target.scheme().toLower();
    if (!target.isValid() || target.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        return {};
    }
    QUrlQuery query(target);
    query.addQueryItem(QStringLiteral("code"), QStringLiteral("standin-") + scanner);
    query.addQueryItem(QStringLiteral("scanner"), scanner);
    if (pageQuery.hasQueryItem(QStringLiteral("state"))) {
        query.addQueryItem(QStringLiteral("state"), pageQuery.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded));
    }
    target.setQuery(query);
    return target;
}

void StandinQrPage::scan(const QString &scanner)
{
    const QUrl target = scanTarget(m_address, scanner);
    if (target.isValid()) {
        emit navigationRequested(target.toString(QUrl::FullyEncoded));
    }
}

void StandinQrPage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(QStringLiteral("#333333")));
    const int side = std::min(width(), height()) / 2;
    const QRect area((width() - side) / 2, (height() - side) / 2 - 10, side, side);
    painter.fillRect(area.adjusted(-10, -10, 10, 10), Qt::white);
    if (!m_code.isNull()) {
        painter.drawImage(area, m_code); // scaled without smoothing: crisp modules
    }
}

} // namespace standin
