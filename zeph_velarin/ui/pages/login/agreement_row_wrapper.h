#pragma once

#include "ui/pages/login/agreement_row.h"

#include <QWidget>

namespace zeph {

class AuthBloc;

class AgreementRowWrapper final : public QWidget {
    Q_OBJECT
public:
    AgreementRowWrapper(AuthBloc &auth, QString siteUrl, QWidget *parent = nullptr);
    [[nodiscard]] AgreementRow *row() const { return m_row; }

private:
    AgreementRow *m_row = nullptr;
};

} // namespace zeph
