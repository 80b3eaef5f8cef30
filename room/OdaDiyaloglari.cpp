/*
 * Opens the icon picker by filling a TIkonSecmeBaglami with values copied from the session and
 * callbacks into the shell, then handing the picker to the shell's dialog. The callbacks run
 * later, while the picker is in use, so they look up the room screen and the session at that
 * moment.
 */
#include "room/OdaDiyaloglari.h"

#include "common/GameCatalogue.h"
#include "common/Rounding.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "protocol/session/requests/LobbyRequests.h"
#include "room/IOdaKabuk.h"
#include "room/LobiParcalari.h"
#include "room/OdaIkonlari.h"
#include "room/RoomLog.h"
#include "room/frTabAnaOdaIci.h"
#include "tables/IOyunAltYapiIsleri.h"
#include "ui/base/ImageWidget.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/dialogs/DmMyDialog.h"
#include "ui/frIkonSecmeEkrani.h"

#include <QPointer>

TfrIkonSecmeEkrani *IkonSecmeEkraniniGoster(IOdaKabuk &AltYapi, const std::function<TfrTabAnaOdaIci *()> &odaEkrani)
{
    TDmMyDialog *d = AltYapi.MyDialog();
    TDMBaglantiIsleri *dmb = AltYapi.Dmb();
    // Without a dialog host or a session nothing is made, and the caller gets nullptr.
    if (!d || !dmb)
        return nullptr;
    TIkonSecmeBaglami b;
    b.dialog = d;
    b.tekilNo = AltYapi.TekilIsimNumaraVer();
    b.ParaliCesitNom = dmb->ParaliCesitNom;
    b.ImageNom = dmb->ImageNom;
    b.Nickim = dmb->Nickim;
    // The callbacks keep the shell as a plain pointer, so it must outlive the picker.
    IOdaKabuk *k = &AltYapi;
    // The session may end while the picker is open; then masadaMi answers false and no change is
    // sent.
    QPointer<TDMBaglantiIsleri> oturum(dmb);
    b.masadaMi = [oturum] { return oturum && oturum->BenimMasaNo != 0; };
    b.ikon = [k](int n) {
        const QImage i = k->NickIkonu(n);
        return i.isNull() ? lobi::Resim(QStringLiteral("i%1").arg(n)) : i;
    };
    // Asks for the room screen on each call, because it may have been replaced or closed since the
    // picker opened.
    b.kendiIkonunuGoster = [odaEkrani, k](int n) {
        TfrTabAnaOdaIci *oda = odaEkrani ? odaEkrani() : nullptr;
        TIsikliResim *ik = oda ? oda->ResimDugmesi(QStringLiteral("iRIkonum")) : nullptr;
        if (!ik || !ik->image)
            return;
        // The shell's avatar, as the bottom bar was built with.
        const QImage a = k->NickIkonu(n);
        // The fallback is drawn at twice the button's height, with a height of at least 1.
        ik->image->setImage(a.isNull() ? OdaIkonu(QStringLiteral("ikon%1").arg(n), 2 * std::max(1, ik->height())) : a);
    };
    b.ikonDegistirdimGonder = [oturum](int n) {
        if (oturum)
            IkonDegistirdimGonder(*oturum, uint8_t(n));
    };
    b.masayaBildir = [k](const QString &nick, const QString &no) {
        k->OyunIsleri().HandleTableEvent(43, nick, no, QString(), QString(), QString());
    };
    b.superOlun = [k] { k->SuperOlunGoster(); };
    b.uyelikTeklifiGizli = MembershipOfferHidden(AltYapi.oyunNo(), AltYapi.MyPlatForm(), AltYapi.exeSurumu());
    auto *f = new TfrIkonSecmeEkrani(std::move(b), AltYapi.XCarpanVer(), AltYapi.YCarpanVer());
    // 12/13 of the height and the dialogs' usual width, closed by a tap beside it.
    d->MyFrameDialog(f, 0, 12.0 / 13.0, true, 1);
    f->ButonGenislikAyarla();
    return f;
}
