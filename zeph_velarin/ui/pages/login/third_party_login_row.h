#pragma once

#include <QWidget>

namespace zeph {

class AuthBloc;

/// The WeChat sign-in button.
class ThirdPartyLoginRow final : public QWidget {
    Q_OBJECT
public:
    explicit ThirdPartyLoginRow(AuthBloc &auth, QWidget *parent = nullptr);
};

} // namespace zeph
