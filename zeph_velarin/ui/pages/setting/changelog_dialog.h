#pragma once

#include <QWidget>

namespace zeph {

/// The "更新已完成" dialog's content, 350 wide: the title, the subtitle banner, each summary
/// block, and "立即体验", which closes the dialog it is in.
class ChangelogDialogLayout final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kWidth = 350;
    static constexpr int kMargin = 20;
    explicit ChangelogDialogLayout(QWidget *parent = nullptr);
};

} // namespace zeph
