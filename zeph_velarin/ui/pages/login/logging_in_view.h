#pragma once

#include "ui/pages/login/login_scope.h"

#include <QPixmap>
#include <QWidget>

namespace ui {
class FixedText;
} // namespace ui

namespace zeph {

class LoggingInView final : public QWidget {
    Q_OBJECT
public:
    explicit LoggingInView(const LoginScope &scope, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_picture;
    ui::FixedText *m_words = nullptr;
    ui::FixedText *m_author = nullptr;
};

} // namespace zeph
