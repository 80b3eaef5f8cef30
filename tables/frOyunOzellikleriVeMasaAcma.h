#pragma once

// The one dialog through which a table's game options are chosen, hosted by the dialog module
// as a frame dialog. Three modes, fixed at creation: opening a table (the options of the new
// table, sent as the open-table request on OK), the options of the online table the user sits
// at (each change sent at once, owner only, at most one per 3 s) and the options of the offline
// game (each change written into the offline table's options for the next game; OK restarts a
// running game from the leave menu when they differ from those at opening). The rows come from
// the game's option items: check rows and value rows with a list of choices (a popup of its own:
// Escape over an open list closes the list alone). The dialog module owns the frame once shown.
// Main thread only.

#include "protocol/SharedRecords.h"
#include "protocol/TableOptions.h"
#include "ui/base/Clock.h"
#include "ui/controls/SecimListesi.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class IAltYapiKabuk;
class QTimer;
class TIsikliResim;
class TMyButtonRect;
class TOfflineOyunMasasiYuzey;

// What the online-options mode reaches of the online table (the online surface fills it).
struct TOnlineOzellikBaglami
{
    TMasaRec MasaOzellik;
    // The user owns the table and its game has not started.
    bool degistirebilir = true;
    // Sends one option change and updates the table.
    std::function<void(uint8_t paketNo, uint8_t deger)> GonderimVeSetEtmeOrtak;
    // The dialog is going: the surface forgets it.
    std::function<void()> unut;
};

class TfrOyunOzellikleriVeMasaAcma : public QWidget
{
    Q_OBJECT
public:
    enum class Mod { MasaAcma, Online, Offline };
    static constexpr int kTimer1Ms = 3000;

    // masaAcmaMi: open a table; otherwise offline when offlineYuzey is given, else the online
    // table's options (online). offlineYenidenBaslat: the leave menu's restart timer (or none).
    TfrOyunOzellikleriVeMasaAcma(IAltYapiKabuk *frOyunAltYapi, TOfflineOyunMasasiYuzey *offlineYuzey, bool masaAcmaMi,
                                 int katmanNumarasi, QTimer *offlineYenidenBaslat, TOnlineOzellikBaglami online = {},
                                 ui::Clock &saat = ui::systemClock());
    ~TfrOyunOzellikleriVeMasaAcma() override;

    // The frame's size for a game: 180 x XCarpan by YCarpan x (rows x 37 + 70).
    static QSize Boyut(double XCarpan, double YCarpan, TOyunNo oyun);

    Mod mod() const { return m_mod; }
    TOfflineOyunMasasiYuzey *offlineYuzey() const; // out of line: the surface's type is only declared here
    const std::vector<TOyunOzellikGorselNesneTur> &Liste() const { return m_liste; }
    QString baslik() const;
    // Row i (check or value row) and its choice list (value rows).
    TMyButtonRect *satir(int i) const;
    TSecimListesi *popup(int i) const;
    QWidget *iptalButonu() const;
    TMyButtonRect *tamamButonu() const;
    bool satirlarAcik() const;

    // What the rows and buttons do.
    void CbTiklandi(int i);
    void DegerSatiriTiklandi(int i);
    void SecimYapildi(int i, int secimIndis);
    void BTamamClick();
    void BiptalClick();
    // The server reports a changed option while the dialog is open (online options).
    void DegisenOzelligiGoster(uint8_t ozellikno, uint8_t deger);
    // Online options: the user became the owner of the table, whose game has not started: the
    // rows open for him.
    void SahipOldu();

private:
    void satirlariKur(QWidget *sb);
    void satirlariAc(bool acik);
    void popuplariGizle(int haric = -1);
    void uygula(int i, uint8_t deger);
    void kapat();

    IAltYapiKabuk *m_kabuk;
    QPointer<TOfflineOyunMasasiYuzey> m_offline;
    QPointer<QTimer> m_offlineYenidenBaslat;
    TOnlineOzellikBaglami m_online;
    Mod m_mod;
    TOyunNo m_oyun = xx101;
    int m_katman;
    double xcarpan = 1.0;
    double ycarpan = 1.0;
    double satirH = 36.0;
    TMasaRec m_masa{};
    TMasaRec offlineMasaRecIlkHali{};
    std::vector<TOyunOzellikGorselNesneTur> m_liste;
    std::vector<QPointer<TMyButtonRect>> m_satirlar;
    std::vector<QPointer<TSecimListesi>> m_popuplar;
    QWidget *m_sb = nullptr;
    QWidget *m_rectEnUst = nullptr;
    TMyButtonRect *m_bTamam = nullptr;
    TMyButtonRect *m_bIptal = nullptr;
    QString m_baslik;
    std::unique_ptr<ui::Timer> Timer1;
};
