#pragma once

// The lobby's server and room list, a tab of the login host. Mode 1 lists the game servers the
// address server announced ("name ( n Online )"); a tap connects to that server. Mode 2 lists
// the rooms of the connected server as the login answer pushes them one by one; a tap checks
// whether the user may enter and sends the room entry. The shell may tap a row itself (one
// server only, or a dropped game to resume); such a program tap skips the server checks.
// One tap is handled at a time. Captions come from the network: they are shown as plain text
// on one line, control characters blanked, and at most 256 rows are taken (a room's index
// travels in one byte). Owned by the login host; main thread only.

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstdint>

class IGirisZemini;
class ILobiKabuk;
class MyRoundRect;
class TMyVertScrollBox;

class TfrTabSunucuOdaListesi : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kEnFazlaSatir = 256;
    static constexpr int kEnFazlaSunucu = 255;
    // Captions longer than this are cut before they are stored.
    static constexpr int kEnUzunBaslik = 120;

    // turno: 1 server list, 2 room list.
    TfrTabSunucuOdaListesi(IGirisZemini &frGriZ, ILobiKabuk &frAltYapi, QWidget *zemin, uint8_t turno);
    ~TfrTabSunucuOdaListesi() override;

    // Appends one room (mode 2). The first room disables the list until the end marker.
    void OdaStrEkle(const QString &str);
    // The end marker arrived: rows may be tapped.
    void ListeyiEtkinlestir();
    // Taps, as the program, the row with that index (nothing when out of range).
    void BuindisliyeTikla(int indis);
    // Taps, as the program, the row with exactly that caption, else the first row whose caption
    // contains it (nothing when none matches).
    void BustrOlanaTikla(const QString &str);
    // The tap rule of a row.
    void HandleServerOrRoomRowClick(QObject *row, int indis, const QString &caption);

    int SatirAdet() const { return int(liste.size()); }
    QString SatirBasligi(int indis) const { return m_basliklar.value(indis); }
    MyRoundRect *Satir(int indis) const { return liste.value(indis); }
    bool secildiMi() const { return secildi; }
    bool kontrolEtmeMi() const { return kontrolEtme; }

    TMyVertScrollBox *LB = nullptr;
    QList<MyRoundRect *> liste;
    bool birSunucuVar = false;
    uint8_t turno = 1;
    int TH = 0;
    int fontS = 0;

private:
    void satirEkle(const QString &baslik);
    void sunucuTiklandi(int indis);
    // The caption is a copy: the row's stored caption changes while the tap is handled.
    void odaTiklandi(MyRoundRect *row, int indis, QString caption);

    IGirisZemini &frGriZ;
    ILobiKabuk &frAltYapi;
    QStringList m_basliklar; // the captions as they came (the rows show a cleaned copy)
    bool secildi = false;
    bool kontrolEtme = false;
    bool m_sinirUyarildi = false;
    int m_satirH = 0;
    int m_aralik = 0;
};
