#pragma once

// The nick list on screen: the touch-scrolling list of people over a nick-list model. In a room
// the session module owns and fills the model; at a table the table's surface keeps its own
// model of the people at the table. A room can hold thousands of people, so rows exist only for
// the visible part plus a small margin; while the list scrolls the same row widgets are handed
// the people that come into view. Every change of the model (arrivals, departures, table, score
// and state changes, sorts) is gathered and drawn once on the next turn of the event loop (or at
// once through Yenile). Taps on a row open the private conversation with that person (screen
// event 23 through the model), or do what the owner set with SetTiklama. The room screen or the
// table's surface owns it; main thread only.
//
// TOyunSatir and TChatSatir are the rows of a game room and of a chat room: a pressable list
// element with the nick, the score with its band icon and the table label ("12 o" player,
// "7 i" watcher, underlined for the table's owner), or the nick, gender and age with the chat
// icons. Rows take their factors, font size and icons from the list's shell reference
// (SetOyunAltYapi); without one they use factor 1 and font size 11 and show no icons. All texts
// are plain text.

#include "tables/INickListesiKabuk.h"
#include "tables/model/NickListesiModel.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/controls/MyVertScrollBox.h"

namespace ui {
class ImageWidget;
} // namespace ui

#include <functional>
#include <memory>
#include <vector>

namespace ui {
class LabelWidget;
} // namespace ui

// The score band of a game row (1 guest, 2..9 by score).
uint8_t NickPuanBandi(TOyunNo oyun, const QString &nick, int32_t puan);
// The picture names of the room screen's icon loaders: a score band (0 and above 9 count as 1)
// and a chat icon (1..7; "" for others).
QString NickPuanIkonAdi(uint8_t ikonNo);
QString ChatIkonAdi(int numara);

// The factors and font size of the rows of a list (see TNickListesi::SatirOlcusu).
struct TNickSatirOlcusu
{
    double x = 1;
    double y = 1;
    int font = 11;
};
// The table label of a game row: empty without a table, else the number and "o" or "i".
QString MasaEtiketi(const TOyunKisi &k);

class TOyunSatir : public TMyButtonRect
{
    Q_OBJECT
public:
    // kabuk gives the band icons (none without it).
    TOyunSatir(QWidget *zemin, TOyunNo oyun, const TNickSatirOlcusu &olcu, const INickListesiKabuk *kabuk,
               TLbChange tiklama);
    // Shows a person (the row keeps a copy of his record).
    void Goster(const TOyunSatirVeri &veri);
    const TOyunKisi &Kisi() const { return m_kisi; }
    // To assistive technology: the nick, the score and the table.
    QString erisimAdi() const override;
    ui::LabelWidget *LNick = nullptr;
    ui::LabelWidget *LPuan = nullptr;
    ui::LabelWidget *LMasa = nullptr;
    // The score-band icon; its "ikonNo" property is the band it shows (0: none).
    ui::ImageWidget *iPuan = nullptr;

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    void puanSigdir();
    TOyunNo m_oyun;
    double m_x, m_y;
    int m_fontS;
    const INickListesiKabuk *m_kabuk;
    TOyunKisi m_kisi;
};

class TChatSatir : public TMyButtonRect
{
    Q_OBJECT
public:
    // kabuk gives the chat icons (none without it).
    TChatSatir(QWidget *zemin, const TNickSatirOlcusu &olcu, const INickListesiKabuk *kabuk, TLbChange tiklama);
    void Goster(const TChatSatirVeri &veri);
    const TChatKisi &Kisi() const { return m_kisi; }
    QString erisimAdi() const override;
    ui::LabelWidget *LNick = nullptr;
    ui::LabelWidget *LCinsiyet = nullptr;
    ui::LabelWidget *LYas = nullptr;
    // Paid member, camera or sound card, registered picture and state, left to right.
    ui::ImageWidget *iParali = nullptr;
    ui::ImageWidget *iKamera = nullptr;
    ui::ImageWidget *iProfil = nullptr;
    ui::ImageWidget *iDurum = nullptr;
    // The chat icon each shows now (0: none): paid 7, camera 1 or sound 2, picture 5 or 6, state
    // 3 (busy) or 4 (out).
    int IkonNo(const ui::ImageWidget *i) const;

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    void ikon(ui::ImageWidget *i, int numara);
    double m_x, m_y;
    const INickListesiKabuk *m_kabuk;
    TChatKisi m_kisi;
};

class TNickListesi : public TMyVertScrollBox
{
    Q_OBJECT
public:
    // Rows beyond the visible part kept ready on each side.
    static constexpr int kKenarSatir = 4;

    TNickListesi(QWidget *parent, TNickListesiModel *model, double xcarpan, double ycarpan,
                 ui::Clock &clock = ui::systemClock());
    ~TNickListesi() override;

    TNickListesiModel *Model() const;
    // The shell reference the rows take their factors, font size and icons from (none at
    // first); the rows shown are rebuilt with it. The caller keeps it alive while it is set.
    void SetOyunAltYapi(const INickListesiKabuk *kabuk);
    // The rows' factors and font size: with a shell, its factors (for game rows outside a
    // table's list through its desktop cap, forced) and font size 12 x y when the cap changed
    // them, else its device font for 11; without a shell factor 1 and 11.
    TNickSatirOlcusu SatirOlcusu() const;
    // Row height (26 x the vertical factor in a room).
    void SetSatirH(double h);
    double SatirH() const { return m_satirH; }
    // Sorts the model by a key (its direction flips each time) and shows the result.
    void Sirala(TSiralamaNo anahtar);
    int ListeAdetVer() const;
    // Draws what changed now (normally it is drawn on the next turn).
    void Yenile();
    // The person shown at a display position ("" outside the list) and a nick's position.
    QString GorunenNick(int i) const;
    int NickSirasi(const QString &nick) const;
    // Scrolls so that display position i is the top row.
    void SatiraKaydir(int i);
    // The number of row widgets that exist.
    int SatirWidgetAdet() const { return int(m_satirlar.size()); }
    // The row widget showing a nick (nullptr when it is not in view).
    QWidget *NickSatiri(const QString &nick) const;
    // What a tap on a row does with its nick, instead of the model's action (none: the model's).
    void SetTiklama(std::function<void(const QString &nick)> tiklama);

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    void degisti();
    void yerlestir();
    QWidget *yeniSatir();
    void satirTiklandi(QObject *sender);
    void satirlariBirak();

    TNickListesiModel *m_model;
    std::weak_ptr<const char> m_modelYasam;
    const INickListesiKabuk *m_kabuk = nullptr;
    double m_satirH = 26;
    bool m_bekliyor = false;
    bool m_yerlestiriyor = false;
    int m_basaKaydirma = 0;
    std::vector<QWidget *> m_satirlar;
    std::vector<int> m_gosterilen; // display position each row widget shows (-1 none)
    std::function<void(const QString &)> m_tiklama;
};
