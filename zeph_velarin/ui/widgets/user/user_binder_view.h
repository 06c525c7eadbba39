#pragma once

#include "ui/widgets/user/user_data_stream_builder.h"
#include "ui/widgets/user/user_source.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace zeph {

/// A view whose content follows one person: `build` makes the content for the latest user
/// (null while unknown) and may update and return the current content instead of a new one.
class UserBinderView final : public QWidget {
    Q_OBJECT
public:
    using Build = std::function<QWidget *(QWidget *current, const UserPtr &user)>;

    UserBinderView(UserId id, Build build, QWidget *parent, UserSource &source);
    void setUserId(const UserId &id) { m_binder->setUserId(id); }
    [[nodiscard]] QWidget *content() const { return m_content; }
    [[nodiscard]] const UserPtr &user() const { return m_binder->user(); }

private:
    void rebuild(const UserPtr &user);
    Build m_build;
    QPointer<QWidget> m_content;
    UserDataStreamBuilder *m_binder = nullptr;
};

} // namespace zeph
