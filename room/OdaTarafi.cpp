/*
 * Builds the room side's widgets on request: the creators hand the shell to a new screen or dialog
 * and return it to the caller, and the class keeps at most a guarded pointer. The shared state is
 * m_oda, set by OdaEkraniOlustur; the icon picker and the exit menu read it later through
 * callbacks, so they get whichever room screen exists at that moment. The profile and friends
 * dialogs also take calls after their creation, and those check the widget's type or the guarded
 * pointer before they touch it.
 */
#include "room/OdaTarafi.h"

#include "common/UyariSiniri.h"
#include "room/OdaDiyaloglari.h"
#include "room/RoomLog.h"
#include "room/frEnYuksekPuanlar.h"
#include "room/frOfflineMesajBasliklari.h"
#include "room/frOdaDegistirOdaListesi.h"
#include "room/frPuanAraliklari.h"
#include "room/frOdaSunucuDegistirKapat.h"
#include "room/frPencereTamam.h"
#include "room/frEkstraPuanDonustur.h"
#include "room/frProfil.h"
#include "room/frTabAnaOdaIci.h"
#include "ui/base/DockLayout.h"
#include "ui/base/LabelWidget.h"
#include "ui/base/TextMetrics.h"
#include "ui/dialogs/DmMyDialog.h"

#include "common/Rounding.h"
#include "common/UiTexts.h"

// ---------------------------------------------------------------- the room side's own screens

// The legends and the icon picker are here.
void TOdaKendiEkranlari::PuanAraliklariGoster() { PuanAraliklariniGoster(m_kabuk); }
void TOdaKendiEkranlari::SembollerGoster() { SembolleriGoster(m_kabuk); }
void TOdaKendiEkranlari::IkonSecmeGoster() { IkonSecmeEkraniniGoster(m_kabuk, m_odaEkrani); }

// ---------------------------------------------------------------- the room side

TOdaTarafi::TOdaTarafi(std::unique_ptr<IOdaKabuk> kabuk, std::unique_ptr<IOdaEkranlari> ekranlar)
    : m_kabuk(std::move(kabuk)), m_ekranlar(std::move(ekranlar))
{
    // OdaEkraniOlustur dereferences m_ekranlar unchecked, so a missing object ends the program
    // here.
    if (!m_ekranlar)
        qFatal("The room side was made without its in-room screens");
    // Screens of another class get no callback. The callback reads m_oda when called, so it can be
    // set before a room screen exists.
    if (auto *e = dynamic_cast<TOdaKendiEkranlari *>(m_ekranlar.get()))
        e->m_odaEkrani = [this] { return m_oda.data(); };
}

TOdaTarafi::~TOdaTarafi()
{
    // The room screen holds references to the shell and the in-room screens, so it must go before
    // those members do. If its parent has already deleted it, the pointer is null and nothing
    // happens.
    delete m_oda.data();
}

TfrTabAnaOdaIci *TOdaTarafi::OdaEkrani() const { return m_oda.data(); }

QWidget *TOdaTarafi::OdaEkraniOlustur(QWidget *parent)
{
    auto *oda = new TfrTabAnaOdaIci(*m_kabuk, *m_ekranlar, parent);
    m_oda = oda;
    return oda;
}

QWidget *TOdaTarafi::OdaSunucuDegistirKapatOlustur(uint8_t tur)
{
    // The address of the member is captured, not its present value, so the menu follows a room
    // screen made later.
    QPointer<TfrTabAnaOdaIci> *oda = &m_oda;
    return new TfrOdaSunucuDegistirKapat(*m_kabuk, [oda] { return oda->data(); }, tur);
}

QWidget *TOdaTarafi::OdaDegistirOdaListesiOlustur() { return new TfrOdaDegistirOdaListesi(*m_kabuk); }
QWidget *TOdaTarafi::EnYuksekPuanlarOlustur(const QString &tur) { return new TfrEnYuksekPuanlar(*m_kabuk, tur); }

QWidget *TOdaTarafi::ProfilOlustur(const TProfilBilgisi &bilgi, double &yukseklikOrani)
{
    IOdaKabuk &kabuk = *m_kabuk;
    auto *f = new TfrProfil(kabuk, bilgi, [&kabuk](int32_t puan) { TfrEkstraPuanDonustur::ProfildenAc(kabuk, puan); });
    yukseklikOrani = f->YukseklikOrani();
    return f;
}

void TOdaTarafi::ProfilResmiYukle(QWidget *profil, const TMemoryStream &jpg)
{
    auto *f = qobject_cast<TfrProfil *>(profil);
    if (!f || jpg.size() == 0)
        return;
    // A picture of exactly kEnBuyukResim bytes is still shown.
    if (jpg.size() > size_t(TfrProfil::kEnBuyukResim)) {
        qCWarningSinirli(lcRoom) << "a profile picture of" << jpg.size() << "bytes was not shown";
        return;
    }
    // This constructor copies the bytes, so jpg need not outlive the call.
    f->ResimYukle(QByteArray(reinterpret_cast<const char *>(jpg.data()), qsizetype(jpg.size())));
}

void TOdaTarafi::ProfilSonradanAyarla(QWidget *profil)
{
    if (auto *f = qobject_cast<TfrProfil *>(profil))
        f->SonradanAyarla();
}

QWidget *TOdaTarafi::OfflineMesajBasliklariOlustur(const TMesajListesi &liste)
{
    auto *f = new TfrOfflineMesajBasliklari(*m_kabuk);
    for (const TMesaj &m : liste)
        f->Ekle(m);
    return f;
}

QWidget *TOdaTarafi::OfflineMesajOkuOlustur(const QString &gonderen, const QString &tarih, const QString &mesaj)
{
    return new TfrOfflineMesajOku(*m_kabuk, gonderen, tarih, mesaj);
}

QWidget *TOdaTarafi::ArkadasListemOlustur(const TMesajListesi &liste)
{
    auto *f = new TfrArkadasListem(*m_kabuk);
    m_arkadasListem = f;
    for (const TMesaj &m : liste)
        f->Ekle(m.Kimden);
    return f;
}

void TOdaTarafi::ArkadasListemNeZamanGirmisAc()
{
    if (m_arkadasListem)
        m_arkadasListem->NeZamanGirmisAc();
}
