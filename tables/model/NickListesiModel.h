#pragma once

// The data of a nick list (the room's, or the people at a table): the people in insertion order,
// each with the row's own copy of his record and flags, the user's block list, the sort flags
// and the order in which the rows are shown. The view (the touch-scrolling list with its rows)
// sits on top of it and reads the rows in display order (GorunenOyunSatiri, GorunenChatSatiri).
// The session module owns the room's; a table's chat panel owns its own.
//
// Lookups go through a hash index (nick -> its rows in insertion order), so the first exact
// match is found without scanning. Every operation holds the active row list's re-entrant lock
// while it touches rows; KitleVeBul / KitleOyunListesiniVer hand that lock out in an RAII
// handle.

#include "protocol/session/NickListesiArayuzu.h"

#include <QCollator>
#include <QHash>
#include <QStringList>

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

// The three sort direction flags: nick; table (game) or age (chat); score (game) or gender (chat).
struct TGYon
{
    bool nick = false;
    bool ikinci = false;
    bool ucuncu = false;
    bool operator==(const TGYon &) const = default;
};

struct TNickListesiSaatleri
{
    // Monotonic milliseconds (invitations and offer times); the steady clock by default.
    std::function<int64_t()> saat;
    // Wall-clock time (the time of a person's last private line); the current time by default.
    std::function<QDateTime()> duvarSaati;
};

class TNickListesiModel : public INickListesi
{
public:
    // An invitation within this many ms of the last one is refused (answer 3).
    static constexpr int64_t kDavetAraligiMs = 40000;
    // The most people a room's list holds (a real room has a few thousand); further entries
    // are dropped, said once in the log per filling of the list.
    static constexpr int kEnFazlaKisi = 20000;
    // Storage for more rows than this is given back once the list has shrunk to a quarter of it.
    static constexpr int kKucultmeEsigi = 256;

    TNickListesiModel(TDMBaglantiIsleri *DMB, TEkranIsleri EkranIsleri, TOyunNo OyunNo,
                      TPlatForm MyPlatForm, bool oyuniciListemi, TNickListesiSaatleri saatler = {});
    ~TNickListesiModel() override;

    TOyunNo OyunNo() const { return m_oyunNo; }
    bool oyuniciListemi() const { return m_oyunici; }
    bool ChatListesiMi() const { return m_oyunNo == xxChat; }

    // ---- Rows ----
    void Ekle(const TOyunKisi &Kisi, bool varmikontrolu, uint8_t eklemeTuru, int64_t zNow) override;
    void Ekle(const TChatKisi &Kisi, bool varmikontrolu, uint8_t eklemeTuru, int64_t zNow) override;
    void Cikart(const QString &Nick) override;
    void Clear() override;
    void Sirala(TSiralamaNo SiralamaNo) override;
    // The same in a given direction (azalan: highest score, latest letter, ... first); the key's
    // direction then turns as after any sort. Equal keys keep their list order.
    void Sirala(TSiralamaNo SiralamaNo, bool azalan);
    int ListeAdetVer() const override;
    TNickSatirKilidi KitleVeBul(const QString &Nick) override;
    // Locks the game row list and hands every row in list order (empty in a chat room).
    TNickSatirKilidi KitleOyunListesiniVer();
    void SetGorunur(bool gorunur) override;
    bool Gorunur() const override;
    // The tap action of a nick's row: screen event 23 with the nick.
    void DoubleClickYap(const QString &Nick);

    // Told after every change the on-screen rows show: rows added, removed, reordered or
    // emptied, a table, score, icon or state changed. The view coalesces these; it must clear
    // the callback before it goes.
    void SetDegisiklikBildirimi(std::function<void()> bildirim) { m_bildirim = std::move(bildirim); }
    // Lets a view notice that the list is gone.
    std::weak_ptr<const char> YasamBelirteci() const { return m_yasam; }
    // The number of rows shown, a copy of the row at a display position (false outside the
    // list or for the other row kind) and a nick's display position (-1 when absent).
    int GorunenAdet() const;
    // Rows the list's storage (rows, display order, index) holds room for now.
    size_t Kapasite() const;
    bool GorunenOyunSatiri(int i, TOyunSatirVeri &satir) const;
    bool GorunenChatSatiri(int i, TChatSatirVeri &satir) const;
    int GorunumIndeksi(const QString &Nick) const;

    // Display order: the nicks as shown from top to bottom (rows sorted by the last sort, people
    // who joined since below them in arrival order).
    QStringList GorunumSirasi() const;
    // Rises each time a sort asks the view to scroll back to the top.
    int BasaKaydirmaSayisi() const { return m_basaKaydirma; }
    TGYon GYon() const { return m_gyon; }
    TSiralamaNo GSiralamaNo() const { return m_gsiralamaNo; }
    float satirH = 10; // height of new rows

    // ---- Block list (no rows involved) ----
    void blokladiklarimaEkle(const QString &Nick);
    void blokladiklarimdanCikart(const QString &Nick);
    bool blokladiklarimIcindeMi(const QString &Nick) const override;

    // ---- Both room kinds ----
    bool BuNickListedeMi(const QString &Nick) const override;
    uint8_t OpNoVer(const QString &Nick) const override;
    bool GetOzelMesajIstemiyor(const QString &Nick) const override;
    void SetOzelMesajIstemiyor(const QString &Nick, uint8_t deger) override;
    void SetBenEngelli(const QString &Nick, uint8_t deger) override;
    bool GetBenEngelli(const QString &Nick) const;
    void SetSonIletiZamani(const QString &Nick) override;
    void KameraDegerSet(const QString &Nick, uint8_t deger) override;
    bool GetKamerasiVarMi(const QString &Nick) const;
    bool GetSeskartiVarMi(const QString &Nick) const;
    bool GetParaliMi(const QString &Nick) const;

    // ---- Game rooms ----
    TOyunKisi GetOyunKisi(const QString &Nick) const;
    std::vector<TOyunKisi> BuMasadakiKisileriListeOlarakVer(uint8_t masano) const;
    uint8_t GetYerNo(const QString &Nick, bool &oyuncuMu, uint8_t &masano) const;
    int GetIkonNo(const QString &Nick) const override;
    void SetIkonNo(const QString &Nick, uint8_t ikonno) override;
    int32_t GetPuan(const QString &Nick) const override;
    bool GetIkonNoPuan(const QString &Nick, int32_t &puan, uint8_t &ikonNo) const;
    uint8_t GetMasaNo(const QString &Nick, bool &oyuncuMu) const override;
    void SetMasadakiDurumu(const QString &Nick, uint8_t Masano, uint8_t oyuncumu, uint8_t MasaSahibimi,
                           uint8_t yerno) override;
    void SetMasaSahibi(const QString &Nick);
    bool GetMasaSahibiMi(const QString &Nick) const override;
    bool IzleyiciyiMasaSahibiYap(const QString &Nick, int32_t &puan, uint8_t &ikonNo);
    void MasadanKactiPuaniniDusur(const QString &Nick, int32_t dusecekPuan);
    void MasasinaGeriGeldiPuaniniArttir(const QString &Nick, int32_t eklenecekPuan) override;
    void SetPuanOynamaKazanmaSayisi(const QString &Nick, int32_t Yenipuan, bool kazandi,
                                    bool sadecePuan) override;
    void SetKacilanSayisi(const QString &Nick, int32_t Kacilan) override;
    bool OyunKisiBilgiVer(const QString &Nick, int32_t &Puan, uint32_t &OynananSayi,
                          uint32_t &KazanilanSayi, uint32_t &KacilanSayi) const;
    uint8_t DavetEdilebilirMi(const QString &Nick, bool edilebilirseSureSet);
    // The people who may be invited, in list order, at most maxadet (0 = all); nullopt when
    // nobody may be (also in a chat room).
    std::optional<std::vector<TOyunNickPuan>> OyunDavetEdilebilenleriVer(int maxadet) const;

    // ---- Chat rooms ----
    bool ChatKisiBilgiVer(const QString &Nick, uint8_t &cinsiyet, uint8_t &yas, QString &sehir,
                          uint8_t &kamera) const override;
    uint8_t ChatCinsiyet(const QString &Nick) const override;
    void ChatDurumDegisti(const QString &Nick, uint8_t deger) override;
    bool ChatFotoGonderilirmi(const QString &Nick) const;
    void SetChatFotoGonderebilir(const QString &Nick, uint8_t deger) override;
    void SetChatZamanDegisken(uint8_t nosu, const QString &Nick);
    double GetChatZamanDegisken(uint8_t nosu, const QString &Nick) const;
    void SetChatArtikTeklifGonderemez(const QString &Nick, bool deger);
    bool GetChatArtikTeklifGonderemez(const QString &Nick) const;
    static QString ChatHintVer(const QString &sehir, uint8_t yas, uint8_t profilvarmi, uint8_t kameravarmi,
                               uint8_t seskartivarmi, uint8_t cinsiyet, uint8_t onlinedurum);

    // Rows are kept with an insertion sequence so that a nick's rows stay in list order.
    template <class Satir>
    struct TSatirListesi
    {
        mutable std::recursive_mutex kilit;
        std::vector<std::unique_ptr<Satir>> satirlar; // insertion order
        QHash<QString, std::vector<Satir *>> indeks;  // nick -> its rows in insertion order
        std::vector<Satir *> gorunum;                 // display order
    };

private:
    int64_t simdi() const;
    QDateTime duvarSimdi() const;
    template <class Satir> Satir *bul(const TSatirListesi<Satir> &l, const QString &Nick) const;
    template <class Satir> void cikart(TSatirListesi<Satir> &l, const QString &Nick);
    template <class Satir> void clear(TSatirListesi<Satir> &l);
    template <class Satir> void kucult(TSatirListesi<Satir> &l);
    template <class Satir> void ekle(TSatirListesi<Satir> &l, std::unique_ptr<Satir> satir);
    // True when the list has room for one more row; logs the first refusal.
    template <class Satir> bool yerVar(const TSatirListesi<Satir> &l);
    // Runs fn on the nick's game (or chat) row under the lock; false when there is none.
    template <class Fn> bool oyunda(const QString &Nick, Fn fn) const;
    template <class Fn> bool chatte(const QString &Nick, Fn fn) const;
    template <class Fn> bool herhangi(const QString &Nick, Fn fn) const;
    static uint8_t oyunDavetKurali(const TOyunSatirVeri &s, int64_t simdi);
    void bildir();

    TDMBaglantiIsleri *m_dmb;
    TEkranIsleri m_ekranIsleri;
    TOyunNo m_oyunNo;
    TPlatForm m_platform;
    bool m_oyunici;
    TNickListesiSaatleri m_saatler;

    mutable TSatirListesi<TOyunSatirVeri> m_oyunListe;
    mutable TSatirListesi<TChatSatirVeri> m_chatListe;
    QStringList m_blokladiklarim;

    TOyunNo m_goyunNo;
    TSiralamaNo m_gsiralamaNo = ssNick;
    TGYon m_gyon;
    bool m_gorunur = true;
    bool m_doluBildirildi = false; // the full list was logged
    int m_basaKaydirma = 0;
    QCollator m_collator;
    std::function<void()> m_bildirim;
    std::shared_ptr<const char> m_yasam = std::make_shared<const char>('\0');
};
