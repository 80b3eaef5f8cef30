/*
 * Builds the small widgets that the lobby dialogs are put together from and finds their pictures.
 * The strips dock themselves into the given frame, while buttons and rows are left undocked for
 * the caller to place. A row gets its first tick from the same function that changes it later.
 */
#include "room/LobiParcalari.h"

#include "ui/base/DockLayout.h"
#include "ui/base/ImageWidget.h"
#include "ui/base/LabelWidget.h"
#include "ui/base/RectWidget.h"
#include "ui/base/ResourceHelpers.h"
#include "ui/controls/MyButtonRect.h"

#include <QPointer>

using ui::Align;
using ui::DockLayout;

namespace lobi {

QImage Resim(const QString &ad)
{
    // Cuts the resolution suffix: "cins_c_960_640" becomes "cins_c" and is sought as
    // ":/images/shell/cins_c.svg", then under the bare name "cins_c" if that load fails.
    QString kok = ad;
    for (const QLatin1String ek : {QLatin1String("_960_640"), QLatin1String("_480_320")})
        if (kok.endsWith(ek))
            kok.chop(ek.size());
    QImage img;
    if (!LoadResourceIntoImage(QStringLiteral(":/images/shell/") + kok + QStringLiteral(".svg"), img))
        LoadResourceIntoImage(kok, img);
    return img;
}

ui::RectWidget *BaslikSeridi(QWidget *frm, const QString &baslik, int h, int fontS, double solBosluk,
                             ui::LabelWidget **etiket)
{
    auto *r = new ui::RectWidget(frm);
    r->setObjectName(QStringLiteral("RectEnUst"));
    r->setFillColor(kBaslikRenk);
    // At least one pixel high, even when scaling has brought h down to 0.
    r->resize(10, std::max(1, h));
    DockLayout::place(r, frm, Align::Top);
    auto *l = new ui::LabelWidget(baslik, r);
    l->setObjectName(QStringLiteral("LBaslik"));
    l->setColor(0xFFFFFFFF);
    l->setFontSize(fontS);
    l->setElide(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    DockLayout::place(l, r, Align::Client, QMarginsF(solBosluk, 0, 0, 0));
    if (etiket)
        *etiket = l;
    return r;
}

ui::RectWidget *AltSerit(QWidget *frm, int h, ui::AlphaColor renk)
{
    auto *r = new ui::RectWidget(frm);
    r->setObjectName(QStringLiteral("recAlt"));
    r->setFillColor(renk);
    r->resize(10, std::max(1, h));
    DockLayout::place(r, frm, Align::Bottom);
    return r;
}

TMyButtonRect *Dugme(QWidget *zemin, const QString &yazi, const QString &ad, int fontS, std::function<void()> tiklandi)
{
    auto *b = new TMyButtonRect(yazi, ad, 0, TMyButtonRectTur::brtButton, zemin, Align::None, Qt::AlignCenter, fontS, 0,
                                kNormalRenk, kSeciliRenk, kMesajRenk,
                                [tiklandi = std::move(tiklandi)](QObject *, int, const QString &) {
                                    // An empty function is allowed and makes the tap do nothing;
                                    // calling it unchecked would throw.
                                    if (tiklandi)
                                        tiklandi();
                                },
                                false, true, QString());
    b->setAccessibleName(yazi);
    return b;
}

TIsikliResim *SecimSatiri(QWidget *zemin, const QString &yazi, const QString &ad, int fontS, int resimW, bool secili,
                          std::function<void(TIsikliResim *)> tiklandi)
{
    auto *r = new TIsikliResim(zemin, yazi, ad, fontS, 0, TMyButtonRectTur::brtListeElamani, Align::None, kNormalRenk,
                               kSeciliRenk, kSeciliRenk, 0, 0, nullptr, false, true, 0);
    // The handler needs the row itself, which exists only after construction, so it is set
    // afterwards and not passed to the constructor. The QPointer turns null when the row is
    // destroyed, and a late tap is then dropped.
    QPointer<TIsikliResim> satir(r);
    r->setClickEvent([satir, tiklandi = std::move(tiklandi)](const QString &, QObject *) {
        if (satir && tiklandi)
            tiklandi(satir.data());
    });
    if (r->image)
        r->image->resize(resimW, r->image->height());
    r->setAccessibleName(yazi);
    Isaretle(r, secili);
    return r;
}

void Isaretle(TIsikliResim *satir, bool secili)
{
    if (!satir)
        return;
    // secimDegisti runs only on a real change, but the picture is set on every call: a new row
    // whose Checked already matches would otherwise get no tick picture.
    if (satir->Checked != secili) {
        satir->Checked = secili;
        satir->secimDegisti();
    }
    if (satir->image) {
        satir->image->setImage(Resim(secili ? kSecili : kSecilmemis));
    }
}

} // namespace lobi
