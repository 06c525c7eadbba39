#pragma once

#include <QRgb>

namespace app_theme {

/// The interface's palette, as 32-bit ARGB values, named by what each colour is for. Views use
/// these names, never literals, so one colour changes in one place.
struct AppColors {
    // Text and icons on the dark surfaces.
    static constexpr QRgb textStandard = 0xFFDCDCDC;
    static constexpr QRgb textHighlight = 0xFFEEEEEE;
    static constexpr QRgb textSecondary = 0x80FFFFFF;
    static constexpr QRgb textDisabled = 0x4DFFFFFF;
    static constexpr QRgb textFaint = 0x40FFFFFF;
    static constexpr QRgb textBright = 0xFFFFFFFF;
    static constexpr QRgb textSelection = 0xFFC4C4C4;
    static constexpr QRgb greyMark = 0xFF606060;
    static constexpr QRgb midGrey = 0xFF808080;

    // The accent (primary buttons, links, progress) and its states.
    static constexpr QRgb accent = 0xFF4FA1ED;
    static constexpr QRgb accentHover = 0xFF86C3F4;
    static constexpr QRgb accentPressed = 0xFF1D579D;
    static constexpr QRgb accentLight = 0xFF93CBFF;

    // Errors and destructive actions.
    static constexpr QRgb error = 0xFFDD3131;
    static constexpr QRgb errorHover = 0xFFFF534A;
    static constexpr QRgb errorPressed = 0xFFBF021C;

    // Presence and the green and cyan icon looks.
    static constexpr QRgb online = 0xFF00B176;
    static constexpr QRgb onlineHalo = 0x4D00B176;
    static constexpr QRgb positive = 0xFF68DE0C;
    static constexpr QRgb positiveHover = 0xFF8EED43;
    static constexpr QRgb positivePressed = 0xFF4FBA07;
    static constexpr QRgb cyan = 0xFF59CFE9;
    static constexpr QRgb cyanHover = 0xFFA3E8F2;
    static constexpr QRgb cyanPressed = 0xFF227C9B;

    // Dark surfaces, from the window to raised controls.
    static constexpr QRgb window = 0xFF121212;
    static constexpr QRgb bubble = 0xFF171717;
    static constexpr QRgb panel = 0xFF202020;
    static constexpr QRgb searchLine = 0xFF252525;
    static constexpr QRgb rule = 0xFF282828;
    static constexpr QRgb raised = 0xFF303030;
    static constexpr QRgb avatarBack = 0xFF3A3A3A;
    static constexpr QRgb ruleStrong = 0xFF404040;

    // White veils over dark surfaces: fills, hover and press states, lines.
    static constexpr QRgb inputFill = 0x05FFFFFF;
    static constexpr QRgb pressVeil = 0x0DFFFFFF;
    static constexpr QRgb tagFill = 0x0FFFFFFF;
    static constexpr QRgb hoverVeil = 0x1AFFFFFF;
    static constexpr QRgb switchTrack = 0x2EFFFFFF;
    static constexpr QRgb faintLine = 0x33FFFFFF;
    static constexpr QRgb calendarDisabledText = 0x61FFFFFF;

    // Light surfaces (light dialogs and menus): their text, icons, fills and lines.
    static constexpr QRgb lightText = 0xFF000000;
    static constexpr QRgb lightTextSecondary = 0x66000000;
    static constexpr QRgb lightTextDisabled = 0x4D000000;
    static constexpr QRgb lightIconFaint = 0x40000000;
    static constexpr QRgb lightIconBase = 0xFFB8B8B8;
    static constexpr QRgb lightSearchIcon = 0x88000000;
    static constexpr QRgb lightLine = 0x21000000;
    static constexpr QRgb lightSwitchTrack = 0x1A000000;
    static constexpr QRgb lightInputFill = 0x0F000000;
    static constexpr QRgb lightPressVeil = 0x0D000000;
    static constexpr QRgb lightFill = 0xFFF6F6F6;
    static constexpr QRgb calendarText = 0xFFDBDBDB;
    static constexpr QRgb transparent = 0x00000000;

    // Shades laid over content.
    static constexpr QRgb scrim = 0x99000000;
    static constexpr QRgb shade = 0x80000000;
    static constexpr QRgb avatarShade = 0xB2000000;
    static constexpr QRgb dropShadow = 0x66000000;

    // Names of members, bots and members with a membership.
    static constexpr QRgb memberName = 0xFFBBE4DD;
    static constexpr QRgb memberNameHover = 0xFFDCFBF6;
    static constexpr QRgb vipName = 0xFF81ABA7;
    static constexpr QRgb mentionAll = 0xFFEB6EA5;
    static constexpr QRgb mentionAllHover = 0xFFFF94C4;

    // The user card: its gradients, the game line and badges.
    static constexpr QRgb cardGradientTop = 0xFF1F1F1F;
    static constexpr QRgb cardGradientBottom = 0xFF191919;
    static constexpr QRgb cardBannerTop = 0xFF2B3B47;
    static constexpr QRgb cardBannerBottom = 0xFF1D2A33;
    static constexpr QRgb cardBadge = 0xFF1E3A44;
    static constexpr QRgb cardInset = 0xFF1C1C1C;
    static constexpr QRgb gameText = 0xFF42A6C2;
    static constexpr QRgb vipBadgeText = 0xFF1F1F1F;

    // Surfaces, fills and marks that only some views use.
    static constexpr QRgb black = 0xFF000000;             // under the window before the first paint
    static constexpr QRgb pageEmpty = 0xFF1A1A1A;         // an empty page and the top of the shell's shade
    static constexpr QRgb pinnedBar = 0xFF1E1E1E;         // the pinned-message bar
    static constexpr QRgb pinnedPrefix = 0xFF67CAE1;      // its prefix icon
    static constexpr QRgb reactionFill = 0xFF242424;      // a reaction under a row's hover
    static constexpr QRgb reactionMineFill = 0xFF2F3A39;  // the user's own reaction there
    static constexpr QRgb reactionMineHover = 0x4DFFFFFF; // the user's own reaction tag, hovered
    static constexpr QRgb reactionMine = 0x33FFFFFF;      // and at rest
    static constexpr QRgb textStrong = 0xCCFFFFFF;        // a card's title over a dark card
    static constexpr QRgb menuHint = 0x7FFFFFFF;          // menu hints: half white as style sheets round 0.5
    static constexpr QRgb linkPressed = 0xFF3463DE;
    static constexpr QRgb mentionAllChip = 0xB3F0A0AA;
    static constexpr QRgb textSelectionFill = 0x903B5BDB; // selected text in messages and stacked rows
    static constexpr QRgb navFill = 0x14FFFFFF;           // the nav bar's icon plates
    static constexpr QRgb navFillSelected = 0x26FFFFFF;
    static constexpr QRgb navIcon = 0xFFB0B0B0;
    static constexpr QRgb webviewLink = 0xFFC8C8C8;       // the link of the web-view check page
    static constexpr QRgb loginVeil = 0x88000000;         // behind the login page's content
    static constexpr QRgb guideScrim = 0x8A000000;        // around the novice guide's hole (54 %)
    static constexpr QRgb lightCardText = 0xFF262626;     // body text of the light reward card
    static constexpr QRgb lightCard = 0xFFEDEDED;         // the channel invitation's light card
    static constexpr QRgb lightShadow = 0x14000000;       // its soft shadow
    static constexpr QRgb lightEdge = 0x33000000;         // its corner mark
    static constexpr QRgb lightTextMuted = 0x99000000;    // its second-line text
    static constexpr QRgb onboardText = 0xFFCCCCCC;       // onboarding: a link at rest
    static constexpr QRgb onboardDim = 0xFF8A8A8A;        // onboarding: dim text and placeholder glyphs

    // The stacked rows of the alternative message list and the chat page tabs (blue-grey tones).
    static constexpr QRgb slateText = 0xFFE6E6E6;
    static constexpr QRgb slateMuted = 0xFF8A8F98;
    static constexpr QRgb slateAvatar = 0xFF3A3F47;
    static constexpr QRgb slateTab = 0xFF3A3D44;
    static constexpr QRgb slateSurface = 0xFF232428;
    static constexpr QRgb slateButton = 0xFF2B2D31;
    static constexpr QRgb slateIcon = 0xFFB0B4BA;
    static constexpr QRgb slateIconHover = 0xFFDDDDDD;
    static constexpr QRgb slateThumb = 0xFF4A4D52;

    // Level badges of area roles, from the lowest level up.
    static constexpr QRgb levelBase = 0xFF8A8F98;
    static constexpr QRgb levelFour = 0xFF3D8BF5;
    static constexpr QRgb levelEight = 0xFFE06C75;
    static constexpr QRgb levelSixteen = 0xFFF5B83D;

    // The plain-text composer's marks.
    static constexpr QRgb composerText = 0xE6FFFFFF;
    static constexpr QRgb composerMark = 0x59FFFFFF;
    static constexpr QRgb composerLink = 0xFF4CA8FF;
    static constexpr QRgb composerChip = 0xFF5ED6B4;
    static constexpr QRgb composerSelection = 0x803D7EFF;

    // Media blocks: the picture's transfer veil, the invitation card, the viewer's label plate.
    static constexpr QRgb inviteShadow = 0x40000000;
    static constexpr QRgb invitePanel = 0x07FFFFFF;
    static constexpr QRgb viewerPlate = 0xB8000000;
    // Panels' scroll-bar thumbs.
    static constexpr QRgb panelThumb = 0x3CFFFFFF;

    // The screen-share dialogs: the light picker's greys and marks, the Pro badge.
    static constexpr QRgb shareFadedText = 0x33000000;   // an option the plan does not permit (20 %)
    static constexpr QRgb shareTabIdle = 0x85000000;     // the tab not shown (52 %)
    static constexpr QRgb shareLabel = 0xCC000000;       // the sound option's label (80 %)
    static constexpr QRgb shareNote = 0x52000000;        // its note (32 %)
    static constexpr QRgb shareNearWhite = 0xFFFAFAFA;   // the Pro strip's texts
    static constexpr QRgb shareProRed = 0xFFF24E4E;      // the Pro badge
    static constexpr QRgb shareDialogDim = 0x99FFFFFF;   // the trial dialog's quieter text (60 % white)
    static constexpr QRgb sharePanel = 0xFFF2F2F2;       // the picker's light grey panel
};

} // namespace app_theme
