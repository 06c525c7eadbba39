#pragma once

#include "ui/pages/chat/sessions/session_empty_view.h"

namespace zeph {

/// No direct chat at all.
class SessionEmptyResult final : public SessionEmptyView {
    Q_OBJECT
public:
    static inline const QString kText = QStringLiteral("暂无私信");
    static inline const QString kPicture = QStringLiteral("assets/rasters/empty_session.svg");
    explicit SessionEmptyResult(QWidget *parent = nullptr);
};

} // namespace zeph
