#include "data/models/session.h"

#include "data/data/auth_data_provider.h"

namespace zeph {

bool Session::isSelf() const { return AuthDataProvider::instance().isCurrentUid(uid); }

} // namespace zeph
