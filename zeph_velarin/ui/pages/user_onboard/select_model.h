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

class ItemChangeNameAndAvatar;

/// Creating a first area: the template list, then the name editor.
class SelectModel final : public QWidget {
    Q_OBJECT
public:
    SelectModel(const OnboardScope &scope, std::function<void()> onBack, QWidget *parent = nullptr);
    ~SelectModel() override;
    [[nodiscard]] CreateAreaBloc &bloc() { return *m_bloc; }
    [[nodiscard]] bool showsTemplates() const;
    [[nodiscard]] ItemChangeNameAndAvatar *nameEditor() const { return m_nameEditor; }
    /// Chooses and crops a picture, then uploads it (while the editor is still shown).
    QCoro::Task<> chooseAvatar();

private:
    void rebuild();
    void rebuildEditor();

    std::unique_ptr<CreateAreaBloc> m_bloc;
    std::function<void()> m_onBack;
    // Where the editor's web picture comes from (the scope's, else none).
    ImageSource &m_images;
    QStackedWidget *m_stack = nullptr;
    QWidget *m_templates = nullptr;
    QWidget *m_editor = nullptr;
    QWidget *m_editorSlot = nullptr;
    ItemChangeNameAndAvatar *m_nameEditor = nullptr;
    QString m_editorPicture;
    ui::Button *m_submit = nullptr;
};

} // namespace zeph
