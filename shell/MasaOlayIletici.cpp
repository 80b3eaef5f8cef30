/*
 * Turns the numbered table events of the server into calls for the game side, using the
 * forwarding, hint and dialog helpers of the base class. The plain events go on as they came, with
 * a fixed number of texts. The answers to the user's own requests are read first, and their result
 * decides whether the layer-1 dialog closes, a hint is shown or the event goes on.
 */
#include "shell/MasaOlayIletici.h"

#include "common/UiTexts.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "shell/IGirisKonagi.h"
#include "shell/ShellLog.h"
#include "shell/frOyunAltYapi.h"

TMasaOlayIletici::TMasaOlayIletici(TfrOyunAltYapi &frAltYapi_, TOyunNo oyunNo_, std::shared_ptr<TOlayDurumu> durum)
    : TOlayYardimcisi(frAltYapi_, oyunNo_, std::move(durum))
{
}

// Shared by several event codes, so the number passed on is read from SimdikiOlay() and not fixed
// here.
void TMasaOlayIletici::OlMasaIlet2(const TOlayMetinleri &m) { IletN(m, SimdikiOlay(), 2); }

void TMasaOlayIletici::OlMasaIlet1(const TOlayMetinleri &m) { IletN(m, SimdikiOlay(), 1); }

void TMasaOlayIletici::Ol37Teklif(const TOlayMetinleri &m) { Ilet(37, m.str1(), m.str2()); }

void TMasaOlayIletici::Ol46MasadanOyuncuAyrildi(const TOlayMetinleri &m) { IletN(m, TEkranOlayi::eoMasadanOyuncuAyrildi, 4); }

void TMasaOlayIletici::Ol47MasaOzellikleri(const TOlayMetinleri &m) { IletN(m, TEkranOlayi::eoMasaOzellikleri, 3); }

void TMasaOlayIletici::Ol49Oturdu(const TOlayMetinleri &m) { IletN(m, TEkranOlayi::eoOturdu, 3); }

void TMasaOlayIletici::Ol50YerDegistirdi(const TOlayMetinleri &m) { IletN(m, TEkranOlayi::eoYerDegistirdi, 4); }

void TMasaOlayIletici::Ol63Davet(const TOlayMetinleri &m) { IletN(m, TEkranOlayi::eoDavet, 5); }

void TMasaOlayIletici::Ol66MasaKamerasi(const TOlayMetinleri &m) { IletN(m, TEkranOlayi::eoMasaKamerasi, 3); }

void TMasaOlayIletici::Ol80Hediye(const TOlayMetinleri &m) { IletN(m, TEkranOlayi::eoHediye, 3); }

// A seat refusal the server gave no reason for (the answer's text is "*") is told in words.
QString TMasaOlayIletici::OturmaRedMetni(const QString &metin)
{
    // Spaces around the star are ignored; all other texts, an empty one included, come back
    // unchanged.
    if (metin.trimmed() == QLatin1String("*"))
        return QStringLiteral("Bu koltuğa oturulamadı: koltuk bu arada dolmuş ya da masanın durumu değişmiş "
                              "olabilir.");
    return metin;
}

void TMasaOlayIletici::Ol53MasaYerimCevabi(const TOlayMetinleri &m)
{
    const TMasaYerimCevabi c = TMasaYerimCevabi::Coz(m);
    if (!c.red.isEmpty()) {
        // The layer-1 dialog stays.
        Ipucu(OturmaRedMetni(c.red), 4000);
        return;
    }
    // Table number "0" forwards nothing, but the dialog below still closes.
    if (c.masano != QLatin1String("0"))
        Ilet(53, c.masano, c.yerno, c.oyunVar);
    Katman1Kapat();
}

void TMasaOlayIletici::Ol54MasadanAyrildim(const TOlayMetinleri &m)
{
    const TMasadanAyrildim c = TMasadanAyrildim::Coz(m);
    Katman1Kapat();
    // The dialog is closed for either answer; the game side hears of it only when the answer is
    // "1".
    if (c.ayrildi == QLatin1String("1"))
        Ilet(54, c.birinci, c.nick, c.bekleyenMesaj);
}

void TMasaOlayIletici::Ol56OturmaCevabi(const TOlayMetinleri &m)
{
    // Unlike the answer in Ol53MasaYerimCevabi, a refusal here closes the dialog too, and an empty
    // text means there is no refusal to show.
    Katman1Kapat();
    if (!m.str1().isEmpty())
        Ipucu(OturmaRedMetni(m.str1()), 4000);
}

void TMasaOlayIletici::Ol57MasaAcildi(const TOlayMetinleri &m)
{
    // The game side gets the event before everything is closed.
    Ilet(57, m.str1());
    HepsiniKapat();
}

void TMasaOlayIletici::Ol73HemenOynaCevabi(const TOlayMetinleri &)
{
    Katman1Kapat();
    TDMBaglantiIsleri *dmb = Dmb();
    // With HemenOynaOda at -1 the answer ends here, as a hint and a call to the entry screen.
    // Otherwise, also without a session module, event 73 is forwarded.
    if (dmb && dmb->HemenOynaOda == -1) {
        Ipucu(uiMetni(485), 4000);
        if (IGirisKonagi *k = Konak())
            k->HemenOynaGoster(true);
        return;
    }
    Ilet(73);
}

void TMasaOlayIletici::Ol79PuanDegisti(const TOlayMetinleri &m)
{
    const TPuanDegisti p = TPuanDegisti::Coz(m);
    if (!p.deger) {
        qCWarning(lcShell) << "a score change with a garbled value was ignored";
        return;
    }
    TDMBaglantiIsleri *dmb = Dmb();
    INickListesi *liste = dmb ? dmb->NickListesi() : nullptr;
    if (!liste)
        return;
    bool oyuncu = false;
    const uint8_t masa = liste->GetMasaNo(p.nick, oyuncu);
    if (p.puanMi == QLatin1String("1"))
        liste->SetPuanOynamaKazanmaSayisi(p.nick, *p.deger, false, true);
    else
        liste->SetKacilanSayisi(p.nick, *p.deger);
    // Table 0 is ruled out first, or a player at no table would match a BenimMasaNo of 0. The
    // change goes on as event 82, not 79: for a player at table 5 while BenimMasaNo is 5, a new
    // score of 120 is sent as the nick, "120" and "1".
    if (masa != 0 && masa == dmb->BenimMasaNo)
        Ilet(82, p.nick, QString::number(*p.deger), p.puanMi);
}
