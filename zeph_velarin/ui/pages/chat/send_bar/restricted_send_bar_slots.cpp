#include "ui/pages/chat/send_bar/restricted_send_bar_slots.h"

#include "logic/bloc/area/area_bloc.h"

namespace zeph {

RestrictedSendBarSlots &RestrictedSendBarSlots::installed()
{
    static RestrictedSendBarSlots instance;
    return instance;
}

} // namespace zeph
