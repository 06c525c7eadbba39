#pragma once

#include "logic/provider/main_holder.h"

namespace zeph {

/// Pending friend requests or unread direct chats: the chat button's dot. The sessions holder
/// offers it once it exists.
class ChatDotHolder : public MainHolder {
    Q_OBJECT

public:
    using MainHolder::MainHolder;
    [[nodiscard]] virtual bool hasDot() const = 0;

Q_SIGNALS:
    void dotChanged(bool dot);
};

} // namespace zeph
