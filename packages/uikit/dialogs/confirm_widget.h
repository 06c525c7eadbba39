#pragma once

#include "app_theme/app_text_style.h"
#include "app_theme/app_colors.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>

namespace ui {

class BoxedText;

/// The standard dialog widths.
enum class DialogWidth { mini };
[[nodiscard]] int widthOf(DialogWidth width);

struct ConfirmWidgetProps {
    QString title;
    /// The action is destructive: title and confirm text in the error colours.
    bool waring = false;
    QWidget *content = nullptr;
    QString confirmText;
    app_theme::AppTextStyle titleStyle = app_theme::AppTextStyle::of(18, 500, app_theme::AppColors::textStandard);
    bool confirmEnabled = true;
};

/// The yes/no dialog's view: title, content, then "取消" and the confirm text at the right.
/// "取消" closes its dialog with false, the confirm text with true.
class ConfirmWidget : public QWidget {
    Q_OBJECT
public:
    explicit ConfirmWidget(ConfirmWidgetProps props, QWidget *parent = nullptr);
    void setConfirmEnabled(bool enabled);
    [[nodiscard]] const ConfirmWidgetProps &props() const { return m_props; }
    [[nodiscard]] BoxedText *cancelButton() const { return m_cancel; }
    [[nodiscard]] BoxedText *confirmButton() const { return m_confirm; }

private:
    void updateConfirm();
    ConfirmWidgetProps m_props;
    BoxedText *m_cancel = nullptr;
    BoxedText *m_confirm = nullptr;
};

/// Asks a yes/no question in a 350-pixel basic dialog; true only when the user confirmed.
QCoro::Task<bool> showCustomConfirmDialog(QWidget *context, QWidget *content, QString confirmText, QString title,
                                          bool waring = false,
                                          app_theme::AppTextStyle titleStyle = app_theme::AppTextStyle::of(18, 500,
                                                                                                         app_theme::AppColors::textStandard));
QCoro::Task<bool> showConfirmDialog(QWidget *context, QWidget *content, QString confirmText, QString title,
                                    app_theme::AppTextStyle titleStyle, bool waring = false);

/// The footer of the mute and ban dialogs: "取消" (closes the dialog) and the confirm text.
class DialogBottomButton : public QWidget {
    Q_OBJECT
public:
    DialogBottomButton(QString confirmText, std::function<void()> confirmAction, QWidget *parent = nullptr);
};

} // namespace ui
