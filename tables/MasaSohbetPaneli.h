#pragma once

// The chat panel of the online table: the full-table panel with the input row (quick messages,
// the line, send, colour, close), the options row (animations, bold, italic, no-filter,
// complaint, the table menu's icon), the chat area, the list of the people at the table with its
// two sort keys, the three pop-ups (quick messages, animations, colours) and, with cameras, the
// two camera areas. It keeps what only the chat uses: who may write, the chosen colour and style,
// the complaints sent, the people at the table and their order.
//
// Made and owned by the online table surface (TOyunMasasiYuzey), which it asks through
// IMasaSohbetPaneliSahibi for what belongs to the table (hints and confirmations, the connection,
// seats, the player menu, the table menu, the animations). Its controls lie on the surface's
// zemin and go with the panel. Main thread only.

#include "common/GameTypes.h"
#include "protocol/SharedRecords.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>

class IAltYapiKabuk;
class INickListesiKabuk;
class IMasaYuzeyBaglantisi;
class IOyunMasasiYuzeyKancalari;
class QWidget;
class TIsikliResim;
class TMyButtonRect;
class TMyEdit;
class TNickListesi;
class TNickListesiModel;
class TYazismaAlani;
namespace ui {
class Clock;
class RectWidget;
} // namespace ui

// What the chat panel asks of the table it belongs to. Implemented by the online table surface.
class IMasaSohbetPaneliSahibi
{
public:
    virtual ~IMasaSohbetPaneliSahibi() = default;
    // The connection of the table (none in some tests).
    virtual IMasaYuzeyBaglantisi *sohbetBaglantisi() const = 0;
    // A named picture at a size in layout units (the surface's loader, on this screen's pixels).
    virtual QImage Resim(const QString &ad, const QSize &boyut) const = 0;
    // A hint on the given dialog layer.
    virtual void Ipucu(const QString &mesaj, int sure, int katman) = 0;
    // A question with OK / Cancel; the answer reaches the surface under the id.
    virtual void Onayla(const QString &mesaj, int sure, const QString &id, int katman) = 0;
    // The user plays at the table (not a watcher); the game runs.
    virtual bool OyuncuMuyum() const = 0;
    virtual bool GetOyunBasladi() const = 0;
    // The nick sits on a seat of the table.
    virtual bool sohbetNickOturuyor(const QString &nick) const = 0;
    // A person of the list was tapped: his player menu.
    virtual void ShowNickMenu(const QString &nick) = 0;
    // The panel's settings icon: the table menu.
    virtual void sohbetMasaMenusu() = 0;
    // One of the panel's pop-ups opens (or all close): the table menu goes.
    virtual void sohbetMasaMenusunuGizle() = 0;
    // An animation of the animation pop-up was chosen.
    virtual void AnimasyonSecildi(int n) = 0;
};

class TMasaSohbetPaneli : public QObject
{
public:
    static constexpr int kSohbetSatirSiniri = 50;
    static constexpr int kMesajUzunlugu = 120;

    struct TOlcu
    {
        double XCarpan = 1.0;
        double YCarpan = 1.0;
        float ekrW = 0;
        float ekrH = 0;
        QString kaynakstr;
        uint8_t masano = 0;
        TOyunNo oyunNo = xx101;
        // The two camera areas are made (the table has a camera part).
        bool kameraVar = false;
    };

    // zemin: where the panel goes (hidden until opened). kabuk: settings and shadows (may be
    // none); oda: the room around the table (none: the panel's own colour row).
    TMasaSohbetPaneli(QWidget *zemin, IMasaSohbetPaneliSahibi &sahip, IAltYapiKabuk *kabuk,
                      IOyunMasasiYuzeyKancalari *oda, ui::Clock &saat, const TOlcu &olcu);
    ~TMasaSohbetPaneli() override;
    TMasaSohbetPaneli(const TMasaSohbetPaneli &) = delete;
    TMasaSohbetPaneli &operator=(const TMasaSohbetPaneli &) = delete;

    // ---- the panel
    QWidget *panel() const;
    bool acik() const;
    // Shows the panel on top, refreshes the people's points and puts the focus in the input.
    void Ac();
    // Takes the focus from the input, closes the pop-ups (and the table menu) and, with
    // paneliKapat, the panel.
    void Kapat(bool paneliKapat);
    // Closes the panel's pop-ups but kalan.
    void PopuplariGizle(QWidget *kalan);
    void OdagiBirak();
    // The zemin was resized: the panel fills it.
    void ZemineUy(const QRect &alan);
    QWidget *kameramIcinAlani() const;
    QWidget *kameraSeridiAlani() const;

    // ---- writing
    // Who may write: red is the reason shown in the input when nobody may (empty: writing allowed).
    void YazmaIzniAyarla(const QString &red);
    bool yazabilir() const { return m_yazabilir; }
    void SendTableChatLine(const QString &text);
    TMyEdit *mesajKutusu() const;
    TYazismaAlani *yazismaAlani() const;
    // A line from the server into the chat area; the user's own line empties the input.
    void SatirGeldi(const QString &mesaj, TAlphaColor renk, bool koyu, bool yatik, bool benim);
    void SohbetAlaninaYaz(const QString &yazi, TAlphaColor renk);
    // A line of the table's own (events, notices) in the area's normal size or, normal false,
    // its small one.
    void SohbetSatiriEkle(const QString &yazi, TAlphaColor renk, bool normal, bool koyu);
    void QuickMessageChosen(int n);
    void ToggleQuickMessageMenu();
    void ToggleAnimationMenu();
    bool animasyonMenusuAcik() const;
    void SetKoyu(bool deger);
    void SetYatik(bool deger);
    bool koyu() const { return m_koyu; }
    bool yatik() const { return m_yatik; }
    void HandleChatColourChosen(TAlphaColor renk);
    TAlphaColor yaziRengim() const { return m_yazirengim; }
    void ToggleColourMenu();
    void FiltresizTiklandi();
    void SikayetTiklandi();
    // The answer to the complaint question: the chat area goes to the server and is emptied.
    void SikayetCevabi(bool tamam);
    int sikayetSay() const { return m_sikayetSay; }

    // ---- the people at the table (other than the user)
    enum class TNickSirasi : uint8_t { Puan, Nick };
    void MasaNickleriniAyarla(const QStringList &nickler);
    void MasadanNickCikar(const QString &nick);
    QStringList masaNickleri() const { return m_masaNickleri; }
    void MasaNickListesiniSirala(TNickSirasi sira);
    void NickSiraBasligiTiklandi(TNickSirasi sira);
    // A person at the table as his row of the page shows him.
    TOyunKisi MasaKisisi(const QString &nick) const;
    void MasaKisileriniYenile(bool basaDon = false);
    TNickListesi *masaNickListesi() const;
    // A tap on a person of the list: his player menu (not for a guest tapping himself).
    void HandleTableNickListAction(const QString &nick);

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void BuildChatPanel(QWidget *zemin);
    void BuildQuickMessageMenu();
    void BuildAnimationMenu();
    void BuildColourMenu();
    void BuildTableNickList(QWidget *cerceve);
    // Lays the chat area and the people list over the content rows, leaving the camera areas
    // their room only while they show: on a watcher's table (the camera part hides both areas)
    // the two frames ("SohbetCercevesi", "KisilerCercevesi") reach down to the panel's foot.
    void IcerigiYerlestir();

    IMasaSohbetPaneliSahibi &m_sahip;
    IAltYapiKabuk *m_kabuk = nullptr;
    // The people list's shell reference (the table's factors, the shell's pictures).
    std::unique_ptr<INickListesiKabuk> m_listeKabugu;
    IOyunMasasiYuzeyKancalari *m_oda = nullptr;
    ui::Clock &m_saat;
    TOlcu m_olcu;

    QPointer<ui::RectWidget> m_sohbet;
    QPointer<TMyEdit> m_eMesaj;
    QPointer<TYazismaAlani> m_yazismaAlani;
    QPointer<TNickListesi> m_kisiListesi;
    QPointer<TMyButtonRect> m_brNickSirala;
    QPointer<TMyButtonRect> m_brPuanSirala;
    QPointer<TMyButtonRect> m_brSlm;
    QPointer<TMyButtonRect> m_brGonder;
    QPointer<TMyButtonRect> m_brRenk;
    QPointer<TIsikliResim> m_brKoyu;
    QPointer<TIsikliResim> m_brYatik;
    QPointer<TMyButtonRect> m_brFiltresiz;
    QPointer<TMyButtonRect> m_brSikayet;
    QPointer<TMyButtonRect> m_brAnimasyon;
    QPointer<ui::RectWidget> m_lyMesajKisaYolMenu;
    QPointer<ui::RectWidget> m_lyAnimasyonSecmeMenu;
    QPointer<ui::RectWidget> m_lyRenkMenu;
    QPointer<QWidget> m_lyKameramIcin;
    QPointer<QWidget> m_lySolAlt;
    QPointer<ui::RectWidget> m_solCerceve;
    QPointer<ui::RectWidget> m_sagCerceve;
    QPointer<QWidget> m_kisiler;
    int m_icY = 0;        // the top of the content rows
    int m_solAltH = 0;    // the camera tile strip's height under the chat area
    int m_kameramH = 0;   // the own camera's height under the people list
    int m_siraBasligiH = 0; // the people list's sort row
    TAlphaColor m_yazirengim = 0xFF000000;
    bool m_koyu = false;
    bool m_yatik = false;
    bool m_yazabilir = true;
    int m_sikayetSay = 0;
    std::optional<qint64> m_sikayetZaman;

    QStringList m_masaNickleri;
    TNickSirasi m_nickSirasi = TNickSirasi::Puan;
    bool m_nickAzalan = true;
    std::unique_ptr<TNickListesiModel> m_kisiModeli;
};
