#pragma once

#include "app_theme/app_text_style.h"
#include "app_theme/app_colors.h"

#include <QWidget>

#include <optional>

namespace zeph {

/// The name in person rows: mint for members and service accounts, grey that brightens on hover.
class UserItemName final : public QWidget {
    Q_OBJECT
public:
    struct Props {
        QString name;
        bool hovering = false;
        bool pressed = false;
        bool selected = false;
        app_theme::AppTextStyle style = app_theme::AppTextStyle::of(14, std::nullopt, app_theme::AppColors::textSecondary);
        std::optional<QRgb> color;
        bool vip = false;
    };
    explicit UserItemName(Props props, QWidget *parent = nullptr);
    void setProps(Props props);
    [[nodiscard]] static QRgb colorOf(const Props &props);
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Props m_props;
};

} // namespace zeph
