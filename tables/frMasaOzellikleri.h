#pragma once

// The properties of the online table the user sits at: the point limit for players who want to
// sit down, open to spectators, silent spectators, no talking and private table. Every change
// is sent at once, at most one per 3 s; only the table's owner changes anything, and the point
// limit, no talking and private table (and open to spectators at two-seat tables) are for paid
// members only. Hosted by the dialog module on layer 1, which frees it. Main thread only.

#include "protocol/SharedRecords.h"
#include "ui/base/Clock.h"
#include "ui/controls/SecimListesi.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class IAltYapiKabuk;
class TIsikliResim;
class TMyButtonRect;
namespace ui {
class RectWidget;
class Timer;
} // namespace ui

// What the dialog reaches of the open table.
struct TMasaOzellikBaglami
{
    TMasaRec MasaOzellik;
    bool sahip = false;             // the user owns the table
    bool parali = false;            // the user is a paid member
    bool ozelMasaIptal = false;     // the private option was cancelled by the table
    uint8_t kackisilik = 4;
    // Sends one property change and updates the table.
    std::function<void(uint8_t ozellikNo, uint8_t deger)> GonderimVeSetEtmeOrtak;
    // The dialog is going: the table forgets it.
    std::function<void()> unut;
};

class TfrMasaOzellikleri : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kTimer1Ms = 3000;
    // Rows 1 to 5 and their option numbers.
    static constexpr std::array<uint8_t, 5> kOzellikNo{8, 6, 5, 9, 7};

    TfrMasaOzellikleri(IAltYapiKabuk &kabuk, TMasaOzellikBaglami baglam, ui::Clock &saat = ui::systemClock());
    ~TfrMasaOzellikleri() override;

    static QSize Boyut(double XCarpan, double YCarpan);

    void BTamamClick();
    void Timer1Timer();
    void SinirSatiriTiklandi();
    void SinirSecildi(int id); // 100 to 103
    void CbTiklandi(int satir); // 2 to 5
    void DegisenOzelligiGoster(uint8_t ozellikno, uint8_t deger);
    // The user became the table's owner while the dialog is open: its rows open (the private row
    // stays off when the table cancelled that option by itself); parali: he is a paid member.
    void SahipOldu(bool parali, bool ozelMasaIptal);

    TMyButtonRect *satir(int satir) const; // 1 to 5
    bool satirAcik(int satir) const;
    bool isaretli(int satir) const;
    QString sinirYazisi() const;
    QWidget *popup() const { return m_popup; }

private:
    void kilitle();
    bool paraliIster(int satir) const;
    void uyar();

    IAltYapiKabuk &m_kabuk;
    TMasaOzellikBaglami m_baglam;
    double xcarpan = 1, ycarpan = 1, satirH = 36;
    std::array<QPointer<TMyButtonRect>, 5> m_satirlar{};
    TSecimListesi *m_popup = nullptr;
    QWidget *m_sb = nullptr;
    QWidget *m_rectEnUst = nullptr;
    TMyButtonRect *m_bTamam = nullptr;
    std::unique_ptr<ui::Timer> Timer1;
    bool m_ozelKapali = false;
};
