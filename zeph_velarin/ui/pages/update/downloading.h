#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QProgressBar;

namespace zeph {

class UpdaterBloc;
struct UpdaterState;

/// The update window's body: the picture, the headline (the error once there is one), the
/// waiting line and the download's progress, indeterminate while the length is unknown.
class Downloading final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kBarWidth = 590;

    explicit Downloading(UpdaterBloc *bloc, QWidget *parent = nullptr);

    [[nodiscard]] QString headline() const;
    /// Shows `state` (the holder's states arrive here too).
    void display(const UpdaterState &state);
    [[nodiscard]] QProgressBar *progressBar() const { return m_bar; }

private:
    void render();

    QPointer<UpdaterBloc> m_bloc;
    QLabel *m_headline = nullptr;
    QProgressBar *m_bar = nullptr;
};

} // namespace zeph
