#include "ui/pages/login/agreement_row_wrapper.h"

#include "bloc/observe.h"
#include "logic/bloc/login/auth_bloc.h"
#include "ui/pages/login/login_row_parts.h"

namespace zeph {

namespace {

using zeph::login_row_parts::rowLayout;

} // namespace

AgreementRowWrapper::AgreementRowWrapper(AuthBloc &auth, QString siteUrl, QWidget *parent)
    : QWidget(parent)
{
    m_row = new AgreementRow(auth.state().agreementChecked, [&auth](bool checked) { auth.add(AuthAgreementChanged{checked}); },
                             std::move(siteUrl), this);
    rowLayout(this)->addWidget(m_row);
    bloc::observeSelect(auth, this, [](const AuthState &s) { return s.agreementChecked; }, [this](bool checked) { m_row->setChecked(checked); });
}

} // namespace zeph
