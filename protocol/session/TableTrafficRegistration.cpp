/*
 * Pairs 42 entry names with handler functions in one constant table and walks that table to plug
 * each function into the dispatcher by its name. The same table answers the count and name
 * queries, so what is registered and what is reported cannot drift apart. When a targets object is
 * given, the extended-packet entry is assigned a second time after the walk, with a closure that
 * hands the object on to the handler.
 */
#include "protocol/session/TableTrafficRegistration.h"

#include "protocol/session/ITableTrafficTargets.h"
#include "protocol/session/PaketDagitici.h"
#include "protocol/session/handlers/CameraHandlers.h"
#include "protocol/session/handlers/ExtendedHandlers.h"
#include "protocol/session/handlers/LobbyHandlers.h"
#include "protocol/session/handlers/TableHandlers.h"

#include <array>
#include <cassert>

namespace {

struct TKayit
{
    // Points at a string literal, so a pointer handed out by TableTrafficHandlerName stays valid
    // for the whole run.
    const char *ad;
    TPaketIsleyici isleyici;
};

// The size is written out by hand. A row added without raising it fails to compile, but a size
// larger than the rows leaves entries with a null name and an empty handler at the end, which the
// registration loop would pass on.
const std::array<TKayit, 42> kKayitlar = {{
        {"HandleOwnPicture", &HandleOwnPicture},
        {"HandleProfile", &HandleProfile},
        {"HandleOtherRooms", &HandleOtherRooms},
        {"HandleLastSeen", &HandleLastSeen},
        {"HandleFriendAddResult", &HandleFriendAddResult},
        {"HandleFriendAdded", &HandleFriendAdded},
        {"HandleOfflineMessageResult", &HandleOfflineMessageResult},
        {"HandleOfflineMessagesWaiting", &HandleOfflineMessagesWaiting},
        {"HandleOfflineHeaders", &HandleOfflineHeaders},
        {"HandleOfflineMessage", &HandleOfflineMessage},
        {"HandleFriendList", &HandleFriendList},
        {"HandleTopScores", &HandleTopScores},
        {"HandleMostWins", &HandleMostWins},
        {"HandleExtendedPacket", &HandleExtendedPacket},
        {"HandleCameraState", &HandleCameraState},
        {"HandleCameraFrameAck", &HandleCameraFrameAck},
        {"HandleCameraFrame", &HandleCameraFrame},
        {"HandleSoundBuffer", &HandleSoundBuffer},
        {"HandleTableOpened", &HandleTableOpened},
        {"HandlePlayerLeftTable", &HandlePlayerLeftTable},
        {"HandleTableOptionChanged", &HandleTableOptionChanged},
        {"HandleSpectatorJoined", &HandleSpectatorJoined},
        {"HandlePlayerSatDown", &HandlePlayerSatDown},
        {"HandlePlayerChangedSeat", &HandlePlayerChangedSeat},
        {"HandleNewScores", &HandleNewScores},
        {"HandleWatchAnswer", &HandleWatchAnswer},
        {"HandleLeftTable", &HandleLeftTable},
        {"HandleKickedFromTable1", &HandleKickedFromTable1},
        {"HandleKickedFromTable2", &HandleKickedFromTable2},
        {"HandleTableChat", &HandleTableChat},
        {"HandleSitDownAnswer", &HandleSitDownAnswer},
        {"HandleInTableSitDownAnswer", &HandleInTableSitDownAnswer},
        {"HandleTableOpenedForMe", &HandleTableOpenedForMe},
        {"HandleVoteQuestion", &HandleVoteQuestion},
        {"HandleVoteAnswer", &HandleVoteAnswer},
        {"HandleAnimation", &HandleAnimation},
        {"HandleInvitation", &HandleInvitation},
        {"HandleInvitationRefused", &HandleInvitationRefused},
        {"HandleTableCameraSwitch", &HandleTableCameraSwitch},
        {"HandleCameraWatchAccepted", &HandleCameraWatchAccepted},
        {"HandleCameraWatchStart", &HandleCameraWatchStart},
        {"HandleCameraWatchStop", &HandleCameraWatchStop},
}};

} // namespace

int TableTrafficHandlerCount() { return int(kKayitlar.size()); }

const char *TableTrafficHandlerName(int i)
{
    // Both bounds are tested on the signed index before the cast to size_t. Valid indexes are 0 to
    // 41; -1 or 42 gives null.
    if (i >= 0 && i < int(kKayitlar.size()))
        return kKayitlar[size_t(i)].ad;
    return nullptr;
}

void RegisterTableTrafficHandlers(TPaketDagitici &dagitici, ITableTrafficTargets *hedefler)
{
    for (const TKayit &k : kKayitlar) {
        // The assignment stands outside the assert, because an assert's expression is not
        // evaluated when NDEBUG is defined and no handler would then be plugged in.
        [[maybe_unused]] const bool var = dagitici.IsleyiciAta(k.ad, k.isleyici);
        assert(var);
    }
    // Must come after the loop, or the loop would assign the plain handler last. The closure keeps
    // the bare pointer and uses it when a packet arrives, not now.
    if (hedefler)
        dagitici.IsleyiciAta("HandleExtendedPacket",
                             [hedefler](TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool replay) {
                                 HandleExtendedPacketWith(dmb, stream, replay, hedefler);
                             });
}
