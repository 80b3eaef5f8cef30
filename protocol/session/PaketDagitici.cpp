/*
 * Turns the command byte of an incoming packet into the entry that owns it and that entry's
 * handler. The constant table kTablo fixes the order and the built-in handlers; building a
 * TPaketDagitici resolves it for one game into a 256-slot array of entry indexes plus its own copy
 * of the handlers. Most entries start with a null handler and get one afterwards through
 * IsleyiciAta, which finds the entry by name, as the room traffic registration does. Such a change
 * touches only that one dispatcher, since kTablo itself is never written.
 */
#include "protocol/session/PaketDagitici.h"

#include "common/GameCatalogue.h"
#include "protocol/session/DMBaglantiIsleri.h"

#include <cstring>

namespace {

// ---- The entries that this module handles itself ----

void AnswerLoginChallengeIsle(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool)
{
    // The session reads the challenge from the packet's own stream object, so the position moves
    // for whoever holds the same pointer. The stream must not be null here.
    dmb.AnswerLoginChallenge(*stream);
}

// No such nick: screen event 16 with UI text 58; nothing is read.
void NoSuchNickIsle(TDMBaglantiIsleri &dmb, const TStreamPtr &, bool)
{
    dmb.EkranOlayi(16, dmb.UiText(58));
}

// Reads one byte and does nothing else.
void SkipOneByte(TDMBaglantiIsleri &, const TStreamPtr &stream, bool)
{
    // The byte is read for its effect on the position only; the value is dropped. An entry with a
    // null handler would leave the position where it was.
    stream->readU8();
}

// Screen event 31 with no texts; nothing is read.
void Event31Isle(TDMBaglantiIsleri &dmb, const TStreamPtr &, bool)
{
    dmb.EkranOlayi(31);
}

// Consumed: the packet does not reach the game.
void IgnorePacket(TDMBaglantiIsleri &, const TStreamPtr &, bool) {}

using K = TKodKaynagi;

// The fixed order of the entries. A handler that lands later replaces the nullptr of its entry.
const std::array<TDagiticiGirdisi, kDagiticiGirdiSayisi> kTablo = {{
        {K::Sabit, 0xbc, "KeepAlive", nullptr},
        {K::Sabit, 0x54, "AnswerLoginChallenge", &AnswerLoginChallengeIsle},
        {K::ServerTime, 0x00, "HandleServerTime", nullptr},
        {K::Sabit, 0x4b, "HandleOldVersionNotice", nullptr},
        {K::Sabit, 0xee, "HandleLoginAccepted", nullptr},
        {K::Sabit, 0xa9, "HandleRightsAndRoomList", nullptr},
        {K::Sabit, 0xe2, "HandleLoginRefused", nullptr},
        {K::Sabit, 0xf9, "HandleServerErrorNotice", nullptr},
        {K::Sabit, 0xc0, "HandlePasswordResendResult", nullptr},
        {K::Sabit, 0x50, "HandleNickReminderResult", nullptr},
        {K::Sabit, 0xfb, "HandleRegistrationResult", nullptr},
        {K::Sabit, 0xfa, "HandleRegistrationRecord", nullptr},
        {K::Sabit, 0xa1, "HandleRoomFull", nullptr},
        {K::Sabit, 0x4d, "HandleLoginBanned", nullptr},
        {K::Sabit, 0xc3, "HandleServerMessage", nullptr},
        {K::Sabit, 0x56, "HandleOwnProfile", nullptr},
        {K::Sabit, 0x59, "HandleNickListEntry", nullptr},
        {K::Sabit, 0x5a, "HandleNickListEnd", nullptr},
        {K::Sabit, 0x61, "HandleUserJoined", nullptr},
        {K::Sabit, 0xe1, "HandleUserLeft", nullptr},
        {K::Sabit, 0xa6, "HandleRoomNotice", nullptr},
        {K::Sabit, 0xa3, "HandlePrivateRefusal", nullptr},
        {K::Sabit, 0xa5, "HandleTypingState", nullptr},
        {K::Sabit, 0xf8, "HandlePrivateMessage", nullptr},
        {K::Sabit, 0x2a, "HandleBlockState", nullptr},
        {K::FriendPrivate, 0x00, "HandleFriendPrivate", nullptr},
        {K::Sabit, 0x46, "HandleMessageRejected", nullptr},
        {K::Sabit, 0xa7, "HandlePublicMessage", nullptr},
        {K::Sabit, 0x2c, "HandleOwnPicture", nullptr},
        {K::Sabit, 0x2e, "HandleProfile", nullptr},
        {K::Sabit, 0x48, "HandleOtherRooms", nullptr},
        {K::Sabit, 0x3e, "NoSuchNick", &NoSuchNickIsle},
        {K::Sabit, 0x3f, "HandleLastSeen", nullptr},
        {K::Sabit, 0x30, "HandleFriendAddResult", nullptr},
        {K::Sabit, 0x31, "HandleFriendAdded", nullptr},
        {K::Sabit, 0x36, "HandleOfflineMessageResult", nullptr},
        {K::Sabit, 0x37, "HandleOfflineMessagesWaiting", nullptr},
        {K::Sabit, 0x38, "HandleOfflineHeaders", nullptr},
        {K::Sabit, 0x39, "HandleOfflineMessage", nullptr},
        {K::Sabit, 0x33, "HandleFriendList", nullptr},
        {K::Sabit, 0x44, "HandleKickedFromRoom", nullptr},
        {K::Sabit, 0x25, "SkipOneByte", &SkipOneByte},
        {K::Sabit, 0x24, "HandleComplaint", nullptr},
        {K::Event30, 0x00, "HandleBannerText", nullptr},
        {K::Event31, 0x00, "Event31", &Event31Isle},
        {K::Sabit, 0x00, "HandleExtendedPacket", nullptr},
        {K::Sabit, 0xc5, "HandleCameraState", nullptr},
        {K::Sabit, 0xa2, "HandleCameraFrameAck", nullptr},
        {K::Sabit, 0xbb, "HandleCameraFrame", nullptr},
        {K::Sabit, 0xc1, "HandleSoundBuffer", nullptr},
        {K::Sabit, 0x49, "HandleTopScores", nullptr},
        {K::Sabit, 0x5c, "HandleMostWins", nullptr},
        {K::Sabit, 0x23, "HandleIconChanged", nullptr},
        {K::Sabit, 0x03, "HandleTableOpened", nullptr},
        {K::Sabit, 0x05, "HandlePlayerLeftTable", nullptr},
        {K::Sabit, 0x22, "HandleTableOptionChanged", nullptr},
        {K::Sabit, 0x0e, "HandleSpectatorJoined", nullptr},
        {K::Sabit, 0x08, "HandlePlayerSatDown", nullptr},
        {K::Sabit, 0x0b, "HandlePlayerChangedSeat", nullptr},
        {K::Sabit, 0x29, "HandleNewScores", nullptr},
        {K::Sabit, 0x0d, "HandleWatchAnswer", nullptr},
        {K::Sabit, 0x04, "HandleLeftTable", nullptr},
        {K::Sabit, 0x26, "HandleKickedFromTable1", nullptr},
        {K::Sabit, 0x3b, "HandleKickedFromTable2", nullptr},
        {K::Sabit, 0x0f, "HandleTableChat", nullptr},
        {K::Sabit, 0x07, "HandleSitDownAnswer", nullptr},
        {K::Sabit, 0x0a, "HandleInTableSitDownAnswer", nullptr},
        {K::Sabit, 0x02, "HandleTableOpenedForMe", nullptr},
        {K::Ignored, 0x00, "IgnorePacket", &IgnorePacket},
        {K::Sabit, 0x3a, "HandleVoteQuestion", nullptr},
        {K::Sabit, 0x3c, "HandleVoteAnswer", nullptr},
        {K::Sabit, 0x5d, "HandleAnimation", nullptr},
        {K::Sabit, 0x27, "HandleInvitation", nullptr},
        {K::Sabit, 0x28, "HandleInvitationRefused", nullptr},
        {K::Sabit, 0x10, "HandleTableCameraSwitch", nullptr},
        {K::Sabit, 0x12, "HandleCameraWatchAccepted", nullptr},
        {K::Sabit, 0x11, "HandleCameraWatchStart", nullptr},
        {K::Sabit, 0x13, "HandleCameraWatchStop", nullptr},
}};

} // namespace

// Hands out a reference to the one constant table, so it stays valid for the whole run and nothing
// is copied.
const std::array<TDagiticiGirdisi, kDagiticiGirdiSayisi> &DagiticiTablosu()
{
    return kTablo;
}

// Only Sabit rows use sabitKod. The 0x00 written in the rows with another source is a filler that
// is not looked at, whereas HandleExtendedPacket is a Sabit row and really owns code 0x00.
uint8_t GirdiKodu(const TDagiticiGirdisi &g, TOyunNo oyunNo)
{
    switch (g.kaynak) {
    case K::Sabit:
        return g.sabitKod;
    case K::ServerTime:
        return ServerTimeCode(oyunNo);
    case K::FriendPrivate:
        return FriendPrivateCode(oyunNo);
    case K::Event30:
        return Event30Code(oyunNo);
    case K::Event31:
        return Event31Code(oyunNo);
    case K::Ignored:
        return IgnoredCode(oyunNo);
    }
    // Reached only if kaynak holds a value outside the enumerators. The switch has no default
    // label, so a compiler that checks enum switches can report a newly added source that lacks
    // its case.
    return g.sabitKod;
}

// Compares the text of the names, not the pointers, and is case-sensitive. The scan is linear,
// which suits setting handlers up; finding the entry of a packet goes through GirdiVer instead.
int GirdiIndeksi(const char *ad)
{
    for (size_t i = 0; i < kTablo.size(); ++i)
        if (std::strcmp(kTablo[i].ad, ad) == 0)
            return int(i);
    return -1;
}

// The codes are resolved once, here, so a dispatcher is bound to its game for life; another game
// needs another object.
TPaketDagitici::TPaketDagitici(TOyunNo oyunNo)
{
    // The array's own initialiser leaves zeros, and 0 is a valid index (KeepAlive). Without this
    // fill each code that has no entry would be consumed as a keep-alive instead of going to the
    // game.
    m_kodGirdi.fill(-1);
    // Walking the entries in order and keeping the first owner of each code gives the same
    // result as comparing every packet with the entries in order.
    for (size_t i = 0; i < kTablo.size(); ++i) {
        // The fixed codes in the table are all different, so two entries can meet only through a
        // code from the game catalogue. For example, if IgnoredCode gave 0x3a, entry 68
        // (IgnorePacket) would keep the slot and entry 69 (HandleVoteQuestion) would never be
        // chosen; if it gave 0x02, entry 67 (HandleTableOpenedForMe) would keep it.
        const uint8_t kod = GirdiKodu(kTablo[i], oyunNo);
        if (m_kodGirdi[kod] < 0)
            m_kodGirdi[kod] = int16_t(i);
        // Entries without a handler keep an empty std::function. Calling an empty one throws, so
        // whoever fetches a handler with Isleyici has to test it first.
        if (kTablo[i].isleyici)
            m_isleyiciler[i] = kTablo[i].isleyici;
    }
}

// Works on the entry, not on the code: the code-to-entry array stays as the constructor made it. A
// handler given to an entry that lost its code to an earlier one is stored but not reached.
bool TPaketDagitici::IsleyiciAta(const char *ad, TPaketIsleyiciFunc isleyici)
{
    const int i = GirdiIndeksi(ad);
    // An unknown name changes nothing, and the function passed in is discarded.
    if (i < 0)
        return false;
    // Destroys the previous handler together with whatever it captured, and a reference obtained
    // earlier from Isleyici now shows the new one. A handler must therefore not replace its own
    // entry while it is running through that reference. An empty function is accepted and turns
    // the entry into one without a handler.
    m_isleyiciler[size_t(i)] = std::move(isleyici);
    return true;
}
