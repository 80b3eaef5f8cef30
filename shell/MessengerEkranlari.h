#pragma once

// The in-room screens as the shipped program has them, each a piece of its own: the room side's
// screens (score bands, symbols, icon choice), the shell's other-apps list, the room menu's
// camera test and the messenger panel in the room screen's messenger tab (made once and kept;
// its close icon frees it and takes its tab away; it gets the messenger's own camera and camera
// test). Created by the shell's room-side factory; main thread.

#include "messenger/KelvozTazuOrtak.h"
#include "room/OdaTarafi.h"
#include "shell/KameraKabukAdaptoru.h"

#include <QPointer>

// The messenger panel of the room screen. While it is there the main form's caption names the
// messenger; when the panel goes (its own close, or with the room screen when the room is left)
// the form's own caption comes back.
class TOdaMessengeri
{
public:
    TOdaMessengeri(IOdaKabuk &kabuk, const TfrOyunAltYapi &altYapi) : m_kabuk(kabuk), m_altYapi(altYapi) {}
    ~TOdaMessengeri();
    // kapandi: run once the panel's close freed it (a later turn).
    bool Ac(QWidget *zemin, std::function<void()> kapandi);

private:
    void kapat();
    // The panel is gone: the main form's caption is its own again.
    void panelGitti();

    IOdaKabuk &m_kabuk;
    const TfrOyunAltYapi &m_altYapi;
    QPointer<TKelvozTazuOrtak> m_panel;
    QMetaObject::Connection m_panelGittiBaglantisi;
    std::function<void()> m_kapandi;
    double m_olcek = 0;
    // The main form's caption before the panel changed it.
    QPointer<QWidget> m_anaForm;
    QString m_eskiBaslik;
};

// The room side's own screens stay with the room side (which also hands them the room screen);
// the camera test and the messenger are the shell's pieces.
class TMessengerliOdaEkranlari : public TOdaKendiEkranlari
{
public:
    TMessengerliOdaEkranlari(IOdaKabuk &kabuk, TfrOyunAltYapi &altYapi)
        : TOdaKendiEkranlari(kabuk), m_altYapi(altYapi), m_kameraTesti(altYapi), m_messenger(kabuk, altYapi)
    {
    }
    void KameraTest(const QString &nick) override { m_kameraTesti.Ac(nick); }
    // The remote settings' other apps, as the start screen shows them; false when they list none.
    bool DigerUygulamalarGoster() override;
    bool MessengerAc(QWidget *zemin, std::function<void()> kapandi) override
    {
        return m_messenger.Ac(zemin, std::move(kapandi));
    }

private:
    TfrOyunAltYapi &m_altYapi;
    TOdaKameraTesti m_kameraTesti;
    TOdaMessengeri m_messenger;
};
