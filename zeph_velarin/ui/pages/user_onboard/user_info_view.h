#pragma once

#include "logic/bloc/onboard/onboard_holders.h"
#include "ui/pages/user_onboard/edit_avatar_and_name.h"
#include "ui/pages/user_onboard/search_area_page.h"
#include "ui/pages/user_onboard/select_model.h"

#include <QWidget>

#include <memory>

class QStackedWidget;

namespace zeph {

/// The four first-run pages in one view that changes page only through `goPage`.
class UserInfoView final : public QWidget {
    Q_OBJECT
public:
    enum Page { info = 0, crateOrJoin = 1, create = 2, join = 3 };
    explicit UserInfoView(OnboardScope scope, QWidget *parent = nullptr);
    ~UserInfoView() override;
    void goPage(Page page);
    [[nodiscard]] int currentPage() const;
    [[nodiscard]] AvatarAndNameUpdateCubit &profile() { return *m_profile; }
    [[nodiscard]] EditAvatarAndName *editPage() const { return m_edit; }
    [[nodiscard]] SelectModel *selectModel() const { return m_select; }
    [[nodiscard]] SearchAreaPage *searchPage() const { return m_search; }

private:
    OnboardScope m_scope;
    std::unique_ptr<AvatarAndNameUpdateCubit> m_profile;
    std::unique_ptr<MyAreasCodeBloc> m_codes;
    QStackedWidget *m_pages = nullptr;
    EditAvatarAndName *m_edit = nullptr;
    SelectModel *m_select = nullptr;
    SearchAreaPage *m_search = nullptr;
};

} // namespace zeph
