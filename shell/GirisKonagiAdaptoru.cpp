/*
 * Drives the login host frame for the navigation and the event sink, and carries the host's own
 * navigation wishes back the other way. Calls inward go to the host or to the tab it currently
 * holds, and do nothing or return a neutral value when that target is absent. Calls outward go to
 * the shell's navigation. The host is held through a QPointer, which turns null if the frame is
 * destroyed elsewhere, so its presence is tested on every call.
 */
#include "shell/GirisKonagiAdaptoru.h"

#include "room/frTabMesaj.h"
#include "room/frTabSunucuOdaListesi.h"
#include "shell/frGriZemin.h"
#include "shell/frNicklerim.h"
#include "shell/frOyunAltYapi.h"
#include "shell/frTabKayitliGiris.h"
#include "shell/frTabMisafirChatGiris.h"
#include "shell/frTabUyeOlGuncelle.h"
#include "shell/ShellLog.h"
#include "ui/controls/MyEdit.h"
#include "ui/dialogs/DmMyDialog.h"
#include "ui/dialogs/frMyFrameDialog.h"

TGirisKonagiAdaptoru::TGirisKonagiAdaptoru(TfrOyunAltYapi &frAltYapi_) : frAltYapi(frAltYapi_)
{
    // Both request interfaces stay null, which makes the host build its own over dmb.
    TGirisZeminiServisleri s;
    s.dmb = frAltYapi.Oturum().DMBaglantiIsleri();
    s.navigasyon = this;
    // m_griZemin is still null while the host's constructor runs, so an inward call made from
    // there would find no host and do nothing.
    m_griZemin = new TfrGriZemin(frAltYapi, &frAltYapi, s);
    m_griZemin->show();
}

// If the frame has already been destroyed, the QPointer is null and the delete does nothing, so it
// cannot be freed twice.
TGirisKonagiAdaptoru::~TGirisKonagiAdaptoru()
{
    // The host's tabs may still have dialogs or timers of their own: the host goes at once and
    // takes them with it (nothing of it runs later).
    delete m_griZemin.data();
}

QWidget *TGirisKonagiAdaptoru::Cerceve() { return m_griZemin.data(); }

TfrGriZemin *TGirisKonagiAdaptoru::GriZemin() const { return m_griZemin.data(); }

void TGirisKonagiAdaptoru::EskiFrameUcur(uint8_t turno)
{
    if (m_griZemin)
        m_griZemin->EskiFrameUcur(turno);
}

// Works the tab out from what the host holds instead of keeping a copy that could go stale. The
// first match wins, so a message tab hides whatever is tested after it.
TGirisTabi TGirisKonagiAdaptoru::AktifTab() const
{
    if (!m_griZemin)
        return TGirisTabi::Yok;
    if (m_griZemin->MesajTabi())
        return TGirisTabi::Mesaj;
    // Only turno 1 counts as the server list; every other value, such as 2, is reported as the
    // room list.
    if (TfrTabSunucuOdaListesi *l = m_griZemin->SunucuOdaListesi())
        return l->turno == 1 ? TGirisTabi::SunucuListesi : TGirisTabi::OdaListesi;
    if (m_griZemin->KayitliGiris())
        return TGirisTabi::KayitliGiris;
    if (m_griZemin->MisafirChatGiris())
        return TGirisTabi::MisafirChat;
    if (m_griZemin->UyeOlGuncelle())
        return TGirisTabi::UyeOlGuncelle;
    return TGirisTabi::Yok;
}

void TGirisKonagiAdaptoru::HemenOynaGoster(bool goster)
{
    if (m_griZemin)
        m_griZemin->HemenOynaGoster(goster);
}

void TGirisKonagiAdaptoru::GeriGoster(bool goster)
{
    // The host wants to know which frame the change is for; the hosted one is passed.
    if (m_griZemin)
        m_griZemin->GeriGoster(m_griZemin->aktifFrame(), goster);
}

void TGirisKonagiAdaptoru::GeriTusunaBasildi()
{
    if (!m_griZemin)
        return;
    // The key acts as a click on the back button, under that button's name. Only when the button
    // is not on screen does the sign-up tab get its own step back; with any other tab the key then
    // does nothing.
    if (m_griZemin->GeriEkrandaMi())
        m_griZemin->iGeriClick(QStringLiteral("iGeri"));
    else if (TfrTabUyeOlGuncelle *t = m_griZemin->UyeOlGuncelle())
        t->GeriOrtak();
}

bool TGirisKonagiAdaptoru::NicklerimAcikMi() const
{
    // Two steps: the topmost entry must be a frame dialog, and the frame inside it must be the
    // nick list. Both casts give null for another type, so no dialog, or a different one on top,
    // yields false.
    TDmMyDialog *d = frAltYapi.MyDialog();
    auto *f = d ? dynamic_cast<TfrMyFrameDialog *>(d->GetEnUstFrame()) : nullptr;
    return f && qobject_cast<TfrNicklerim *>(f->frame());
}

void TGirisKonagiAdaptoru::MesajTabiOlustur(const QString &Mesaj, bool tekrarbaglan)
{
    if (m_griZemin)
        m_griZemin->MesajTabindaGoster(Mesaj, tekrarbaglan);
}

// Changes the hosted message tab in place and asks the host for a new one only when none is there,
// so callers need not check first.
void TGirisKonagiAdaptoru::MesajTabiGuncelle(const QString &Mesaj, bool tekrarbaglan)
{
    if (!m_griZemin)
        return;
    if (TfrTabMesaj *m = m_griZemin->MesajTabi())
        m->MesajDegistir(Mesaj, tekrarbaglan);
    else
        m_griZemin->MesajTabindaGoster(Mesaj, tekrarbaglan);
}

void TGirisKonagiAdaptoru::SunucuOdaListesiOlustur(uint8_t turno)
{
    if (m_griZemin)
        m_griZemin->SunucuOdaListesiOlustur(turno);
}

bool TGirisKonagiAdaptoru::birSunucuVar() const
{
    TfrTabSunucuOdaListesi *l = m_griZemin ? m_griZemin->SunucuOdaListesi() : nullptr;
    return l && l->birSunucuVar;
}

// A row that arrives while another tab is hosted is dropped, not kept for a later list.
void TGirisKonagiAdaptoru::OdaStrEkle(const QString &oda)
{
    if (TfrTabSunucuOdaListesi *l = m_griZemin ? m_griZemin->SunucuOdaListesi() : nullptr)
        l->OdaStrEkle(oda);
}

void TGirisKonagiAdaptoru::ListeyiEtkinlestir()
{
    if (TfrTabSunucuOdaListesi *l = m_griZemin ? m_griZemin->SunucuOdaListesi() : nullptr)
        l->ListeyiEtkinlestir();
}

void TGirisKonagiAdaptoru::BuindisliyeTikla(int indis)
{
    if (TfrTabSunucuOdaListesi *l = m_griZemin ? m_griZemin->SunucuOdaListesi() : nullptr)
        l->BuindisliyeTikla(indis);
}

void TGirisKonagiAdaptoru::BustrOlanaTikla(const QString &str)
{
    if (TfrTabSunucuOdaListesi *l = m_griZemin ? m_griZemin->SunucuOdaListesi() : nullptr)
        l->BustrOlanaTikla(str);
}

void TGirisKonagiAdaptoru::KayitliGirisOlustur(bool hata, bool kayitGuncellemeGirisi, bool geciciAutoGiris)
{
    if (m_griZemin)
        m_griZemin->KayitliGirisOlustur(hata, kayitGuncellemeGirisi, geciciAutoGiris);
}

void TGirisKonagiAdaptoru::KayitliGirisParolaBosalt()
{
    if (TfrTabKayitliGiris *k = m_griZemin ? m_griZemin->KayitliGiris() : nullptr)
        if (k->EParola)
            k->EParola->clear();
}

void TGirisKonagiAdaptoru::UyeOlGuncelleOlustur(TKayitYapGuncelleTur kayitTur)
{
    if (m_griZemin)
        m_griZemin->UyeOlGuncelleOlustur(kayitTur);
}

// The pointer belongs to the host and is null unless the sign-up tab is hosted. Ask for it again
// on each use, since changing tabs can free it.
IUyeOlTabi *TGirisKonagiAdaptoru::UyeOlTabi()
{
    return m_griZemin ? m_griZemin->UyeOlGuncelle() : nullptr;
}

void TGirisKonagiAdaptoru::MisafirChatOlustur()
{
    if (m_griZemin)
        m_griZemin->MisafirChatGirisOlustur();
}

void TGirisKonagiAdaptoru::GirisiCihazaKaydet()
{
    if (m_griZemin)
        m_griZemin->GirisiCihazaKaydet();
}

// Returns a copy, which stays usable after the host is freed. Without a host it holds the
// defaults: empty nick and password, both remember choices true, and no update login.
TGirisDevri TGirisKonagiAdaptoru::Devir() const
{
    TGirisDevri d;
    if (!m_griZemin)
        return d;
    d.TutNick = m_griZemin->TutNick;
    d.Tutsifre = m_griZemin->Tutsifre;
    d.TutNickHatirla = m_griZemin->TutNickHatirla;
    d.TutSifreHatirla = m_griZemin->TutSifreHatirla;
    d.TutkayitGucellemeGirisiMi = m_griZemin->TutkayitGucellemeGirisiMi;
    return d;
}

void TGirisKonagiAdaptoru::GirisEkraninaGec() { frAltYapi.Navigasyon().GirisEkraninaGec(); }

void TGirisKonagiAdaptoru::GirisEkraninaDonOrtak(uint8_t kopuncaNeYapicak)
{
    frAltYapi.Navigasyon().GirisEkraninaDonOrtak(kopuncaNeYapicak);
}

// Goes through the shell's navigation, unlike MesajTabiOlustur, which puts the text straight into
// the host.
void TGirisKonagiAdaptoru::MesajTabindaGoster(const QString &Mesaj, bool tekrarbaglan)
{
    frAltYapi.Navigasyon().MesajTabindaGoster(Mesaj, tekrarbaglan);
}
