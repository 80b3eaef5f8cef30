#pragma once

// The UI side of the room and game connection: the one object that receives the connection's
// numbered screen events (1 to 82, up to five texts) and its typed callbacks, and turns them
// into screen changes of the shell, layered dialogs, calls of the room screen and its private
// panels, the lobby dialogs and the camera manager, and, for everything about game tables,
// forwards them to the game facade (IOyunAltYapiIsleri::HandleTableEvent).
//
// The events are dispatched through one ordered table (code, name, handler), resolved once to
// a code-indexed array, as the packet dispatcher does. Events whose screen is not part of this
// build yet (room screen, private panels, lobby dialogs, table side, camera, sign-up tab) are
// logged under "dedo.shell", never dropped without a trace. While the program is closing
// nothing is shown.
//
// The shell creates it once per run (before the session module, which takes its methods as its
// callbacks) and frees it after the session module. Main thread only.

#include "protocol/session/EkranOlayi.h"
#include "shell/KabukArayuzleri.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <unordered_map>

class IOdaEkrani;
class IOdaTarafi;
class IOzelPaneller;
class IGirisKonagi;
class TDMBaglantiIsleri;
class TDmMyDialog;

class TEventOkuyucu : public QObject, public IKabukOlayOkuyucu
{
    Q_OBJECT
public:
    using TIsleyici = void (TEventOkuyucu::*)(const TOlayMetinleri &m);
    struct TGirdi
    {
        TEkranOlayi olay;
        TIsleyici isleyici;
    };
    // The handled events in the order they are tested.
    static constexpr size_t kGirdiSayisi = 70;
    // The text shown for a refused sit-down or watch request.
    static QString OturmaRedMetni(const QString &metin);
    static const std::array<TGirdi, kGirdiSayisi> &Tablo();

    // Texts from the network longer than this are cut before they reach a screen.
    static constexpr int kEnUzunMetin = 4096;
    // Event 27 sends a text on the user's behalf at most once per nick in this many ms.
    static constexpr int64_t kOnunAdinaAralikMs = 5000;

    TEventOkuyucu(TfrOyunAltYapi &frAltYapi, TOyunNo oyunNo, TPlatForm MyPlatForm);
    ~TEventOkuyucu() override;

    // ---- The connection's callbacks
    void EkranIsleri(uint8_t islemNo, const QString &str1, const QString &str2, const QString &str3,
                     const QString &str4, const QString &str5) override;
    void ServerBilgiProc(const TServerlarBilgi &SBilgi) override;
    void KayitGucellemeKayitlarProc(const TKayitGucellemeKayitlar &kayitlar) override;
    void OzelMesajGeldiProc(const QString &Nick, const QString &Mesaj, TAlphaColor renk, bool ozelyoksaolustur,
                            bool onungercekmesaji) override;
    void GenelMesajProc(const QString &Nick, const QString &Mesaj, TAlphaColor renk, uint8_t boyut,
                        bool gecti) override;
    void JpegResimOkumaProc(uint8_t tur, TStreamPtr stream, bool sadeceresimmi, const QString &Nick, uint8_t cinsiyet,
                            uint8_t yas, const QString &sehir, int32_t bakanSay, int32_t ozelPuan, int32_t begenenSay,
                            int32_t begenmeyenSay, uint8_t begendimMi) override;
    void GenelAmacListProc(uint8_t paketno, const TMesajListesi &Liste) override;
    void SikayetGeldiProc(uint8_t odano, uint8_t farklioda, const QString &SikayetEden,
                          const QStringList &Satirlar) override;
    void ChatSoruyuGosterProc(const QString &Soru, const QString &A, const QString &B, const QString &C,
                              const QString &D, int32_t sID) override;
    void chatCevabiGosterProc(uint8_t cevap, const QString &birinci, const QString &ikinci, const QString &ucuncu,
                              int32_t Dsay, int32_t Ysay) override;

    // The typed form of EkranIsleri.
    void Isle(TEkranOlayi olay, const TOlayMetinleri &m);
    // The table entry of an event (-1: none, the event does nothing here).
    int GirdiVer(TEkranOlayi olay) const { return m_girdi[uint8_t(olay)]; }

    // Injectable sources: the monotonic clock (ms) and the random source below a bound.
    void setSaat(std::function<int64_t()> saat) { m_saat = std::move(saat); }
    void setRastgele(std::function<uint32_t(uint32_t)> r) { m_rastgele = std::move(r); }

    // The lists being filled (for tests).
    QWidget *GfrOdaDegistirOdaListesi() const { return m_odaDegistirListesi.data(); }
    QWidget *GfrEnYuksekPuanlar() const { return m_enYuksekPuanlar.data(); }

private:
    // ---- Shorthands
    TDMBaglantiIsleri *Dmb() const;
    TDmMyDialog *Dialog() const;
    IKabukNavigasyon &Nav() const;
    IOdaEkrani *OdaEkrani() const;
    IOzelPaneller *Paneller() const;
    IOdaTarafi *OdaTarafi() const;
    IGirisKonagi *Konak() const;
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
    bool odaEkraniBekleniyor() const;
    int64_t Simdi() const;

    // ---- Handlers, by code
    void Ol01Baglaniliyor(const TOlayMetinleri &m);
    void Ol02BaglantiKuruldu(const TOlayMetinleri &m);
    void Ol03BaglantiKurulamadi(const TOlayMetinleri &m);
    void Ol04BaglantiKoptu(const TOlayMetinleri &m);
    void Ol05SinavGecildi(const TOlayMetinleri &m);
    void Ol06SunucuSaati(const TOlayMetinleri &m);
    void Ol07OdaListesiSatiri(const TOlayMetinleri &m);
    void Ol08GirisReddedildi(const TOlayMetinleri &m);
    void Ol09EskiSurum(const TOlayMetinleri &m);
    void Ol10BeklenmedikHata(const TOlayMetinleri &m);
    void Ol11SifreTekrarSonucu(const TOlayMetinleri &m);
    void Ol12NickTekrarSonucu(const TOlayMetinleri &m);
    void Ol13KayitSonucu(const TOlayMetinleri &m);
    void Ol14SunucuMesaji(const TOlayMetinleri &m);
    void Ol15SunucuUyarisi(const TOlayMetinleri &m);
    void Ol16Duyuru(const TOlayMetinleri &m);
    void Ol17KendiProfilim(const TOlayMetinleri &m);
    void Ol18OdayaGirildi(const TOlayMetinleri &m);
    void Ol19KisiGeldi(const TOlayMetinleri &m);
    void Ol20KisiAyrildi(const TOlayMetinleri &m);
    void Ol21OdaDuyurusu(const TOlayMetinleri &m);
    void Ol22OzelRedDegisti(const TOlayMetinleri &m);
    void Ol23OzelMesajAc(const TOlayMetinleri &m);
    void Ol24Bos(const TOlayMetinleri &m);
    void Ol25Yaziyor(const TOlayMetinleri &m);
    void Ol26EngelDurumu(const TOlayMetinleri &m);
    void Ol27OnunAdinaGonder(const TOlayMetinleri &m);
    void Ol28DigerOdalar(const TOlayMetinleri &m);
    void Ol29OfflineMesajVar(const TOlayMetinleri &m);
    void Ol30KayanYazi(const TOlayMetinleri &m);
    void Ol31KayanYaziBaslat(const TOlayMetinleri &m);
    void Ol32OdadanAtildin(const TOlayMetinleri &m);
    void Ol33KameraDurumu(const TOlayMetinleri &m);
    void Ol34KameraBagiKoptu(const TOlayMetinleri &m);
    void Ol35KareOnaylandi(const TOlayMetinleri &m);
    void Ol36KarsiKameraDegisti(const TOlayMetinleri &m);
    void Ol37Teklif(const TOlayMetinleri &m);
    void Ol38TeklifSonucu(const TOlayMetinleri &m);
    void Ol39YazmaIzni(const TOlayMetinleri &m);
    void Ol40FotoIzni(const TOlayMetinleri &m);
    void Ol41EnIyiler(const TOlayMetinleri &m);
    void Ol42EnIyilerSatiri(const TOlayMetinleri &m);
    void Ol43IkonDegisti(const TOlayMetinleri &m);
    void Ol44SuperlikBitisi(const TOlayMetinleri &m);
    void OlMasaIlet2(const TOlayMetinleri &m); // 45, 48, 51, 55, 62
    void Ol46MasadanOyuncuAyrildi(const TOlayMetinleri &m);
    void Ol47MasaOzellikleri(const TOlayMetinleri &m);
    void Ol49Oturdu(const TOlayMetinleri &m);
    void Ol50YerDegistirdi(const TOlayMetinleri &m);
    void Ol53MasaYerimCevabi(const TOlayMetinleri &m);
    void Ol54MasadanAyrildim(const TOlayMetinleri &m);
    void Ol56OturmaCevabi(const TOlayMetinleri &m);
    void Ol57MasaAcildi(const TOlayMetinleri &m);
    void OlMasaIlet1(const TOlayMetinleri &m); // 58, 59, 65, 67, 68, 69
    void Ol63Davet(const TOlayMetinleri &m);
    void Ol66MasaKamerasi(const TOlayMetinleri &m);
    void Ol73HemenOynaCevabi(const TOlayMetinleri &m);
    void Ol77EpostaSorusuCevabi(const TOlayMetinleri &m);
    void Ol78Bildirim(const TOlayMetinleri &m);
    void Ol79PuanDegisti(const TOlayMetinleri &m);
    void Ol80Hediye(const TOlayMetinleri &m);

    TfrOyunAltYapi &frAltYapi;
    TOyunNo oyunNo;
    TPlatForm MyPlatForm;
    // The event being handled (for the forwarding handlers shared by several codes).
    TEkranOlayi m_simdikiOlay = TEkranOlayi::eoBaglaniliyor;
    std::array<int16_t, 256> m_girdi{};
    QPointer<QWidget> m_odaDegistirListesi;
    QPointer<QWidget> m_enYuksekPuanlar;
    std::function<int64_t()> m_saat;
    std::function<uint32_t(uint32_t)> m_rastgele;
    std::unordered_map<std::string, int64_t> m_onunAdinaSon; // nick -> last auto-send (ms)
    std::unordered_map<std::string, bool> m_eksikBildirildi;
};
