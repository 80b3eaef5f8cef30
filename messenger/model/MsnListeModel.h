#pragma once

// The data of the messenger's contact list, without widgets: the group headers
// (TMsnListeBaslik) with their member and online counts and open/closed state, the contact rows
// (TMsnListeSatir) with state, paid kind, platform and the person object of an online friend,
// the lookups (a to z compared case-insensitively only), the sort (available contacts first,
// then by shown name in Turkish order, with cached collation keys and a stable sort), and the
// vertical layout that the list widget paints from (all rows share one height, so a group's
// height comes from its row count). The widget TMsnListe sits on top of it.
//
// Owned by the messenger panel; main thread only, no locks.

#include <QCollator>
#include <QCollatorSortKey>
#include <QDateTime>
#include <QHash>
#include <QString>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class TMsnListeBaslik;

// What the server told about an online friend (codes 56 and 57); code 78 updates kamera.
struct TKisiNesne
{
    uint8_t Yas = 0;
    uint8_t cinsiyet = 0; // 0 male, else female
    QString Sehir;
    uint8_t kamera = 0;
    uint8_t seskarti = 0;
    bool profiliVarMi = false;
};

// A friend's line that waits on his row while no chat window could take it.
struct TBekleyenSatir
{
    QString mesaj;
    uint32_t renk = 0; // ARGB
    bool kullanici = false; // written with the sender's name in front
};

// Contact states on the wire.
enum : uint8_t { kDurumOnline = 1, kDurumOffline = 2, kDurumDisarida = 3, kDurumMesgul = 4, kDurumMesajAlma = 5 };

class TMsnListeSatir
{
public:
    TMsnListeSatir(int tekilno, const QString &Nick, const QString &id, bool koyu, uint8_t parali, uint8_t onlineDurum,
                   uint8_t gercekoffline, uint8_t osNo, std::unique_ptr<TKisiNesne> EkNesne, bool menuikonuVar);

    const QString &getNick() const { return Nick; }
    const QString &getId() const { return id; }
    // The row's number, unique in its list for the list's life (a key that follows the row).
    int TekilNo() const { return m_tekilNo; }
    // The nick with only its first letter capital (a to z / A to Z only).
    const QString &getNickLabelTxt() const { return m_gosterilen; }
    uint8_t getOnlineDurum() const { return onlineDurum; }
    // Stores the state; 2 and 5 clear the wrote-to-me flag, 2 also the awaiting-camera-answer flag.
    void setOnlineDurum(uint8_t n);
    uint8_t getGercekOffline() const { return gercekoffline; }
    uint8_t getParali() const { return parali; }
    void setParali(uint8_t p) { parali = p; }
    bool YildizGorunur() const { return parali == 1; }
    uint8_t getOsNo() const { return OsNo; }
    void setOsNo(uint8_t n) { OsNo = n; }
    bool getKoyu() const { return koyu; }
    bool MenuVar() const { return m_menuVar; }
    TMsnListeBaslik *getUstBaslik() const { return UstBaslik; }
    int getUstBaslikID() const;
    TKisiNesne *getEkNesne() const { return EkNesne.get(); }
    void setEkNesne(std::unique_ptr<TKisiNesne> n) { EkNesne = std::move(n); }
    bool getBanaMesajYazmisMi() const { return banaMesajYazdiMi; }
    void setBanaMesajYazdi() { banaMesajYazdiMi = true; }
    // The time of the last private message with the contact (invalid: none yet); stamped with
    // the current local time when his message arrives.
    const QDateTime &SonIletiZamani() const { return SoniletiZamani; }
    void setSonIletiZamani() { SoniletiZamani = QDateTime::currentDateTime(); }
    bool getkameraTeklifiCevabiBekliyorum() const { return kameraTeklifiCevabiBekliyorum; }
    void SetkameraTeklifiCevabiBekliyorum(bool v) { kameraTeklifiCevabiBekliyorum = v; }
    // Camera offers to this contact are barred (a link without a paid member ran out of time).
    bool KameraTeklifiGonderemem() const { return kameraTeklifiGondereme; }
    void SetKameraTeklifiGonderemem(bool v) { kameraTeklifiGondereme = v; }
    // The two hidden counter badges (emptied and hidden when the contact goes really offline).
    bool SayaclarGorunur() const { return m_sayaclarGorunur; }
    void SayaclariGoster(int mavi, int kirmizi);
    void SayaclariBosalt();
    // The message-arrived mark: a line came that no chat window could take (the open chats were
    // at their bound); the lines wait on the row until the chat opens, which clears the mark.
    bool MesajGeldi() const { return m_mesajGeldi; }
    int BekleyenSatirAdet() const { return int(m_bekleyenler.size()); }
    // The menu icon's selected mark (while its popup is open).
    bool MenuSecili() const { return m_menuSecili; }
    void setMenuSecili(bool v) { m_menuSecili = v; }
    void MenuSecimIptal() { m_menuSecili = false; }

private:
    friend class TMsnListeBaslik;
    friend class TMsnListeModel;
    QString Nick;
    QString id;
    QString m_gosterilen;
    QString m_anahtar; // the nick upper-cased (a to z) for lookups
    uint8_t parali = 0;
    uint8_t onlineDurum = kDurumOffline;
    uint8_t gercekoffline = 0;
    bool koyu = false;
    uint8_t OsNo = 1;
    bool m_menuVar = true;
    int m_tekilNo = 0;
    TMsnListeBaslik *UstBaslik = nullptr;
    std::unique_ptr<TKisiNesne> EkNesne;
    bool banaMesajYazdiMi = false;
    QDateTime SoniletiZamani;
    bool kameraTeklifiGondereme = false;
    bool kameraTeklifiCevabiBekliyorum = false;
    bool m_sayaclarGorunur = false;
    int m_mavi = 0;
    int m_kirmizi = 0;
    bool m_menuSecili = false;
    bool m_mesajGeldi = false;
    std::deque<TBekleyenSatir> m_bekleyenler;
    std::optional<QCollatorSortKey> m_siraAnahtari;
};

class TMsnListeBaslik
{
public:
    TMsnListeBaslik(int id, uint8_t tur, const QString &Baslikstr, bool menuVar);

    int getId() const { return Id; }
    // The caption: the title with " (members) (online)".
    QString Baslik() const;
    int KisiSayisi() const { return m_kisiSayisi; }
    int OnlineSayisi() const { return m_onlineSayisi; }
    bool getBaslikAcik() const { return okYonAsagi; }
    int getSatirListCount() const { return int(SatirListe.size()); }
    TMsnListeSatir *Satir(int i) const { return SatirListe.at(size_t(i)).get(); }

private:
    friend class TMsnListeModel;
    int Id;
    uint8_t Tur;
    QString BaslikStr;
    bool m_menuVar;
    bool okYonAsagi = true;
    bool m_sirali = true; // the rows stand in sort order
    int m_kisiSayisi = 0;
    int m_onlineSayisi = 0;
    std::vector<std::unique_ptr<TMsnListeSatir>> SatirListe;
};

// What a removal returns.
struct TElemanBilgileri
{
    QString HID;
    QString Nick;
    QString KullaniciAdi;
    uint8_t Online = 0;
    uint8_t parali = 0;
    bool koyu = false;
    uint8_t OsNo = 1;
    uint8_t gercekOffline = 0;
};

// One visible element of the laid-out list.
struct TListeElemani
{
    TMsnListeBaslik *baslik = nullptr;
    TMsnListeSatir *satir = nullptr; // null: the header's title bar
    double y = 0;                    // top, in content coordinates
    double h = 0;
};

class TMsnListeModel
{
public:
    // s: the horizontal scale factor (all sizes are multiples of it).
    explicit TMsnListeModel(double s = 1.0);
    ~TMsnListeModel();

    double Olcek() const { return m_s; }
    void setOlcek(double s);
    double SatirH() const { return 36 * m_s; }
    // The title bar plus the gap below it plus 2 (a closed group's height).
    double KapaliBaslikH() const { return SatirH() + 2 * m_s + 2; }

    // The most contacts the list holds, both groups together: far above what a member can have,
    // and few enough that the list stays small and quick to walk. A contact past it is dropped
    // (a rate-limited warning).
    static constexpr int kEnFazlaKisi = 5000;
    int KisiAdet() const;

    int TekilNoVer() { return ++m_tekilNo; }

    // Groups (top-level only in this client).
    TMsnListeBaslik *BaslikEkle(int id, uint8_t tur, const QString &Baslikstr, bool menuVar);
    TMsnListeBaslik *getBaslik(int id) const;
    int BaslikAdet() const { return int(m_basliklar.size()); }
    TMsnListeBaslik *BaslikSirada(int i) const { return m_basliklar.at(size_t(i)).get(); }

    // Adds a row to a group; null (nothing made) when the group does not exist, the nick is empty
    // or the list holds kEnFazlaKisi contacts.
    TMsnListeSatir *KulaniciEkle(int BabagrupID, const QString &Nick, const QString &id, bool koyu, uint8_t parali,
                                 uint8_t onlineDurum, uint8_t gercekoffline, uint8_t osNo,
                                 std::unique_ptr<TKisiNesne> EkNesne, bool sirala, bool menuikonuVar = true);
    TMsnListeSatir *BuKullaniciyiBul(const QString &Nick) const;
    TMsnListeSatir *BuKullaniciyiIddenBul(const QString &id) const;
    // Removes the first row of group GID (UGID -1) whose nick matches.
    TElemanBilgileri KisisilNick(const QString &Nick, int GID, int UGID = -1);
    // State change; the group is sorted again. Null when the nick is not listed.
    TMsnListeSatir *OnlineYap(uint8_t Onlineno, const QString &Nick, uint8_t gercekoffline);
    void ProKullaniciYap(const QString &Nick, uint8_t parali);
    // Lines waiting on rows: a contact keeps at most the chat's own 70 lines (the oldest go first),
    // all contacts together at most kEnFazlaBekleyenSatir (a line past it is dropped, with a
    // rate-limited warning). Either way the row gets its message-arrived mark.
    static constexpr int kSatirBasinaBekleyen = 70;
    static constexpr int kEnFazlaBekleyenSatir = 1000;
    void SatirBeklet(TMsnListeSatir &s, TBekleyenSatir satir);
    // Takes the lines waiting on a row and clears its mark.
    std::deque<TBekleyenSatir> BekleyenleriAl(TMsnListeSatir &s);
    int BekleyenSatirAdet() const { return m_bekleyenAdet; }
    bool OnlineDurumBilgileriniVer(const QString &nick, uint8_t &onlineDurum, uint8_t &gercekOffline,
                                   bool &banaMesajYazdi, int &ustID) const;
    int AnaGrupKullaniciSayisiVer(int AnaGrupID, bool anakullaniciharic) const;
    int ToplamOnlineSayisiVer() const;

    void sirala();
    void BaslikSirala(TMsnListeBaslik &b);
    // Restores the stored open/closed state: oku(section, key, default).
    void BasliklarAcikKapaliAyarla(const std::function<int(const QString &, const QString &, int)> &oku);
    // A tap on a group's title bar: toggles it and writes the state with yaz (when given).
    void baslikClickOrtak(TMsnListeBaslik &b, const std::function<void(const QString &, const QString &, int)> &yaz);
    // Empties every group (the groups stay unless anaBasliklariDaSil).
    void TumKisileriVeAltBasliklariYokEt(bool anaBasliklariDaSil);

    // Layout: a group's height, the whole content height, the element at y and the elements
    // that meet [y0, y1) (for painting).
    double BaslikYuksekligi(const TMsnListeBaslik &b) const;
    double ToplamYukseklik() const;
    double BaslikY(const TMsnListeBaslik &b) const;
    double SatirY(const TMsnListeSatir &s) const;
    std::optional<TListeElemani> ElemanBul(double y) const;
    void GorunenElemanlar(double y0, double y1, const std::function<void(const TListeElemani &)> &ziyaret) const;

    // Raised after every change that alters what is shown.
    void setDegisti(std::function<void()> f) { m_degisti = std::move(f); }
    // Sort keys of the shown nicks (Turkish collation, case-insensitive).
    QCollatorSortKey SiraAnahtari(const QString &gosterilen) const;

private:
    void degisti();
    TMsnListeSatir *bul(const QString &anahtar) const;
    void satirYerlestir(TMsnListeBaslik &b, TMsnListeSatir *s);
    static bool once(const TMsnListeSatir &a, const TMsnListeSatir &b);

    void bekleyenleriBirak(TMsnListeSatir &s) { m_bekleyenAdet -= int(s.m_bekleyenler.size()); }
    void dizineEkle(TMsnListeSatir *s);
    void dizindenCikar(TMsnListeSatir *s);

    double m_s;
    int m_tekilNo = 0;
    int m_bekleyenAdet = 0;
    // Lookup by the upper-cased nick: the number of rows with that key and, when it is one, the
    // row (keys with more rows are searched in list order, as the first match must win).
    QHash<QString, std::pair<int, TMsnListeSatir *>> m_dizin;
    std::vector<std::unique_ptr<TMsnListeBaslik>> m_basliklar;
    QCollator m_collator;
    std::function<void()> m_degisti;
};
