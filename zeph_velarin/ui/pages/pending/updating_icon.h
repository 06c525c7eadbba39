#pragma once

#include <QLabel>

namespace zeph {

/// The picture of the version check and the download: the updating drawing at 220x160,
/// decoded at twice that width so it stays sharp on high-density screens.
class UpdatingIcon final : public QLabel {
    Q_OBJECT

public:
    static constexpr QSize kSize{220, 160};
    explicit UpdatingIcon(QWidget *parent = nullptr);
};

} // namespace zeph
