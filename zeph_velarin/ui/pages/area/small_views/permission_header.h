#pragma once

#include <QWidget>

namespace zeph {

/// The title above one group of the role editor's permissions: one line in the secondary
/// colour, at most 558 wide, 22 px high.
class PermissionHeader : public QWidget {
    Q_OBJECT
public:
    PermissionHeader(const QString &text, const QString &objectName, QWidget *parent = nullptr);
};

} // namespace zeph
