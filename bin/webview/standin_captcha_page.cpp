#include "standin_captcha_page.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace standin {

namespace {

QString metaContent(const QString &html, const QString &name)
{
    const QRegularExpression pattern(QStringLiteral("<meta\\s+name=\"%1\"\\s+content=\"([^\"]*)\"").arg(name));
    const auto match = pattern.match(html);
    return match.hasMatch() ? match.captured(1) : QString();
}

QString randomText(int length)
{
    static const QString letters = QStringLiteral("ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnpqrstuvwxyz23456789");
    QString text;
    for (int i = 0; i < length; ++i) {
        text += letters.at(QRandomGenerator::global()->bounded(letters.size()));
    }
    return text;
}

} // namespace

StandinCaptchaPage::StandinCaptchaPage(QString appId, QUrl resultAddress, QWidget *parent)
    : QWidget(parent), m_appId(std::move(appId)), m_result(std::move(resultAddress))
{
    auto *title = new QLabel(QStringLiteral("请完成安全验证"), this);
    title->setStyleSheet(QStringLiteral("color:#222;font-size:14px;font-weight:bold"));
    auto *close = new QPushButton(QStringLiteral("×"), this);
    close->setObjectName(QStringLiteral("close"));
    close->setFixedSize(24, 24);
    close->setFlat(true);
    auto *pass = new QPushButton(QStringLiteral("拖动完成拼图（点击通过）"), this);
    pass->setObjectName(QStringLiteral("pass"));
    pass->setMinimumHeight(32);
    // Its own colours: the stand-in must look the same under any palette.
    pass->setStyleSheet(QStringLiteral("QPushButton{background:#198CFE;color:white;border:0;border-radius:4px}"));
    close->setStyleSheet(QStringLiteral("QPushButton{color:#666;border:0;font-size:16px}"));
    auto *appLabel = new QLabel(QStringLiteral("app id %1").arg(m_appId), this);
    appLabel->setStyleSheet(QStringLiteral("color:#999;font-size:10px"));

    auto *head = new QHBoxLayout;
    head->addWidget(title);
    head->addStretch();
    head->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 10);
    layout->addLayout(head);
    layout->addStretch();
    layout->addWidget(pass);
    layout->addWidget(appLabel);

    connect(pass, &QPushButton::clicked, this, &StandinCaptchaPage::pass);
    connect(close, &QPushButton::clicked, this, &StandinCaptchaPage::dismiss);
}

bool StandinCaptchaPage::readPageFile(const QString &path, QString *appId, QUrl *resultAddress)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > 1024 * 1024) {
        return false;
    }
    const QString html = QString::fromUtf8(file.readAll());
    *appId = metaContent(html, QStringLiteral("wendro-captcha-appid"));
    *resultAddress = QUrl(metaContent(html, QStringLiteral("wendro-captcha-result")));
    return !appId->isEmpty() && resultAddress->isValid();
}

void StandinCaptchaPage::pass()
{
    QUrl target = m_result;
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("ret"), QStringLiteral("0"));
    query.addQueryItem(QStringLiteral("ticket"), QStringLiteral("t03") + randomText(24));
    query.addQueryItem(QStringLiteral("randStr"), QStringLiteral("@") + randomText(3));
    query.addQueryItem(QStringLiteral("appid"), m_appId);
    target.setQuery(query);
    emit navigationRequested(target.toString(QUrl::FullyEncoded));
}

void StandinCaptchaPage::dismiss()
{
    QUrl target = m_result;
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("ret"), QStringLiteral("2"));
    query.addQueryItem(QStringLiteral("ticket"), QString());
    query.addQueryItem(QStringLiteral("randStr"), QString());
    query.addQueryItem(QStringLiteral("appid"), m_appId);
    target.setQuery(query);
    emit navigationRequested(target.toString(QUrl::FullyEncoded));
}

void StandinCaptchaPage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), QColor(QStringLiteral("#FFFFFF")));
    // A picture with a missing piece, like the puzzle it stands in for.
    const QRectF picture(12, 40, width() - 24, height() - 40 - 70);
    QLinearGradient sky(picture.topLeft(), picture.bottomRight());
    sky.setColorAt(0, QColor(QStringLiteral("#6FA8DC")));
    sky.setColorAt(1, QColor(QStringLiteral("#274E13")));
    painter.fillRect(picture, sky);
    QPainterPath piece;
    const QRectF slot(picture.left() + picture.width() * 0.62, picture.top() + picture.height() * 0.3, 44, 44);
    piece.addRoundedRect(slot, 6, 6);
    piece.addEllipse(QPointF(slot.center().x(), slot.top()), 9, 9);
    painter.fillPath(piece.simplified(), QColor(255, 255, 255, 150));
    painter.setPen(QPen(QColor(255, 255, 255, 220), 2));
    painter.drawPath(piece.simplified());
}

} // namespace standin
