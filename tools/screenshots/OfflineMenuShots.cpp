// The offline game's menus and dialogs over the offline surface on an 800 x 480 form: the menu
// in its three kinds, the game options dialog in its three modes (and "Masa Aç" with its length
// list open), the points frame, a reaction
// mid-animation and the opening total's balloon.

#include "tools/screenshots/ShotAreas.h"

#include "tools/screenshots/FormKabugu.h"

#include "common/Rounding.h"
#include "tables/OfflineOyunMasasiYuzey.h"
#include "tables/frOfflineOyunMenu.h"
#include "tables/frOyunOzellikleriVeMasaAcma.h"
#include "ui/base/ImageSource.h"
#include "ui/controls/MyAnimImage.h"
#include "ui/controls/MyProgressBar.h"
#include "ui/controls/SohbetBalonu.h"
#include "ui/dialogs/DmMyDialog.h"

#include <QRandomGenerator>
#include <QTest>

#include <cmath>
#include <cstdio>
#include <memory>

namespace screenshots {

namespace {

// The surface on the form, its badges filled, the menu of the given kind shown (0: none).
struct MenuSahnesi
{
    FormKabugu kabuk;
    QWidget *zemin;
    std::unique_ptr<TOfflineOyunMasasiYuzey> y;

    explicit MenuSahnesi(ui::Clock *animSaati = nullptr)
    {
        zemin = new QWidget(&kabuk.form);
        zemin->setGeometry(kabuk.form.rect());
        TOfflineYuzeySecenekleri s;
        auto g = std::make_shared<QRandomGenerator>(2024);
        s.rastgele = [g](uint32_t sinir) { return g->bounded(sinir); };
        s.saat = animSaati;
        y = std::make_unique<TOfflineOyunMasasiYuzey>(zemin, zemin, &kabuk, 0.75f, s);
        y->SkoruYenile(0, QStringLiteral("112"));
        y->SkoruYenile(1, QStringLiteral("-25"));
        y->SkoruYenile(2, QStringLiteral("87"));
        y->SkoruYenile(3, QStringLiteral("0"));
        kabuk.d->frYokEtHepsi();
        kabuk.saat.advance(40);
        kabuk.form.show();
        if (!QTest::qWaitForWindowExposed(&kabuk.form))
            std::fprintf(stderr, "screenshots: the form was not shown\n");
    }
    QImage resim(const ShotContext &ctx)
    {
        QTest::qWait(10);
        ctx.gezin(&kabuk.form);
        return kabuk.form.grab().toImage();
    }
};

} // namespace

QImage renderOfflineMenu(const ShotContext &ctx, int tur)
{
    MenuSahnesi s;
    if (tur == 3)
        s.y->SetOyunBitti();
    else if (tur == 2)
        s.y->SetOyunBasladi();
    s.y->ShowOfflineMenu(uint8_t(tur));
    return s.resim(ctx);
}

QImage renderOfflineLeaveConfirm(const ShotContext &ctx)
{
    MenuSahnesi s;
    s.y->SetOyunBasladi();
    s.y->ShowOfflineMenu(2);
    if (TfrOfflineOyunMenu *m = s.y->acikMenu())
        m->OgeTiklandi(TfrOfflineOyunMenu::Cikis);
    return s.resim(ctx);
}

QImage renderOfflinePoints(const ShotContext &ctx)
{
    MenuSahnesi s;
    s.kabuk.ayarlar[QStringLiteral("offlineOyun/puan")] = 1012;
    s.kabuk.ayarlar[QStringLiteral("offlineOyun/oynanan")] = 7;
    s.kabuk.ayarlar[QStringLiteral("offlineOyun/kazanilan")] = 3;
    s.kabuk.ayarlar[QStringLiteral("offlineOyun/kacilan")] = 1;
    s.y->ShowOfflineMenu(1);
    s.y->PuanimGoster();
    return s.resim(ctx);
}

QImage renderOyunOzellikleri(const ShotContext &ctx, int mod)
{
    MenuSahnesi s;
    if (mod == 0) {
        // Offline, from the leave menu, the length list open.
        s.y->SetOyunBasladi();
        s.y->ShowOfflineMenu(2);
        s.y->OyunOzellikleriGoster(7, nullptr);
        auto *f = dynamic_cast<TfrMyFrameDialog *>(s.kabuk.d->GetFrame(7, false));
        if (auto *d = f ? qobject_cast<TfrOyunOzellikleriVeMasaAcma *>(f->frame()) : nullptr)
            d->DegerSatiriTiklandi(3);
        return s.resim(ctx);
    }
    TOnlineOzellikBaglami o;
    o.MasaOzellik = DefaultTableOptions(xx101, true);
    o.degistirebilir = mod == 1;
    auto *d = new TfrOyunOzellikleriVeMasaAcma(&s.kabuk, nullptr, mod >= 2, 1, nullptr, o, s.kabuk.saat);
    s.kabuk.d->MyFrameDialog(d, 0, 0, false, 1, 0, d->width(), d->height(), true);
    if (mod == 3)
        d->DegerSatiriTiklandi(3); // "Masa Aç" with the length list open
    return s.resim(ctx);
}

QImage renderOfflineReactionsAndBar(const ShotContext &ctx)
{
    // Reactions at three seats mid-run, the turn light on the right badge, the move-time bars
    // of all four badges running and the opening total's balloon.
    ui::FakeClock anim;
    MenuSahnesi s(&anim);
    s.y->SkorNickIsiklandir(3);
    s.y->GifAlkisla(1);
    s.y->GifSevin(2);
    s.y->GifUzul(3);
    anim.advance(450);
    // Every badge with its move-time bar running, at different points of the move.
    const float degerler[4] = {64, 30, 85, 10};
    for (uint8_t i = 0; i < 4; ++i)
        if (TSkorNick *r = s.y->skorNick(i)) {
            r->SureBarGoster(true);
            r->bar()->setValue(degerler[i]);
        }
    auto *balon = new ui::TSohbetBalonu(s.zemin, s.kabuk.xc, s.kabuk.yc, 330, 150, nullptr, float(40 * s.kabuk.xc),
                                        [&](QWidget *w) { s.kabuk.GolgeYap(w, 45, 5, 0.6f, 0.2f); }, anim);
    balon->SohbetBalonuGoster(QStringLiteral("113"), 60000);
    return s.resim(ctx);
}

} // namespace screenshots
