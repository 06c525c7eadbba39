#pragma once

#include "data/data/voice/screen_share_data_provider.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class QHBoxLayout;

namespace zeph {

class ScreenShareBloc;
class ScreenShareSelectItem;

/// One picker of the format section: its label ("分辨率" or "帧率") over one cell per option of
/// the plan. The options and the first choice are read once, just after the picker is placed;
/// later lists show at the next opening.
class ScreenShareSelect final : public QWidget {
    Q_OBJECT
public:
    enum class SelectType { dimensions, frameRate };

    ScreenShareSelect(ScreenShareBloc &bloc, SelectType type, QWidget *parent = nullptr);
    [[nodiscard]] SelectType type() const { return m_type; }
    [[nodiscard]] QString label() const;
    [[nodiscard]] const QString &selectedName() const { return m_selectedName; }
    [[nodiscard]] QList<ScreenShareSelectItem *> items() const { return m_items; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void takeOptions();
    void choose(const ScreenShareParam &param);
    void markSelected();

    QPointer<ScreenShareBloc> m_bloc;
    SelectType m_type;
    QString m_selectedName;
    QHBoxLayout *m_row;
    QList<ScreenShareSelectItem *> m_items;
};

} // namespace zeph
