#pragma once

// What the online table surface asks of the room screen and the shell around it beyond the
// facade's interface: the room's tab strip (shown now, flip it, a tab carrying the
// message-arrived mark, the table's own tab shown or pressed), the kicked-from list, a private chat, the user's own statistics, the
// icon picker, the invitation list, the game-options and table-properties dialogs and the
// membership prompt. The program's shell implements every operation (shell/OnlineMasaYuzeyi);
// an operation it cannot carry out at that moment tells the user so in words. Pure virtual, so a
// new operation cannot be forgotten by the shell. Main thread only.

#include "protocol/SharedRecords.h"

#include <QString>

#include <cstdint>
#include <functional>

class QWidget;

class IOyunMasasiYuzeyKancalari
{
public:
    virtual ~IOyunMasasiYuzeyKancalari() = default;

    // The room screen's row of main tab headers: shown now, and flip it.
    virtual bool odaSekmeleriGosterimde() const = 0;
    virtual void odaSekmeleriniAcKapa() = 0;
    // That row while it is shown (the table menu shown with it takes its headers into its Tab
    // round), else null.
    virtual QWidget *odaSekmeSeridi() const = 0;
    // The room screen shows the table's page now; the strip's table tab pressed as the user
    // presses it (the room screen brings the table's page up).
    virtual bool masaSekmesiAktif() const = 0;
    virtual void masaSekmesiniSec() = 0;
    // A tab of the room's tab strip carries the message-arrived mark (the top-left icon turns red).
    virtual bool odaSekmesindeMesajVar() const = 0;
    // A table the user was removed from (he may not come back to it).
    virtual void masadanAtildiklarimaEkle(uint8_t masano) = 0;
    // A private chat with a nick, on the room screen's private tab.
    virtual void ozelSohbetAc(const QString &nick) = 0;
    // The statistics dialog of the user's own nick.
    virtual void puanimGoster() = 0;
    // The avatar picker.
    virtual void ikonDegistir() = 0;
    // The invitation list of the user's table.
    virtual void davetEt() = 0;
    // The game-options dialog of this table.
    virtual void oyunOzellikleriAc() = 0;
    // The table-properties dialog of the user's table.
    virtual void masaOzellikleriAc() = 0;
    // The membership prompt for a paid-only action.
    virtual void superOlunGoster() = 0;
    // The room's colour picker for the table chat's text colour (a dialog at 3/4 of the height);
    // the chosen colour goes to secildi.
    virtual void renkSec(std::function<void(TAlphaColor)> secildi) = 0;
};
