#include "ui/pages/pending/pending_switcher.h"

#include "etc/log/log_service.h"
#include "logic/bloc/version/ensure_webview_cubit.h"
#include "start_marks/start_marks.h"
#include "ui/pages/pending/check_update_view.h"
#include "ui/pages/pending/check_webview_view.h"
#include "ui/routes/app_shell_hooks.h"

#include <QPointer>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace zeph {

PendingSwitcher::PendingSwitcher(VersionBloc *version, EnsureWebviewCubit *webview, PendingActions actions, QWidget *parent)
    : QWidget(parent)
    , m_version(version)
    , m_webview(webview)
    , m_actions(std::move(actions))
    , m_status(version != nullptr ? version->state().status : VersionStatus::unknown)
{
    setObjectName(QStringLiteral("PendingSwitcher"));
    if (!m_actions.writeEnter) {
        m_actions.writeEnter = [] { LogService::instance().writeEnter(true); };
    }
    if (!m_actions.applyLoginForm) {
        m_actions.applyLoginForm = [] { AppShellHooks::instance().applyForm(WindowForm::login); };
    }
    m_stack = new QStackedLayout(this);
    m_checkUpdate = new CheckUpdateView(version, this);
    m_checkWebview = new CheckWebviewView(webview, this);
    m_stack->addWidget(m_checkUpdate);
    m_stack->addWidget(m_checkWebview);

    m_latest = m_status == VersionStatus::latest;
    m_installed = webview != nullptr && webview->state().state == WebviewState::installed;
    if (version != nullptr) {
        connect(version, &bloc::BlocBase::stateChanged, this, &PendingSwitcher::onVersion);
    }
    if (webview != nullptr) {
        connect(webview, &bloc::BlocBase::stateChanged, this, &PendingSwitcher::onWebview);
    }
    render();
    tryFinish();
    QPointer<PendingSwitcher> self(this);
    QTimer::singleShot(0, this, [self] {
        if (self) {
            self->m_actions.applyLoginForm();
        }
    });
}

bool PendingSwitcher::showsVersionCheck() const
{
    return m_stack->currentWidget() == m_checkUpdate;
}

void PendingSwitcher::onVersion()
{
    const VersionState state = m_version->state();
    if (state.status == m_status) {
        return; // only a change of the status counts
    }
    m_status = state.status;
    if (state.status == VersionStatus::latest) {
        start_marks::mark("version-latest");
        m_latest = true;
        render();
        tryFinish();
    } else if (state.status == VersionStatus::outdated) {
        if (m_actions.startUpdate) {
            m_actions.startUpdate(state.downloadUrl, state.packageSha256);
        }
        if (m_actions.go) {
            m_actions.go(QStringLiteral("/update"));
        }
    }
}

void PendingSwitcher::onWebview()
{
    if (m_webview->state().state == WebviewState::installed) {
        start_marks::mark("webview-installed");
        m_installed = true;
        render();
        tryFinish();
    }
}

void PendingSwitcher::tryFinish()
{
    if (m_finished || !m_latest || !m_installed) {
        return;
    }
    m_finished = true;
    start_marks::mark("pending-finished");
    m_actions.writeEnter();
    if (m_actions.go) {
        m_actions.go(QStringLiteral("/"));
    }
}

void PendingSwitcher::render()
{
    // The web-view panel is empty once the runtime is there: the version panel ("最新版本") stays
    // up instead, under the next screen's fade, rather than a blank window.
    const bool webviewPanel = m_latest && !m_installed;
    m_stack->setCurrentWidget(webviewPanel ? static_cast<QWidget *>(m_checkWebview) : m_checkUpdate);
}

PendingProvider::PendingProvider(PendingActions actions, QWidget *parent)
    : QWidget(parent)
    , m_version(new VersionBloc(this))
    , m_webview(new EnsureWebviewCubit(this))
{
    setObjectName(QStringLiteral("PendingProvider"));
    m_version->add(VersionInitialRequest{});
    m_webview->init();
    m_switcher = new PendingSwitcher(m_version, m_webview, std::move(actions), this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_switcher);
}

PendingProvider::~PendingProvider()
{
    // The switcher goes first so no closing state reaches it.
    delete m_switcher;
    m_version->close();
    m_webview->close();
}

} // namespace zeph
