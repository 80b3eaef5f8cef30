#pragma once

// The render functions of the screenshot tool, one source file per area of the program. Each
// builds its screen offscreen with a fake clock and returns the picture; it calls ctx.gezin(root)
// with the widget it grabs. Main thread only.

#include "tools/screenshots/Shot.h"

namespace screenshots {

// UiGalleryShots.cpp
QImage renderUiGallery(const ShotContext &ctx);

// OkeyShots.cpp
QImage renderOkeyRack(const ShotContext &ctx);
QImage renderOkeyOzelResimler(const ShotContext &ctx);
QImage renderAcmaAlaniIzgara(const ShotContext &ctx);

// OkeyTableShots.cpp
QImage renderOfflineTableFrame(const ShotContext &ctx);

// UiDialogShots.cpp
enum class DmDialogKind { Message, Hint, HintPassthrough, Confirm, Input, Frame };
QImage renderDmDialog(const ShotContext &ctx, DmDialogKind kind);
enum class PlusDialogKind { Hint, ShowMsg, Msg, Input, RenkSecim, Yuzey, Browser, CoktanSecim, Memo, OnlineArama };
QImage renderPlusDialog(const ShotContext &ctx, PlusDialogKind kind);

// ShellShots.cpp
QImage renderStartScreen(const ShotContext &ctx);
QImage renderStartScreenOnline(const ShotContext &ctx);
QImage renderOfflineTableMidHand(const ShotContext &ctx);
QImage renderOfflineTableOwnTurn(const ShotContext &ctx);
// The main window's place on a 1280 x 800 work area at half size: before the window manager frames
// it (left) and once framed with a title bar and borders (right).
QImage renderWindowPlacement(const ShotContext &ctx);

// UyelikShots.cpp
QImage renderSignUpNew(const ShotContext &ctx);
QImage renderSignUpKeyboard(const ShotContext &ctx);
QImage renderSignUpCityList(const ShotContext &ctx);
QImage renderUpdateCityList(const ShotContext &ctx);
QImage renderSignUpUpdate(const ShotContext &ctx);
QImage renderSignUpSocial(const ShotContext &ctx);
QImage renderSignUpChoice(const ShotContext &ctx);
QImage renderPageViewer(const ShotContext &ctx);
QImage renderMembershipPrompt(const ShotContext &ctx);
QImage renderMembershipStatus(const ShotContext &ctx);
QImage renderMembershipAdvantages(const ShotContext &ctx);
QImage renderOtherApps(const ShotContext &ctx);
QImage renderNewApp(const ShotContext &ctx);
QImage renderRateTheApp(const ShotContext &ctx);
QImage renderAdverts(const ShotContext &ctx);

// TablesShots.cpp
QImage renderOfflineSurface(const ShotContext &ctx);
// The offline game's menus and dialogs (OfflineMenuShots.cpp): kind 1 start, 2 leave, 3 end;
// options mode 0 offline, 1 online options, 2 opening a table, 3 opening a table with the length
// list open.
QImage renderOfflineMenu(const ShotContext &ctx, int tur);
QImage renderOfflineLeaveConfirm(const ShotContext &ctx);
QImage renderOfflinePoints(const ShotContext &ctx);
QImage renderOyunOzellikleri(const ShotContext &ctx, int mod);
QImage renderOfflineReactionsAndBar(const ShotContext &ctx);

// TableListShots.cpp: the room's tables, the waiting view and the invitation dialogs.
QImage renderTableListFew(const ShotContext &ctx);
QImage renderTableListMany(const ShotContext &ctx);
QImage renderTableWaiting(const ShotContext &ctx);
QImage renderTableInvitationIncoming(const ShotContext &ctx);
QImage renderTableInviteList(const ShotContext &ctx);

// LoginShots.cpp
enum class LoginShotKind { MesajBaglaniyor, MesajTekrarBaglan, SunucuListesi, OdaListesi, KayitliGiris, Nicklerim, MisafirGiris };
QImage renderLoginShot(const ShotContext &ctx, LoginShotKind kind);

// The room screen (RoomShots.cpp). sort: the header button's tag (-3 nick, -4 score, -5 table;
// 0 the order after the entry); tur: 1 the exit menu, 2 the change menu.
QImage renderRoomEmpty(const ShotContext &ctx);
QImage renderRoom(const ShotContext &ctx, int sort);
QImage renderRoomMainMenu(const ShotContext &ctx);
QImage renderRoomGeneralChatColours(const ShotContext &ctx);
QImage renderRoomGeneralChat(const ShotContext &ctx);
QImage renderRoomPrivateColours(const ShotContext &ctx);
QImage renderRoomNotifications(const ShotContext &ctx);
QImage renderRoomComplaints(const ShotContext &ctx);
QImage renderRoomExitMenu(const ShotContext &ctx, uint8_t tur);

// CameraShots.cpp
QImage renderCameraLocalPreview(const ShotContext &ctx);
QImage renderCameraRemoteView(const ShotContext &ctx);
QImage renderCameraTestGame(const ShotContext &ctx);
QImage renderCameraTestMessenger(const ShotContext &ctx);
QImage renderCameraNoCamera(const ShotContext &ctx);
QImage renderCameraNoCameraClosed(const ShotContext &ctx);
// 0: the room's camera test, 1: the messenger's, 2: the table's own camera after a tap.
QImage renderCameraNoCameraKeys(const ShotContext &ctx, int yer);
QImage renderCameraTableStrip(const ShotContext &ctx);
QImage renderCameraTableTileStates(const ShotContext &ctx);
QImage renderCameraConversationLink(const ShotContext &ctx);
// ChatPrivateShots.cpp: a chat room's private panel with its camera link up.
QImage renderChatPrivateCameraLink(const ShotContext &ctx);
// The messenger panel (MessengerShots.cpp).
enum class MessengerShotKind { Liste, GrupKapali, SatirMenusu, KendiMenusu, DurumListesi, Baglaniyor, Koptu, Gizlilik, Baslatma,
                               HatKontrol, YabanciOffline };
QImage renderMessenger(const ShotContext &ctx, MessengerShotKind kind);

// MessengerChatShots.cpp: the messenger's private chats and the dialogs they open.
enum class MessengerChatShotKind { Sohbet, Sekmeler, Menu, Uyari, KisiSil, SilBlokla, OMHata, NickKopya, RenkSec, KameraTeklifi,
                                   Iletilemedi };
QImage renderMessengerChat(const ShotContext &ctx, MessengerChatShotKind kind);

// MessengerCameraShots.cpp: a messenger chat's desktop form with its camera strip up.
QImage renderMessengerCameraStrip(const ShotContext &ctx);
QImage renderMessengerCameraTest(const ShotContext &ctx);
// The messenger's offers, add-contact and search screens (MessengerOffersShots.cpp).
enum class MessengerOffersShot { Teklifler, ResimGoster, KabulHint, KisiEkle, NickGir, Bekleniyor, Reddedildi,
                                 AramaSayilari, AramaSonuclari };
QImage renderMessengerOffers(const ShotContext &ctx, MessengerOffersShot kind);
// The online table's surface (TableSurfaceShots.cpp).
enum class OnlineTableShot { OwnTurn, OtherTurn, WarningBand, Chat, People, Animation, Gift, TableMenu, PlayerMenu,
                             GiftDialog, OpeningHint, ChatOverPieces, MessageIcon, ChatOverBand,
                             ChatCamera };
QImage renderOnlineTable(const ShotContext &ctx, OnlineTableShot tur);

// OnlineGameShots.cpp: the online table frame in a game of the local service's table game.
enum class OnlineGameShot { MidHand, Melds, ScoresBetweenHands, GameEnd, ComputerTurn, OwnDraw, ComputerOpened };
QImage renderOnlineGame(const ShotContext &ctx, OnlineGameShot tur);
// The room's lobby dialogs (RoomDialogShots.cpp).
enum class RoomDialogKind { Rankings, RankingsEmpty, MostPopular, RoomChange, ExtraPoints, ScoreBands, Symbols,
                            OfflineHeaders, OfflineRead, Friends, OfflineCompose, IconPickerMember,
                            IconPickerGuestMember };
QImage renderRoomDialog(const ShotContext &ctx, RoomDialogKind kind);

// Private conversations, profile and statistics (PrivateShots.cpp).
QImage renderPrivatePanels(const ShotContext &ctx);
QImage renderPrivateRefusedAndLeft(const ShotContext &ctx);
QImage renderPrivateLeft(const ShotContext &ctx);
QImage renderProfile(const ShotContext &ctx, bool own);
QImage renderStatistics(const ShotContext &ctx, bool own);
} // namespace screenshots
