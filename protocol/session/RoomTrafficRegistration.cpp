/*
 * Fills a dispatcher with the handlers of the login, room population and message packets, each
 * attached to its table entry by name. Handlers that must remember something between packets share
 * one TOdaTrafigiDurumu, which is kept alive by the handlers themselves. That state also holds the
 * settings and the times of the last automatic replies, from which it decides whether a nick may
 * be answered again.
 */
#include "protocol/session/RoomTrafficRegistration.h"

#include "protocol/session/DMBaglantiIsleri.h"
#include "protocol/session/PaketDagitici.h"
#include "protocol/session/handlers/LoginHandlers.h"
#include "protocol/session/handlers/MessageHandlers.h"
#include "protocol/session/handlers/RoomHandlers.h"

int64_t TOdaTrafigiDurumu::Simdi(const TDMBaglantiIsleri &dmb) const
{
    return m_ayarlar.saat ? m_ayarlar.saat() : dmb.Simdi();
}

// A true answer also records the reply, so ask once for each reply that is really sent. A refusal
// leaves the recorded time alone, so the interval runs from the last permitted reply: with an
// interval of 5000, a reply at 10000 blocks 14999 and permits 15000.
bool TOdaTrafigiDurumu::OtomatikCevapIzinli(const TDMBaglantiIsleri &dmb, const QString &nick)
{
    const int64_t simdi = Simdi(dmb);
    const auto it = m_sonCevap.constFind(nick);
    if (it != m_sonCevap.constEnd() && simdi - it.value() < m_ayarlar.otomatikCevapAraligiMs)
        return false;
    // Keep the table small: forget nicks whose interval has passed.
    if (m_sonCevap.size() >= 1024) {
        // Not a hard limit: when no interval has passed yet, nothing is removed and the table
        // grows beyond 1024. The iterator advances either through erase or through ++, never both,
        // so no entry is skipped.
        for (auto i = m_sonCevap.begin(); i != m_sonCevap.end();) {
            if (simdi - i.value() >= m_ayarlar.otomatikCevapAraligiMs)
                i = m_sonCevap.erase(i);
            else
                ++i;
        }
    }
    m_sonCevap.insert(nick, simdi);
    return true;
}

void RegisterRoomTrafficHandlers(TPaketDagitici &dagitici)
{
    // The returned state is dropped here, but it lives on in the handlers that captured it.
    RegisterRoomTrafficHandlers(dagitici, TOdaTrafigiAyarlari{});
}

std::shared_ptr<TOdaTrafigiDurumu> RegisterRoomTrafficHandlers(TPaketDagitici &d, TOdaTrafigiAyarlari ayarlar)
{
    auto durum = std::make_shared<TOdaTrafigiDurumu>(std::move(ayarlar));
    // Adapts a handler that takes the state to the dispatcher's three-argument form. Each wrapper
    // holds its own shared_ptr to the same state, so the state lasts until the last wrapper and
    // the caller's pointer are gone.
    auto durumlu = [durum](void (*fn)(TDMBaglantiIsleri &, TOdaTrafigiDurumu &, const TStreamPtr &, bool)) {
        return [durum, fn](TDMBaglantiIsleri &dmb, const TStreamPtr &s, bool replay) { fn(dmb, *durum, s, replay); };
    };

    // Login answers, room list and notices.
    d.IsleyiciAta("HandleServerTime", &HandleServerTime);
    // The name has to match the table's text exactly; otherwise IsleyiciAta returns false and the
    // entry keeps what it had.
    d.IsleyiciAta("HandleOldVersionNotice", &HandleOldVersionNotice);
    d.IsleyiciAta("HandleLoginAccepted", &HandleLoginAccepted);
    d.IsleyiciAta("HandleRightsAndRoomList", &HandleRightsAndRoomList);
    d.IsleyiciAta("HandleLoginRefused", &HandleLoginRefused);
    d.IsleyiciAta("HandleServerErrorNotice", &HandleServerErrorNotice);
    d.IsleyiciAta("HandlePasswordResendResult", &HandlePasswordResendResult);
    d.IsleyiciAta("HandleNickReminderResult", &HandleNickReminderResult);
    d.IsleyiciAta("HandleRegistrationResult", &HandleRegistrationResult);
    d.IsleyiciAta("HandleRegistrationRecord", &HandleRegistrationRecord);
    d.IsleyiciAta("HandleRoomFull", &HandleRoomFull);
    d.IsleyiciAta("HandleLoginBanned", &HandleLoginBanned);
    d.IsleyiciAta("HandleServerMessage", &HandleServerMessage);
    d.IsleyiciAta("HandleRoomNotice", &HandleRoomNotice);
    d.IsleyiciAta("HandleKickedFromRoom", &HandleKickedFromRoom);
    // This entry's code depends on the game, as does that of HandleServerTime; binding by name
    // keeps the registration the same for every game.
    d.IsleyiciAta("HandleBannerText", &HandleBannerText);

    // Room population.
    d.IsleyiciAta("HandleOwnProfile", durumlu(&HandleOwnProfile));
    d.IsleyiciAta("HandleNickListEntry", durumlu(&HandleNickListEntry));
    d.IsleyiciAta("HandleNickListEnd", durumlu(&HandleNickListEnd));
    d.IsleyiciAta("HandleUserJoined", &HandleUserJoined);
    d.IsleyiciAta("HandleUserLeft", &HandleUserLeft);
    d.IsleyiciAta("HandleIconChanged", &HandleIconChanged);

    // Messages.
    d.IsleyiciAta("HandlePrivateRefusal", &HandlePrivateRefusal);
    d.IsleyiciAta("HandleTypingState", &HandleTypingState);
    // Uses the same state object as the profile and nick list handlers above.
    d.IsleyiciAta("HandlePrivateMessage", durumlu(&HandlePrivateMessage));
    d.IsleyiciAta("HandleBlockState", &HandleBlockState);
    d.IsleyiciAta("HandleFriendPrivate", &HandleFriendPrivate);
    d.IsleyiciAta("HandleMessageRejected", &HandleMessageRejected);
    d.IsleyiciAta("HandlePublicMessage", &HandlePublicMessage);
    d.IsleyiciAta("HandleComplaint", &HandleComplaint);
    // Entries not named above, such as HandleOwnPicture, keep their present handler.
    return durum;
}
