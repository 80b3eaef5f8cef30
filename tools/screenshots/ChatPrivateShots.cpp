// The private panel of a chat room (the chat game set, as this build never offers it) with its
// camera row up: a short conversation, the link set up, his picture live beside the own preview.
// The camera is a synthetic one that never delivers by itself; the shot hands both pictures in.

#include "tools/screenshots/ShotAreas.h"

#include "tests/support/OdaOrtami.h"

#include "camera/KameraKaresi.h"
#include "camera/KameraYonetici.h"
#include "camera/KareKaynagi.h"
#include "room/frOzelMesaj.h"
#include "room/frOzellerTabYonetici.h"
#include "room/model/NickListesiModel.h"
#include "shell/OzelKameraKancasi.h"
#include "ui/base/Clock.h"

#include <QCoreApplication>
#include <QTest>

namespace screenshots {

namespace {

QString S(const char *s) { return QString::fromUtf8(s); }

// The room's shell in a chat room, whose private panels get the camera library's link.
class ChatOdaKabugu : public odaortami::SahteOdaKabuk
{
public:
    TOyunNo oyunNo() const override { return xxChat; }
    std::unique_ptr<IOzelKameraBaglantisi> OzelKameraBaglantisiAc(QWidget *onunYeri, QWidget *benimYerim,
                                                                   const QString &nick, TOzelKameraAyar ayar) override
    {
        TKameraBaglantisiAyar a;
        a.yonetici = yonetici;
        a.saat = saat;
        a.dialog = dialog;
        a.tekilNumara = [this] { return TekilIsimNumaraVer(); };
        return OzelKameraKancasiAc(onunYeri, benimYerim, nick, std::move(ayar), std::move(a));
    }
    TKameraYonetici *yonetici = nullptr;
    ui::Clock *saat = nullptr;
};

} // namespace

QImage renderChatPrivateCameraLink(const ShotContext &ctx)
{
    ui::FakeClock saat;
    TSentetikAyar sa;
    sa.ilkKareGecikmeMs = 600000; // never by itself: the shot hands the pictures in
    TKameraYonetici y(TKameraYoneticiAyar{}, std::make_unique<TSentetikKareKaynagi>(sa), saat);

    QWidget pencere;
    pencere.resize(700, 420);
    ChatOdaKabugu kabuk;
    auto dialog = std::make_unique<TDmMyDialog>(&pencere, nullptr, kabuk.xc, kabuk.yc, 420, 700, 1, true, saat);
    TOturumGeriCagirmalari g;
    g.UiText = [](int i) { return GetUiText(i); };
    g.NickListesiOlustur = [](TDMBaglantiIsleri *d, TEkranIsleri e, TOyunNo o, TPlatForm p, bool ic) {
        return std::make_unique<TNickListesiModel>(d, std::move(e), o, p, ic);
    };
    auto dmb = std::make_unique<TDMBaglantiIsleri>(nullptr, xxChat, xxMac, std::move(g));
    dmb->Nickim = QStringLiteral("DENEME");
    dmb->ParaliCesitNom = 1;
    dmb->KameramVarMi = true;
    dmb->SesKartimVarmi = true;
    kabuk.dialog = dialog.get();
    kabuk.dmb = dmb.get();
    kabuk.yonetici = &y;
    kabuk.saat = &saat;
    TChatKisi k;
    k.Nick = S("Ayşe");
    k.Kamera = 1;
    k.Ses = 1;
    k.Yas = 25;
    k.Cinsiyet = 1;
    k.Sehir = S("İzmir");
    auto *liste = dynamic_cast<TNickListesiModel *>(dmb->NickListesi());
    liste->Ekle(k, false, 0, 0);
    liste->SetChatFotoGonderebilir(k.Nick, 1);

    auto *yon = new TfrOzellerTabYonetici(&pencere, kabuk, TOzelOdaBaglantisi{});
    yon->setGeometry(pencere.rect());
    yon->Ekle(k.Nick, 1);
    yon->OzelMesajGeldi(k.Nick, S("DENEME : Selam Ayşe, nasılsın?"), 0xFF000000, false);
    yon->OzelMesajGeldi(k.Nick, S("Ayşe > İyiyim, sen nasılsın?"), 0xFF000080, true);
    yon->OzelMesajGeldi(k.Nick, S("DENEME : Kameramı açayım mı?"), 0xFF000000, false);
    yon->OzelMesajGeldi(k.Nick, S("Ayşe > Olur, aç bakalım :)"), 0xFF000080, true);
    yon->KameraTeklifiKabulEdildi(k.Nick);
    y.DistributeCameraFrame(TSentetikKareKaynagi::TestResmi(9, QSize(160, 120)));
    yon->JpgStreamGoster(k.Nick, TMemoryStream(KareJpegKodla(TSentetikKareKaynagi::TestResmi(52, QSize(160, 120)),
                                                              160, 120, 51)),
                         true);
    pencere.show();
    QCoreApplication::processEvents();
    QTest::qWait(20);
    ctx.gezin(&pencere);
    QImage r = pencere.grab().toImage();
    delete yon;
    dialog.reset();
    dmb.reset();
    return r;
}

} // namespace screenshots
