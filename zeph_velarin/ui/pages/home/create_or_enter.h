#pragma once

#include "logic/bloc/my_areas_code/my_areas_code_bloc.h"
#include "ui/pages/home/create_area_page.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

namespace ui {
class CommonSearchBar;
}

namespace zeph {

/// The create-or-enter choice: "创建" (an area of one's own) and the search by area code whose
/// found area is entered. Any area entered meanwhile closes the dialog.
class CreateOrEnter final : public QWidget {
    Q_OBJECT
public:
    CreateOrEnter(CreateAreaScope scope, std::function<void()> onCreate, QWidget *parent = nullptr);
    ~CreateOrEnter() override;
    [[nodiscard]] MyAreasCodeBloc &codes() { return *m_codes; }
    [[nodiscard]] ui::CommonSearchBar *searchBar() const { return m_search; }
    /// What the result place shows now: "", "未找到匹配结果", "搜索中" or the found area's name.
    [[nodiscard]] QString shownResult() const { return m_shown; }

private:
    void renderResult();

    CreateAreaScope m_scope;
    std::unique_ptr<MyAreasCodeBloc> m_codes;
    ui::CommonSearchBar *m_search = nullptr;
    QWidget *m_result = nullptr;
    QWidget *m_resultView = nullptr;
    QString m_shown;
};

} // namespace zeph
