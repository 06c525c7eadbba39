#pragma once

#include <QImage>
#include <QUrl>
#include <QWidget>

namespace standin {

/// Any page that is not the captcha: its address as a QR code, with buttons standing in for a
/// phone scanning it, which load the page's "redirect_uri" (with "state" and who scanned).
class StandinQrPage final : public QWidget {
    Q_OBJECT
public:
    explicit StandinQrPage(QUrl address, QWidget *parent = nullptr);

    /// The address a scan loads; invalid when the page has no usable "redirect_uri".
    [[nodiscard]] static QUrl scanTarget(const QUrl &page, const QString &scanner);
    /// `scanner` is "bound" or "new".
    void scan(const QString &scanner);

signals:
    void navigationRequested(const QString &url);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QUrl m_address;
    QImage m_code;
};

} // namespace standin
