#pragma once

// The table side of the room: the table-event dispatcher (the numbered screen events meant for
// the game side, one ordered table of handlers), the public and table chat lines, the user
// being seated, the open-table request and the new scores after a game, together with the table
// list it creates for the room screen and the table the user sits at: the online table surface
// when its factory gives one, else the table's waiting view. Plugged into the game facade as
// its table parts (IMasaParcalari). Numbers in event texts are read with a check; a malformed
// event is dropped and logged. Main thread only.

#include "tables/IMasaParcalari.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class IMasaOrtami;
class IMasaYuzeyIslemleri;
class TMasaBekleme;
class TMasaListesi;
class TfrMasaOzellikleri;
class TOyunAltYapi;
class TOyunMasasiYuzey;

class TMasaOlaylari : public IMasaParcalari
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

    // The shared routines.
    void SeatAtBestTable();
    void CheckFullTableAfterSit();
    void OpenMyTableSurface(bool noEvent, bool countEntry, uint8_t yerno, uint8_t masano, uint8_t sirakimde,
                            uint8_t oyunbasladi);
    void UpdateWaitingBand();
    void ReseatOnMyTable(bool disaridanmi, uint8_t masano, uint8_t yerno, uint8_t oyunbasladi, uint8_t sirakimde,
                         uint8_t katsayi);

    // The parts (for the shell, tests and screenshots).
    TMasaListesi *Liste() const;
    TMasaBekleme *Bekleme() const;
    IMasaOrtami &Ortam() const { return *m_ortam; }
    // The open table: the online surface when it takes table events, else the waiting view.
    IMasaYuzeyIslemleri *Yuzey() const;
    // The user's table is open (the online game frame or the waiting view).
    bool MasaAcik() const;
    // The invitation list and the table properties of the user's table.
    void DavetListesiniGoster();
    void MasaOzellikleriniGoster();
    TfrMasaOzellikleri *OzellikDialogu() const;

private:
    struct TOlayGirdisi;
    static const TOlayGirdisi *Girdi(uint8_t islemNo);

    void Ol18OdayaGirildi(const QStringList &s);
    void Ol19KisiGeldi(const QStringList &s);
    void Ol20KisiAyrildi(const QStringList &s);
    void Ol43IkonDegisti(const QStringList &s);
    void Ol45YenidenDiz(const QStringList &s);
    void Ol46OyuncuAyrildi(const QStringList &s);
    void Ol47OzellikDegisti(const QStringList &s);
    void Ol48IzleyiciGeldi(const QStringList &s);
    void Ol49Oturdu(const QStringList &s);
    void Ol50YerDegistirdi(const QStringList &s);
    void Ol53MasaYuzeyi(const QStringList &s);
    void Ol54MasadanAyrildim(const QStringList &s);
    void Ol55MasadanAtildim(const QStringList &s);
    void Ol57MasaAcildi(const QStringList &s);
    void Ol60NickinMasasiniIzle(const QStringList &s);
    void Ol61HemenOyna(const QStringList &s);
    void Ol37Teklif(const QStringList &s);
    void Ol51Puanim(const QStringList &s);
    void Ol73HemenOynaOdasi(const QStringList &s);
    void Ol63Davet(const QStringList &s);
    void Ol64DavetKabul(const QStringList &s);
    void Ol65DavetRed(const QStringList &s);
    void Ol81MasaBildirimi(const QStringList &s);
    // Events only the online table surface handles (nothing while the waiting view is open).
    void Ol58OylamaSorusu(const QStringList &s);
    void Ol59OylamaCevabi(const QStringList &s);
    void Ol62Animasyon(const QStringList &s);
    void Ol71GeriTusu(const QStringList &s);
    void Ol72OfflineGeriTusu(const QStringList &s);
    void Ol76PencereKapat(const QStringList &s);
    void Ol52SolUstResim(const QStringList &s);
    void Ol74TimerlariDurdur(const QStringList &s);
    void Ol80Hediye(const QStringList &s);
    void Ol82SayilarDegisti(const QStringList &s);
    void Ol33KameraDurumu(const QStringList &s);
    void Ol66KamerasiniAcKapa(const QStringList &s);
    void Ol67IzlemeKabul(const QStringList &s);
    void Ol68BeniIzliyor(const QStringList &s);
    void Ol69BeniIzlemiyor(const QStringList &s);
    void Ol70KameramiKapat(const QStringList &s);
    TOyunMasasiYuzey *OnlineYuzey() const;

    void ipucu(const QString &metin);
    void sohbet(const QString &metin, TAlphaColor renk, bool normal = false, bool koyu = false);
    // Opens the table frame (surface or waiting view) on the room screen's table tab.
    bool OyunMasasiOlustur(const TMasaRec &ozellik, uint8_t masano, uint8_t oyunbasladi, uint8_t sirakimde);
    // Closes it and shows the room's tables again.
    void OyunMasasiUcur();
    bool benimMasam(uint8_t masano) const;
    // The game at a table has started (the user's own table: as its open surface knows it).
    bool MasamdaOyunBasladi(uint8_t masano) const;
    // The online surface's list of the others at the user's table, from the room's nick list
    // (players and watchers); one nick left out (a leaver the room's list still seats).
    void MasaNickleriniYenile(uint8_t masano, const QString &haric = QString());

    TOyunAltYapi &m_altYapi;
    std::unique_ptr<IMasaOrtami> m_ortam;
    TYuzeyFabrikasi m_yuzeyFabrikasi;
    QPointer<TMasaListesi> m_liste;
    QPointer<TMasaBekleme> m_bekleme;
    QPointer<TfrMasaOzellikleri> m_ozellikDialogu;
};
