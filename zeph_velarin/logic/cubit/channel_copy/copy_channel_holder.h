#pragma once

#include "logic/bloc/create_status/create_status.h"

#include "data/models/channel.h"

#include <QObject>
#include <QString>

#include <optional>

namespace zeph {

/// What the copy dialog reads of a channel copy in progress.
struct CopyChannelView {
    static constexpr int kMaxNameLength = 20;

    Channel source;
    /// The new name; the source channel's name until the user types.
    QString name;
    QString areaId;
    CreateStatus status = CreateStatus::creating;
    /// Known once the copy succeeded.
    std::optional<QString> newChannelId;

    /// Not blank, and at most 20 user-perceived characters.
    [[nodiscard]] bool canSave() const;
    /// The name the service gets: trailing blanks dropped, leading ones kept.
    [[nodiscard]] QString nameToSend() const;
    friend bool operator==(const CopyChannelView &, const CopyChannelView &) = default;
};

/// The copy's state holder as the dialog drives it; the channel administration implements it.
class CopyChannelHolder : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    [[nodiscard]] virtual const CopyChannelView &view() const = 0;
    virtual void nameChanged(const QString &name) = 0;
    /// Asks the service for the copy; the status follows.
    virtual void submit() = 0;

Q_SIGNALS:
    void changed();
};

} // namespace zeph
