#pragma once

#include <QString>
#include <QWidget>

#include <functional>

namespace ui {
class BoxedText;
}

namespace zeph {

/// "支付成功": what was bought and until when Pro lasts, with "完成". The texts are those given at
/// opening; later states do not change them.
class ScreenSharePurchaseResultDialog final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 350;

    ScreenSharePurchaseResultDialog(QString endTimeText, QString goodsName, std::function<void()> done, QWidget *parent = nullptr);

    [[nodiscard]] const QString &endTimeText() const { return m_endTime; }
    [[nodiscard]] const QString &goodsName() const { return m_goodsName; }
    [[nodiscard]] ui::BoxedText *doneButton() const { return m_done; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_endTime;
    QString m_goodsName;
    ui::BoxedText *m_done;
};

} // namespace zeph
