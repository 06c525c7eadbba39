#pragma once

#include "app_theme/app_text_style.h"
#include "app_theme/app_colors.h"

#include <QWidget>

namespace zeph {

/// The sender name of a message header.
class MessageUserName final : public QWidget {
    Q_OBJECT
public:
    MessageUserName(QString name, bool vip, bool bot, QWidget *parent = nullptr);
    [[nodiscard]] static QRgb colorOf(bool vip, bool bot) { return bot ? app_theme::AppColors::memberName : vip ? app_theme::AppColors::vipName : app_theme::AppColors::textSecondary; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_name;
    QRgb m_color;
};

} // namespace zeph
