#include "data/sdk/rtc/agora.h"

namespace zeph {

Agora &Agora::instance()
{
    static Agora *engine = new Agora();
    return *engine;
}

} // namespace zeph
