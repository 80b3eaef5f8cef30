#pragma once

// What the room and game connection calls on the sides around it, as three pure-virtual
// interfaces owned by the protocol layer: the UI's event sink (the numbered screen events 1 to
// 82 with up to five texts, and the typed callbacks), the game side's procedures (a table
// opened, new scores, a packet the dispatcher does not own) and the session's resources (the UI
// text table and the room's nick list factory). The shell implements all three (the event sink
// is its event reader; the game side and the resources are its session module); tests give
// their own doubles, which implement every method. The session module takes them together as
// TOturumBaglari; each must outlive the session. All are called on the main thread.

#include "protocol/SharedRecords.h"
#include "protocol/session/NickListesiArayuzu.h"

#include <QString>

#include <memory>

// The UI side of the connection's callbacks.
class IEventOkuyucu
{
public:
    virtual ~IEventOkuyucu() = default;
    // A numbered screen event with its texts.
    virtual void EkranIsleri(uint8_t islemNo, const QString &str1, const QString &str2, const QString &str3,
                             const QString &str4, const QString &str5) = 0;
    // The server list is ready (the receiver reads it with GetServerlarBilgi).
    virtual void ServerBilgiProc(const TServerlarBilgi &SBilgi) = 0;
    virtual void KayitGucellemeKayitlarProc(const TKayitGucellemeKayitlar &kayitlar) = 0;
    // A private line and a public line of the room.
    virtual void OzelMesajGeldiProc(const QString &Nick, const QString &Mesaj, TAlphaColor renk,
                                    bool ozelyoksaolustur, bool onungercekmesaji) = 0;
    virtual void GenelMesajProc(const QString &Nick, const QString &Mesaj, TAlphaColor renk, uint8_t boyut,
                                bool gecti) = 0;
    // A picture: 1 profile, 2 camera frame, 3 photo.
    virtual void JpegResimOkumaProc(uint8_t tur, TStreamPtr stream, bool sadeceresimmi, const QString &Nick,
                                    uint8_t cinsiyet, uint8_t yas, const QString &sehir, int32_t bakanSay,
                                    int32_t ozelPuan, int32_t begenenSay, int32_t begenmeyenSay,
                                    uint8_t begendimMi) = 0;
    // A lobby list (0x38 offline message headers, 0x39 an offline message, 0x33 friends).
    virtual void GenelAmacListProc(uint8_t paketno, const TMesajListesi &Liste) = 0;
    virtual void SikayetGeldiProc(uint8_t odano, uint8_t farklioda, const QString &SikayetEden,
                                  const QStringList &Satirlar) = 0;
    // The chat quiz's question and its answer.
    virtual void ChatSoruyuGosterProc(const QString &Soru, const QString &A, const QString &B, const QString &C,
                                      const QString &D, int32_t sID) = 0;
    virtual void chatCevabiGosterProc(uint8_t cevap, const QString &birinci, const QString &ikinci,
                                      const QString &ucuncu, int32_t Dsay, int32_t Ysay) = 0;
};

// The game side's procedures that the session module calls.
class IOturumOyunTarafi
{
public:
    virtual ~IOturumOyunTarafi() = default;
    // A table opened, or a seated player listed on entering the room (odayaGiris).
    virtual void MasaAcProc(uint8_t Masano, const QString &Nick, int32_t puan, uint8_t MasadakiYeri, uint8_t ikonNo,
                            const TMasaRec &MasaOzellik, bool tekrarsirala, bool odayaGiris) = 0;
    // New scores at a table.
    virtual void YeniPuanlarProc(uint8_t masano, const TYeniPuanlar &YP, const TKazanmaDurumlari &KD, int32_t puan,
                                 const QString &kelime) = 0;
    // A packet the dispatcher does not own (the game's own traffic).
    virtual void PaketIsleProc(bool oyunpaketi, uint8_t baslik, TStreamPtr stream) = 0;
};

class TDMBaglantiIsleri;

// What the session module borrows from the UI: its text table and the room's nick list.
class IOturumKaynaklari
{
public:
    virtual ~IOturumKaynaklari() = default;
    // The main UI text of a number (the texts the handlers show).
    virtual QString UiText(int n) const = 0;
    // Makes the room's nick list of a session; none: the session keeps no nick list. ekranIsleri
    // raises the list's screen events on the session's event sink.
    virtual std::unique_ptr<INickListesi> NickListesiOlustur(TDMBaglantiIsleri *dmb, TEkranIsleri ekranIsleri,
                                                             TOyunNo oyun, TPlatForm platform,
                                                             bool oyuniciListemi) = 0;
};

// The three sides a session module is created with (each must outlive it).
struct TOturumBaglari
{
    IEventOkuyucu &olaylar;
    IOturumOyunTarafi &oyun;
    IOturumKaynaklari &kaynaklar;
};
