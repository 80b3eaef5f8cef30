#pragma once

// The content of the room screen's private-conversations tab: every private conversation panel
// (TfrOzelMesaj) of the room, one per nick (nicks compared exactly, letter case included), a
// strip of titles (a title's text is the nick) and the panel of the selected title. The event
// sink reaches the panels through IOzelPaneller: each call finds the nick's panel and does
// nothing when there is none. A close asked by a panel's own row happens on the next turn of
// the event loop, for every nick asked (never one close lost behind another). The room screen
// creates one with itself and frees it with itself; main thread only.

#include "room/IOdaTarafi.h"
#include "ui/base/Clock.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class IOdaKabuk;
class TfrOzelMesaj;
class TfrTabBaslik;

// What the tab manager needs of the room screen around it.
struct TOzelOdaBaglantisi
{
    std::function<void(const QString &nick, uint8_t seciliyap)> ozelMesajAc; // the room screen's OzelMesajAc
    std::function<void()> ozelSekmesiniKaldir;                               // removes tab 3
    std::function<bool()> ozelSekmesiGorunuyor;                              // virtual tab 2 is shown
    std::function<bool()> ozelKapali;                                        // the user's private messages are closed
    std::function<void(const QString &nick)> istatistikAc;                   // the statistics dialog of a nick
    std::function<void(const QString &nick)> kameraTest;                     // the camera test for a photo to the nick
};

class TfrOzellerTabYonetici : public QWidget, public IOzelPaneller
{
    Q_OBJECT
public:
    TfrOzellerTabYonetici(QWidget *zemin, IOdaKabuk &AltYapi, TOzelOdaBaglantisi oda,
                          ui::Clock &clock = ui::systemClock());
    ~TfrOzellerTabYonetici() override;

    // Opens a conversation (0 add quietly, 1 add and select, 2 add and mark as having news).
    void Ekle(const QString &Nick, uint8_t SeciliYap);
    // Closes a conversation; true when a title was removed.
    bool Kapat(const QString &Nick);
    // Closes a conversation on the next turn of the event loop (a panel's close row).
    void KapatTimerdan(const QString &Nick);
    // A line about an offer in a nick's conversation (restamps nothing in a game room).
    void OzelMesajiBulMesajEkle(const QString &Nick, const QString &Mesaj, TAlphaColor renk, bool bold,
                                bool showyap, uint8_t isaretno);
    // Chat rooms: the answer to one of the user's offers (1 camera, 2 private chat, 3 photo)
    // restamps that kind and enables its row again.
    void TeklifSonucuGeldi(const QString &Nick, uint8_t tur);
    void EkrandakiYaziAlaniSonaKaydir();
    void HandlePrivatePanelTabSelected(const QString &str);

    TfrOzelMesaj *Panel(const QString &Nick) const;
    TfrOzelMesaj *EkrandakiFr() const;
    int PanelAdet() const { return int(m_liste.size()); }
    QStringList Nickler() const;
    TfrTabBaslik *Basliklar() const { return frTabBaslik; }
    // A title other than the one given carries a message mark.
    bool BuHaricMesajGelenVarmi(const QString &nick) const;
    bool MesajGelenVarMi() const;
    void BaslikIsaretle(const QString &Nick);

    // For the panels.
    bool OzelKapali() const { return m_oda.ozelKapali && m_oda.ozelKapali(); }
    void IstatistikAc(const QString &Nick);
    void KameraTestAc(const QString &Nick)
    {
        if (m_oda.kameraTest)
            m_oda.kameraTest(Nick);
    }

    // ---- IOzelPaneller ----
    bool PanelVarMi(const QString &nick) override;
    void YazmaIzinIsleriAyarla(const QString &nick) override;
    void YaziyorGoster(const QString &nick, const QString &yazi) override;
    void SatirEkle(const QString &nick, const QString &yazi, TAlphaColor renk) override;
    void OnunAdinaGonder(const QString &nick, const QString &yazi) override;
    void KameraOlmaDurumuDegisti(const QString &nick, uint8_t deger) override;
    void KameraKopartOrtakChat(const QString &nick) override;
    void KameraZemineGec(const QString &nick) override;
    void KameraTeklifiKabulEdildi(const QString &nick) override;
    void MesajAtabilsin(const QString &nick) override;
    void IkonYukle(const QString &nick, int ikonNo) override;
    void ProfilButonunuAc(const QString &nick) override;
    bool JpgStreamGoster(const QString &nick, const TMemoryStream &jpg, bool izleme) override;
    void OzelMesajGeldi(const QString &nick, const QString &mesaj, TAlphaColor renk, bool onunMesaji) override;

    // At most this many conversations are open at once; a further one replaces nothing and
    // says so.
    static constexpr int kEnFazlaPanel = 40;

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    void yerlesim();
    IOdaKabuk &AltYapi;
    TOzelOdaBaglantisi m_oda;
    ui::Clock &m_clock;
    double xcarpan, ycarpan;
    QWidget *LyTabBasliklar = nullptr;
    TfrTabBaslik *frTabBaslik = nullptr;
    std::vector<std::unique_ptr<TfrOzelMesaj>> m_liste; // in the order they were opened
    QPointer<TfrOzelMesaj> m_ekrandakiFr;
    QStringList m_kapatilacaklar; // closes asked by the panels' own rows
};
