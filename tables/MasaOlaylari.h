#pragma once

// The table side of the room: the table-event dispatcher (the numbered screen events meant for
// the game side, one ordered table that hands each event to the part of its concern), the
// public and table chat lines, the user being seated, the open-table request and the new scores
// after a game, together with the table list it creates for the room screen and the table the
// user sits at: the online table surface when its factory gives one, else the table's waiting
// view. Plugged into the game facade as its table parts (IMasaParcalari). Numbers in event texts
// are read with a check; a malformed event is dropped and logged. Main thread only.
//
// It keeps the table list, the table frame (the surface's factory, the waiting view) and the
// routines over the open table (IMasaOlaylariSahibi); the events' concerns are its parts, each
// with its own handlers: the people at the room's tables (TMasaKisileri), the user at a table
// (TMasayaOturma), invitations (TMasaDavetleri), the tables' options (TMasaSecenekleri), the game
// at the table (TMasaOyunAkisi), its chat and gifts (TMasaSohbetOlaylari) and its cameras
// (TMasaKameraOlaylari).

#include "tables/IMasaParcalari.h"
#include "tables/MasaOlayParcasi.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class IMasaOrtami;
class IMasaYuzeyIslemleri;
class TMasaBekleme;
class TMasaDavetleri;
class TMasaKameraOlaylari;
class TMasaKisileri;
class TMasaListesi;
class TMasaOyunAkisi;
class TMasaSecenekleri;
class TMasaSohbetOlaylari;
class TMasayaOturma;
class TfrMasaOzellikleri;
class TOyunAltYapi;
class TOyunMasasiYuzey;

class TMasaOlaylari : public IMasaParcalari, public IMasaOlaylariSahibi
{
public:
    // The online table surface's factory (none until the surface exists; it may return none).
    using TYuzeyFabrikasi = std::function<QWidget *(QObject *AOwner, QWidget *zemin, const TMasaRec &MasaOzellik,
                                                    uint8_t Masano, uint8_t Oyunbasladi, uint8_t SiraKimde,
                                                    float skorNickBoyutCarpan)>;

    TMasaOlaylari(TOyunAltYapi &altYapi, std::unique_ptr<IMasaOrtami> ortam, TYuzeyFabrikasi yuzeyFabrikasi = {});
    ~TMasaOlaylari() override;

    // IMasaParcalari
    void HandleTableEvent(uint8_t islemNo, const QString &str1, const QString &str2, const QString &str3,
                          const QString &str4, const QString &str5) override;
    // Whether the dispatcher has a receiver for a table-event code (codes without one are
    // ignored).
    static bool OlayKoduVar(uint8_t islemNo);
    void HandleTableChatLine(const QString &Nick, uint8_t durum, const QString &mesaj, const QString &safmesaj,
                             TAlphaColor renk, uint8_t koyu, uint8_t yatik) override;
    void HandleSatAtTable(bool disaridanmi, uint8_t masano, uint8_t yerno, uint8_t oyunbasladi, uint8_t sirakimde,
                          uint8_t katsayi, const TKameraIzlemeIzinleri &kameraizinleri, int32_t puanartis) override;
    void ShowOpenTableForm() override;
    void HandleNewScores(uint8_t masano, const TYeniPuanlar &YP, const TKazanmaDurumlari &KD, int32_t puan,
                         const QString &kelime) override;
    void MasaOlustur(uint8_t Masano, const QString &Nick, int32_t puan, uint8_t MasadakiYeri, uint8_t ikonNo,
                     const TMasaRec &MasaOzellik, bool tekrarsirala, bool odayaGiris) override;
    QWidget *CreateTableList(QObject *AOwner, QWidget *Pparent) override;
    QWidget *CreateOnlineSurface(QObject *AOwner, QWidget *zemin, const TMasaRec &MasaOzellik, uint8_t Masano,
                                 uint8_t Oyunbasladi, uint8_t SiraKimde, float skorNickBoyutCarpan) override;
    QWidget *CreateOfflineSurface(QObject *AOwner, QWidget *zemin, float skorNickBoyutCarpan) override;

    // The shared routines (the user's sitting part's).
    void SeatAtBestTable() override;
    void CheckFullTableAfterSit() override;

    // The parts (for the shell, tests and screenshots).
    TMasaListesi *Liste() const;
    TMasaBekleme *Bekleme() const;
    IMasaOrtami &Ortam() const { return *m_ortam; }
    // The open table: the online surface when it takes table events, else the waiting view.
    IMasaYuzeyIslemleri *Yuzey() const override;
    // The user's table is open (the online game frame or the waiting view).
    bool MasaAcik() const override;
    // The invitation list and the table properties of the user's table.
    void DavetListesiniGoster();
    void MasaOzellikleriniGoster();
    TfrMasaOzellikleri *OzellikDialogu() const;

private:
    struct TOlayGirdisi;
    static const TOlayGirdisi *Girdi(uint8_t islemNo);

    // IMasaOlaylariSahibi
    TOyunMasasiYuzey *OnlineYuzey() const override;
    bool benimMasam(uint8_t masano) const override;
    bool MasamdaOyunBasladi(uint8_t masano) const override;
    void MasaNickleriniYenile(uint8_t masano, const QString &haric) override;
    void ipucu(const QString &metin) override;
    void sohbet(const QString &metin, TAlphaColor renk, bool normal, bool koyu) override;
    bool OyunMasasiOlustur(const TMasaRec &ozellik, uint8_t masano, uint8_t oyunbasladi, uint8_t sirakimde) override;
    void OyunMasasiUcur() override;

    TOyunAltYapi &m_altYapi;
    std::unique_ptr<IMasaOrtami> m_ortam;
    TYuzeyFabrikasi m_yuzeyFabrikasi;
    QPointer<TMasaListesi> m_liste;
    QPointer<TMasaBekleme> m_bekleme;
    // The parts; made with the owner and gone with it.
    std::unique_ptr<TMasaKisileri> m_kisiler;
    std::unique_ptr<TMasayaOturma> m_oturma;
    std::unique_ptr<TMasaDavetleri> m_davetler;
    std::unique_ptr<TMasaSecenekleri> m_secenekler;
    std::unique_ptr<TMasaOyunAkisi> m_oyunAkisi;
    std::unique_ptr<TMasaSohbetOlaylari> m_sohbet;
    std::unique_ptr<TMasaKameraOlaylari> m_kameralar;
};
