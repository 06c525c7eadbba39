#pragma once

#include "data/data/session_context.h"
#include "logic/provider/channel_invitation_holder.h"

#include <functional>
#include <memory>

namespace zeph {

class MainHolderSlots;
class ChannelInvitationBloc;
class HttpLocalServer;
class ImageSource;
class InvitationPresenter;
class MainBlocsProvider;
class NavBloc;

/// The main tree's channel invitation holder: the application-wide `ChannelInvitationBloc`,
/// announcing each resolved invitation and each request to enter one, and the presenter of the
/// window's invite-others dialog.
class ChannelInvitationMainHolder final : public ChannelInvitationHolder {
    Q_OBJECT

public:
    /// Makes the presenter of the window of `tree` over its invitation holder's `bloc`.
    using MakePresenter = std::function<std::unique_ptr<InvitationPresenter>(MainBlocsProvider *tree, ChannelInvitationBloc &bloc)>;

    /// `session`: what the holder's own `ChannelInvitationBloc` reads through (when `bloc` is null).
    /// `server` null: the application's local server. `nav` null: the tree's navigation holder.
    /// `images`: where the dialog's area picture comes from.
    ChannelInvitationMainHolder(SessionContext session, ImageSource &images, QObject *parent, ChannelInvitationBloc *bloc = nullptr,
                                HttpLocalServer *server = nullptr, std::function<NavBloc *()> nav = {});
    ~ChannelInvitationMainHolder() override;

    void start() override;
    void close() override;
    [[nodiscard]] QWidget *buildInvitationDialog(const ChannelInvitationDetail &detail) override;
    [[nodiscard]] ChannelInvitationBloc &bloc() const { return *m_bloc; }
    /// The invite controls' presenter: the one given, else the stand-in over this holder's bloc.
    [[nodiscard]] InvitationPresenter &presenter() const { return *m_presenter; }
    void setPresenter(std::unique_ptr<InvitationPresenter> presenter);

    /// Fills the main tree's slot with this holder, reading through the tree's session, with the
    /// presenter `makePresenter` makes for the tree (none: the stand-in), its dialogs showing
    /// pictures from `images`.
    static void install(MainHolderSlots &holderSlots, ImageSource &images, MakePresenter makePresenter = {});

private:
    ChannelInvitationBloc *m_bloc;
    std::unique_ptr<InvitationPresenter> m_presenter;
    HttpLocalServer *m_server;
    std::function<NavBloc *()> m_nav;
    ImageSource &m_images;
    int m_dealt = 0;
    int m_entered = 0;
};

} // namespace zeph
