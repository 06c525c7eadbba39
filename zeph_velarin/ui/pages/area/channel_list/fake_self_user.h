#pragma once

// A settable source of the channel list's neighbours, for tests, the gallery and the benchmarks.

#include "ui/pages/area/channel_list/self_user_source.h"

namespace zeph {

class FakeSelfUser final : public SelfUserSource {
    Q_OBJECT
public:
    using SelfUserSource::SelfUserSource;
    [[nodiscard]] UserPtr self() const override { return m_user; }
    void set(UserPtr user);

private:
    UserPtr m_user;
};

} // namespace zeph
