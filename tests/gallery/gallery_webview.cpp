#include "gallery_webview.h"

#include "gallery_sheet.h"
#include "standin_captcha_page.h"
#include "standin_qr_page.h"

#include <QUrl>

namespace gallery {

bool webviewStandinSheet(const QString &out)
{
    auto *sheet = new GallerySheet(QStringLiteral("Stand-in web-view runner"), {QStringLiteral("page")});
    auto *captcha = new standin::StandinCaptchaPage(QStringLiteral("2090000001"),
                                                    QUrl(QStringLiteral("https://captcha.wendro.invalid/result")));
    captcha->setFixedSize(300, 230);
    sheet->addRow(QStringLiteral("captcha 300×230"), {{captcha, Drive::none}});
    auto *qr = new standin::StandinQrPage(QUrl(QStringLiteral(
        "https://open.wx.test/connect/qrconnect?appid=wx1&state=s1&redirect_uri=http%3A%2F%2F127.0.0.1%3A8080%2Fwx%2Fcb")));
    qr->setFixedSize(750, 520);
    sheet->addRow(QStringLiteral("WeChat QR 750×520"), {{qr, Drive::none}});
    auto *noRedirect = new standin::StandinQrPage(QUrl(QStringLiteral("https://open.wx.test/connect/qrconnect?appid=wx1")));
    noRedirect->setFixedSize(750, 520);
    sheet->addRow(QStringLiteral("no redirect_uri"), {{noRedirect, Drive::none}});
    const bool ok = sheet->save(out, QStringLiteral("webview_standin"));
    delete sheet;
    return ok;
}

} // namespace gallery
