#pragma once

#include <QPointer>
#include <QWidget>

namespace ui {
class BoxedText;
class TextEditingController;
class UnderLineInput;
} // namespace ui

namespace zeph {

class CreateEditGroupBloc;

/// Creates a category or renames one: "创建分类" or "编辑分类", the name input (starting with
/// the current name), "取消" and "保存", which is enabled while the name can be saved. The
/// dialog stays open until its opener closes it on the holder's outcome.
class CreateCategories final : public QWidget {
    Q_OBJECT
public:
    explicit CreateCategories(CreateEditGroupBloc &bloc, QWidget *parent = nullptr);

    /// Sends the create or the rename when the name can be saved.
    void createOrEditGroup();
    [[nodiscard]] ui::UnderLineInput *input() const { return m_input; }
    [[nodiscard]] ui::BoxedText *cancelButton() const { return m_cancel; }
    [[nodiscard]] ui::BoxedText *saveButton() const { return m_save; }

private:
    void render();
    QPointer<CreateEditGroupBloc> m_bloc;
    ui::TextEditingController *m_controller;
    ui::UnderLineInput *m_input = nullptr;
    ui::BoxedText *m_cancel = nullptr;
    ui::BoxedText *m_save = nullptr;
};

} // namespace zeph
