#pragma once

// The shorthands that the parts of the shell's event reader share: the shell's services (the
// session module, the dialog module, the navigation, the room side and its screen, the login
// host), the dialogs they show, the hand-over of table events to the game side and the log of
// a screen part this build does not have. The event being handled and the log's memory are
// shared by all parts of one event reader (TOlayDurumu). Owned by the shell's event reader and
// its parts (TEventOkuyucu, TOdaOlayIletici, TMasaOlayIletici). Main thread only.

#include "common/GameCatalogue.h"
#include "protocol/SharedRecords.h"
#include "protocol/session/EkranOlayi.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

class IGirisKonagi;
class IKabukNavigasyon;
class IOdaEkrani;
class IOdaTarafi;
class IOzelPaneller;
class TDMBaglantiIsleri;
class TDmMyDialog;
class TfrOyunAltYapi;

// What the parts of one event reader share.
struct TOlayDurumu
{
    // The event being handled (for the handlers shared by several codes).
    TEkranOlayi simdikiOlay = TEkranOlayi::eoBaglaniliyor;
    // Missing screen parts already logged (event or callback, and part).
    std::unordered_map<std::string, bool> eksikBildirildi;
    // The server said, as the last thing before the drop it makes, that the nick logged in on
    // another device: the drop's page shows that instead of the bare lost connection.
    QString koptugundaGosterilecek;
};

class TOlayYardimcisi
{
public:
    // Texts from the network longer than this are cut before they reach a screen.
    static constexpr int kEnUzunMetin = 4096;

protected:
    TOlayYardimcisi(TfrOyunAltYapi &frAltYapi, TOyunNo oyunNo, std::shared_ptr<TOlayDurumu> durum);
    ~TOlayYardimcisi() = default;

    static constexpr TAlphaColor kKirmizi = 0xFFFF0000;
    static constexpr TAlphaColor kMavi = 0xFF0000FF;
    static constexpr TAlphaColor kSiyah = 0xFF000000;
    static constexpr double kOnikiOnucte = 12.0 / 13.0;
    static QString uiMetni(int n);
    static QString kisalt(const QString &s);

    TDMBaglantiIsleri *Dmb() const;
    TDmMyDialog *Dialog() const;
    IKabukNavigasyon &Nav() const;
    IOdaEkrani *OdaEkrani() const;
    IOzelPaneller *Paneller() const;
    IOdaTarafi *OdaTarafi() const;
    IGirisKonagi *Konak() const;
    // The room side is plugged in, so its screen will come (its absence is no missing part).
    bool odaEkraniBekleniyor() const;
    void MesajKutusu(const QString &metin, int ms, int katman = 1);
    void Ipucu(const QString &metin, int ms);
    void SabitIpucu(const QString &metin, int ms);
    void Katman1Kapat();
    void HepsiniKapat();
    void MesajTabi(const QString &metin, bool tekrarbaglan);
    // Forward (k; texts) to the game side.
    void Ilet(uint8_t kod, const QString &s1 = QString(), const QString &s2 = QString(), const QString &s3 = QString(),
              const QString &s4 = QString(), const QString &s5 = QString());
    void IletN(const TOlayMetinleri &m, TEkranOlayi olay, int adet);
    // A part of the screen this build does not have yet: logged once per event and part.
    void Eksik(TEkranOlayi olay, const char *parca);
    void EksikGeriCagirma(const char *geriCagirma, const char *parca);
    TEkranOlayi SimdikiOlay() const { return m_durum->simdikiOlay; }

    TfrOyunAltYapi &frAltYapi;
    TOyunNo oyunNo;
    std::shared_ptr<TOlayDurumu> m_durum;
};
