// The private panel of a chat room (the chat game set, as this build never offers it) with its
// camera row up: a short conversation, the link set up, his picture live beside the own preview.
// The camera is a synthetic one that never delivers by itself; the shot hands both pictures in.

#include "tools/screenshots/ShotAreas.h"

#include "tests/support/OdaOrtami.h"

#include "camera/KameraKaresi.h"
#include "camera/KameraYonetici.h"
#include "camera/KareKaynagi.h"
#include "room/frTabAnaOdaIci.h"
#include "tables/model/NickListesiModel.h"
#include "shell/OzelKameraKancasi.h"
#include "ui/base/Clock.h"

#include <QCoreApplication>
#include <QTest>

namespace screenshots {

namespace {
QString S(const char *s) { return QString::fromUtf8(s); }
QImage resim(int n) { return TSentetikKareKaynagi::TestResmi(n, QSize(160, 120)); }
} // namespace

QImage renderChatPrivateCameraLink(const ShotContext &ctx)
{
    ui::FakeClock saat;
    TSentetikAyar sa;
    sa.ilkKareGecikmeMs = 600000; // never by itself: the shot hands the pictures in
    TKameraYonetici y(TKameraYoneticiAyar{}, std::make_unique<TSentetikKareKaynagi>(sa), saat);

    odaortami::OdaOrtami o(QStringLiteral("DENEME"), saat, xxChat);
    o.dmb->KameramVarMi = true;
    o.dmb->SesKartimVarmi = true;
    // The unique numbers of the views' names, from the room shell's counter as in the program.
    struct Numaralar final : ITekilNumaraVeren
    {
        IOdaKabuk &kabuk;
        explicit Numaralar(IOdaKabuk &k) : kabuk(k) {}
        int TekilNumara() override { return kabuk.TekilIsimNumaraVer(); }
    } numaralar(o.kabuk);
    // The panels' camera hook over the camera library's link, as the shell fills it.
    o.kabuk.kameraAc = [&](QWidget *onunYeri, QWidget *benimYerim, const QString &nick, TOzelKameraAyar ayar) {
        TKameraBaglantisiAyar a;
        a.yonetici = &y;
        a.saat = &saat;
        a.dialog = o.dialog.get();
        a.tekilNumara = &numaralar;
        return OzelKameraKancasiAc(onunYeri, benimYerim, nick, std::move(ayar), std::move(a));
    };
    TChatKisi k;
    k.Nick = S("Ayşe");
    k.Kamera = 1;
    k.Ses = 1;
    k.Yas = 25;
    k.Cinsiyet = 1;
    k.Sehir = S("İzmir");
    auto *liste = dynamic_cast<TNickListesiModel *>(o.dmb->NickListesi());
    liste->Ekle(k, false, 0, 0);
    liste->SetChatFotoGonderebilir(k.Nick, 1);
    o.doldur({});

    o.oda->OzelMesajAc(k.Nick, 1);
    IOzelPaneller *p = o.oda->OzelPaneller();
    p->OzelMesajGeldi(k.Nick, S("DENEME : Selam Ayşe, nasılsın?"), 0xFF000000, false);
    p->OzelMesajGeldi(k.Nick, S("Ayşe > İyiyim, sen nasılsın?"), 0xFF000080, true);
    p->OzelMesajGeldi(k.Nick, S("DENEME : Kameramı açayım mı?"), 0xFF000000, false);
    p->OzelMesajGeldi(k.Nick, S("Ayşe > Olur, aç bakalım :)"), 0xFF000080, true);
    p->KameraTeklifiKabulEdildi(k.Nick);
    y.DistributeCameraFrame(resim(9));
    p->JpgStreamGoster(k.Nick, TMemoryStream(KareJpegKodla(resim(52), 160, 120, 51)), true);
    QCoreApplication::processEvents();
    QTest::qWait(20);
    ctx.gezin(&o.pencere);
    return o.pencere.grab().toImage(); // the room (and its panels) goes before the camera manager
}

} // namespace screenshots
