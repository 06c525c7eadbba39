#include "logic/cubit/join_channel/voice_join_services.h"

namespace zeph {

QCoro::Task<bool> GrantedMicrophonePermission::ensureMicrophonePermission()
{
    co_return true;
}

} // namespace zeph
