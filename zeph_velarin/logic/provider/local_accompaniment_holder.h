#pragma once

#include "logic/provider/main_holder.h"

namespace zeph {

class LocalAccompanimentHolder : public MainHolder {
    Q_OBJECT

public:
    using MainHolder::MainHolder;
    virtual void stopSystemAudioLoopback() = 0;
};

} // namespace zeph
