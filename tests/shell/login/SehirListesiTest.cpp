// The city lists of the login host (the guest tab's and the sign-up form's) as the screen shows
// them when the keyboard opens them: every row's text stands clear of the list's frame, the
// first letter of "İstanbul", "İzmir", "İçel", "Iğdır" and "Isparta" included, and the top row
// is whole below the frame. Run at scale 1 and again at 1.25 (the CTest entry
// shell_login_city_list_scaled sets QT_SCALE_FACTOR).

#include "tests/shell/login/GirisFixture.h"

#include "shell/frTabMisafirChatGiris.h"
#include "shell/frTabUyeOlGuncelle.h"
#include "ui/controls/MyEdit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QScrollArea>

#include <cmath>
#include <functional>

namespace {

class SehirListesiTest : public GirisTest
{
};

struct SehirAlani
{
    const char *ad;
    std::function<std::pair<TMyEdit *, QComboBox *>()> olustur;
};

// A pixel far from the background: part of a letter (or of the frame).
bool murekkep(QRgb p, QRgb zemin)
{
    return std::abs(qRed(p) - qRed(zemin)) + std::abs(qGreen(p) - qGreen(zemin)) + std::abs(qBlue(p) - qBlue(zemin)) > 96;
}

} // namespace

TEST_F(SehirListesiTest, EveryRowOfTheOpenedCityListStandsClearOfTheFrame)
{
    kur();
    const std::vector<SehirAlani> alanlar = {
        {"guest",
         [&]() -> std::pair<TMyEdit *, QComboBox *> {
             TfrTabMisafirChatGiris *t = zemin->MisafirChatGirisOlustur();
             return {t->ESehirler, t->CbSehirgizli};
         }},
        {"sign-up",
         [&]() -> std::pair<TMyEdit *, QComboBox *> {
             TfrTabUyeOlGuncelle *t = zemin->UyeOlGuncelleOlustur(ktYeniKayitNormal);
             t->SB->ensureWidgetVisible(t->ESehirler, 0, 0);
             return {t->ESehirler, t->CbSehirgizli};
         }},
    };
    // The list opens on the chosen city: each of these lies in the rows on show.
    const QStringList ilkHarfler = {QStringLiteral("İstanbul"), QStringLiteral("İzmir"), QStringLiteral("İçel"),
                                    QStringLiteral("Iğdır"), QStringLiteral("Isparta"), QStringLiteral("Adana"),
                                    QStringLiteral("Giresun"), QStringLiteral("Batman"), QStringLiteral("Kars")};
    for (const SehirAlani &a : alanlar) {
        for (const QString &sehir : ilkHarfler) {
            SCOPED_TRACE(std::string(a.ad) + " " + sehir.toStdString());
            dialoglariKapat();
            const std::pair<TMyEdit *, QComboBox *> alanVeKutu = a.olustur();
            TMyEdit *alan = alanVeKutu.first;
            QComboBox *kutu = alanVeKutu.second;
            ASSERT_TRUE(alan && kutu);
            tur(40);
            kutu->setCurrentIndex(kutu->findText(sehir));
            ASSERT_GE(kutu->currentIndex(), 0);
            // The keyboard's road: the field has the focus, Space opens the list.
            QApplication::setActiveWindow(&form);
            alan->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == alan; }, 5000));
            QTest::keyClick(alan, Qt::Key_Space);
            QAbstractItemView *liste = kutu->view();
            ASSERT_TRUE(QTest::qWaitFor([&] { return liste->isVisible(); }, 5000));
            tur(20);
            QWidget *pencere = liste->window();

            // Down moves the keyboard's row below the city: the city's row is painted in the list's
            // normal colours. Its first letter's ink stands clear of the frame, and the row shows
            // its whole text (a letter under the frame makes the ink narrower than the text's).
            QTest::keyClick(liste, Qt::Key_Down);
            tur(20);
            const QImage resim = pencere->grab().toImage();
            const qreal oran = resim.devicePixelRatio();
            resim.save(testOutputPath(QStringLiteral("city_list_%1_%2.png").arg(QLatin1String(a.ad), sehir)));
            const QModelIndex satir = liste->model()->index(kutu->findText(sehir), 0);
            const QRect r = liste->visualRect(satir).translated(liste->viewport()->mapTo(pencere, QPoint()));
            ASSERT_TRUE(QRect(QPoint(), pencere->size()).contains(r.center())) << "the row is not on show";
            // The row's lines, less one at each end (the highlight of the row below has a border).
            const int ust = int(std::ceil(r.top() * oran)) + 1, alt = int(std::floor((r.bottom() + 1) * oran)) - 2;
            const QRgb zemin = resim.pixel(resim.width() / 2, ust);
            // The text is grey to black, the frame round the list blue: told apart by colour.
            const auto renkli = [](QRgb p) {
                return std::max({qRed(p), qGreen(p), qBlue(p)}) - std::min({qRed(p), qGreen(p), qBlue(p)}) >= 40;
            };
            const auto metinMi = [&](QRgb p) { return qGray(p) < 120 && !renkli(p); };
            const auto bant = [&](int x, const std::function<bool(QRgb)> &sart) {
                for (int y = ust; y <= alt; ++y)
                    if (sart(resim.pixel(x, y)))
                        return true;
                return false;
            };
            int ilk = 0;
            while (ilk < resim.width() / 2 && !bant(ilk, metinMi))
                ++ilk;
            int son = resim.width() - 1;
            while (son > ilk && !bant(son, metinMi))
                --son;
            ASSERT_LT(ilk, son) << "no text in the row";
            // The frame's last column left of the text.
            int cerceveSonu = 0;
            for (int x = 0; x < ilk; ++x)
                if (bant(x, [&](QRgb p) { return murekkep(p, zemin) && renkli(p); }))
                    cerceveSonu = x + 1;
            EXPECT_GE(ilk - cerceveSonu, int(std::ceil(2 * oran)))
                << "the first letter touches the frame: ink from " << ilk << ", the frame ends at " << cerceveSonu;
            const QFontMetricsF olcu(liste->font());
            const double metinEni = olcu.tightBoundingRect(sehir).width() * oran;
            EXPECT_NEAR(son - ilk + 1, metinEni, 1 + 2 * oran) << "the row does not show its whole text";

            // The top row starts below the frame drawn along the list's top.
            const QModelIndex ustSatir = liste->indexAt(QPoint(1, 1));
            ASSERT_TRUE(ustSatir.isValid());
            const QRect u = liste->visualRect(ustSatir).translated(liste->viewport()->mapTo(pencere, QPoint()));
            const QString ustMetin = ustSatir.data().toString();
            int ustCerceve = 0;
            for (int y = 0; y < int(std::ceil(u.bottom() * oran)) && y < resim.height() / 2; ++y)
                if (murekkep(resim.pixel(resim.width() / 2, y), zemin))
                    ustCerceve = y + 1;
            EXPECT_GE(u.top() * oran, ustCerceve - 0.5)
                << "the top row \"" << ustMetin.toStdString() << "\" starts under the frame (" << ustCerceve << ")";

            QTest::keyClick(liste, Qt::Key_Escape);
            ASSERT_TRUE(QTest::qWaitFor([&] { return !liste->isVisible(); }, 5000));
        }
    }
}
