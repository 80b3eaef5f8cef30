#pragma once

// The UI side of the room and game connection: the one object that receives the connection's
// numbered screen events (1 to 82, up to five texts) and its typed callbacks. It keeps what is
// the shell's own (the connection's state in the login host's message tab, the login and
// sign-up answers, the screen changes, the notices and dialogs of the shell, the camera
// manager's send gate) and hands the rest to two parts: the room's events to the room side
// (TOdaOlayIletici: the room screen, its private panels, the lobby dialogs) and the table events
// to the game side (TMasaOlayIletici).
//
// The events are dispatched through one ordered table (code, name, handler), resolved once to
// a code-indexed array, as the packet dispatcher does. Events whose screen is not part of this
// build yet are logged under "dedo.shell", never dropped without a trace. While the program is
// closing nothing is shown.
//
// The shell creates it once per run (before the session module, which is created with it as
// its event sink) and frees it after the session module. Main thread only.

#include "protocol/session/EkranOlayi.h"
#include "shell/KabukArayuzleri.h"
#include "shell/MasaOlayIletici.h"
#include "shell/OdaOlayIletici.h"
#include "shell/OlayYardimcisi.h"

#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>

class TEventOkuyucu : public QObject, public IKabukOlayOkuyucu, private TOlayYardimcisi
{
    Q_OBJECT
public:
    // A handler of the table: one of the reader's own or one of a part's.
    using TIsleyici = void (*)(TEventOkuyucu &okuyucu, const TOlayMetinleri &m);
    struct TGirdi
    {
        TEkranOlayi olay;
        TIsleyici isleyici;
    };
    // The handled events in the order they are tested.
    static constexpr size_t kGirdiSayisi = 70;
    static const std::array<TGirdi, kGirdiSayisi> &Tablo();

    // Texts from the network longer than this are cut before they reach a screen.
    static constexpr int kEnUzunMetin = TOlayYardimcisi::kEnUzunMetin;
    // Event 27 sends a text on the user's behalf at most once per nick in this many ms.
    static constexpr int64_t kOnunAdinaAralikMs = TOdaOlayIletici::kOnunAdinaAralikMs;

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

    // The random source below a bound (the room's clock is its part's, Oda().setSaat).
    void setRastgele(std::function<uint32_t(uint32_t)> r) { m_rastgele = std::move(r); }

    // The parts the table hands events to.
    TOdaOlayIletici &Oda() { return m_oda; }
    TMasaOlayIletici &Masa() { return m_masa; }

private:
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
    void Ol24Bos(const TOlayMetinleri &m);
    void Ol29OfflineMesajVar(const TOlayMetinleri &m);
    void Ol32OdadanAtildin(const TOlayMetinleri &m);
    void Ol35KareOnaylandi(const TOlayMetinleri &m);
    void Ol44SuperlikBitisi(const TOlayMetinleri &m);
    void Ol77EpostaSorusuCevabi(const TOlayMetinleri &m);

    TPlatForm MyPlatForm;
    std::array<int16_t, 256> m_girdi{};
    std::function<uint32_t(uint32_t)> m_rastgele;
    TOdaOlayIletici m_oda;
    TMasaOlayIletici m_masa;
};
