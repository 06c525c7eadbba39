#pragma once

#include "data/data/session_context.h"
#include "logic/bloc/my_areas_code/my_areas_code_bloc.h"
#include "logic/provider/main_holder.h"

namespace zeph {

class MainHolderSlots;

/// The main window's app-wide code search.
class MyAreasCodeHolder final : public MainHolder {
    Q_OBJECT
public:
    MyAreasCodeHolder(AuthDataProvider &auth, QObject *parent = nullptr);
    [[nodiscard]] MyAreasCodeBloc &bloc() { return m_bloc; }
    void close() override { m_bloc.close(); }

private:
    MyAreasCodeBloc m_bloc;
};

/// Fills the main window's code-search row.
void fillMyAreasCodeSlot(MainHolderSlots &holderSlots, SessionContext session);

} // namespace zeph
