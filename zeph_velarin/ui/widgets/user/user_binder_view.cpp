#include "ui/widgets/user/user_binder_view.h"

#include <QVBoxLayout>

namespace zeph {

UserBinderView::UserBinderView(UserId id, Build build, QWidget *parent, UserSource &source)
    : QWidget(parent)
    , m_build(std::move(build))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_binder = new UserDataStreamBuilder(std::move(id), [this](const UserPtr &user) { rebuild(user); }, this, source);
}

void UserBinderView::rebuild(const UserPtr &user)
{
    QWidget *next = m_build ? m_build(m_content, user) : nullptr;
    if (next == m_content) {
        return;
    }
    if (m_content) {
        layout()->removeWidget(m_content);
        m_content->deleteLater();
    }
    m_content = next;
    if (next != nullptr) {
        layout()->addWidget(next);
    }
}

} // namespace zeph
