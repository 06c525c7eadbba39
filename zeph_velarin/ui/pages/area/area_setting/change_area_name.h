#pragma once

#include <QPointer>
#include <QWidget>

namespace ui {
class BoxedText;
class RenameForm;
class UnderLineInput;
} // namespace ui

namespace zeph {

class AreaDetailBasicBloc;

/// "更改域名": the name input (at most 20 user-perceived characters, with a counter) starting
/// with the current name, "取消" and "保存". Saving, and Enter, need a name that is not blank.
class ChangeAreaName final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxLength = 20;
    explicit ChangeAreaName(AreaDetailBasicBloc &bloc, QWidget *parent = nullptr);

    /// Not blank once trimmed, and at most 20 user-perceived characters.
    [[nodiscard]] static bool isValidName(const QString &name);
    [[nodiscard]] ui::UnderLineInput *input() const;
    [[nodiscard]] ui::BoxedText *cancelButton() const;
    [[nodiscard]] ui::BoxedText *saveButton() const;

private:
    QPointer<AreaDetailBasicBloc> m_bloc;
    ui::RenameForm *m_form;
};

} // namespace zeph
