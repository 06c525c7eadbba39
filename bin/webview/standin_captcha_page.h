#pragma once

#include <QUrl>
#include <QWidget>

namespace standin {

/// The captcha, drawn natively: "passing" or closing it navigates to the page's result address
/// with "ret", "ticket" and "randStr", as the real page would.
class StandinCaptchaPage final : public QWidget {
    Q_OBJECT
public:
    /// `appId` and `resultAddress` as read from the page file.
    StandinCaptchaPage(QString appId, QUrl resultAddress, QWidget *parent = nullptr);

    /// Reads the app id and result address the page file carries; false when it is no captcha page.
    static bool readPageFile(const QString &path, QString *appId, QUrl *resultAddress);

    void pass();
    void dismiss();

signals:
    void navigationRequested(const QString &url);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_appId;
    QUrl m_result;
};

} // namespace standin
