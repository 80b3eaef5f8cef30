#pragma once

// What the game-side camera test needs of the shell: the dialog module, the scale factors, the
// room connection's camera manager, the membership check, the two packets it sends, the nick
// list's photo rule and the room banner. The shell implements it (shell/KameraKabukAdaptoru);
// tests use a recording one. Main thread only.

#include <QByteArray>
#include <QString>

class TDmMyDialog;
class TKameraYonetici;

class IKameraTestKabuk
{
public:
    virtual ~IKameraTestKabuk() = default;
    virtual TDmMyDialog *MyDialog() = 0;
    virtual double XCarpan() const = 0;
    virtual double YCarpan() const = 0;
    virtual int TekilNumara() = 0;
    virtual TKameraYonetici *KameraYonetici() = 0;
    // The membership check with hints (guest: text 170, other non-members: text 162).
    virtual bool SuperlikVeMisafirKontrol(int katmanNumarasi, bool hintkullan) = 0;
    // The own profile picture (JPEG) to the server.
    virtual void ResimKaydetGonder(const QByteArray &jpg) = 0;
    // Whether the nick accepts camera photos.
    virtual bool ChatFotoGonderilirmi(const QString &nick) = 0;
    // A photo offer to the nick; stamps the nick's photo-offer time.
    virtual void FotoTeklifiGonder(const QString &nick, const QByteArray &jpg) = 0;
    // The room screen's scrolling banner: stop it, and start it again when it is visible.
    virtual void BannerDurdur() = 0;
    virtual void BannerDevam() = 0;
};
