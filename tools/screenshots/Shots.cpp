// The table of every shot the tool renders, in order. A new screen adds one row here and its
// render function in the source file of its area (declared in ShotAreas.h).

#include "tools/screenshots/Shot.h"
#include "tools/screenshots/ShotAreas.h"

namespace screenshots {

// OnlineGameShots.cpp: the finisher's hand shown to all over the online table.
QImage renderOnlineFinisherRack(const ShotContext &ctx);

namespace {

// Turns a dialog kind into the one-argument function that Shot::render holds. Calling dm renders
// nothing: the dialog is built when the row's render is called with its context, so filling the
// table stays cheap.
std::function<QImage(const ShotContext &)> dm(DmDialogKind k)
{
    // k is captured by value because the closure is kept in the static table long after this
    // parameter is gone; a reference would dangle. The helpers below depend on the same thing.
    return [k](const ShotContext &c) { return renderDmDialog(c, k); };
}

// Kept apart from dm because the two enums share names such as Hint and Input but lead to
// different render functions. As both are scoped enums, passing a kind to the wrong helper does
// not compile.
std::function<QImage(const ShotContext &)> plus(PlusDialogKind k)
{
    return [k](const ShotContext &c) { return renderPlusDialog(c, k); };
}

// Each LoginShotKind has one row in the table. Nothing ties the enum to the rows, so a kind added
// to the enum gets no picture, and no error, until a row names it.
std::function<QImage(const ShotContext &)> login(LoginShotKind k)
{
    return [k](const ShotContext &c) { return renderLoginShot(c, k); };
}

// The rows made with this expect the whole 800 x 480 form even where the subject is only a menu or
// a list, so the picture handed back has to be the form and not the small widget.
std::function<QImage(const ShotContext &)> msn(MessengerShotKind k)
{
    return [k](const ShotContext &c) { return renderMessenger(c, k); };
}

// Here the expected size depends on the kind: Sohbet and the dialogs over a chat form use
// kSohbetFormu, Sekmeler, KisiSil and SilBlokla use kForm, and Uyari is 234 x 41. The helper does
// not know the size, so the row has to pair the two correctly.
std::function<QImage(const ShotContext &)> msnSohbet(MessengerChatShotKind k)
{
    return [k](const ShotContext &c) { return renderMessengerChat(c, k); };
}

// The picture's name is written in the row and is not derived from the kind: KabulHint, for
// example, is saved as messenger_offer_accepted. Renaming an enumerator therefore leaves the
// picture files as they are.
std::function<QImage(const ShotContext &)> msnTeklif(MessengerOffersShot k)
{
    return [k](const ShotContext &c) { return renderMessengerOffers(c, k); };
}

// Serves the surface shots only. The online_game rows, which stand between the first of these rows
// and the rest, go to renderOnlineGame through lambdas written in place and expect 960 x 640
// instead of kForm.
std::function<QImage(const ShotContext &)> masa(OnlineTableShot k)
{
    return [k](const ShotContext &c) { return renderOnlineTable(c, k); };
}

// Rankings and RankingsEmpty, or the two icon picker kinds, are states of one subject with a kind
// each, because a row can pass its render function nothing but the kind fixed here.
std::function<QImage(const ShotContext &)> roomDialog(RoomDialogKind k)
{
    return [k](const ShotContext &c) { return renderRoomDialog(c, k); };
}

// The size a row expects, in image pixels. It is not passed to the render function, so changing it
// changes what checkPicture accepts and not what is drawn; the code that builds the screen has to
// change along with it.
const QSize kForm(800, 480);
// With the camera strip up the form keeps this width but is taller: that row expects 445 x 552,
// which is 125 more than the 427 here, so it spells out its own size.
const QSize kSohbetFormu(445, 427); // a messenger chat's desktop form

} // namespace

// Hands out the same table at every call, so callers may keep references to its rows. A row's
// position is its place in the render order, and its name becomes the picture's file name, so two
// rows with one name would end up in one file; nothing here checks for that.
const std::vector<Shot> &allShots()
{
    // Built at the first call and kept until the program ends. The third field of a row is a plain
    // function, a helper's closure, or a lambda that fixes a number or a flag, such as renderRoom
    // with -3 for the nick order. Numbers have no type of their own to guard them, so they must
    // follow the meanings given in ShotAreas.h: the three rows of renderCameraNoCameraKeys pass 0,
    // 1 and 2 and expect 470 x 260, 320 x 201 and 200 x 210 in that order.
    static const std::vector<Shot> shots = {
        // The real main form: the start screen, the offline table (ShellShots.cpp).
        {QStringLiteral("start_screen"), kForm, &renderStartScreen},
        {QStringLiteral("start_screen_online"), kForm, &renderStartScreenOnline},
        {QStringLiteral("window_placement"), QSize(1310, 430), &renderWindowPlacement},
        {QStringLiteral("offline_table_mid_hand"), kForm, &renderOfflineTableMidHand},
        {QStringLiteral("offline_table_own_turn"), kForm, &renderOfflineTableOwnTurn},
        // The camera (CameraShots.cpp).
        {QStringLiteral("camera_local_preview"), QSize(380, 170), &renderCameraLocalPreview},
        {QStringLiteral("camera_remote_view"), QSize(560, 170), &renderCameraRemoteView},
        {QStringLiteral("camera_test_game"), QSize(470, 260), &renderCameraTestGame},
        {QStringLiteral("camera_test_messenger"), QSize(320, 201), &renderCameraTestMessenger},
        {QStringLiteral("camera_no_camera"), QSize(200, 170), &renderCameraNoCamera},
        {QStringLiteral("camera_no_camera_closed"), QSize(200, 170), &renderCameraNoCameraClosed},
        {QStringLiteral("camera_test_game_no_camera"), QSize(470, 260),
         [](const ShotContext &c) { return renderCameraNoCameraKeys(c, 0); }},
        {QStringLiteral("camera_test_messenger_no_camera"), QSize(320, 201),
         [](const ShotContext &c) { return renderCameraNoCameraKeys(c, 1); }},
        {QStringLiteral("camera_table_own_no_camera"), QSize(200, 210),
         [](const ShotContext &c) { return renderCameraNoCameraKeys(c, 2); }},
        {QStringLiteral("camera_table_strip"), QSize(560, 210), &renderCameraTableStrip},
        {QStringLiteral("camera_table_tile_states"), QSize(835, 175), &renderCameraTableTileStates},
        {QStringLiteral("camera_conversation_link"), QSize(350, 160), &renderCameraConversationLink},
        {QStringLiteral("chat_private_camera_link"), kForm, &renderChatPrivateCameraLink},
        // The messenger panel (MessengerShots.cpp).
        {QStringLiteral("messenger_list"), kForm, msn(MessengerShotKind::Liste)},
        {QStringLiteral("messenger_group_closed"), kForm, msn(MessengerShotKind::GrupKapali)},
        {QStringLiteral("messenger_row_menu"), kForm, msn(MessengerShotKind::SatirMenusu)},
        {QStringLiteral("messenger_own_menu"), kForm, msn(MessengerShotKind::KendiMenusu)},
        {QStringLiteral("messenger_state_list"), kForm, msn(MessengerShotKind::DurumListesi)},
        {QStringLiteral("messenger_status_connecting"), kForm, msn(MessengerShotKind::Baglaniyor)},
        {QStringLiteral("messenger_status_dropped"), kForm, msn(MessengerShotKind::Koptu)},
        {QStringLiteral("messenger_privacy"), kForm, msn(MessengerShotKind::Gizlilik)},
        {QStringLiteral("messenger_startup"), kForm, msn(MessengerShotKind::Baslatma)},
        {QStringLiteral("messenger_line_check"), kForm, msn(MessengerShotKind::HatKontrol)},
        {QStringLiteral("messenger_stranger_offline"), kForm, msn(MessengerShotKind::YabanciOffline)},
        // The messenger's private chats (MessengerChatShots.cpp).
        {QStringLiteral("messenger_chat_window"), kSohbetFormu, msnSohbet(MessengerChatShotKind::Sohbet)},
        {QStringLiteral("messenger_chat_tabs"), kForm, msnSohbet(MessengerChatShotKind::Sekmeler)},
        {QStringLiteral("messenger_chat_form_menu"), kSohbetFormu, msnSohbet(MessengerChatShotKind::Menu)},
        {QStringLiteral("messenger_arrival_notice"), QSize(234, 41), msnSohbet(MessengerChatShotKind::Uyari)},
        {QStringLiteral("messenger_delete_confirm"), kForm, msnSohbet(MessengerChatShotKind::KisiSil)},
        {QStringLiteral("messenger_block_confirm"), kForm, msnSohbet(MessengerChatShotKind::SilBlokla)},
        {QStringLiteral("messenger_chat_refusal"), kSohbetFormu, msnSohbet(MessengerChatShotKind::OMHata)},
        {QStringLiteral("messenger_chat_nick_copy"), kSohbetFormu, msnSohbet(MessengerChatShotKind::NickKopya)},
        {QStringLiteral("messenger_chat_colour"), kSohbetFormu, msnSohbet(MessengerChatShotKind::RenkSec)},
        {QStringLiteral("messenger_chat_camera_offer"), kSohbetFormu, msnSohbet(MessengerChatShotKind::KameraTeklifi)},
        {QStringLiteral("messenger_chat_undelivered"), kSohbetFormu, msnSohbet(MessengerChatShotKind::Iletilemedi)},
        {QStringLiteral("messenger_chat_camera_strip"), QSize(445, 552), &renderMessengerCameraStrip},
        {QStringLiteral("messenger_camera_test"), kForm, &renderMessengerCameraTest},
        // Offers, add contact and search (MessengerOffersShots.cpp).
        {QStringLiteral("messenger_offers"), kForm, msnTeklif(MessengerOffersShot::Teklifler)},
        {QStringLiteral("messenger_picture_viewer"), kForm, msnTeklif(MessengerOffersShot::ResimGoster)},
        {QStringLiteral("messenger_offer_accepted"), kForm, msnTeklif(MessengerOffersShot::KabulHint)},
        {QStringLiteral("messenger_add_contact"), kForm, msnTeklif(MessengerOffersShot::KisiEkle)},
        {QStringLiteral("messenger_add_by_nick"), kForm, msnTeklif(MessengerOffersShot::NickGir)},
        {QStringLiteral("messenger_offer_waiting"), kForm, msnTeklif(MessengerOffersShot::Bekleniyor)},
        {QStringLiteral("messenger_offer_refused"), kForm, msnTeklif(MessengerOffersShot::Reddedildi)},
        {QStringLiteral("messenger_search_counts"), kForm, msnTeklif(MessengerOffersShot::AramaSayilari)},
        {QStringLiteral("messenger_search_results"), kForm, msnTeklif(MessengerOffersShot::AramaSonuclari)},
        // The room screen (RoomShots.cpp).
        {QStringLiteral("room_empty"), kForm, &renderRoomEmpty},
        {QStringLiteral("room_full"), kForm, [](const ShotContext &c) { return renderRoom(c, 0); }},
        {QStringLiteral("room_sort_nick"), kForm, [](const ShotContext &c) { return renderRoom(c, -3); }},
        {QStringLiteral("room_sort_score"), kForm, [](const ShotContext &c) { return renderRoom(c, -4); }},
        {QStringLiteral("room_sort_table"), kForm, [](const ShotContext &c) { return renderRoom(c, -5); }},
        {QStringLiteral("room_main_menu"), kForm, &renderRoomMainMenu},
        {QStringLiteral("room_general_chat"), kForm, &renderRoomGeneralChat},
        {QStringLiteral("room_general_chat_colours"), kForm, &renderRoomGeneralChatColours},
        {QStringLiteral("room_private_colours"), kForm, &renderRoomPrivateColours},
        {QStringLiteral("room_notifications"), kForm, &renderRoomNotifications},
        {QStringLiteral("room_complaints"), kForm, &renderRoomComplaints},
        {QStringLiteral("room_exit_menu"), kForm, [](const ShotContext &c) { return renderRoomExitMenu(c, 1); }},
        {QStringLiteral("room_change_menu"), kForm, [](const ShotContext &c) { return renderRoomExitMenu(c, 2); }},
        // The room's lobby dialogs (RoomDialogShots.cpp).
        {QStringLiteral("room_dialog_rankings"), kForm, roomDialog(RoomDialogKind::Rankings)},
        {QStringLiteral("room_dialog_rankings_empty"), kForm, roomDialog(RoomDialogKind::RankingsEmpty)},
        {QStringLiteral("room_dialog_most_popular"), kForm, roomDialog(RoomDialogKind::MostPopular)},
        {QStringLiteral("room_dialog_room_change"), kForm, roomDialog(RoomDialogKind::RoomChange)},
        {QStringLiteral("room_dialog_extra_points"), kForm, roomDialog(RoomDialogKind::ExtraPoints)},
        {QStringLiteral("room_dialog_score_bands"), kForm, roomDialog(RoomDialogKind::ScoreBands)},
        {QStringLiteral("room_dialog_symbols"), kForm, roomDialog(RoomDialogKind::Symbols)},
        {QStringLiteral("room_dialog_offline_headers"), kForm, roomDialog(RoomDialogKind::OfflineHeaders)},
        {QStringLiteral("room_dialog_offline_read"), kForm, roomDialog(RoomDialogKind::OfflineRead)},
        {QStringLiteral("room_dialog_friends"), kForm, roomDialog(RoomDialogKind::Friends)},
        {QStringLiteral("room_dialog_offline_compose"), kForm, roomDialog(RoomDialogKind::OfflineCompose)},
        {QStringLiteral("room_dialog_icon_picker"), kForm, roomDialog(RoomDialogKind::IconPickerMember)},
        {QStringLiteral("room_dialog_icon_picker_22"), kForm, roomDialog(RoomDialogKind::IconPickerGuestMember)},
        // Private conversations, profile and statistics (PrivateShots.cpp).
        {QStringLiteral("private_panels"), kForm, &renderPrivatePanels},
        {QStringLiteral("private_refused"), kForm, &renderPrivateRefusedAndLeft},
        {QStringLiteral("private_left"), kForm, &renderPrivateLeft},
        {QStringLiteral("private_profile_other"), kForm, [](const ShotContext &c) { return renderProfile(c, false); }},
        {QStringLiteral("private_profile_own"), kForm, [](const ShotContext &c) { return renderProfile(c, true); }},
        {QStringLiteral("private_statistics_other"), kForm, [](const ShotContext &c) { return renderStatistics(c, false); }},
        {QStringLiteral("private_statistics_own"), kForm, [](const ShotContext &c) { return renderStatistics(c, true); }},
        // Sign-up, membership and promotional screens (UyelikShots.cpp).
        {QStringLiteral("signup_new"), kForm, &renderSignUpNew},
        {QStringLiteral("signup_keyboard"), kForm, &renderSignUpKeyboard},
        {QStringLiteral("signup_city_list"), kForm, &renderSignUpCityList},
        {QStringLiteral("signup_update"), kForm, &renderSignUpUpdate},
        {QStringLiteral("update_city_list"), kForm, &renderUpdateCityList},
        {QStringLiteral("signup_social"), kForm, &renderSignUpSocial},
        {QStringLiteral("signup_choice"), kForm, &renderSignUpChoice},
        {QStringLiteral("page_viewer"), kForm, &renderPageViewer},
        {QStringLiteral("membership_prompt"), kForm, &renderMembershipPrompt},
        {QStringLiteral("membership_status"), kForm, &renderMembershipStatus},
        {QStringLiteral("membership_advantages"), kForm, &renderMembershipAdvantages},
        {QStringLiteral("other_apps"), kForm, &renderOtherApps},
        {QStringLiteral("new_app"), kForm, &renderNewApp},
        {QStringLiteral("rate_the_app"), kForm, &renderRateTheApp},
        {QStringLiteral("adverts"), kForm, &renderAdverts},
        // The offline table's surface alone (TablesShots.cpp).
        {QStringLiteral("offline_table_surface"), kForm, &renderOfflineSurface},
        // The offline game's menus and dialogs (OfflineMenuShots.cpp).
        {QStringLiteral("offline_menu_start"), kForm, [](const ShotContext &c) { return renderOfflineMenu(c, 1); }},
        {QStringLiteral("offline_menu_leave"), kForm, [](const ShotContext &c) { return renderOfflineMenu(c, 2); }},
        {QStringLiteral("offline_menu_end"), kForm, [](const ShotContext &c) { return renderOfflineMenu(c, 3); }},
        {QStringLiteral("offline_leave_confirm"), kForm, &renderOfflineLeaveConfirm},
        {QStringLiteral("offline_points"), kForm, &renderOfflinePoints},
        {QStringLiteral("game_options_offline"), kForm, [](const ShotContext &c) { return renderOyunOzellikleri(c, 0); }},
        {QStringLiteral("game_options_online"), kForm, [](const ShotContext &c) { return renderOyunOzellikleri(c, 1); }},
        {QStringLiteral("game_options_open_table"), kForm,
         [](const ShotContext &c) { return renderOyunOzellikleri(c, 2); }},
        {QStringLiteral("game_options_open_table_list"), kForm,
         [](const ShotContext &c) { return renderOyunOzellikleri(c, 3); }},
        {QStringLiteral("offline_reactions_bar_balloon"), kForm, &renderOfflineReactionsAndBar},
        // The online table's surface (TableSurfaceShots.cpp).
        {QStringLiteral("online_table_own_turn"), kForm, masa(OnlineTableShot::OwnTurn)},
        // The online table frame in a game (OnlineGameShots.cpp).
        {QStringLiteral("online_game_mid_hand"), QSize(960, 640), [](const ShotContext &c) { return renderOnlineGame(c, OnlineGameShot::MidHand); }},
        {QStringLiteral("online_game_melds"), QSize(960, 640), [](const ShotContext &c) { return renderOnlineGame(c, OnlineGameShot::Melds); }},
        {QStringLiteral("online_game_scores_between_hands"), QSize(960, 640), [](const ShotContext &c) { return renderOnlineGame(c, OnlineGameShot::ScoresBetweenHands); }},
        {QStringLiteral("online_game_end"), QSize(960, 640), [](const ShotContext &c) { return renderOnlineGame(c, OnlineGameShot::GameEnd); }},
        {QStringLiteral("online_game_computer_turn"), QSize(960, 640), [](const ShotContext &c) { return renderOnlineGame(c, OnlineGameShot::ComputerTurn); }},
        {QStringLiteral("online_game_own_draw"), QSize(960, 640), [](const ShotContext &c) { return renderOnlineGame(c, OnlineGameShot::OwnDraw); }},
        {QStringLiteral("online_game_computer_opened"), QSize(960, 640), [](const ShotContext &c) { return renderOnlineGame(c, OnlineGameShot::ComputerOpened); }},
        {QStringLiteral("online_finisher_rack"), QSize(960, 640), [](const ShotContext &c) { return renderOnlineFinisherRack(c); }},
        {QStringLiteral("online_table_other_turn"), kForm, masa(OnlineTableShot::OtherTurn)},
        {QStringLiteral("online_table_warning_band"), kForm, masa(OnlineTableShot::WarningBand)},
        {QStringLiteral("online_table_chat_over_band"), kForm, masa(OnlineTableShot::ChatOverBand)},
        {QStringLiteral("online_table_chat"), kForm, masa(OnlineTableShot::Chat)},
        {QStringLiteral("online_table_chat_camera"), kForm, masa(OnlineTableShot::ChatCamera)},
        {QStringLiteral("online_table_people"), kForm, masa(OnlineTableShot::People)},
        {QStringLiteral("online_table_animation"), kForm, masa(OnlineTableShot::Animation)},
        {QStringLiteral("online_table_gift"), kForm, masa(OnlineTableShot::Gift)},
        {QStringLiteral("online_table_menu"), kForm, masa(OnlineTableShot::TableMenu)},
        {QStringLiteral("online_table_player_menu"), kForm, masa(OnlineTableShot::PlayerMenu)},
        {QStringLiteral("online_table_gift_dialog"), kForm, masa(OnlineTableShot::GiftDialog)},
        {QStringLiteral("online_table_opening_hint"), kForm, masa(OnlineTableShot::OpeningHint)},
        {QStringLiteral("online_table_chat_over_pieces"), kForm, masa(OnlineTableShot::ChatOverPieces)},
        {QStringLiteral("online_table_message_icon"), kForm, masa(OnlineTableShot::MessageIcon)},
        // The room's tables (TableListShots.cpp).
        {QStringLiteral("table_list_few"), kForm, &renderTableListFew},
        {QStringLiteral("table_list_many"), kForm, &renderTableListMany},
        {QStringLiteral("table_waiting"), kForm, &renderTableWaiting},
        {QStringLiteral("table_invitation_incoming"), kForm, &renderTableInvitationIncoming},
        {QStringLiteral("table_invite_list"), kForm, &renderTableInviteList},
        // The toolkit's controls in their states (UiGalleryShots.cpp).
        {QStringLiteral("ui_gallery"), QSize(960, 860), &renderUiGallery},
        // Okey pieces (OkeyShots.cpp).
        {QStringLiteral("okey_rack"), QSize(960, 640), &renderOkeyRack},
        {QStringLiteral("okey_ozel_resimler"), QSize(1052, 274), &renderOkeyOzelResimler},
        {QStringLiteral("acma_alani_izgara"), QSize(680, 260), &renderAcmaAlaniIzgara},
        // The offline table frame on a stand-in facade, mid-hand (OkeyTableShots.cpp).
        {QStringLiteral("offline_table_frame"), QSize(960, 640), &renderOfflineTableFrame},
        // The layered dialog module's kinds over a main form (UiDialogShots.cpp).
        {QStringLiteral("dialog_message"), kForm, dm(DmDialogKind::Message)},
        {QStringLiteral("dialog_hint"), kForm, dm(DmDialogKind::Hint)},
        {QStringLiteral("dialog_hint_passthrough"), kForm, dm(DmDialogKind::HintPassthrough)},
        {QStringLiteral("dialog_confirm"), kForm, dm(DmDialogKind::Confirm)},
        {QStringLiteral("dialog_input"), kForm, dm(DmDialogKind::Input)},
        {QStringLiteral("dialog_frame"), kForm, dm(DmDialogKind::Frame)},
        // The Plus dialogs over a screen context (UiDialogShots.cpp).
        {QStringLiteral("plus_hint"), kForm, plus(PlusDialogKind::Hint)},
        {QStringLiteral("plus_showmsg"), kForm, plus(PlusDialogKind::ShowMsg)},
        {QStringLiteral("plus_msg"), kForm, plus(PlusDialogKind::Msg)},
        {QStringLiteral("plus_input"), kForm, plus(PlusDialogKind::Input)},
        {QStringLiteral("plus_renksecim"), kForm, plus(PlusDialogKind::RenkSecim)},
        {QStringLiteral("plus_yuzey"), kForm, plus(PlusDialogKind::Yuzey)},
        {QStringLiteral("plus_browser"), kForm, plus(PlusDialogKind::Browser)},
        {QStringLiteral("plus_coktansecim"), kForm, plus(PlusDialogKind::CoktanSecim)},
        {QStringLiteral("plus_memo"), kForm, plus(PlusDialogKind::Memo)},
        {QStringLiteral("plus_onlinearama"), kForm, plus(PlusDialogKind::OnlineArama)},
        // The login host and its tabs in the real shell, on stand-in requests (LoginShots.cpp).
        {QStringLiteral("login_message_connecting"), kForm, login(LoginShotKind::MesajBaglaniyor)},
        {QStringLiteral("login_message_reconnect"), kForm, login(LoginShotKind::MesajTekrarBaglan)},
        {QStringLiteral("login_server_list"), kForm, login(LoginShotKind::SunucuListesi)},
        {QStringLiteral("login_room_list"), kForm, login(LoginShotKind::OdaListesi)},
        {QStringLiteral("login_registered"), kForm, login(LoginShotKind::KayitliGiris)},
        {QStringLiteral("login_saved_nicks"), kForm, login(LoginShotKind::Nicklerim)},
        {QStringLiteral("login_guest_tab"), kForm, login(LoginShotKind::MisafirGiris)},
    };
    // Returned by reference, which is sound because the vector is static and const: it is not
    // copied, and its rows do not move while the tool runs.
    return shots;
}

// Tests go from the cheapest to the dearest and the first fault found is the only one reported. A
// plain black 800 x 480 picture where 960 x 640 is expected gives "boyut 800x480, beklenen
// 960x640" and not "tek renk".
QString checkPicture(const QImage &image, QSize expected)
{
    // Has to come first: a null image has no pixel to compare with below, and its size of 0 x 0
    // would otherwise be reported as a wrong size. This is the answer for a render function that
    // gave up and returned an empty QImage.
    if (image.isNull())
        return QStringLiteral("eksik");
    // The sizes must be equal to the pixel. QImage::size() counts device pixels, so a form of 800
    // x 480 grabbed at a device pixel ratio of 2 is 1600 x 960 and fails here.
    if (image.size() != expected)
        return QStringLiteral("boyut %1x%2, beklenen %3x%4")
            .arg(image.width())
            .arg(image.height())
            .arg(expected.width())
            .arg(expected.height());
    // Render functions may return other formats. In this one every pixel is a 32-bit QRgb, which
    // the cast of the rows below needs; an image already in this format is not converted again.
    const QImage rgb = image.convertToFormat(QImage::Format_ARGB32);
    // The top left pixel is the measure for all the others: if each of them equals it, the picture
    // has one colour. It exists, because an image that is not null is at least 1 x 1.
    const QRgb ilk = rgb.pixel(0, 0);
    // Stops at the first pixel that differs, so a picture with some content near the top is passed
    // after a few rows. Only a picture of one colour is read to the end: 800 x 480 means 384000
    // comparisons.
    for (int y = 0; y < rgb.height(); ++y) {
        // The start of each row is asked for anew, since a QImage row may be longer in memory than
        // its pixels need. Reading through constScanLine also avoids a deep copy of shared pixel
        // data.
        const auto *satir = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        // The comparison is exact and includes alpha, so a single pixel one shade off is enough
        // for the empty answer that means good. The test finds a screen that was not painted at
        // all, not one that is partly blank.
        for (int x = 0; x < rgb.width(); ++x)
            if (satir[x] != ilk)
                return {};
    }
    // Reached only when no pixel differed from the first, whatever the colour: a fully transparent
    // picture ends here just as a white one does.
    return QStringLiteral("tek renk");
}

} // namespace screenshots
