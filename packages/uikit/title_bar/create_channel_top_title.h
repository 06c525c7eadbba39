#pragma once

#include <QWidget>

#include <functional>

namespace ui {

/// The title line of the create-channel dialog: "创建频道", or, with the vendor switch on, the
/// real-time vendor code that a click toggles.
class CreateChannelTopTitle : public QWidget {
    Q_OBJECT
public:
    CreateChannelTopTitle(bool vendorSwitch, QString vendorCode, std::function<void()> onVendorChanged,
                          QWidget *parent = nullptr);
    void setVendorCode(const QString &code);
    [[nodiscard]] QString shownText() const;
    /// The vendor code after a toggle: "TR" after "AG", "AG" otherwise.
    [[nodiscard]] static QString toggledVendor(const QString &code);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_vendorSwitch;
    QString m_vendorCode;
    std::function<void()> m_onVendorChanged;
};

} // namespace ui
