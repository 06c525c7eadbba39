#pragma once

#include "ui/pages/login/sms_login_view.h"

#include <QWidget>

namespace zeph {

class LostConnectionView final : public QWidget {
    Q_OBJECT
public:
    explicit LostConnectionView(PageAction back, QWidget *parent = nullptr);
};

} // namespace zeph
