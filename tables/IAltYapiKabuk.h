#pragma once

// The client shell and the session module as the game facade reaches them. The shell (one
// frame for the whole run) owns the table surfaces, the session module and the dialog module,
// and calls the facade back through IOyunAltYapiIsleri, which the facade binds to it. Main
// thread only.

#include "common/GameCatalogue.h"
#include "common/GameTypes.h"
#include "common/MemoryStream.h"
#include "protocol/SharedRecords.h"
#include "tables/IMasaKapatici.h"
#include "tables/IOyunAltYapiIsleri.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>

class IOyunMasasiYuzey;
class IOfflineOyunMasasiYuzey;
class IPuanimDialogu;
class TDmMyDialog;
class QObject;
class QWidget;
namespace ui {
class ImageWidget;
}

// What the facade reads of the session module (the room and game connection).
class IOyunOturumu
{
public:
    virtual ~IOyunOturumu() = default;
    // Hands an outgoing packet to the transport, which holds it until written.
    virtual void Gonder(TStreamPtr stream) = 0;
    // Drops the connection soon (the usual lost-connection event follows).
    virtual void BaglantiyiUcur() = 0;
    // The open-table request: the new table's options are kept for the server's answer, and the
    // pending notice ("İşleminiz yapılıyor...") is marked to close on any answer, a refusal too.
    virtual void MasaAcmaIstegiGonder(const TMasaRec &yeniMasa, TStreamPtr stream) = 0;
    // The options of the last table asked for (none before the first request).
    virtual std::optional<TMasaRec> YeniActigimMasaRec() const = 0;
    virtual QString Nickim() const = 0;
    virtual int32_t Puanim() const = 0;
    virtual uint8_t ParaliCesitNom() const = 0;
    virtual uint8_t OyuncuMuyum() const = 0;   // 1 player, 0 spectator or no table
    virtual uint8_t MasadakiYerim() const = 0; // the user's real seat
    virtual uint8_t MasaSahibimiyim() const = 0;
    virtual bool GetArkaPlandaMiKritiksiz() const = 0;
    // The room's nick list: points and paid membership of a nick (0 / false when not listed).
    virtual int32_t NickListesiPuanVer(const QString &nick) const = 0;
    virtual bool NickListesiParaliMi(const QString &nick) const = 0;
    // A copy of a nick's row of the room's game list (none when not listed): what the table's
    // people page shows of him, as the room's list does.
    virtual std::optional<TOyunKisi> NickListesiKisiVer(const QString &nick) const = 0;
};

// The look of the table that the shell keeps for the surfaces.
struct TMasaGorunumu
{
    QString backPatternKaynakStr = QStringLiteral("background_pattern");
    bool oyunZeminGradientVar = true;
    TAlphaColor oyunZeminRenk = 0xFF006400;
    float oyunZeminOpacity = 0.73f;
    QString skorNickFarkliKaynakIsmi;
    QString solUstIkonDuzFarkliKaynakIsmi;
    QString solUstIkonMesajGeldiFarkliKaynakIsmi;
    bool KarsiskorNickRotateEtme = false;
};

// A game's frame factory (online or offline table frame); may return none.
using TOnFrameCreate = std::function<QWidget *(QObject *AOwner)>;

// What the facade asks of the shell.
class IAltYapiKabuk : public IMasaKapatici
{
public:
    // Layout factors and screen metrics.
    virtual double XCarpanVer() const = 0;
    virtual double YCarpanVer() const = 0;
    virtual float ScaleVer() const = 0;
    virtual int DikeyEkranWVer(bool cozunurluk) const = 0;
    virtual int DikeyEkranHVer(bool cozunurluk) const = 0;
    virtual QString KaynakStrVer() const = 0;
    virtual QString KaynakStrVer2() const = 0;
    virtual double CihazaGoreFontVer(int mdpiFontSize) const = 0;
    virtual bool TasimaDisaridaIseIceriAl(QWidget *Tasinan, bool konumaElleme, bool sag, bool sol, bool yukari,
                                          bool asagi) = 0;
    virtual void GolgeYap(QWidget *eklenecekNesne, float Direction, float Distance, float Opacity,
                          float Softness) = 0;
    // A named picture of the program's resources at the asked size (a null image when missing).
    virtual QImage KaynakResmiVer(const QString &kaynakAdi, const QSize &boyut) const = 0;
    // A named picture at its own size: from the in-memory image cache when hafizadanYukle (and
    // cached there), else read afresh from the resources (a null image when missing).
    virtual QImage KaynaktanBitmapeYukle(const QString &KaynakAdi, bool hafizadanYukle) const = 0;
    // The cached button picture of animation gifNo (1 to 27) into the image; other numbers, or
    // a picture the cache lacks, leave the image as it is.
    virtual void GifButonResimYule(ui::ImageWidget *image, int gifNo) = 0;

    virtual TPlatForm MyPlatForm() const = 0;
    virtual TOyunNo oyunNo() const = 0;

    // Settings file (section, key, value or default).
    virtual void DosyayaYazInt(const QString &bolum, const QString &anahtar, int32_t deger) = 0;
    virtual int32_t DosyadanOkuInt(const QString &bolum, const QString &anahtar, int32_t varsayilan) const = 0;

    // The table surfaces that exist now (none when absent).
    virtual IOyunMasasiYuzey *OyunMasasiYuzey() const = 0;
    virtual IOfflineOyunMasasiYuzey *OfflineOyunMasasiYuzey() const = 0;
    // The user leaves the single-player table (its menu's leave, confirmed): the shell takes the
    // offline frame and its surface down on a later turn of the event loop, never inside the
    // surface's own handler.
    virtual void OfflineOyunFrameUcurBaslat() = 0;

    // Partner seats: EsininGercekYerNosunuVer 0 -> 1, 2 -> 3, 3 -> 2, any other -> 0;
    // EsiminGercekYerNosunuVer the user's own partner.
    virtual uint8_t EsiminGercekYerNosunuVer() const = 0;
    virtual uint8_t EsininGercekYerNosunuVer(uint8_t gercekYerno) const = 0;

    virtual TMasaGorunumu &MasaGorunumu() = 0;
    // The game facade binds itself here once it is made and unbinds (nullptr) when it goes;
    // the shell must outlive the binding. OyunIsleri is the bound facade, or, while there is
    // none, the shell's "no game facade yet" stand-in (it logs a warning and gives the answers
    // that IOyunAltYapiIsleri notes).
    virtual void OyunIsleriniBagla(IOyunAltYapiIsleri *isler) = 0;
    virtual IOyunAltYapiIsleri &OyunIsleri() = 0;

    // Held while the online game frame is freed and while a game packet is queued.
    virtual std::recursive_mutex &OyunAlaniKapatmaKritik() = 0;

    virtual IOyunOturumu *DMBaglantiIsleri() const = 0;
    virtual TDmMyDialog *MyDialog() const = 0;
    // The room's statistics dialog in its offline form, which the offline table shows for
    // "Puanım"; none in a program without the room screens.
    virtual IPuanimDialogu *PuanimDialogu() const = 0;

    // The banner advert: shown (with its close bar when asked) when one has loaded, else hidden;
    // hidden with its bar when goster is false. The offline table shows it with its menus.
    virtual void ReklamGosterGosterme(bool goster, bool rkapatmaCubuguGoster) = 0;
};

