/*
 * Answers the table parts by passing each request to the main frame, or to the room screen and
 * nick list reached through it. Those two are looked up again on every call and never kept, so a
 * room that closes or a list that changes between calls leaves no stale pointer here. When one of
 * them is absent, the request does nothing or gives a neutral answer such as false, 0, null or an
 * empty list.
 */
#include "shell/MasaOrtamiAdaptoru.h"

#include "common/UiTexts.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "room/frGenelMesaj.h"
#include "room/frTabAnaOdaIci.h"
#include "tables/model/NickListesiModel.h"
#include "shell/IGirisKonagi.h"
#include "shell/KabukArayuzleri.h"
#include "shell/frOyunAltYapi.h"
#include "ui/controls/ImageButtons.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/controls/YazismaAlani.h"

IAltYapiKabuk &TMasaOrtamiAdaptoru::Kabuk() { return k; }
TDMBaglantiIsleri *TMasaOrtamiAdaptoru::Dmb() const { return k.Oturum().DMBaglantiIsleri(); }
TDmMyDialog *TMasaOrtamiAdaptoru::Dialog() const { return k.MyDialog(); }
ui::Clock &TMasaOrtamiAdaptoru::Saat() const { return k.MasaSaati(); }
TOyunNo TMasaOrtamiAdaptoru::oyunNo() const { return k.oyunNo(); }
double TMasaOrtamiAdaptoru::XCarpanVer() const { return k.XCarpanVer(); }
double TMasaOrtamiAdaptoru::YCarpanVer() const { return k.YCarpanVer(); }
QString TMasaOrtamiAdaptoru::KaynakStrVer() const { return k.KaynakStrVer(); }
int TMasaOrtamiAdaptoru::TekilIsimNumaraVer() { return k.TekilIsimNumaraVer(); }
QImage TMasaOrtamiAdaptoru::Resim(const QString &ad) const { return k.KaynaktanBitmapeYukle(ad, true); }

QImage TMasaOrtamiAdaptoru::NickIkonu(int ikonNo) const { return k.ResimOnbellegi().NickIkonu(ikonNo); }

bool TMasaOrtamiAdaptoru::BuMasadanAtilmismiyim(uint8_t masano) const { return k.BuMasadanAtilmismiyim(masano); }
void TMasaOrtamiAdaptoru::MasadanAtildiklarimaEkle(uint8_t masano) { k.MasadanAtildiklarimaEkle(masano); }
void TMasaOrtamiAdaptoru::AtildigimMasalardanCikart(uint8_t masano) { k.AtildigimMasalardanCikart(masano); }
bool TMasaOrtamiAdaptoru::OyunCercevesiVar() const { return k.oyunGelistirenFrm() != nullptr; }
void TMasaOrtamiAdaptoru::OyunCercevesiniKoy(QWidget *frm, QWidget *yuzey) { k.setOyunGelistirenFrm(frm, yuzey); }

void TMasaOrtamiAdaptoru::DavetKabulEt(uint8_t masano)
{
    // The screen change carries no table number of its own; it is left in Ginteger, which
    // therefore has to be set before the change is asked for.
    k.Ginteger = masano;
    k.AmaclananEkranaGitTimer(ekrDavetKabul);
}

bool TMasaOrtamiAdaptoru::HemenOynaOdasinaGir(int odaIndisi)
{
    IGirisKonagi *konak = k.Navigasyon().GirisKonagi();
    // The click is passed on only while the room list is the active tab and the index is not
    // negative. True means that the click was made, not that the room was entered.
    if (!konak || konak->AktifTab() != TGirisTabi::OdaListesi || odaIndisi < 0)
        return false;
    konak->BuindisliyeTikla(odaIndisi);
    return true;
}

// Null when there is no room screen, or when the widget held there is of another class; callers
// must test it.
TfrTabAnaOdaIci *TMasaOrtamiAdaptoru::oda() const { return qobject_cast<TfrTabAnaOdaIci *>(k.frTabAnaOdaIci.data()); }

TNickListesiModel *TMasaOrtamiAdaptoru::model() const
{
    TDMBaglantiIsleri *d = Dmb();
    // The session gives out its nick list as an interface, while the calls below need the concrete
    // model. The result is null without a session, without a list or with a list of another class.
    return d ? dynamic_cast<TNickListesiModel *>(d->NickListesi()) : nullptr;
}

bool TMasaOrtamiAdaptoru::OdaEkraniVar() const { return oda() != nullptr; }

void TMasaOrtamiAdaptoru::KisiListesiAnaMenuGizle()
{
    if (TfrTabAnaOdaIci *o = oda())
        o->KisiListesiAnaMenuGizle();
}

QWidget *TMasaOrtamiAdaptoru::MasaSekmesi() const
{
    TfrTabAnaOdaIci *o = oda();
    return o ? o->SanalTablar[1] : nullptr;
}

void TMasaOrtamiAdaptoru::MasaSekmesiniGoster(bool goster, uint8_t masano)
{
    TfrTabAnaOdaIci *o = oda();
    if (!o)
        return;
    // The same tab number, 2, is used to add and to remove the tab, so the two calls must stay in
    // step. For table 5 the caption is text 287 followed by " - 5".
    if (goster)
        o->AnaTabBaslikEkle(1, 2, GetUiText(287) + QStringLiteral(" - ") + QString::number(masano));
    else
        o->AnaTabBaslikCikartOrtak(2);
}

void TMasaOrtamiAdaptoru::MasadanAyrildimReklamGostericekMiyim() { k.MasadanAyrildimReklamGostericekMiyim(); }

bool TMasaOrtamiAdaptoru::DavetIptalAcik() const
{
    TfrTabAnaOdaIci *o = oda();
    // Either source is enough: an unchecked DavetIptal button does not override a set
    // DavetiptalTut, and without a room screen the latter decides alone.
    return o ? (o->DavetIptal && o->DavetIptal->Checked) || k.DavetiptalTut : k.DavetiptalTut;
}

void TMasaOrtamiAdaptoru::GenelMesajaEkle(const QString &satir, TAlphaColor renk, bool normal, bool koyu)
{
    TfrTabAnaOdaIci *o = oda();
    // The line is dropped if any part of the chain is missing. YaziEkle takes normal before the
    // colour, the reverse of this method's order.
    if (o && o->frGenelMesaj && o->frGenelMesaj->YazismaAlani)
        o->frGenelMesaj->YazismaAlani->YaziEkle(satir, normal, renk, koyu, false);
}

void TMasaOrtamiAdaptoru::OzelMesajAc(const QString &nick)
{
    if (TNickListesiModel *m = model())
        m->DoubleClickYap(nick);
}

std::vector<TOyunKisi> TMasaOrtamiAdaptoru::OyunKisileri() const
{
    std::vector<TOyunKisi> r;
    if (TNickListesiModel *m = model()) {
        // The row pointers come from kilit, so it has to live as long as the loop. The caller gets
        // copies of Kisi, which do not depend on it.
        TNickSatirKilidi kilit = m->KitleOyunListesiniVer();
        for (const TOyunSatirVeri *s : kilit.OyunSatirlari())
            r.push_back(s->Kisi);
    }
    return r;
}

std::optional<TOyunKisi> TMasaOrtamiAdaptoru::OyunKisi(const QString &nick) const
{
    TNickListesiModel *m = model();
    if (!m || nick.isEmpty())
        return std::nullopt;
    TNickSatirKilidi kilit = m->KitleVeBul(nick);
    // The person is copied into the result before kilit goes out of scope, so no pointer to a row
    // leaves this method.
    if (const TOyunSatirVeri *s = kilit.OyunSatir())
        return s->Kisi;
    return std::nullopt;
}

std::vector<TOyunKisi> TMasaOrtamiAdaptoru::BuMasadakiKisiler(uint8_t masano) const
{
    TNickListesiModel *m = model();
    return m ? m->BuMasadakiKisileriListeOlarakVer(masano) : std::vector<TOyunKisi>{};
}

uint8_t TMasaOrtamiAdaptoru::DavetEdilebilirMi(const QString &nick, bool damgala)
{
    TNickListesiModel *m = model();
    return m ? m->DavetEdilebilirMi(nick, damgala) : 0;
}

std::vector<TOyunNickPuan> TMasaOrtamiAdaptoru::DavetEdilebilenler(int enCok) const
{
    TNickListesiModel *m = model();
    if (!m)
        return {};
    // The model may return no value at all; the caller sees an empty list then, just as it does
    // without a model.
    return m->OyunDavetEdilebilenleriVer(enCok).value_or(std::vector<TOyunNickPuan>{});
}

void TMasaOrtamiAdaptoru::MasadanKactiPuaniniDusur(const QString &nick, int32_t puan)
{
    if (TNickListesiModel *m = model())
        m->MasadanKactiPuaniniDusur(nick, puan);
}

void TMasaOrtamiAdaptoru::SetMasaSahibi(const QString &nick)
{
    if (TNickListesiModel *m = model())
        m->SetMasaSahibi(nick);
}

bool TMasaOrtamiAdaptoru::IzleyiciyiMasaSahibiYap(const QString &nick, int32_t &puan, uint8_t &ikonNo)
{
    TNickListesiModel *m = model();
    // Without a model the call is skipped and the answer is false, with puan and ikonNo left as
    // the caller set them.
    return m && m->IzleyiciyiMasaSahibiYap(nick, puan, ikonNo);
}
