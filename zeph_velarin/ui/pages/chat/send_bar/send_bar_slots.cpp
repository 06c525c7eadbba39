#include "ui/pages/chat/send_bar/send_bar_slots.h"

#include "logic/bloc/rich_editor/rich_editor_bloc.h"
#include "logic/bloc/sender/sender_bloc.h"
#include "logic/mixin/app_focus_cubit.h"
#include "ui/pages/chat/send_bar/text_field/rich_editing_controller.h"

namespace zeph {

SendBarSlots &SendBarSlots::installed()
{
    static SendBarSlots slotsInstance;
    return slotsInstance;
}

} // namespace zeph
