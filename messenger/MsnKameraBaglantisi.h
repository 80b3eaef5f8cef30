#pragma once

// The camera link of a messenger chat window, as the messenger sees it: whether a nick is in a
// camera link with me, adding and removing a nick on both of the camera manager's lists, and the
// two views of the chat's camera strip, and the camera traffic of the messenger connection (the
// own camera's presence, the frames to the watchers, the acknowledgement of a frame). The
// messenger sits beside the camera library, so the shell hands the panel an implementation that
// owns the messenger connection's own camera manager; without one a chat has no camera links.
// Owned by the panel (TKelvozTazuOrtak); main thread.

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

class IMsnKameraBaglantisi
{
public:
    virtual ~IMsnKameraBaglantisi() = default;
    // The nick is on either of the camera manager's lists (a private chat's link is mutual).
    virtual bool iletisimdeMiyim(const QString &nick) const = 0;
    virtual void iletisimdekilereEkle(const QString &nick) = 0;
    virtual void iletisimdekilerdenCikart(const QString &nick) = 0;
    // The views of a chat's strip: the contact's camera into onunKamera, the own preview into
    // benimKamera (160 x 120 each); kesildi is the views' cut button, actimKapattim the own
    // camera's on/off (1 or 0). Called once per chat window.
    virtual void GostericileriKur(const QString &nick, QWidget *onunKamera, QWidget *benimKamera,
                                  std::function<void()> kesildi, std::function<void(int)> actimKapattim) = 0;
    // The preview opens when it is closed; the views show their buttons.
    virtual void LinkBasladi(const QString &nick) = 0;
    // The preview closes without its callbacks, leaves the manager, the remote view is cleared.
    virtual void LinkBitti(const QString &nick) = 0;
    // A frame of the contact's camera; false when it was not shown.
    virtual bool KareGoster(const QString &nick, const QByteArray &jpg) = 0;
    virtual void KarsiZeminRengineGec(const QString &nick) = 0;
    // The chat window goes: its views are taken off the manager.
    virtual void GostericileriBirak(const QString &nick) = 0;

    // The messenger connection. The packets the camera writes (its presence, 78, and the frames
    // to the watchers, 84; code first) leave through gonder.
    virtual void GonderProcKur(std::function<void(const QByteArray &paket)> gonder) = 0;
    // My last frame was taken (83): the next one may go.
    virtual void KareAlindi() = 0;
    // The connection dropped: both lists are emptied and every preview leaves the manager.
    virtual void BaglantiKoptu() = 0;
};
