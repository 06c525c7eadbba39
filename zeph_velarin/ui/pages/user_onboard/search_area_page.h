#pragma once

#include "logic/bloc/onboard/onboard_holders.h"
#include "uikit/inputs/text_editing_controller.h"
#include "ui/pages/user_onboard/edit_avatar_and_name.h"

#include <QWidget>

#include <functional>
#include <memory>

class QLabel;

namespace ui {
class TextEditingController;
}

namespace zeph {

/// Finding an area by its id and joining it.
class SearchAreaPage final : public QWidget {
    Q_OBJECT
public:
    SearchAreaPage(const OnboardScope &scope, MyAreasCodeBloc &codes, std::function<void()> onBack, QWidget *parent = nullptr);
    [[nodiscard]] ui::TextEditingController *searchController() const { return m_search.get(); }
    [[nodiscard]] QLabel *emptyResult() const { return m_empty; }
    [[nodiscard]] QWidget *foundRow() const { return m_found; }
    QCoro::Task<> join();

private:
    void refresh();

    const OnboardScope &m_scope;
    MyAreasCodeBloc &m_codes;
    std::unique_ptr<ui::TextEditingController> m_search;
    QLabel *m_empty = nullptr;
    QWidget *m_found = nullptr;
    QLabel *m_foundName = nullptr;
};

} // namespace zeph
