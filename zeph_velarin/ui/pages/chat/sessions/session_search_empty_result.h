#pragma once

#include "ui/pages/chat/sessions/session_empty_view.h"

namespace zeph {

/// The search keyword matches no direct chat.
class SessionSearchEmptyResult final : public SessionEmptyView {
    Q_OBJECT
public:
    static inline const QString kText = QStringLiteral("无搜索结果");
    static inline const QString kPicture = QStringLiteral("assets/rasters/empty_result.svg");
    explicit SessionSearchEmptyResult(QWidget *parent = nullptr);
};

} // namespace zeph
