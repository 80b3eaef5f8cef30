#pragma once

// One table of the room's table list and its seats: the table picture whose colour tells its
// state (mg_1 public, mg_2 public with a free seat in a running game, mg_3 / mg_4 the private
// twins), the table number, the option strip, the no-talking icon, the spectator eye and two or
// four seats. The whole entry is painted in one widget (a room may hold hundreds of tables);
// the seats and the eye are hit-tested by the entry itself from the pointer events the list's
// scroll box forwards, so a drag that scrolls the list presses nothing. The entry also keeps
// the client's rules for entering a table (one table at a time, private tables, kicked-from
// tables, at most a few entries, point limits, returning to a dropped game) and the room's nick
// list in step when somebody leaves it. Owned by the table list; main thread only.

#include "common/KesinTimer.h"
#include "protocol/SharedRecords.h"
#include "ui/base/Erisilebilirlik.h"
#include "ui/controls/TapClassifier.h"

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QRectF>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>

class IMasaOrtami;

// The nicks of a table's seats 0 to 3 ("" for a free or missing seat).
using TMasaNickler = std::array<QString, 4>;

// The table list's shared pictures, rendered once per name and size.
class TMasaResimleri
{
public:
    explicit TMasaResimleri(IMasaOrtami &ortam) : m_ortam(ortam) {}
    QPixmap ver(const QString &ad, const QSize &boyut);

private:
    IMasaOrtami &m_ortam;
    QHash<QString, QImage> m_kaynak;
    QHash<QString, QPixmap> m_onbellek;
};

// One seat: who sits there (Nick empty for a free seat), his points and avatar, and where its
// button lies in the entry.
class TKoltuk
{
public:
    explicit TKoltuk(int indis = 0, const QString &Nick = QString(), int32_t puan = 1, uint8_t ikonNo = 1)
        : m_indis(indis), m_nick(Nick), m_puan(puan), m_ikonNo(ikonNo) {}

    void AdamiMasayaKoy(const QString &Nick, int32_t puan, uint8_t ikonNo)
    {
        m_tutulan.clear();
        m_nick = Nick;
        m_puan = puan;
        m_ikonNo = ikonNo;
    }
    void AdamiMasadanKaldir()
    {
        m_nick.clear();
        m_puan = 1;
        m_ikonNo = 1;
    }
    void IkonunuDegistir(uint8_t ikonNo) { m_ikonNo = ikonNo; }
    const QString &getNick() const { return m_nick; }
    int32_t getPuan() const { return m_puan; }
    uint8_t getIkonNo() const { return m_ikonNo; }
    bool bos() const { return m_nick.isEmpty(); }
    // A free seat the running game keeps for a player whose connection dropped, until bitis on
    // the session's clock; TutmayiBirak ends it.
    void Tut(const QString &Nick, int64_t bitis)
    {
        m_tutulan = Nick;
        m_tutulanBitis = bitis;
    }
    void TutmayiBirak() { m_tutulan.clear(); }
    const QString &tutulanNick() const { return m_tutulan; }
    int64_t tutulanBitis() const { return m_tutulanBitis; }
    bool tutuluyor(int64_t simdi) const { return bos() && !m_tutulan.isEmpty() && simdi < m_tutulanBitis; }
    // The seat's place in the entry and its button (the seat's top part).
    QRectF rect;

private:
    QString m_tutulan;
    int64_t m_tutulanBitis = 0;
    int m_indis;
    QString m_nick;
    int32_t m_puan;
    uint8_t m_ikonNo;
};

class TLyMasa : public QWidget, public ui::IErisilebilir
{
    Q_OBJECT
public:
    // Design sizes, multiplied by the entry's horizontal factor.
    static constexpr double kGenislik = 172.0;
    static constexpr double kYukseklik = 163.0;

    TLyMasa(QWidget *parent, IMasaOrtami &ortam, TMasaResimleri &resimler, const TMasaRec &MasaOzellik,
            uint8_t Masano, const QString &Nick, int32_t puan, uint8_t masadakiYeri, uint8_t ikonNo,
            bool odayaGiris);
    ~TLyMasa() override;

    uint8_t GetMasaNo() const { return Masano; }
    TMasaRec MasaOzellikVer() const { return MasaOzellik; }
    bool OzelMasaMi() const { return MasaOzellik.ozelmasa == 1; }
    uint8_t KisiSayisiVer() const;
    int BosYerNoVer() const;
    TMasaNickler MasaNickleriVer() const;
    void MasayaGirisimiArttir() { ++buMasayaKackereGirdim; }
    uint8_t GetBumasayaKacKereGirdim() const { return buMasayaKackereGirdim; }
    // The order in which the entries were made on this client (newer entries higher).
    qint64 OlusmaSirasi() const { return m_olusmaSirasi; }
    uint8_t KacKisilik() const { return kackisilik; }
    const TKoltuk *Koltuk(int i) const { return (i >= 0 && i < kackisilik) ? &m_koltuklar[size_t(i)] : nullptr; }
    // The nick under a seat as the list shows it (in small letters; empty for a free seat).
    QString GosterilenNick(int i) const;
    // A free seat the running game keeps for its player whose connection dropped, while his time
    // runs: it shows his nick faded instead of "otur", and a tap says the table waits for him.
    bool KoltukTutuluyor(int i) const;
    // The nick of the dropped player seat i is kept for while KoltukTutuluyor; empty otherwise.
    // The table surface's badge of that seat asks here too, so both show one kept time.
    QString TutulanNick(int i) const;
    // Where and how a seat's nick is written: its box (the seat's width, from the lower edge of
    // the seat's score ring to the seat's bottom, or to the option strip's top where the strip
    // lies over the seat, so neither the ring, the strip nor another seat's picture covers it),
    // the font's pixel size (10 units, smaller for a nick that would not fit the box) and the text
    // (cut with an ellipsis only when even the smallest size is too wide). An empty text for a
    // free seat.
    struct TNickYazisi
    {
        QRectF kutu;
        int piksel = 0;
        QString yazi;
    };
    TNickYazisi NickYazisi(int i) const;
    // The square a seated player's score ring is drawn in (as wide as the seat, round the avatar)
    // and the ring's own circle inside it; empty for a seat that does not exist.
    QRectF HalkaKaresi(int i) const;
    QRectF Halka(int i) const;
    QRectF OzellikSeridi() const { return m_ozellikSeridi; }
    // Where a corner label is drawn: 42 x 69 units at the top left (the number's) or the top
    // right (the eye's).
    QRectF kosEtiketi(bool sag) const;

    void AdamiMasayaKoy(const QString &Nick, int32_t puan, uint8_t masadakiYeri, uint8_t ikonNo, bool renkAyar);
    void AdamiYerindenKaldirBurayaKoy(const QString &Nick, int32_t puan, uint8_t yerno, uint8_t ikonNo);
    // Somebody left the table; true when the table must be removed.
    bool AdamiMasadanKaldir(const QString &mesaj, bool sistemdenCikti, const QString &Nick, bool yarimkaldi,
                            const QString &yenimasaSahibi);
    void IkonunuDegistir(const QString &Nick, uint8_t ikonNo);
    void SetOyunBasladi(uint8_t deger, bool renkAyar);
    void SetMasaOzellik(uint8_t ozellikNo, uint8_t deger);
    void MasaRenkAyarla();
    void MasaRenkAyarlaOyuncuSayisiTamamlandiysa();
    void BosYerlereOturResmiKoy();
    // The sit-down request for a seat; true when it was sent.
    bool OturaBasOrtak(int yerno);
    // The watch request; izleyiciyeKapali tells whether the table is closed to spectators.
    bool izleyeBas(bool &izleyiciyeKapali, bool davetle);
    // What a tap on a seat button (indis 0..3) or the eye (-1) does.
    void KoltukTiklandi(int indis);

    // State shown (for the list, tests and screenshots).
    QString MasaRenkStr() const { return oncekiMasaRenkStr; }
    bool ResimlerYuklendi() const { return m_resimlerVar; }
    bool GozKapali() const { return MasaOzellik.izleyiciyeAcik != 1; }
    QString OzellikYazisi() const;
    QRectF GozRect() const { return m_goz; }

    QAccessible::Role erisimRolu() const override { return QAccessible::Grouping; }
    QString erisimAdi() const override;
    QString erisimAciklamasi() const override;
    // The seats' keys and the eye's (below) are its accessible children, and its number.
    bool erisimYapragi() const override { return false; }
    int erisimOgeSayisi() const override { return 1; }
    ui::ErisimOgesi erisimOgesi(int i) const override;
    // The keyboard's key of a seat: over the seat's picture, named "Otur" with the table and
    // place while the seat is empty and by the nick sitting there otherwise; Enter runs what a
    // tap on the seat runs. The eye's key over the eye watches the table; it is made on the first
    // call (a seat's key taking the focus or the table's parts being read call it), and reading
    // the table's children (erisimCocuklari, the eye's key) makes it.
    QWidget *GozDugmesi() const;
    QList<QWidget *> erisimCocuklari() const override;
    // What a seat's key (indis 0..3) or the eye's (-1) is named; asked only by its key.
    QString DugmeErisimAdi(int indis) const;
    QWidget *KoltukDugmesi(int i) const { return (i >= 0 && i < kackisilik) ? m_koltukDugmeleri[size_t(i)] : nullptr; }

signals:
    // A seat began or ended being kept for a dropped player (her time ran out, the game ended).
    void koltukTutmasiDegisti();

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void leaveEvent(QEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    bool CheckTableEntry(bool devam, bool davetli);
    bool RequestTableWatch(bool davetle);
    void ipucu(const QString &metin, int sure, bool zemin);
    void yerlestir();
    QString durumResmi() const;
    int koltukAt(const QPointF &p) const; // -1 eye, 0..3 seat, -2 nothing

    IMasaOrtami &m_ortam;
    TMasaResimleri &m_resimler;
    double XCarpan = 1, YCarpan = 1;
    TMasaRec MasaOzellik{};
    uint8_t Masano = 0;
    QString kaynakstr;
    std::array<TKoltuk, 4> m_koltuklar;
    std::array<QWidget *, 4> m_koltukDugmeleri{};
    mutable QWidget *m_gozDugmesi = nullptr; // the eye's key (watching), made when first needed
    QString oncekiMasaRenkStr;
    int m_basili = -2; // the button under a press in progress
    // A drag of the list is no press of a seat: the rule of the rows of a dragged list.
    ui::TapClassifier m_dokunus{ui::TapKind::ScrollRow};
    uint8_t kackisilik = 4;
    double MasaAltMesafe = 0;
    uint8_t buMasayaKackereGirdim = 0;
    double yeniMasaH = 0;
    qint64 m_olusmaSirasi = 0;
    bool m_resimlerVar = false;
    mutable QString m_ozellikYazisi; // made when first shown
    mutable bool m_ozellikYazisiVar = false;
    QRectF m_goz, m_numara, m_konusmaYok, m_ozellikSeridi;
    // Shows "otur" again on a kept seat when its time is over: set for the kept seat whose time
    // ends first, then for the next one (each seat's time is its own).
    TKesinTimer m_tutmaBitti{this};
    void tutmaBitisiniKur();
    // A seat's keeping began or ended: drawn again and named again to assistive technology.
    void tutmaDegisti();
};
