#pragma once

// The game facade: the one object through which the game's own units reach the shared client
// services. Every question about the table goes to the online table surface when the shell
// holds one, otherwise to the offline surface, otherwise it gets the fixed default answer
// listed with each operation. It also routes incoming game packets and the game's own timed
// steps into the open table's task queue and drives the table-close protocol. To the shell it
// is IOyunAltYapiIsleri: it binds itself to the shell it creates and unbinds when it goes. It
// hands the game its events and the queue's tasks through IOyunTarafi. Main thread only.

#include "okey/IOkeyFacade.h"
#include "common/GameCatalogue.h"
#include "common/GameTypes.h"
#include "common/MemoryStream.h"
#include "protocol/SharedRecords.h"
#include "tables/IAltYapiKabuk.h"
#include "tables/IOyunAltYapiIsleri.h"
#include "tables/IOyunTarafi.h"
#include "tables/ITableSurface.h"
#include "tables/MasaDurumu.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class IMasaParcalari;
class TOyunPaketThread;
class TDmMyDialog;
class QObject;
class QWidget;
namespace ui {
class LabelWidget;
} // namespace ui

// A size in the older 480 x 320 design space.
struct TYeniWH
{
    float W = 0;
    float H = 0;
};

class TOyunAltYapi : public IOkeyFacade, public IOyunAltYapiIsleri
{
public:
    // The game's two frame factories and its side. The game side must outlive the facade;
    // none: the facade has no game, says so in the log, and drops the game's events and the
    // queue's tasks (incoming game packets are not queued at all).
    struct TOyunCallbacks
    {
        TOnFrameCreate OnFrameCreate;         // the online table frame
        TOnFrameCreate OnOfflineFrameCreate;  // the offline table frame
        IOyunTarafi *oyun = nullptr;          // facade events and the table queue's tasks
    };
    // Creates the shell and binds the facade to it (OyunIsleriniBagla); the destructor unbinds
    // it. The shell belongs to the main form, not to the facade; it must outlive the facade.
    using TKabukFabrikasi = std::function<IAltYapiKabuk *(TOyunAltYapi &altYapi)>;

    TOyunAltYapi(TOyunCallbacks callbacks, const TKabukFabrikasi &kabukOlustur);
    ~TOyunAltYapi() override;

    TOyunAltYapi(const TOyunAltYapi &) = delete;
    TOyunAltYapi &operator=(const TOyunAltYapi &) = delete;

    TDmMyDialog *MyDialog = nullptr; // the shell's layered dialog module, copied at creation
    TDmMyDialog *dialogModulu() const override { return MyDialog; }

    // The table-side parts (events, table list, surfaces) once they exist; not owned.
    void setMasaParcalari(IMasaParcalari *parcalar) { m_parcalar = parcalar; }

    // The game's online table frame; a frame made starts the table's packet queue.
    QWidget *CreateOnlineGameFrame(QObject *AOwner);

    // ---- IOyunAltYapiIsleri: what the shell asks of the facade. The room traffic goes to the
    // table parts and does nothing while they are not plugged in.
    void HandleTableOpened(uint8_t Masano, const QString &Nick, int32_t puan, uint8_t MasadakiYeri, uint8_t ikonNo,
                           const TMasaRec &MasaOzellik, bool tekrarsirala, bool odayaGiris) override;
    QWidget *CreateTableList(QObject *AOwner, QWidget *Pparent) override;
    void HandleNewScores(uint8_t masano, const TYeniPuanlar &YP, const TKazanmaDurumlari &KD, int32_t puan,
                         const QString &kelime) override;
    // A packet the session dispatcher does not own: copied into a new task at the end of the
    // open table's queue; dropped (the caller's stream untouched) when no online table is open.
    // A server packet past the queue's bounds ends the connection (the game would be out of step
    // with the server), asked once per table.
    void QueueIncomingGamePacket(bool oyunpaketi, uint8_t baslik, TStreamPtr stream) override;
    // Stops the task queue before the online frame is freed. False: the request came from inside
    // a running task, and the queue closes the table itself once that task has returned.
    bool WaitForPacketThread(bool disconnectOldu) override;
    void DisposePacketThread(bool Thden) override;
    QWidget *CreateOnlineSurface(QObject *AOwner, QWidget *zemin, const TMasaRec &MasaOzellik, uint8_t Masano,
                                 uint8_t Oyunbasladi, uint8_t SiraKimde) override;
    // The game's offline frame (none without the game's factory).
    QWidget *CreateOfflineGameFrame(QObject *AOwner) override;
    // The table parts' offline surface when they are plugged in, else a TOfflineOyunMasasiYuzey.
    QWidget *CreateOfflineSurface(QObject *AOwner, QWidget *zemin) override;
    void HandleTableEvent(uint8_t islemNo, const QString &str1, const QString &str2, const QString &str3,
                          const QString &str4, const QString &str5) override;
    void HandleTableChatLine(const QString &Nick, uint8_t durum, const QString &mesaj, const QString &safmesaj,
                             TAlphaColor renk, uint8_t koyu, uint8_t yatik) override;
    void HandleSatAtTable(bool disaridanmi, uint8_t masano, uint8_t yerno, uint8_t oyunbasladi, uint8_t sirakimde,
                          uint8_t katsayi, const TKameraIzlemeIzinleri &kameraizinleri, int32_t puanartis) override;
    void ShowOpenTableForm() override;
    bool IsOnlineGameStarted() const override;
    void HandleTableCameraFrame(const QString &Nick, TStreamPtr stream) override;
    // Hands the event to the game side (dropped, said in the log, without one).
    void RaiseGameEvent(TAltYapiEventTur eventTur, const QString &str1, const QString &str2) override;
    TOyunPaketThread *OyunPaketThread() const { return m_thread.get(); }
    float skorNickBoyutCarpan() const { return m_skorNickBoyutCarpan; }

    // ---- Screen scale, resources and shell settings
    void CihazaGoreWHAyarla(QWidget *GorselNesne, float mdpiW, float mdpiH, bool enBoyOraniKoru, bool genisligeGore);
    void CihazaGoreWAyarla(QWidget *GorselNesne, float mdpiW);
    void CihazaGoreXYAyarla(QWidget *GorselNesne, float mdpiX, float mdpiY);
    void CihazaGoreXAyarla(QWidget *GorselNesne, float mdpiX);
    void CihazaGoreYAyarla(QWidget *GorselNesne, float mdpiY);
    void ChazaGoreWHSetEt(float mdpiw, float mdpih, float &w, float &h, bool enBoyOraniKoru, bool genisligeGore) const;
    float CihazaGoreYatayDegerVer(float v) const;
    float CihazaGoreDikeyDegerVer(float v) const;
    // A font size given for a medium-density screen, adjusted to the device (the game's labels
    // take their sizes from here).
    float CihazaGoreFontVer(int mdpiFontSize) const override;
    float CihazaGoreFontVer2(int mdpiFontSize) const;
    int DikeyEkranWVer(bool cozunurluk) const;
    int DikeyEkranHVer(bool cozunurluk) const;
    int YatayEkranWVer(bool cozunurluk) const override;
    int YatayEkranHVer(bool cozunurluk) const override;
    float ScaleVer() const;
    double XCarpanVer() const override;
    double YCarpanVer() const override;
    QString ekKaynakStrVer() const;
    QString ekKaynakStrVer2() const;
    uint8_t DilIndisVer() const override;
    QImage KaynaktanBitmapeYukle(const QString &kaynakAdi, const QSize &boyut) const override;
    bool TasimaDisaridaIseIceriAl(QWidget *Tasinan, bool konumaElleme, bool sag, bool sol, bool yukari,
                                  bool asagi) override;
    static void MdpiWHYenidenEskiye(float &yeniMdpiW, float &yeniMdpiH, bool yatayaGoreOranKoru);
    static TYeniWH getMdpiWHYenidenEskiye(float yeniMdpiW, float yeniMdpiH, bool yatayaGoreOranKoru);
    bool AndroidArkaPlandaMiCalisiyorum() const;
    int SkorNickGolgeHVer() const override { return 5; }
    void AnimasyonlarMaxWHVer(float &W, float &H) const override;
    TPlatForm getPlatForm() const override;
    TOyunNo getOyunNo() const;
    void GolgeYap(QWidget *eklenecekNesne, float Direction, float Distance, float Opacity, float Softness);
    void setSkorNickBoyutCarpan(float bCarpan) { m_skorNickBoyutCarpan = bCarpan; }
    void OyunAlaniZeminParametreleriniDegistir(const QString &eksizBackPatternKaynakIsmi, bool renkGecisEfektiVar,
                                               TAlphaColor zeminRenk, float oyunZeminOpacity);
    void setEksizSkorKaynakIsmi(const QString &s);
    void setEksizSolUstImageKaynakIsmi(const QString &DuzKaynakIsmi, const QString &MesajGeldiKaynakIsmi);
    void SetKarsiSkorNickRotateEtme();

    // ---- Game state, scores and balloon (default: nothing / false / -10000)
    void SetOyunBitti() override;
    bool GetOyunBasladi() const override;
    void SetOyunBasladi() override; // the online surface only
    void SkoruYenile(uint8_t gercekYerNo, const QString &skor) override;
    int32_t SkoruVer(uint8_t gercekYerNo) const override;
    void SkoraEkle(uint8_t gercekYerNo, int32_t eklenecek, bool sifirdanKucukOlmasin) override;
    void SkorlariSifirla() override;
    void SkorlariBitisDegeriYap();
    void BalonUyariGoster(const QString &mesaj, int sure) override;
    void BalonUyariGizle() override;
    void BalonUyariBeklet(bool beklet) override;

    // ---- The user's online table state: written by the table's events (the table frame built,
    // an option changed, a game started or ended), read by the online surface and the game.
    TMasaDurumu &MasaDurumu() const { return *m_masaDurumu; }
    // The same for an online surface that keeps it as long as it lives.
    std::shared_ptr<TMasaDurumu> MasaDurumuPaylas() const { return m_masaDurumu; }
    const IMasaSecenekleri &masaSecenekleri() const override { return *m_masaDurumu; }

    // ---- Table options of the table on screen: the online table's (its table state) while an
    // online surface is open, else the offline game's chosen ones; without either: false, and
    // 1 for the side bid and the game length.
    bool getEsli() const override;
    bool getCezali() const override;
    bool getGostergeli() const override;
    bool getIhaleli() const;
    bool getBloflu() const;
    uint8_t getYanbatar() const;
    uint8_t getBitisleIlgili() const override;

    // ---- Seats, turn and the user at the table
    bool OyuncuMuyum() const override;
    uint8_t BenimYerNoyuVer() const override;
    uint8_t EsiminGercekYerNosunuVer() const;
    uint8_t EsininGercekYerNosunuVer(uint8_t gercekYerno) const override;
    uint8_t GercekYeriEkranaCevir(uint8_t gercekYer) const override;
    uint8_t EkraniGercekYereCevir(uint8_t EkranYerNo) const;
    TSirayiGecirTip SirayiGecir(TOynamaSureTur sureTur, ui::LabelWidget *geriSayLabel = nullptr);
    bool SetSiraKimde(uint8_t gercekYerNo, TOynamaSureTur sureTur, ui::LabelWidget *geriSayLabel = nullptr);
    // The online table's turn calls: a move's time (osHamle) on the surface's own counter.
    void SirayiGecir() override;
    void SetSiraKimde(uint8_t gercekYerNo) override;
    uint8_t GetSiraKimde() const override;
    bool HamleYapabilirmiyim() const override;
    bool SiraEsimdeMi() const;
    bool MasaSahibiMiyim() const;
    void yeniEliBekliyorumSureBariniDurdur() override;
    void MasadanAtBeni(const QString &Mesaj) override;
    void MenuyuKapat() override;
    void AyarButonunuGizle() override;
    void SetKatsayiArttir();
    void SetKatsayi(uint8_t deger);
    uint8_t GetKatsayi() const;
    void setBatakEsliIhaleyiAlan(int gercekYerNo);

    // ---- Players
    QString NickVer(uint8_t gercekYerNo) const override;
    bool ParaliMi(uint8_t gercekYerNo) const override;
    int32_t NickPuaniVer(uint8_t gercekYerNo) const override;
    int32_t GetNickPuanim() const;
    QString NickimiVer() const;

    // ---- Score badges and seat animations, by screen seat
    float SkorNickBoyutunuVer(bool yatayMi, bool barliMi, bool genislikMi) const override;
    float SkorNickGetPosX(uint8_t EkranYerno) const override;
    float SkorNickGetPosY(uint8_t EkranYerno) const override;
    void SkorNickSetPosX(uint8_t EkranYerno, float X);
    void SkorNickSetPosY(uint8_t EkranYerno, float Y) override;
    void SkorNickSetPosXY(uint8_t EkranYerno, float X, float Y);
    void SkorNickSetVisible(uint8_t EkranYerno, bool gorunur) override;
    void AnimasyonSetPosX(uint8_t EkranYerno, float X) override;
    void AnimasyonSetPosY(uint8_t EkranYerno, float Y) override;
    void SkorNickIsiklandir(uint8_t EkranYerno) override;
    bool SkorNickBenimBarGosterimdeMi() const;
    bool SkorNickBariGosterimdeMi(uint8_t EkranYerno) const;
    void SetSkorNickNickFontColor(TAlphaColor renk);
    void SetSkorNickSkorFontColor(TAlphaColor renk);
    void TasimaIsleriSetSkorNickButonlarHitTest(bool TasimayaBaslandi) override;
    void SkorNickleriYeniCarpanlaBastanCiz(float boyutCarpan);

    // ---- Controls of the online surface (getters 0 without it)
    float GetSolUstResimWidth() const override;
    float GetSolUstResimHeight() const override;
    void SolUstResimKucult(float kucultmeCarpani);
    void SetSolUstResimXY(float X, float Y);
    void OyunAlaniAyarlarImageKucult(float kucultmeCarpani);
    float GetSohbetIkonuWidth() const override;
    float GetSohbetIkonuHeight() const override;
    void SetSohbetIkonuXY(float X, float Y) override;
    void SetSohbetIkonuHeight(float H) override;
    float GetAyarlarButonuWidth() const;
    float GetAyarlarButonuHeight() const;
    void SetAyarlarButonuXY(float X, float Y);
    void SetVisibleAyarlarButonu(bool deger);
    void SetMisafirSohbetBalonuX(float X) override;
    void SetMisafirSohbetBalonuY(float Y) override;
    void SetOyuncuSohbetBalonuX(uint8_t EkranYerno, float X);
    void SetOyuncuSohbetBalonuY(uint8_t EkranYerno, float Y);
    float GetSohbetBalonuDeger(uint8_t EkranYerno, uint8_t Tur) const;
    void SetAyarlarButonuOpacity(float deger);
    void SetSohbetButonuOpacity(float deger);
    void AyarlarIkonuClick();
    void SohbetIkonuClick();
    void SetSohbetIkonuVisible(bool deger);
    void SetAyarlarIkonuVisible(bool deger);

    // ---- Packet task queue (nothing without a queue, except paketiGonder, which always sends)
    // A local step (oyunpaketi false), copy mode 2; with basaEkle behind the leading timed tasks.
    void GorevEkle(uint8_t baslik, TStreamPtr stream, bool basaEkle);
    // A timed local step, played sure ms after it reaches the head.
    void SureliGorevEkle(uint8_t baslik, TStreamPtr stream, int sure);
    // The online table's local steps: the step alone, without a stream.
    void GorevEkle(uint8_t baslik) override;
    void SureliGorevEkle(uint8_t baslik, int sureMs) override;
    void GorevleriBeklet(bool beklet) override;
    // Marks a queued or running task holding the stream as handed over, then sends it.
    void paketiGonder(TStreamPtr stream) override;

    // ---- Offline table
    bool OfflineBekle(uint32_t sure);
    void OfflineKazandiDosyayaYaz(int32_t PuanArtisi) override;
    void OfflineKaybettiDosyayaYaz(int32_t PuanDususu) override;
    void OfflineIntDosyayaYaz(const QString &baslik, int32_t deger);
    int32_t OfflineIntDosyadanOku(const QString &baslik, int32_t varsayilan) const;
    void OfflineGifAlkisla(uint8_t ekranYerNo) override;
    void OfflineGifDalgaGec(uint8_t ekranYerNo);
    void OfflineGifUzul(uint8_t ekranYerNo) override;
    void OfflineGifSevin(uint8_t ekranYerNo) override;
    void OfflineGifCokBekledim(uint8_t ekranYerNo);

private:
    IOyunMasasiYuzey *On() const;
    IOfflineOyunMasasiYuzey *Off() const;
    ITableSurfaceOrtak *Yuzey() const; // online, else offline
    // The options of the table on screen (see getEsli); none without a table.
    std::optional<TMasaRec> EkrandakiMasaSecenekleri() const;
    // Writes a text on the badges of seats 0 .. SeatCount - 1.
    void RozetlereYaz(const QString &yazi);

    IAltYapiKabuk *m_kabuk = nullptr;
    IMasaParcalari *m_parcalar = nullptr;
    std::shared_ptr<TMasaDurumu> m_masaDurumu = std::make_shared<TMasaDurumu>();
    float m_skorNickBoyutCarpan = 1.0f;
    std::unique_ptr<TOyunPaketThread> m_thread;
    bool m_kuyrukTasti = false; // the open table's queue refused a server packet: the connection ends
    IOyunTarafi *m_oyun = nullptr;
    TOnFrameCreate TutOnFrameCreateProc;
    TOnFrameCreate TutOnOfflineFrameCreateProc;
};
