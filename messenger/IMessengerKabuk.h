#pragma once

// What the messenger needs from the program around it, as two small interfaces owned by the
// messenger and implemented by the shell. IMessengerAyarlari is the messenger's settings file
// (the contact groups' open or closed state) and the start-up file's mark after a login; the
// messenger's session (TMessengerOturumu) holds one. IMessengerKabuk adds the panel's requests
// to its owner: close the panel, open the camera test on a surface, open a web address. The
// panel (TKelvozTazuOrtak) owns its IMessengerKabuk and lends it to its session; tests give
// their own doubles (tests/support). Main thread only.

#include <QString>

class QUrl;
class QWidget;

class IMessengerAyarlari
{
public:
    virtual ~IMessengerAyarlari() = default;
    // The messenger's settings file: an integer (section, key, or the default) and its write.
    virtual int AyarOku(const QString &bolum, const QString &anahtar, int varsayilan) = 0;
    virtual void AyarYaz(const QString &bolum, const QString &anahtar, int deger) = 0;
    // A login was accepted: the start-up file's "run"/"oki" mark on desktop platforms (nothing
    // on the others).
    virtual void GirisYapildiIsaretle() = 0;
};

class IMessengerKabuk : public IMessengerAyarlari
{
public:
    // The close icon of the own-nick header: the owner frees the panel (on a later turn).
    virtual void PaneliKapat() = 0;
    // The own-nick menu's camera test, shown on the given surface.
    virtual void KameraTestiAc(QWidget *zemin) = 0;
    // The own-nick menu's help entry: the address in the user's browser. False when the system
    // could not open it (the panel tells the user).
    virtual bool AdresAc(const QUrl &adres) = 0;
};
