#include "logic/bloc/my_areas_code/my_areas_code_holder.h"

#include "logic/provider/main_holder_slots.h"

namespace zeph {

MyAreasCodeHolder::MyAreasCodeHolder(AuthDataProvider &auth, QObject *parent)
    : MainHolder(parent)
    , m_bloc(auth)
{
}

void fillMyAreasCodeSlot(MainHolderSlots &holderSlots, SessionContext session)
{
    holderSlots.fill(MainHolderRow::myAreasCode, [session](QObject *parent, const QString &) -> MainHolder * {
        return new MyAreasCodeHolder(session.identity(), parent);
    });
}

} // namespace zeph
