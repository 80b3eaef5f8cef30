// The room's tables on an 800 x 480 form: the table list with few tables in every colour state
// and with many tables, the table's waiting view with seats taken, the incoming invitation and
// the invite list.

#include "tools/screenshots/ShotAreas.h"

#include "tests/support/MasaOrtamiDublor.h"

#include "protocol/TableOptions.h"
#include "shell/KabukKaynaklari.h"
#include "tables/LyMasa.h"
#include "tables/MasaBekleme.h"
#include "tables/MasaListesi.h"
#include "tables/MasaOlaylari.h"
#include "tables/OyunAltYapi.h"
#include "tables/frDavetEtListe.h"
#include "ui/dialogs/MyDialogFrame.h"
#include "tables/frMasaDavetiGelen.h"
#include "ui/dialogs/DmMyDialog.h"

#include <QTest>

#include <memory>

namespace screenshots {

namespace {

// Ownership runs form, then altYapi and olaylar; ortam and liste are borrowed pointers. The
// constructor moves the room double into olaylar, so ortam is good only as long as olaylar lives.
struct MasaSahnesi
{
    QWidget form;
    masaortami::MasaOrtamiDublor *ortam = nullptr;
    std::unique_ptr<TOyunAltYapi> altYapi;
    std::unique_ptr<TMasaOlaylari> olaylar;
    TMasaListesi *liste = nullptr;

    MasaSahnesi()
    {
        form.resize(800, 480);
        form.setAutoFillBackground(true);
        QPalette pal = form.palette();
        pal.setColor(QPalette::Window, QColor(0xDD, 0xE6, 0xEC));
        form.setPalette(pal);
        auto o = std::make_unique<masaortami::MasaOrtamiDublor>(&form);
        // Taken while o still holds the double, since the pointer in o is empty after the move
        // into olaylar below.
        ortam = o.get();
        // The form's size over 580 x 467: about 1.38 across and 1.03 down, so the two axes stretch
        // differently.
        ortam->kabuk.xc = 800.0 / 580.0;
        ortam->kabuk.yc = 480.0 / 467.0;
        ortam->resimKaynagi = [](const QString &ad) { return KabukKaynakResmi(ad); };
        // The lambda captures this and reads ortam at each call, so ortam must be set before this
        // line and the scene must stay at one address.
        altYapi = std::make_unique<TOyunAltYapi>(TOyunAltYapi::TOyunCallbacks{},
                                                 [this](TOyunAltYapi &) -> IAltYapiKabuk * { return &ortam->kabuk; });
        olaylar = std::make_unique<TMasaOlaylari>(*altYapi, std::move(o));
        // The link goes both ways: olaylar was built on the facade, and the facade now gets a
        // plain pointer back. The destructor has to undo it.
        altYapi->setMasaParcalari(olaylar.get());
        liste = static_cast<TMasaListesi *>(olaylar->CreateTableList(nullptr, &form));
        liste->setGeometry(0, 0, 800, 480);
        form.show();
    }
    ~MasaSahnesi()
    {
        // Takes back the plain pointer, so that the facade does not hold olaylar while both are
        // torn down.
        altYapi->setMasaParcalari(nullptr);
        altYapi.reset(); // the facade first: its shell lives in the room double
        olaylar.reset();
    }
    // A table with its players (seat by seat, "" for a free one), running or not.
    void masa(uint8_t no, const QStringList &oyuncular, bool ozel = false, bool basladi = false, uint8_t bitis = 3)
    {
        TMasaRec o = DefaultTableOptions(xx101, true);
        o.ozelmasa = ozel ? 1 : 0;
        o.bitisleIlgili = bitis;
        // Both flags follow from the number, so neighbouring tables differ: konusmayok is 1 for 3,
        // 6, 9 and izleyiciyeAcik is 0 for 4, 8. Table 12 gets both.
        o.konusmayok = no % 3 == 0 ? 1 : 0;
        o.izleyiciyeAcik = no % 4 == 0 ? 0 : 1;
        // The first name goes in with the table itself, which is why the loop below starts at seat
        // 1. For {"ALI", "", "VELI", ""} it calls AdamiMasayaKoy once, for seat 2, with 800 + 1400
        // = 2200.
        liste->MasaOlustur(no, oyuncular.value(0), 1000 + 300 * no, 0, uint8_t(no), o, false, false);
        for (int i = 1; i < oyuncular.size(); ++i)
            if (!oyuncular[i].isEmpty())
                liste->AdamiMasayaKoy(no, oyuncular[i], 800 + 700 * i, uint8_t(i), uint8_t(no + i), false, true);
        liste->SetOyunBasladi(no, basladi ? 1 : 0, true);
    }
    QImage resim(const ShotContext &ctx)
    {
        // Runs the event loop for 30 ms of real time, so pending layout and paint events are
        // handled before the grab.
        QTest::qWait(30);
        ctx.gezin(&form);
        return form.grab().toImage();
    }
};

} // namespace

QImage renderTableListFew(const ShotContext &ctx)
{
    MasaSahnesi s;
    s.masa(1, {"ALI", "", "VELI", ""});                                // waiting for players
    s.masa(2, {"AYSE", "FATMA", "GULSEN", "CAGRI"}, false, true, 11);  // full and running
    s.masa(3, {"MEHMET", "", "ZEYNEP", "KEMAL"}, false, true);         // a seat free mid-game
    s.masa(4, {"OZGUR", "", "", ""}, true);                            // private
    s.masa(5, {"ILKNUR", "SUKRU", "", "UGUR"}, true, true, 7);         // private, a seat free mid-game
    s.masa(6, {"BILGISAYAR1", "BILGISAYAR2", "BILGISAYAR3", ""});       // the room's kept table
    s.liste->MasalariSiraliDiz(true);
    return s.resim(ctx);
}

QImage renderTableListMany(const ShotContext &ctx)
{
    MasaSahnesi s;
    // Of the three numbers i + 1 to i + 3 exactly one divides by 3, so each table has three
    // players and one free seat; at table 1 it is seat 2. Private tables are 4, 13, 22, 31 and 40,
    // and the last argument runs 5, 7, 9, 11, 3 and starts again.
    for (int i = 1; i <= 40; ++i) {
        QStringList o{QStringLiteral("OYUNCU%1").arg(i)};
        for (int k = 1; k < 4; ++k)
            o << ((i + k) % 3 == 0 ? QString() : QStringLiteral("UYE%1_%2").arg(i).arg(k));
        s.masa(uint8_t(i), o, i % 9 == 4, i % 5 == 2, uint8_t(3 + 2 * (i % 5)));
    }
    s.liste->MasalariSiraliDiz(true);
    return s.resim(ctx);
}

QImage renderTableWaiting(const ShotContext &ctx)
{
    MasaSahnesi s;
    s.masa(6, {"SAHIP", "", "", ""});
    for (const char *n : {"SAHIP"})
        s.ortam->kisi(QString::fromUtf8(n), 1500, 6, 0, true, true);
    // Must be the number of the table made above, as must the 6 in the calls that follow.
    s.ortam->dmb->BenimMasaNo = 6;
    s.olaylar->HandleSatAtTable(true, 6, 1, 0, 0, 1, {}, 0);
    // Each person is entered in the room double before the event that names them; the event
    // carries its numbers as text.
    for (auto [n, y] : {std::pair{"SEYMA", "2"}, {"GOKCE", "3"}}) {
        s.ortam->kisi(QString::fromUtf8(n), 1200);
        s.olaylar->HandleTableEvent(49, QString::fromUtf8(n), "6", y, {}, {});
    }
    s.ortam->sekme->raise();
    return s.resim(ctx);
}

QImage renderTableInvitationIncoming(const ShotContext &ctx)
{
    MasaSahnesi s;
    s.masa(2, {"DAVETCI", "", "", ""}, true);
    s.ortam->kisi(QString::fromUtf8("DAVETCI"), 1500, 2, 0, true, true);
    s.olaylar->HandleTableEvent(63, QString::fromUtf8("DAVETCI"), "2", "1", "1", "1");
    return s.resim(ctx);
}

QImage renderTableInviteList(const ShotContext &ctx)
{
    MasaSahnesi s;
    s.masa(2, {"DENEME", "", "", ""});
    s.ortam->dmb->BenimMasaNo = 2;
    // Padding to two digits gives UYE00 to UYE13, names of equal length, with numbers rising from
    // 900 to 2161.
    for (int i = 0; i < 14; ++i)
        s.ortam->kisi(QStringLiteral("UYE%1").arg(i, 2, 10, QLatin1Char('0')), 900 + 97 * i);
    s.olaylar->DavetListesiniGoster();
    // One invitation sent: its row is greyed.
    if (TMyDialogFrame *d = s.ortam->dialog->GetFrame(1, false))
        if (auto *l = d->findChild<TfrDavetEtListe *>()) {
            // The row is clicked before the send button. If the dialog or its list is not found,
            // this block is skipped without a message and no row is greyed.
            l->SatirTiklandi(1);
            l->BgonderClick();
        }
    return s.resim(ctx);
}

} // namespace screenshots
