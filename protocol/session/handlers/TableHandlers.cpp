/*
 * Turns the table packets into changes of the session's own table state, the nick list, the screen
 * and the game side. The session fields BenimMasaNo, MasadakiYerim, OyuncuMuyum and
 * MasaSahibimiyim say where the user sits; sitting down or opening a table sets them and leaving
 * clears them. Where a game is already running, the answer's own fields are read first and the
 * same stream, at the position reached, goes on to the game side. Sit-down answers also settle the
 * score a dropped game had cost and use up the remembered seat.
 */
#include "protocol/session/handlers/TableHandlers.h"

#include "common/GameCatalogue.h"
#include "common/Sinirli32.h"
#include "protocol/ProtocolLog.h"
#include "protocol/TableOptions.h"
#include "protocol/TableReaders.h"
#include "protocol/WireEncoding.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "protocol/session/ITableTrafficTargets.h"

namespace {

QString masaSayi(int64_t n) { return QString::number(n); }

// Seats are 0-based; a seat the game's per-seat arrays cannot hold ends the packet.
void koltukDenetle(TDMBaglantiIsleri &dmb, uint8_t yer)
{
    const int koltuk = SeatCount(dmb.oyunNo);
    // Two limits, because the seat later serves as an index: the game's seat count and the size of
    // the per-seat arrays. With four seats, 3 passes and 4 throws, which leaves the calling
    // handler at once.
    if (int(yer) >= koltuk || yer >= kSeatArraySize)
        throw WireError("Seat out of range");
}

void hediyeleriKopyala(TDMBaglantiIsleri &dmb, const TCaySimit &ciftler)
{
    // Games below level 2 copy nothing, so their array stays as hediyeDiziSifirla left it. For the
    // others the loop stops at the shortest of the array, the seat count and the pairs read.
    if (GameProtocolLevel(dmb.oyunNo) < 2)
        return;
    const int n = SeatCount(dmb.oyunNo);
    for (size_t i = 0; i < dmb.GercekYNoHediyeler.size() && int(i) < n && i < ciftler.size(); ++i)
        dmb.GercekYNoHediyeler[i] = ciftler[i][0];
}

void oyunaVer(TDMBaglantiIsleri &dmb, uint8_t baslik, const TStreamPtr &stream)
{
    // The stream is not rewound: the game side goes on where the answer's reader stopped, so this
    // call must come after that reader.
    dmb.OyunTarafi().PaketIsleProc(true, baslik, stream);
}

// The byte i places behind the stream's position, without reading it (0 past the end): the
// seat of a sit-down answer, which decides what the reader is told before it reads.
uint8_t baytaBak(const TMemoryStream &s, size_t i)
{
    const size_t yer = s.position() + i;
    return yer < s.size() ? s.data()[yer] : uint8_t(0);
}

} // namespace

// Null is allowed: the handlers below test the pointer before they use it and write a log line
// instead.
void MasaYuzeyiniBagla(TDMBaglantiIsleri &dmb, IMasaYuzeyiHedefi *yuzey) { dmb.MasaYuzeyi = yuzey; }

void HandleTableOpened(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool)
{
    TMemoryStream &s = *stream;
    const QString sahip = ReadByteLengthString(s);
    const uint8_t masa = s.readU8();
    TMasaRec ozellik;
    ReadTableOptions(dmb.oyunNo, ozellik, s);
    // A table just opened has no running game, whatever the options reader left in the field.
    ozellik.oyunbasladi = 0;
    // The number now stands for a new table, so the remembered one no longer applies.
    if (masa == dmb.atildigimMasaNo)
        dmb.atildigimMasaNo = 0;
    int32_t puan = 0;
    // -1 means that no avatar is known, so the fallback to the own profile below also works when
    // there is no nick list.
    int ikon = -1;
    if (INickListesi *liste = dmb.NickListesi()) {
        liste->SetMasadakiDurumu(sahip, masa, 1, 1, 0);
        puan = liste->GetPuan(sahip);
        ikon = liste->GetIkonNo(sahip);
    }
    // The room's list holds the others, not always the user himself: his own table takes his
    // score and avatar from his own profile, as every other client takes them from its list.
    if (ikon < 1 && !sahip.isEmpty() && sahip == dmb.Nickim) {
        puan = dmb.Puanim;
        ikon = dmb.ImageNom;
    }
    // The avatar is clamped before it is narrowed to a byte: -1 becomes 0 and 300 becomes 255,
    // where a bare cast would turn 256 into 0. The owner is reported on seat 0.
    dmb.OyunTarafi().MasaAcProc(masa, sahip, puan, 0, uint8_t(ikon < 0 ? 0 : ikon > 255 ? 255 : ikon), ozellik, true, false);
}

void HandlePlayerLeftTable(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool)
{
    uint8_t masa = 0;
    QString nick, yeniSahip;
    int32_t puan = 0;
    ReadTableLeaver(dmb.oyunNo, masa, nick, yeniSahip, puan, *stream);
    // No score change is reported for a guest or for a leave without a table number.
    if (puan != 0 && (masa == 0 || IsGuestNick(nick)))
        puan = 0;
    dmb.EkranOlayi(46, nick, yeniSahip, masaSayi(masa), masaSayi(puan));
    // Done after the event, so its receivers can still find the player's old seat in the list.
    if (INickListesi *liste = dmb.NickListesi())
        liste->SetMasadakiDurumu(nick, 0, 0, 0, 0);
}

void HandleTableOptionChanged(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool)
{
    TMemoryStream &s = *stream;
    const uint8_t masa = s.readU8();
    const uint8_t no = s.readU8();
    const uint8_t deger = s.readU8();
    dmb.EkranOlayi(47, masaSayi(masa), masaSayi(no), masaSayi(deger));
}

void HandleSpectatorJoined(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool)
{
    const QString nick = ReadByteLengthString(*stream);
    const uint8_t masa = stream->readU8();
    // Behind the table number stand the player flag, the owner flag and the seat; a spectator has
    // 0 in each.
    if (INickListesi *liste = dmb.NickListesi())
        liste->SetMasadakiDurumu(nick, masa, 0, 0, 0);
    // The list follows spectators of every table, but the screen is told only about the user's
    // own.
    if (masa == dmb.BenimMasaNo)
        dmb.EkranOlayi(48, nick, masaSayi(masa));
}

void HandlePlayerSatDown(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool)
{
    QString nick;
    uint8_t masa = 0, yer = 0;
    const int32_t puan = ReadPlayerSatDown(dmb.oyunNo, nick, masa, yer, *stream);
    if (INickListesi *liste = dmb.NickListesi()) {
        // Only a positive value is added to the listed score; 0 means there is nothing to give
        // back.
        if (puan > 0)
            liste->MasasinaGeriGeldiPuaniniArttir(nick, puan);
        liste->SetMasadakiDurumu(nick, masa, 1, 0, yer);
    }
    dmb.EkranOlayi(49, nick, masaSayi(masa), masaSayi(yer));
}

void HandlePlayerChangedSeat(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool)
{
    QString nick;
    uint8_t masa = 0, yer = 0;
    const int32_t puan = ReadPlayerSeatChange(dmb.oyunNo, nick, masa, yer, *stream);
    bool oncekiOyuncu = false;
    if (INickListesi *liste = dmb.NickListesi()) {
        if (puan > 0)
            liste->MasasinaGeriGeldiPuaniniArttir(nick, puan);
        // Called for its second argument, whether the nick was already playing. It must run before
        // the next line overwrites that state.
        liste->GetMasaNo(nick, oncekiOyuncu);
        // The owner flag is carried over from the list; a fixed 0 would take the table from an
        // owner who merely changes seats.
        liste->SetMasadakiDurumu(nick, masa, 1, liste->GetMasaSahibiMi(nick) ? 1 : 0, yer);
    }
    dmb.EkranOlayi(50, nick, masaSayi(masa), masaSayi(yer), oncekiOyuncu ? QStringLiteral("1") : QStringLiteral("0"));
}

void HandleNewScores(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool)
{
    uint8_t masa = 0;
    TYeniPuanlar yp{};
    TKazanmaDurumlari kd{};
    int32_t puan = 0;
    QString kelime;
    // The list form: one (nick, score) pair at a time.
    const TNickScoreEntryProc ApplyNewScore = [&dmb](const QString &nick, int32_t skor) {
        if (IsGuestNick(nick))
            return;
        if (nick == dmb.Nickim) {
            if (dmb.BenMisafirmiyim())
                return;
            // The event needs the old and the new score, so it comes before the assignment: with
            // Puanim 1200 and skor 1215 it carries "1200" and "1215".
            dmb.EkranOlayi(51, masaSayi(dmb.Puanim), masaSayi(skor));
            dmb.Puanim = skor;
            BirArttir32(dmb.OynananSayim);
            BirArttir32(dmb.KazanilanSayim);
            return;
        }
        if (INickListesi *liste = dmb.NickListesi())
            liste->SetPuanOynamaKazanmaSayisi(nick, skor, true, false);
    };
    // The pairs of the list form are dealt with through the callback; the values read into the
    // local variables go to the game side only when the reader returns true.
    if (ReadNewScores(dmb.oyunNo, masa, yp, kd, puan, kelime, ApplyNewScore, *stream)) {
        dmb.OyunTarafi().YeniPuanlarProc(masa, yp, kd, puan, kelime);
    }
}

void HandleWatchAnswer(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool)
{
    // Clears what an earlier table left behind, since the copy below skips some games and may not
    // reach every element.
    dmb.hediyeDiziSifirla();
    QString metin;
    uint8_t masa = 0, yer = 0, calisiyor = 0;
    TCaySimit ciftler{};
    ReadWatchAnswer(dmb.oyunNo, metin, masa, yer, calisiyor, *stream, ciftler);
    hediyeleriKopyala(dmb, ciftler);
    // Table 0 keeps the current table number, and below it also keeps the stream from the game
    // side.
    if (masa != 0)
        dmb.BenimMasaNo = masa;
    dmb.EkranOlayi(53, metin, masaSayi(masa), masaSayi(yer), masaSayi(calisiyor));
    if (masa != 0 && calisiyor == 1)
        oyunaVer(dmb, 0x0d, stream);
}

void HandleLeftTable(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool)
{
    uint8_t a = 0, b = 0;
    QString nick;
    int32_t puan = 0;
    ReadTableLeftEntry(dmb.oyunNo, a, b, nick, puan, dmb.GeciciKatsayi, *stream);
    // The factor counts for one leave only, so it falls back to 1 as soon as the reader has used
    // it.
    dmb.GeciciKatsayi = 1;
    // The leave costs something only if the user was playing and is no guest. With Puanim 500 and
    // puan 20 he drops to 480, and his played and abandoned games each go up by one.
    if (puan != 0 && dmb.OyuncuMuyum == 1 && !dmb.BenMisafirmiyim()) {
        BirArttir32(dmb.OynananSayim);
        BirArttir32(dmb.KacilanSayim);
        // Widened before the sign is turned, because the lowest 32-bit value has no positive
        // counterpart in 32 bits.
        dmb.Puanim = Topla32(dmb.Puanim, -int64_t(puan));
    }
    dmb.EkranOlayi(54, masaSayi(a), masaSayi(b), nick, dmb.GeciciMesaj);
    dmb.GeciciMesaj.clear();
    dmb.GeciciKatsayi = 1;
    // Cleared last: the penalty above needs OyuncuMuyum, and the event's receivers can still read
    // the table and seat being left.
    if (b == 1) {
        dmb.BenimMasaNo = 0;
        dmb.OyuncuMuyum = 0;
        dmb.MasadakiYerim = 0;
        dmb.MasaSahibimiyim = 0;
    }
}

void HandleSitDownAnswer(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool)
{
    dmb.HMesajdaOlanDialogUcur = false;
    // A return within the window to the remembered seat gives back what the drop took: the
    // reader gives the leave penalty back on a resume, and a drop that cost nothing (or a seat
    // that is not the one kept) resumes without it. The answer opens with the table and seat.
    const bool devam = dmb.DusupGeriGelmeIadesi(baytaBak(*stream, 0), baytaBak(*stream, 1)) > 0;
    dmb.hediyeDiziSifirla();
    uint8_t masa = 0, yer = 0, basladi = 0, sira = 0, katsayi = 1;
    TKameraIzlemeIzinleri izinler{};
    QString metin;
    TCaySimit ciftler{};
    const int32_t puan =
            ReadSitDownAnswer(dmb.oyunNo, devam, masa, yer, basladi, sira, katsayi, izinler, *stream, metin, ciftler);
    // An empty text means the seat was granted; otherwise it holds the refusal, and there is no
    // seat to check.
    if (metin.isEmpty())
        koltukDenetle(dmb, yer); // before anything changes or is shown
    hediyeleriKopyala(dmb, ciftler);
    // Sent for both outcomes: an empty text tells the screen that the request was accepted.
    dmb.EkranOlayi(56, metin);
    if (!metin.isEmpty())
        return;
    // Reverses the booking of HandleLeftTable: 480 plus a returned 20 gives 500 again, and the two
    // counters go back by one.
    if (puan > 0) {
        dmb.Puanim = Topla32(dmb.Puanim, puan);
        BirAzalt32(dmb.OynananSayim);
        BirAzalt32(dmb.KacilanSayim);
    }
    // The remembered seat is used up, so sitting down again later cannot return the same penalty
    // twice. A refusal leaves above and keeps it.
    dmb.tutDusupGeriGelmeMasano = 0;
    dmb.tutDusupGeriGelmeYerNo = 0;
    dmb.BenimMasaNo = masa;
    dmb.MasadakiYerim = yer;
    dmb.OyuncuMuyum = 1;
    if (dmb.MasaYuzeyi) {
        // The surface is told before the game gets the rest of the stream, so the table is set up
        // when the first moves arrive. The last argument is 0 because the returned score is
        // already booked above.
        dmb.MasaYuzeyi->MasayaOturdum(true, masa, yer, basladi, sira, katsayi, izinler, 0);
        if (basladi == 1)
            oyunaVer(dmb, 0x07, stream);
    } else {
        qCDebug(lcProtocol) << "seated at table" << masa << "from outside with no table surface bound";
    }
}

void HandleInTableSitDownAnswer(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool)
{
    dmb.HMesajdaOlanDialogUcur = false;
    // As from the table list; this answer opens with the accepted flag and the seat.
    const bool devam = dmb.DusupGeriGelmeIadesi(dmb.BenimMasaNo, baytaBak(*stream, 1)) > 0;
    dmb.hediyeDiziSifirla();
    uint8_t yer = 0, basladi = 0, sira = 0;
    TKameraIzlemeIzinleri izinler{};
    QString metin;
    TCaySimit ciftler{};
    const int32_t puan =
            ReadInTableSitDownAnswer(dmb.oyunNo, devam, yer, basladi, sira, izinler, *stream, metin, ciftler);
    if (metin.isEmpty())
        koltukDenetle(dmb, yer); // before anything changes or is shown
    hediyeleriKopyala(dmb, ciftler);
    dmb.EkranOlayi(56, metin);
    if (!metin.isEmpty())
        return;
    dmb.MasadakiYerim = yer;
    dmb.OyuncuMuyum = 1;
    dmb.tutDusupGeriGelmeMasano = 0;
    dmb.tutDusupGeriGelmeYerNo = 0;
    if (dmb.MasaYuzeyi) {
        // Unlike the answer from the table list, this one does not book puan in the session: it
        // goes to the surface as the last argument.
        dmb.MasaYuzeyi->MasayaOturdum(false, dmb.BenimMasaNo, yer, basladi, sira, 1, izinler, puan);
        if (basladi == 1)
            oyunaVer(dmb, 0x0a, stream);
    } else {
        qCDebug(lcProtocol) << "seated at table" << dmb.BenimMasaNo << "with no table surface bound";
    }
}

void HandleTableOpenedForMe(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool)
{
    dmb.hediyeDiziSifirla();
    dmb.HMesajdaOlanDialogUcur = false;
    // Read before the fields below are set, so a packet without its table number does not make the
    // user an owner.
    const uint8_t masa = stream->readU8();
    dmb.OyuncuMuyum = 1;
    dmb.MasaSahibimiyim = 1;
    dmb.BenimMasaNo = masa;
    dmb.MasadakiYerim = 0;
    dmb.EkranOlayi(57, masaSayi(masa));
}

// ---- Table chat, removal, votes, animations, invitations, camera watching ----

std::optional<TMasaSohbetSatiri> MasaSohbetSatiriniAyir(const QString &hamMetin)
{
    // The prefix is five characters: two digits and three colour characters. "10", the characters
    // for 255, 0 and 0, then "Hi" give koyu 1, yatik 0, renk 0xFFFF0000 and metin "Hi". Exactly
    // five characters are valid and give an empty text.
    if (hamMetin.size() < 5)
        return std::nullopt;
    const QChar k = hamMetin.at(0), y = hamMetin.at(1);
    if (k < QLatin1Char('0') || k > QLatin1Char('9') || y < QLatin1Char('0') || y > QLatin1Char('9'))
        return std::nullopt;
    TMasaSohbetSatiri satir;
    satir.koyu = uint8_t(k.unicode() - '0');
    satir.yatik = uint8_t(y.unicode() - '0');
    // Each colour character is turned back into its code page byte, because the prefix was decoded
    // together with the text. The top byte is fixed, so a line is always opaque.
    satir.renk = 0xFF000000u | uint32_t(CharToCodePageByte(hamMetin.at(2))) << 16 |
                 uint32_t(CharToCodePageByte(hamMetin.at(3))) << 8 | uint32_t(CharToCodePageByte(hamMetin.at(4)));
    satir.metin = hamMetin.mid(5);
    return satir;
}

void HandleTableChat(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool)
{
    TMemoryStream &s = *stream;
    const uint8_t durum = s.readU8();
    const QString nick = ReadByteLengthString(s);
    const QString ham = ReadByteLengthString(s);
    const std::optional<TMasaSohbetSatiri> satir = MasaSohbetSatiriniAyir(ham);
    // Without a valid prefix the colour cannot be told from the text, so the whole line is
    // dropped.
    if (!satir)
        return;
    QString mesaj;
    switch (durum) {
    case 0:
        mesaj = nick + (nick == dmb.Nickim ? QStringLiteral(" : ") : QStringLiteral(" > ")) + satir->metin;
        break;
    case 1: mesaj = dmb.UiText(155) + QStringLiteral(" : ") + satir->metin; break;
    case 2: mesaj = dmb.UiText(156) + QStringLiteral(" : ") + satir->metin; break;
    default: mesaj = satir->metin; break;
    }
    // The surface gets both the finished line and the bare text, so it need not cut the nick or
    // the notice off again.
    if (dmb.MasaYuzeyi)
        dmb.MasaYuzeyi->MasayaMesaj(nick, durum, mesaj, satir->metin, satir->renk, satir->koyu, satir->yatik);
    else
        qCDebug(lcProtocol) << "a table chat line with no table surface bound";
}

void HandleKickedFromTable1(TDMBaglantiIsleri &dmb, const TStreamPtr &, bool)
{
    // The last text, "1" here and "2" in the next handler, tells the two kinds of removal apart.
    // Neither handler changes the session's table fields.
    dmb.EkranOlayi(55, dmb.UiText(393) + QStringLiteral("!"), QStringLiteral("1"));
}

void HandleKickedFromTable2(TDMBaglantiIsleri &dmb, const TStreamPtr &, bool)
{
    dmb.EkranOlayi(55, dmb.UiText(394) + QStringLiteral("! ") + dmb.UiText(395), QStringLiteral("2"));
}

void HandleVoteQuestion(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool)
{
    dmb.EkranOlayi(58, ReadByteLengthString(*stream));
}

void HandleVoteAnswer(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool)
{
    dmb.EkranOlayi(59, masaSayi(stream->readU8()));
}

void HandleAnimation(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool)
{
    uint8_t no = stream->readU8();
    const QString nick = ReadByteLengthString(*stream);
    // Changes no in place to suit the game, so it must run before the number goes to the screen.
    AdjustAnimationNumber(dmb.oyunNo, no);
    dmb.EkranOlayi(62, masaSayi(no), nick);
}

void HandleInvitation(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool)
{
    TMemoryStream &s = *stream;
    const QString davetci = ReadByteLengthString(s);
    const uint8_t masa = s.readU8();
    const uint8_t oyuncu = s.readU8();
    const uint8_t bitmemis = s.readU8();
    const uint8_t ozel = s.readU8();
    // Sent only after the five fields are read, so a cut-off invitation shows nothing.
    dmb.EkranOlayi(63, davetci, masaSayi(masa), masaSayi(oyuncu), masaSayi(bitmemis), masaSayi(ozel));
}

void HandleInvitationRefused(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool)
{
    dmb.EkranOlayi(65, ReadByteLengthString(*stream));
}

void HandleTableCameraSwitch(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool)
{
    const uint8_t acik = stream->readU8();
    const uint8_t ikinci = stream->readU8();
    const QString nick = ReadByteLengthString(*stream);
    dmb.EkranOlayi(66, nick, masaSayi(acik), masaSayi(ikinci));
}

void HandleCameraWatchAccepted(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool)
{
    const uint8_t kabul = stream->readU8();
    const QString nick = ReadByteLengthString(*stream);
    // Any other answer ends here without a word to the screen.
    if (kabul == 1)
        dmb.EkranOlayi(67, nick);
}

void HandleCameraWatchStart(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool)
{
    // The byte has no use here but must be consumed, or it would be taken for the length of the
    // nick.
    stream->readU8();
    dmb.EkranOlayi(68, ReadByteLengthString(*stream));
}

void HandleCameraWatchStop(TDMBaglantiIsleri &dmb, const TStreamPtr &stream, bool)
{
    // Skipped for the same reason as in HandleCameraWatchStart.
    stream->readU8();
    dmb.EkranOlayi(69, ReadByteLengthString(*stream));
}
