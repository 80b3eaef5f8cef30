/*
 * Looks up the shell's services through the frame given at construction, anew on each call, and
 * wraps them in short calls for event handlers. Dialog helpers do nothing when there is no dialog
 * module, so handlers can call them without a test, while the service getters may hand back null.
 * Table events end in Ilet, which passes a code and five texts to the game side. The two loggers
 * remember what they reported in the shared state, so that memory spans the parts of one reader.
 */
#include "shell/OlayYardimcisi.h"

#include "common/UiTexts.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "room/IOdaTarafi.h"
#include "shell/IGirisKonagi.h"
#include "shell/ShellLog.h"
#include "shell/frOyunAltYapi.h"
#include "ui/dialogs/DmMyDialog.h"

TOlayYardimcisi::TOlayYardimcisi(TfrOyunAltYapi &frAltYapi_, TOyunNo oyunNo_, std::shared_ptr<TOlayDurumu> durum)
    : frAltYapi(frAltYapi_), oyunNo(oyunNo_), m_durum(std::move(durum))
{
}

QString TOlayYardimcisi::uiMetni(int n) { return GetUiText(n); }

// Length is counted in UTF-16 units: a text of exactly 4096 passes unchanged, one of 4097 loses
// its last unit.
QString TOlayYardimcisi::kisalt(const QString &s) { return s.size() > kEnUzunMetin ? s.left(kEnUzunMetin) : s; }

TDMBaglantiIsleri *TOlayYardimcisi::Dmb() const { return frAltYapi.Oturum().DMBaglantiIsleri(); }

TDmMyDialog *TOlayYardimcisi::Dialog() const { return frAltYapi.MyDialog(); }

IKabukNavigasyon &TOlayYardimcisi::Nav() const { return frAltYapi.Navigasyon(); }

IOdaTarafi *TOlayYardimcisi::OdaTarafi() const { return frAltYapi.OdaTarafi(); }

IGirisKonagi *TOlayYardimcisi::Konak() const { return frAltYapi.Navigasyon().GirisKonagi(); }

IOdaEkrani *TOlayYardimcisi::OdaEkrani() const
{
    // The cast gives null both when there is no room widget and when the widget does not implement
    // the interface, so callers must test the result.
    return dynamic_cast<IOdaEkrani *>(frAltYapi.frTabAnaOdaIci.data());
}

IOzelPaneller *TOlayYardimcisi::Paneller() const
{
    IOdaEkrani *oda = OdaEkrani();
    return oda ? oda->OzelPaneller() : nullptr;
}

bool TOlayYardimcisi::odaEkraniBekleniyor() const { return OdaTarafi() != nullptr; }

void TOlayYardimcisi::MesajKutusu(const QString &metin, int ms, int katman)
{
    if (TDmMyDialog *d = Dialog())
        d->MyShowMessage(metin, ms, katman, true);
}

void TOlayYardimcisi::Ipucu(const QString &metin, int ms)
{
    if (TDmMyDialog *d = Dialog())
        d->MyShowHint(metin, ms, ztZemineTiklanincaBeniYokEt, 1);
}

void TOlayYardimcisi::SabitIpucu(const QString &metin, int ms)
{
    if (TDmMyDialog *d = Dialog())
        d->MyShowHint(metin, ms, ztZeminTiklanamaz, 1);
}

void TOlayYardimcisi::Katman1Kapat()
{
    // Layer 1 is also the default layer of MesajKutusu; a box opened with another katman is not
    // addressed by this call.
    if (TDmMyDialog *d = Dialog())
        d->frYokEt(1);
}

void TOlayYardimcisi::HepsiniKapat()
{
    if (TDmMyDialog *d = Dialog())
        d->frYokEtHepsi();
}

void TOlayYardimcisi::MesajTabi(const QString &metin, bool tekrarbaglan) { Nav().MesajTabindaGoster(metin, tekrarbaglan); }

void TOlayYardimcisi::Ilet(uint8_t kod, const QString &s1, const QString &s2, const QString &s3, const QString &s4,
                         const QString &s5)
{
    frAltYapi.OyunIsleri().HandleTableEvent(kod, s1, s2, s3, s4, s5);
}

void TOlayYardimcisi::IletN(const TOlayMetinleri &m, TEkranOlayi olay, int adet)
{
    // The first adet tells Coz how many texts to decode; the code and texts sent on are then taken
    // from the decoded event, not from the raw arguments.
    const TMasaOlayi o = TMasaOlayi::Coz(olay, m, adet);
    Ilet(uint8_t(o.olay), o.metinler.str1(), o.metinler.str2(), o.metinler.str3(), o.metinler.str4(),
         o.metinler.str5());
}

void TOlayYardimcisi::Eksik(TEkranOlayi olay, const char *parca)
{
    const std::string anahtar = std::to_string(int(olay)) + parca;
    // Looking up an unseen key inserts false, and the reference lets the flag be set in place.
    // Event 27 with part "x" gives the key "27x", so the same event with another part is still
    // reported once at info level.
    bool &bildirildi = m_durum->eksikBildirildi[anahtar];
    if (!bildirildi) {
        bildirildi = true;
        qCInfo(lcShell).nospace() << "screen event " << int(olay) << " (" << EkranOlayiAdi(olay) << ") needs "
                                  << parca << ", which this build does not have yet";
    } else {
        qCDebug(lcShell).nospace() << "screen event " << int(olay) << " again without " << parca;
    }
}

void TOlayYardimcisi::EksikGeriCagirma(const char *geriCagirma, const char *parca)
{
    // Shares the map with Eksik, whose keys begin with a number, so a callback name beginning with
    // a letter cannot collide with them. Repeats are silent here.
    const std::string anahtar = std::string(geriCagirma) + parca;
    bool &bildirildi = m_durum->eksikBildirildi[anahtar];
    if (!bildirildi) {
        bildirildi = true;
        qCInfo(lcShell).nospace() << geriCagirma << " needs " << parca << ", which this build does not have yet";
    }
}
