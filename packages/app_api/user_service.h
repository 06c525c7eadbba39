#pragma once

#include "app_api/api_bases.h"

#include <qcoro/qcorotask.h>

namespace app_api {

/// The user's profile.
class UserService final : public ApiBaseApp {
public:
    [[nodiscard]] QCoro::Task<ApiResponse> getSelfDetail(QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> setUserName(QString name, QString uid, QString signature, bool toastMessage = true) const;
    [[nodiscard]] QCoro::Task<ApiResponse> createUserName(QString name, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> setIntroduction(QString introduction, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> setPid(QString pid, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> updateAvatar(QString path, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> updateBanner(QString path, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> setPhone(QString phone, QString code, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> setPassword(QString password, QString code, QString phone, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> getPasswordSet(QString phone) const;
    [[nodiscard]] QCoro::Task<ApiResponse> disable(QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> againstDisable(QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> getInfo(QString target, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> getDetail(QString target, QString uid, QString signature) const;
};

} // namespace app_api
