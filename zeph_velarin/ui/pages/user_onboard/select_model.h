#pragma once

#include "logic/bloc/onboard/onboard_holders.h"
#include "ui/pages/user_onboard/edit_avatar_and_name.h"

#include <QWidget>

#include <functional>
#include <memory>

class QStackedWidget;

namespace ui {
class Button;
}

namespace zeph {

/// Creating a first area: the template list, then the name editor.
class SelectModel final : public QWidget {
    Q_OBJECT
public:
    SelectModel(const OnboardScope &scope, std::function<void()> onBack, QWidget *parent = nullptr);
    [[nodiscard]] CreateAreaBloc &bloc() { return *m_bloc; }
    [[nodiscard]] bool showsTemplates() const;

private:
    void rebuild();

    std::unique_ptr<CreateAreaBloc> m_bloc;
    std::function<void()> m_onBack;
    QStackedWidget *m_stack = nullptr;
    QWidget *m_templates = nullptr;
    QWidget *m_editor = nullptr;
    ui::Button *m_submit = nullptr;
};

} // namespace zeph
