// The online table's surface over a stand-in game frame on an 800 x 480 form: four seats with the
// user's turn and another's, the warning band, the chat panel with lines and the quick messages,
// the people list with the room's points, an animation, gifts, the table menu, the player menu,
// the gift picker, the top-left icon telling of a line on a room tab, and the chat opened at a
// table with cameras, the user's own camera off.

#include "tools/screenshots/ShotAreas.h"
#include "tools/screenshots/FormKabugu.h"

#include "tests/support/KayitliMasaKameraOrtami.h"
#include "tests/tables/online_surface/OnlineSurfaceFixture.h"

#include "camera/KameraYonetici.h"
#include "camera/KareKaynagi.h"
#include "camera/MasaKameralari.h"

#include "okey_core/OkeyTexts.h"
#include "tables/OyunMasasiYuzey.h"
#include "ui/base/LabelWidget.h"
#include "ui/base/RectWidget.h"
#include "ui/base/ImageSource.h"
#include "ui/dialogs/DmMyDialog.h"

#include <QTest>

#include <cmath>
#include <cstdio>
#include <memory>

namespace screenshots {

namespace {

// The user "Ali" at real seat 1 of table 12 with three others; a started game.
struct MasaSahnesi
{
    FormKabugu kabuk;
    KayitliBaglanti b;
    QWidget *zemin = nullptr;
    TOyunMasasiYuzey *y = nullptr;
    // The table's camera part (with kameraIle): a synthetic camera and the shell's answers.
    std::unique_ptr<TKameraYonetici> yonetici;
    KayitliMasaKameraOrtami kameraOrtami;

    // odaMesaji: the room's tabs, put away, carry a message mark (a line came on one of them).
    // kameraIle: the chat panel holds the user's own camera frame and the players' tiles.
    explicit MasaSahnesi(bool basladi = true, bool odaMesaji = false, bool kameraIle = false)
    {
        b.yerim = 1;
        b.sahip = 1;
        b.ozelPuan = 65;
        zemin = new QWidget(&kabuk.form);
        zemin->setObjectName(QStringLiteral("OyunFrame"));
        zemin->setGeometry(0, 0, 800, 480);
        TOyunMasasiYuzeySecenekleri s;
        s.saat = &kabuk.saat;
        s.sesDosyasi = QStringLiteral("-");
        if (odaMesaji) {
            auto k = std::make_shared<KayitliYuzeyKancalari>();
            k->mesajVar = true;
            s.kancalar = std::move(k);
        }
        if (kameraIle) {
            TSentetikAyar a;
            a.ilkKareGecikmeMs = 600000; // the own camera stays off
            yonetici = std::make_unique<TKameraYonetici>(TKameraYoneticiAyar{},
                                                         std::make_unique<TSentetikKareKaynagi>(a), kabuk.saat);
            kameraOrtami.kameralilar = {QStringLiteral("Gökhan"), QStringLiteral("Ayşegül")};
            s.kameralar = [this](TOyunMasasiYuzey &yz, QWidget *kameram, QWidget *solAlt) {
                TMasaKameraAyar a;
                a.yonetici = yonetici.get();
                a.saat = &kabuk.saat;
                return std::make_unique<TMasaKameralari>(kameram, solAlt, yz.kackisilik(), a, kameraOrtami);
            };
        }
        TMasaRec r;
        r.puanli = 1;
        y = YeniOyunMasasiYuzey(zemin, zemin, &kabuk, &b, r, 12, basladi ? 1 : 0, 1, 0.75f, s);
        y->YerDonusumDizisiAyarla(1);
        y->AdamiOturt(1, QStringLiteral("Ali"), 12);
        y->AdamiOturt(0, QStringLiteral("Gökhan"), 27);
        y->AdamiOturt(2, QStringLiteral("Şükrü"), 41);
        y->AdamiOturt(3, QStringLiteral("Ayşegül"), 9);
        y->MasaNickleriniAyarla({QStringLiteral("Gökhan"), QStringLiteral("Şükrü"), QStringLiteral("Ayşegül"),
                                 QStringLiteral("İzleyici")});
        y->SkoruYenile(1, QStringLiteral("1240"));
        y->SkoruYenile(0, QStringLiteral("980"));
        y->SkoruYenile(2, QStringLiteral("1515"));
        y->SkoruYenile(3, QStringLiteral("760"));
    }
    ~MasaSahnesi()
    {
        delete zemin;
    }
    QImage cek(const ShotContext &ctx)
    {
        kabuk.form.show();
        if (!QTest::qWaitForWindowExposed(&kabuk.form))
            std::fprintf(stderr, "screenshots: the table was not shown\n");
        kabuk.saat.advance(100);
        QCoreApplication::processEvents();
        ctx.gezin(&kabuk.form);
        return kabuk.form.grab().toImage();
    }
};

// A seated player's chat line as the server's table event brings it: "nick> text" into the chat
// area, the text into the player's balloon.
void sohbetSatiri(TOyunMasasiYuzey &y, const QString &nick, const QString &yazi, TAlphaColor renk, bool koyu,
                  bool yatik)
{
    const uint8_t e = y.NickEkranYerNoVer(nick);
    y.MasaSohbetSatiriGeldi(nick + QStringLiteral("> ") + yazi, yazi,
                            e == TOyunMasasiYuzey::kYerYok ? uint8_t(0) : uint8_t(e + 1), renk, koyu, yatik, false);
}

} // namespace

QImage renderOnlineTable(const ShotContext &ctx, OnlineTableShot tur)
{
    const bool basladi = tur != OnlineTableShot::WarningBand && tur != OnlineTableShot::ChatOverBand;
    MasaSahnesi s(basladi, tur == OnlineTableShot::MessageIcon, tur == OnlineTableShot::ChatCamera);
    TOyunMasasiYuzey &y = *s.y;
    switch (tur) {
    case OnlineTableShot::OwnTurn:
        y.SetSiraKimde(1, osHamle, nullptr);
        y.SkorNickIsiklandir(0);
        s.kabuk.saat.advance(21000);
        y.SohbetBalonuGoster(3, QStringLiteral("Ayşegül: İyi oyunlar"), 6500);
        break;
    case OnlineTableShot::OtherTurn:
        y.SetSiraKimde(2, osHamle, nullptr);
        y.SkorNickIsiklandir(y.GercekYeriEkranaCevir(2));
        s.kabuk.saat.advance(44000);
        y.BalonUyariGoster(GetUiText(459) + QLatin1Char('!'), 3000);
        break;
    case OnlineTableShot::WarningBand:
        y.UyariBandiGoster(1, QString());
        y.BalonUyariGoster(GetUiText(467) + QStringLiteral(": Puanlı, Eşli"), 8000);
        break;
    case OnlineTableShot::ChatOverBand:
        // The owner waiting to start opens the table chat: the page covers the band.
        y.UyariBandiGoster(1, QString());
        sohbetSatiri(y, QStringLiteral("Gökhan"), QStringLiteral("Başlatır mısın?"), 0xFF000000, false, false);
        y.OpenTableChat();
        break;
    case OnlineTableShot::Chat:
        sohbetSatiri(y, QStringLiteral("Gökhan"), QStringLiteral("Selam, hoş geldiniz"), 0xFF000000, false, false);
        sohbetSatiri(y, QStringLiteral("Şükrü"),
                     QStringLiteral("Bu el çok uzun sürdü, bir dahaki elde süreyi kısaltalım mı arkadaşlar?"),
                     0xFF1E50C8, true, false);
        sohbetSatiri(y, QStringLiteral("Ayşegül"), QStringLiteral("Çifte gidiyorum, dikkat!"), 0xFFC81E1E, false, true);
        y.SohbetAlaninaYaz(QStringLiteral("Gökhan ==> Ayşegül'e çay ısmarladı"), 0xFF008B8B);
        y.OpenTableChat();
        y.sohbetBileseni()->SetKoyu(true);
        y.ToggleQuickMessageMenu();
        break;
    case OnlineTableShot::ChatCamera:
        // The chat opened with the user's camera off: its frame offers "Aç".
        sohbetSatiri(y, QStringLiteral("Gökhan"), QStringLiteral("Kameranı açar mısın?"), 0xFF000000, false, false);
        y.OpenTableChat();
        break;
    case OnlineTableShot::People:
        // The people list with the room's points: more people than fit, sorted by points.
        s.kabuk.oturum.listePuan = {{QStringLiteral("Gökhan"), 980},  {QStringLiteral("Şükrü"), 1515},
                                    {QStringLiteral("Ayşegül"), 760}, {QStringLiteral("İzleyici"), 12650},
                                    {QStringLiteral("Çağla"), 2100},  {QStringLiteral("Özgür"), 340},
                                    {QStringLiteral("Ümit"), 1000000}, {QStringLiteral("Gülşen"), 55},
                                    {QStringLiteral("Ilgaz"), 4300}};
        {
            // The people the table's events bring: the seated ones, the watcher and six more.
            QStringList nickler;
            for (const char *n : {"Gökhan", "Şükrü", "Ayşegül", "İzleyici", "Çağla", "Özgür", "Ümit", "Gülşen",
                                  "Ilgaz", "misafir_5821"})
                nickler << QString::fromUtf8(n);
            y.MasaNickleriniAyarla(nickler);
        }
        y.OpenTableChat();
        break;
    case OnlineTableShot::Animation:
        y.AnimasyonGoster(0, 19);
        y.AnimasyonGoster(y.GercekYeriEkranaCevir(3), 8);
        s.kabuk.saat.advance(600);
        break;
    case OnlineTableShot::Gift:
        s.b.hediyeler = {1, 0, 4, 3};
        y.HediyeImageleriDiziyeGoreAyarla();
        y.SohbetBalonuGoster(uint8_t(y.GercekYeriEkranaCevir(3) + 1), QStringLiteral("Ali'ye kahve ısmarladı"), 5000);
        break;
    case OnlineTableShot::TableMenu:
        y.ShowTableMenu(0);
        break;
    case OnlineTableShot::PlayerMenu:
        y.ShowNickMenu(QStringLiteral("Şükrü"));
        break;
    case OnlineTableShot::OpeningHint:
        // The opening total's hint and a long chat line in a badge's balloon, both to their end.
        y.SetSiraKimde(1, osHamle, nullptr);
        y.BalonUyariGoster(OkeyMessageText(24, 1) + QStringLiteral(" 85  ") + OkeyMessageText(25, 1)
                                   + QStringLiteral(" 101 ") + OkeyMessageText(26, 1),
                           5000);
        y.SohbetBalonuGoster(uint8_t(y.GercekYeriEkranaCevir(2) + 1),
                             QStringLiteral("Şükrü: Bu el çok uzun sürdü, biraz hızlı oynayalım lütfen"), 6500);
        break;
    case OnlineTableShot::ChatOverPieces: {
        // The chat open over the game; then the game lays a discarded tile and the pile's count
        // where the send button and the colour button are and brings them to the front.
        y.OpenTableChat();
        const auto yer = [&](const char *ad) {
            auto *d = s.zemin->findChild<QWidget *>(QLatin1String(ad));
            return d ? QRect(d->mapTo(s.zemin, QPoint(0, 0)), d->size()) : QRect();
        };
        auto *tas = new ui::RectWidget(s.zemin);
        tas->setFillColor(0xFFFFF8E0);
        tas->setStroke(0xFF606060, 1);
        tas->setCornerRadius(4, 4);
        tas->setGeometry(yer("iRGonder").adjusted(6, -2, 14, 30));
        auto *sayi = new ui::LabelWidget(QStringLiteral("7"), tas);
        sayi->setColor(0xFFC81E1E);
        sayi->setFontSize(26);
        sayi->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        sayi->setGeometry(tas->rect());
        auto *adet = new ui::LabelWidget(QStringLiteral("37"), s.zemin);
        adet->setColor(0xFF000000);
        adet->setFontSize(22);
        adet->setGeometry(yer("iRRenk").adjusted(4, 4, 30, 10));
        tas->show();
        adet->show();
        tas->raise();
        adet->raise();
        break;
    }
    case OnlineTableShot::GiftDialog:
        y.oyuncuMenusu()->Secildi(6, QStringLiteral("Ayşegül"));
        QCoreApplication::processEvents();
        break;
    case OnlineTableShot::MessageIcon:
        // A line came on a room tab while the tabs are put away: the top-left icon's message form.
        y.SolUstImageAyarla();
        break;
    }
    return s.cek(ctx);
}

} // namespace screenshots
