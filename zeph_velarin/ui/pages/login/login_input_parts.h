#pragma once
// How the login inputs are built bare and drop their error on an edit.

#include <QWidget>
#include "logic/bloc/login/auth_bloc.h"
#include "uikit/inputs/input_field.h"
#include <QVBoxLayout>

namespace zeph::login_input_parts {

inline QVBoxLayout *bare(QWidget *widget)
{
    auto *column = new QVBoxLayout(widget);
    column->setContentsMargins(0, 0, 0, 0);
    return column;
}

// Typing (not a text set by the page) takes the input's error away until it is checked again.
inline void clearErrorOnEdit(AuthBloc &auth, ui::InputField *field, AuthInput input)
{
    QObject::connect(field, &ui::InputField::edited, field, [&auth, input] { auth.add(AuthInputEdited{input}); });
}

} // namespace zeph::login_input_parts
