/*
 * Joins the connection module, the packet handler and the contact list into one session and keeps
 * the state that the panel displays. The user's choices leave as packets through Gonder, and the
 * handler reports back through the IMessengerHedefi methods, which update the state and then
 * signal it. A session moves from the status screen to the main screens in GirisKabul and back in
 * DisconnectOlunca; BaglanmayaBasla starts the next attempt.
 */
#include "messenger/MessengerOturumu.h"

#include "common/AsciiText.h"
#include "messenger/MessengerAyarlari.h"
#include "messenger/MessengerLog.h"
#include "messenger/MessengerMetinleri.h"

TMessengerOturumu::TMessengerOturumu(const QString &nick, const QString &parola, uint8_t kamera, uint8_t platform,
                                     IMessengerAyarlari &ayarlar, TMessengerSureleri sureler, QObject *parent)
    : QObject(parent),
      m_nick(SanitizeNick(AsciiUpperCase(TrimControl(nick)))),
      m_parola(AsciiUpperCase(TrimControl(parola))),
      m_ayarlar(ayarlar)
{
    m_liste.BaslikEkle(1, 1, GetMessengerText(8), false);
    m_liste.BaslikEkle(2, 1, GetMessengerText(9), false);
    // The handler comes before the connection module because that module takes a reference to it.
    // Both groups are already in the list by then.
    m_socketIsle = std::make_unique<TSocketIsle>(*this, MessengerAyarlari::istemciAnahtari());
    m_socketIsle->GirisBilgileri(m_nick, m_parola, kamera, 0, platform);
    m_yonetici = std::make_unique<TDMBaglantiYonetici>(*m_socketIsle, std::move(sureler));
}

TMessengerOturumu::~TMessengerOturumu()
{
    // The connection goes first, so that no report reaches the rest.
    m_yonetici.reset();
}

void TMessengerOturumu::BaglanmayaBasla()
{
    m_tekrarBaglan = false;
    // Besides showing a line of dots, this discards a drop text left over from the previous
    // connection, which would otherwise explain the next drop wrongly.
    DurumMesaji(QStringLiteral("...."), false);
    m_ekran = TEkranTuru::Durum;
    emit Degisti();
    m_yonetici->AdresAlanServeraBaglan(MessengerAyarlari::adresHost(), MessengerAyarlari::adresPort());
}

void TMessengerOturumu::Gonder(TStreamPtr stream) { m_yonetici->Gonder(std::move(stream)); }

void TMessengerOturumu::DurumMesaji(const QString &mesaj, bool tekrarBaglanGoster)
{
    QString m = mesaj;
    // The stored text wins only when the reconnect button is shown. It is cleared in either case,
    // so an ordinary progress message also uses it up, and it has to be set after the last such
    // message before the drop.
    if (tekrarBaglanGoster && !m_kopuncaBuMesaji.isEmpty())
        m = m_kopuncaBuMesaji;
    m_kopuncaBuMesaji.clear();
    m_tekrarBaglan = tekrarBaglanGoster;
    m_durumYazisi = m + QStringLiteral("...");
    emit Degisti();
}

void TMessengerOturumu::BaglantiyiUcur(int ms) { m_yonetici->BaglantiyiUcur(ms); }

void TMessengerOturumu::DisconnectOlunca()
{
    m_girisYapildi = false;
    m_liste.TumKisileriVeAltBasliklariYokEt(false);
    // Set before DurumMesaji, whose signal makes listeners read the screen. Text 12 is what they
    // see unless a drop text was stored.
    m_ekran = TEkranTuru::Durum;
    DurumMesaji(GetMessengerText(12), true);
    TMessengerOlayi o;
    o.kod = 0; // the drop, for the panel's other parts
    emit OlayGeldi(o);
}

void TMessengerOturumu::GirisKabul(const TKendiBilgim &bilgi)
{
    m_kendi = bilgi;
    m_girisYapildi = true;
    // Each accepted login starts in state 1, whatever was chosen before the drop.
    m_onlineDurum = 1;
    m_ekran = TEkranTuru::Ana;
    IMessengerAyarlari &ayarlar = m_ayarlar;
    m_liste.BasliklarAcikKapaliAyarla(
        [&ayarlar](const QString &b, const QString &k, int d) { return ayarlar.AyarOku(b, k, d); });
    m_liste.sirala();
    m_ayarlar.GirisYapildiIsaretle();
    emit Degisti();
}

void TMessengerOturumu::Olay(const TMessengerOlayi &olay) { emit OlayGeldi(olay); }

void TMessengerOturumu::DurumSec(uint8_t durum)
{
    if (durum == m_onlineDurum)
        return;
    // The new state is taken over at once, without waiting for an answer; the comparison above
    // keeps a repeated choice from sending a second packet.
    m_onlineDurum = durum;
    Gonder(MsnPaket::Durum(durum));
    emit Degisti();
}

void TMessengerOturumu::GizlilikIste() { Gonder(MsnPaket::YalnizKod(MsnPaket::kGizlilikIste)); }

void TMessengerOturumu::HatKontrol() { Gonder(MsnPaket::YalnizKod(MsnPaket::kHatKontrol)); }

void TMessengerOturumu::GrupTiklandi(TMsnListeBaslik &b)
{
    IMessengerAyarlari &ayarlar = m_ayarlar;
    m_liste.baslikClickOrtak(b, [&ayarlar](const QString &bolum, const QString &k, int v) {
        ayarlar.AyarYaz(bolum, k, v);
    });
}
