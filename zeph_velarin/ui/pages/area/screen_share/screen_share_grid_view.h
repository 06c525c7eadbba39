#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include <memory>

namespace zeph {

class ScreenShareBloc;
class ScreenShareThumbnails;
class ScreenShareSourceCell;

/// The picker's grid of capture sources: two columns of thumbnails with their names; the chosen
/// source is framed in blue, and a tap chooses another.
class ScreenShareGridView final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kColumns = 2;
    static constexpr int kRowGap = 16;
    static constexpr int kColumnGap = 24;

    ScreenShareGridView(ScreenShareBloc &bloc, QList<qint64> ids, std::shared_ptr<ScreenShareThumbnails> thumbnails,
                        QWidget *parent = nullptr);
    [[nodiscard]] const QList<qint64> &ids() const { return m_ids; }
    [[nodiscard]] QList<ScreenShareSourceCell *> cells() const { return m_cells; }

private:
    void refresh();

    QPointer<ScreenShareBloc> m_bloc;
    QList<qint64> m_ids;
    QList<ScreenShareSourceCell *> m_cells;
};

} // namespace zeph
