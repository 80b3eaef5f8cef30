#pragma once

// The real program's online table surface factory for the main form: the surface on the table
// tab, talking through the session module of the shell the tab lies in, with its room-side
// operations (the room's tab strip, private chat, own statistics, icon picker, invitations,
// the option dialogs, the membership prompt, the kicked-from list) carried out by the main
// form's room screen, table parts and shell (TOnlineMasaOdaKancalari). Main thread only.

#include "protocol/SharedRecords.h"
#include "tables/IOyunMasasiYuzeyKancalari.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <memory>

class TfrOyunAltYapi;
class TfrTabAnaOdaIci;
class TfrmOyun;
namespace ui {
class Clock;
}

// The surface's room side in the program: every operation goes to the room screen, the table
// parts or the shell of the main form; while one of them is missing (the room screen closing,
// the user no longer at a table) the user is told so in words.
class TOnlineMasaOdaKancalari : public IOyunMasasiYuzeyKancalari
{
public:
    TOnlineMasaOdaKancalari(TfrOyunAltYapi *kabuk, TfrmOyun *form);

    bool odaSekmeleriGosterimde() const override;
    void odaSekmeleriniAcKapa() override;
    QWidget *odaSekmeSeridi() const override;
    bool masaSekmesiAktif() const override;
    void masaSekmesiniSec() override;
    bool odaSekmesindeMesajVar() const override;
    void masadanAtildiklarimaEkle(uint8_t masano) override;
    void ozelSohbetAc(const QString &nick) override;
    void puanimGoster() override;
    void ikonDegistir() override;
    void davetEt() override;
    void oyunOzellikleriAc() override;
    void masaOzellikleriAc() override;
    void superOlunGoster() override;
    void renkSec(std::function<void(TAlphaColor)> secildi) override;

    // The text shown when the room screen is not there to carry out an action.
    static QString OdaYokMetni();

private:
    TfrTabAnaOdaIci *oda() const;
    void yapilamaz() const;

    QPointer<TfrOyunAltYapi> m_kabuk;
    QPointer<TfrmOyun> m_form;
};

// The hooks of the surface on a table tab lying in the given widget's main form.
std::shared_ptr<IOyunMasasiYuzeyKancalari> OnlineMasaOdaKancalari(QWidget *zemin);

// None when the tab lies in no shell or the shell has no session module.
QWidget *OnlineMasaYuzeyiOlustur(QObject *AOwner, QWidget *zemin, const TMasaRec &MasaOzellik, uint8_t Masano,
                                 uint8_t Oyunbasladi, uint8_t SiraKimde, float skorNickBoyutCarpan);
// The same with the surface's timers on a given clock (none: the system's clock).
QWidget *OnlineMasaYuzeyiSaatleOlustur(ui::Clock *saat, QObject *AOwner, QWidget *zemin, const TMasaRec &MasaOzellik,
                                       uint8_t Masano, uint8_t Oyunbasladi, uint8_t SiraKimde,
                                       float skorNickBoyutCarpan);
