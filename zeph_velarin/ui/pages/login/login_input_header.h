#pragma once

#include "logic/bloc/login/auth_state.h"

#include <QWidget>

#include <functional>

namespace ui {
class FixedText;
}

namespace zeph {

class AuthBloc;

/// The 17-high line above a login input: its label and, while the state's error flag for the
/// input is set, the error text (at the right end, or in place of the label).
class LoginInputHeader : public QWidget {
    Q_OBJECT
public:
    struct Error {
        bool shown = false;
        QString text;
    };
    using ErrorOf = std::function<Error(const AuthState &)>;

    LoginInputHeader(AuthBloc &auth, QString label, ErrorOf errorOf, bool errorReplacesLabel, QWidget *parent = nullptr);
    [[nodiscard]] QString labelText() const;
    [[nodiscard]] QString errorText() const;
    [[nodiscard]] bool isErrorShown() const;

private:
    void render(const Error &error);
    QString m_label;
    bool m_errorReplacesLabel;
    ui::FixedText *m_labelText = nullptr;
    ui::FixedText *m_errorText = nullptr;
};

} // namespace zeph
