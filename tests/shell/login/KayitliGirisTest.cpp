// The registered-login tab: field checks, what is sent, the remember checks, the automatic
// login from a saved nick, the tab after a refused login, "Şifremi Unuttum", and the list of
// nicks saved on the device with its remembered passwords from the protected store.

#include "tests/shell/login/GirisFixture.h"
#include "tests/support/UyariSayaci.h"
#include "tests/ui/controls/OlayIleticiDenemesi.h"

#include "room/frTabMesaj.h"
#include "shell/frNicklerim.h"
#include "shell/frTabKayitliGiris.h"
#include "ui/base/ImageWidget.h"
#include "ui/base/LabelWidget.h"
#include "ui/controls/ImageButtons.h"
#include "ui/controls/MyEdit.h"
#include "ui/controls/MyVertScrollBox.h"
#include "ui/dialogs/frMyFrameDialog.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>

namespace {

class KayitliGirisTest : public GirisTest
{
protected:
    TfrTabKayitliGiris *tab(bool hata = false, bool guncelleme = false, bool oto = false)
    {
        TfrTabKayitliGiris *t = zemin->KayitliGirisOlustur(hata, guncelleme, oto);
        ui::DockLayout::realign(t);
        return t;
    }
    // A click on a picture of the tab (press and release on its centre).
    static void tikla(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }
    static QString resimAdi(ui::ImageWidget *w) { return w->imageName(); }
    // The tab filled with DENIZ / SIFRE12 and confirmed; the login goes out on the next turn.
    void denizGirsin()
    {
        TfrTabKayitliGiris *t = tab();
        t->ENick->setText(QStringLiteral("deniz"));
        t->EParola->setText(QStringLiteral("sifre12"));
        EXPECT_TRUE(t->TamamaBas());
        tur();
    }
};

TEST_F(KayitliGirisTest, FreshTabLayoutAndChecks)
{
    kur();
    TfrTabKayitliGiris *t = tab();
    EXPECT_TRUE(t->objectName().startsWith(QStringLiteral("frTabKayitliGiris")));
    EXPECT_EQ(t->geometry(), QRect(373, 0, 427, 394));
    EXPECT_TRUE(zemin->GeriEkrandaMi());
    EXPECT_TRUE(t->hatirla1);
    EXPECT_TRUE(t->hatirla2);
    EXPECT_TRUE(zemin->TutNickHatirla);
    EXPECT_TRUE(zemin->TutSifreHatirla);
    // Design sizes times 1.6666 and 1.5, rounded half to even.
    EXPECT_EQ(t->LayoutUst->height(), 63);
    EXPECT_EQ(t->LayoutSol->width(), 42);
    EXPECT_EQ(t->LayoutSag->width(), 35);
    EXPECT_EQ(t->LayoutDigerNickler->geometry(), QRect(42, 63, 350, 55));
    EXPECT_EQ(t->iDigerNickler->width(), 54);
    EXPECT_EQ(t->LayoutNick->geometry(), QRect(42, 63 + 55 + 6, 350, 51));
    EXPECT_EQ(t->LayoutSifre->y(), t->LayoutNick->y() + 51 + 6);
    EXPECT_EQ(t->LayoutSifremiUnuttum->y(), t->LayoutSifre->y() + 51 + 15);
    EXPECT_EQ(t->LayoutSifremiUnuttum->height(), 38);
    EXPECT_EQ(t->LayoutTamam->y(), t->LayoutSifremiUnuttum->y() + 38 + 15);
    EXPECT_EQ(t->LayoutTamam->height(), 75);
    EXPECT_EQ(t->iTamam->width(), 158);
    EXPECT_EQ(t->Cb1->width(), 48);
    EXPECT_EQ(t->LSifremiUnuttum->text(), QStringLiteral("Şifremi Unuttum"));
    EXPECT_EQ(t->LSifremiUnuttum->fontSize(), 18);
    EXPECT_EQ(t->ENick->placeholderText(), QStringLiteral("Nick"));
    EXPECT_EQ(t->EParola->placeholderText(), QStringLiteral("Şifre"));
    EXPECT_EQ(t->ENick->maxLength(), 15);
    EXPECT_EQ(t->EParola->maxLength(), 15);
    EXPECT_EQ(t->EParola->echoMode(), QLineEdit::Password);
    EXPECT_EQ(resimAdi(t->Cb1), QStringLiteral("cbc_sozlesme_960_640"));
    EXPECT_EQ(resimAdi(t->iTamam), QStringLiteral("tamam_960_640"));
    EXPECT_TRUE(t->Cb1->hasImage() && t->cb2->hasImage() && t->iTamam->hasImage() && t->iDigerNickler->hasImage());
    // The whole tab sits above the back button.
    EXPECT_LE(t->LayoutTamam->geometry().bottom(), t->height());
    EXPECT_FALSE(t->otomatikGiris());
    t->ENick->setText(QStringLiteral("Gülşen"));
    resimKaydet("login_registered.png");
}

TEST_F(KayitliGirisTest, FieldChecks)
{
    kur();
    struct Durum
    {
        QString nick, sifre, mesaj;
    };
    const Durum durumlar[] = {
        {QString(), QStringLiteral("abc"), QStringLiteral("Nick ve Şifre Boş Bırakılamaz..")},
        {QStringLiteral("ali"), QString(), QStringLiteral("Nick ve Şifre Boş Bırakılamaz..")},
        {QStringLiteral("   "), QStringLiteral("  "), QStringLiteral("Nick ve Şifre Boş Bırakılamaz..")},
    };
    for (const Durum &d : durumlar) {
        TfrTabKayitliGiris *t = tab();
        t->ENick->setText(d.nick);
        t->EParola->setText(d.sifre);
        EXPECT_FALSE(t->TamamaBas());
        EXPECT_EQ(dialogMetni(), d.mesaj);
        tur();
        EXPECT_TRUE(istekler.kayitli.empty());
        dialoglariKapat();
    }
    // The edits hold 15 characters; 15 pass.
    TfrTabKayitliGiris *t = tab();
    t->ENick->setText(QStringLiteral("ABCDEFGHIJKLMNOPQ"));
    t->EParola->setText(QStringLiteral("123456789012345678"));
    EXPECT_EQ(t->ENick->text().size(), 15);
    EXPECT_EQ(t->EParola->text().size(), 15);
    EXPECT_TRUE(t->TamamaBas());
}

TEST_F(KayitliGirisTest, SubmitHandsOverAndSendsOnTheNextTurn)
{
    kur();
    TfrTabKayitliGiris *t = tab();
    t->ENick->setText(QStringLiteral(" ali "));
    t->EParola->setText(QStringLiteral("abcşi"));
    tikla(t->iTamam);
    EXPECT_EQ(zemin->TutNick, QStringLiteral("ali"));
    EXPECT_EQ(zemin->Tutsifre, QStringLiteral("ABCşI"));
    EXPECT_FALSE(zemin->TutkayitGucellemeGirisiMi);
    EXPECT_TRUE(istekler.kayitli.empty());
    tur();
    ASSERT_EQ(istekler.kayitli.size(), 1u);
    EXPECT_EQ(istekler.kayitli[0], (GirisKaydi{false, QStringLiteral("ALI"), QStringLiteral("ABCşI")}));
    EXPECT_EQ(nav.adimlar, QStringList{QStringLiteral("Mesaj Ana Bilgisayardan Oda İsimleri Alınıyor... 0")});
    // The message tab replaced the login tab.
    EXPECT_TRUE(zemin->MesajTabi());
    EXPECT_FALSE(zemin->GeriEkrandaMi());

    // An update login says "İşleminiz yapılıyor..." and sends the update code.
    nav.adimlar.clear();
    TfrTabKayitliGiris *u = tab(false, true);
    u->ENick->setText(QStringLiteral("veli"));
    u->EParola->setText(QStringLiteral("x1"));
    u->TamamaBas();
    tur();
    ASSERT_EQ(istekler.kayitli.size(), 2u);
    EXPECT_EQ(istekler.kayitli[1], (GirisKaydi{true, QStringLiteral("VELI"), QStringLiteral("X1")}));
    EXPECT_EQ(nav.adimlar, QStringList{QStringLiteral("Mesaj İşleminiz yapılıyor... 0")});
}

TEST_F(KayitliGirisTest, ReturnMovesToThePasswordAndConfirms)
{
    kur();
    TfrTabKayitliGiris *t = tab();
    t->ENick->setFocus();
    t->ENick->setText(QStringLiteral("ayse"));
    QTest::keyClick(t->ENick, Qt::Key_Return);
    EXPECT_TRUE(t->EParola->hasFocus());
    QTest::keyClicks(t->EParola, QStringLiteral("parola"));
    QTest::keyClick(t->EParola, Qt::Key_Return);
    tur();
    ASSERT_EQ(istekler.kayitli.size(), 1u);
    EXPECT_EQ(istekler.kayitli[0].sifre, QStringLiteral("PAROLA"));
}

TEST_F(KayitliGirisTest, RememberChecks)
{
    kur();
    TfrTabKayitliGiris *t = tab();
    // Remember-nick off takes remember-password with it.
    tikla(t->Cb1);
    EXPECT_FALSE(t->hatirla1);
    EXPECT_FALSE(t->hatirla2);
    EXPECT_FALSE(zemin->TutNickHatirla);
    EXPECT_FALSE(zemin->TutSifreHatirla);
    EXPECT_EQ(resimAdi(t->Cb1), QStringLiteral("cbu_sozlesme_960_640"));
    EXPECT_EQ(resimAdi(t->cb2), QStringLiteral("cbu_sozlesme_960_640"));
    // Remember-password on leaves remember-nick off.
    tikla(t->cb2);
    EXPECT_FALSE(t->hatirla1);
    EXPECT_TRUE(t->hatirla2);
    EXPECT_TRUE(zemin->TutSifreHatirla);
    EXPECT_EQ(resimAdi(t->cb2), QStringLiteral("cbc_sozlesme_960_640"));
    tikla(t->Cb1);
    EXPECT_TRUE(t->hatirla1);
    EXPECT_TRUE(t->hatirla2);

    // A fresh tab shows both on again, whatever the earlier tab had.
    tikla(t->Cb1);
    TfrTabKayitliGiris *t2 = tab();
    EXPECT_TRUE(t2->hatirla1);
    EXPECT_TRUE(t2->hatirla2);
    EXPECT_TRUE(zemin->TutNickHatirla);
    EXPECT_TRUE(zemin->TutSifreHatirla);
}

TEST_F(KayitliGirisTest, RefusedLoginKeepsTheNickAndTheChoices)
{
    kur();
    TfrTabKayitliGiris *t = tab();
    t->ENick->setText(QStringLiteral("Mehmet"));
    t->EParola->setText(QStringLiteral("yanlis"));
    tikla(t->cb2); // keep the nick, not the password
    t->TamamaBas();
    tur();
    ASSERT_EQ(istekler.kayitli.size(), 1u);

    // The server refuses: the tab comes back with the nick, the choices and no password.
    TfrTabKayitliGiris *t2 = tab(true, zemin->TutkayitGucellemeGirisiMi, false);
    EXPECT_EQ(t2->ENick->text(), QStringLiteral("Mehmet"));
    EXPECT_TRUE(t2->EParola->text().isEmpty());
    EXPECT_TRUE(t2->hatirla1);
    EXPECT_FALSE(t2->hatirla2);
    EXPECT_FALSE(t2->otomatikGiris());
    EXPECT_TRUE(t2->EParola->hasFocus());
    // The text the event sink shows with it.
    kabuk->MyDialog()->MyShowMessage(GetUiText(55) + QStringLiteral("!"), 3000, 1, true);
    EXPECT_EQ(dialogMetni(), QStringLiteral("Girdiğiniz Şifre veya Nick Hatalı!"));
    resimKaydet("login_registered_refused.png");
    tur();
    EXPECT_EQ(istekler.kayitli.size(), 1u);
}

TEST_F(KayitliGirisTest, AutomaticLoginFromTheSavedNick)
{
    kur();
    nickKaydet(QStringLiteral("zeynep"), QStringLiteral("GIZLI1"));
    // The password is in the protected store, not in the settings file.
    QFile f(kabuk->Ayarlar().dosya());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray icerik = f.readAll();
    EXPECT_TRUE(icerik.contains("ZEYNEP"));
    EXPECT_FALSE(icerik.contains("GIZLI1"));

    // Remember-me off at the start screen: the fields are filled, nothing is sent.
    TfrTabKayitliGiris *t = tab();
    EXPECT_EQ(t->ENick->text(), QStringLiteral("ZEYNEP"));
    EXPECT_EQ(t->EParola->text(), QStringLiteral("GIZLI1"));
    EXPECT_FALSE(t->otomatikGiris());
    tur();
    EXPECT_TRUE(istekler.kayitli.empty());

    // On: the tab logs in by itself on the next turn.
    kabuk->DosyayaYazInt(QStringLiteral("ayarlar"), QStringLiteral("benihatirla"), 1);
    TfrTabKayitliGiris *t2 = tab();
    EXPECT_TRUE(t2->otomatikGiris());
    tur();
    ASSERT_EQ(istekler.kayitli.size(), 1u);
    EXPECT_EQ(istekler.kayitli[0], (GirisKaydi{false, QStringLiteral("ZEYNEP"), QStringLiteral("GIZLI1")}));

    // An update login never fills in or sends the password.
    TfrTabKayitliGiris *u = tab(false, true);
    EXPECT_EQ(u->ENick->text(), QStringLiteral("ZEYNEP"));
    EXPECT_TRUE(u->EParola->text().isEmpty());
    EXPECT_FALSE(u->otomatikGiris());

    // A saved nick without its password only fills the nick.
    nickKaydet(QStringLiteral("can"), QStringLiteral("P"), false);
    TfrTabKayitliGiris *c = tab();
    EXPECT_EQ(c->ENick->text(), QStringLiteral("CAN"));
    EXPECT_TRUE(c->EParola->text().isEmpty());
    EXPECT_FALSE(c->otomatikGiris());
    tur();
    EXPECT_EQ(istekler.kayitli.size(), 1u);
}

TEST_F(KayitliGirisTest, AutomaticLoginWithThePreviousConnection)
{
    kur();
    istekler.nickim = QStringLiteral("ESKI");
    istekler.sifrem = QStringLiteral("SIFRE");
    TfrTabKayitliGiris *t = tab(false, false, true);
    EXPECT_EQ(t->ENick->text(), QStringLiteral("ESKI"));
    EXPECT_TRUE(t->otomatikGiris());
    tur();
    ASSERT_EQ(istekler.kayitli.size(), 1u);
    EXPECT_EQ(istekler.kayitli[0], (GirisKaydi{false, QStringLiteral("ESKI"), QStringLiteral("SIFRE")}));
}

TEST_F(KayitliGirisTest, ForgotPassword)
{
    kur();
    TfrTabKayitliGiris *t = tab();
    QTest::mouseClick(t->LSifremiUnuttum, Qt::LeftButton);
    EXPECT_EQ(dialogMetni(), QStringLiteral("Nickinizi veya Email Adresinizi Giriniz"));
    struct Durum
    {
        TDialogResult_ sonuc;
        QString deger;
        QStringList mail, nick;
    };
    const Durum durumlar[] = {
        {drTamam, QStringLiteral("a@b.co"), {}, {}},
        {drTamam, QStringLiteral("a@b.com"), {QStringLiteral("A@B.COM")}, {}},
        {drTamam, QStringLiteral(" abc "), {}, {QStringLiteral("ABC")}},
        {drTamam, QStringLiteral("ab"), {}, {}},
        {drTamam, QStringLiteral("abcdefghijklmnopqrst"), {}, {}},
        {drTamam, QStringLiteral("şeker"), {}, {QStringLiteral("şEKER")}},
        {drIptal, QStringLiteral("abc"), {}, {}},
        {drTamam, QString(), {}, {}},
    };
    for (const Durum &d : durumlar) {
        istekler.nickHatirlat.clear();
        istekler.sifreHatirlat.clear();
        t->SifremiUnuttumCevap(d.sonuc, d.deger);
        EXPECT_EQ(istekler.nickHatirlat, d.mail) << d.deger.toStdString();
        EXPECT_EQ(istekler.sifreHatirlat, d.nick) << d.deger.toStdString();
    }
}

TEST_F(KayitliGirisTest, SavedNicksList)
{
    kur();
    TfrTabKayitliGiris *t = tab();
    // Nothing saved.
    t->iDigerNicklerMouseDown();
    EXPECT_EQ(resimAdi(t->iDigerNickler), QStringLiteral("pro_960_640"));
    t->iDigerNicklerMouseUp();
    EXPECT_EQ(resimAdi(t->iDigerNickler), QStringLiteral("pro_p_960_640"));
    EXPECT_EQ(dialogMetni(), QStringLiteral("Cihaza kayıtlı nickiniz yok"));
    dialoglariKapat();

    nickKaydet(QStringLiteral("birinci"), QStringLiteral("P1"));
    nickKaydet(QStringLiteral("ikinci"), QStringLiteral("P2"));
    nickKaydet(QStringLiteral("üçüncü"), QString(), false);
    nickKaydet(QStringLiteral("ikinci"), QStringLiteral("P2")); // the last used
    t = tab();
    EXPECT_EQ(t->ENick->text(), QStringLiteral("IKINCI"));
    tikla(t->iDigerNickler);
    auto *f = qobject_cast<TfrMyFrameDialog *>(kabuk->MyDialog()->GetFrame(1, false));
    ASSERT_TRUE(f);
    auto *liste = qobject_cast<TfrNicklerim *>(f->frame());
    ASSERT_TRUE(liste);
    ASSERT_EQ(liste->SatirAdet(), 3);
    // File order: a nick saved again keeps its place.
    EXPECT_EQ(liste->Satir(0)->GetMyLabel()->text(), QStringLiteral("üçüNCü"));
    EXPECT_EQ(liste->Satir(1)->GetMyLabel()->text(), QStringLiteral("IKINCI"));
    EXPECT_EQ(liste->Satir(2)->GetMyLabel()->text(), QStringLiteral("BIRINCI"));
    EXPECT_EQ(liste->imageW, 94);
    tur(40);
    resimKaydet("login_saved_nicks.png");

    // A row fills the login tab, the list closes.
    liste->SatirTiklandi(2);
    liste->SatirTiklandi(1); // only the first act counts
    EXPECT_EQ(t->ENick->text(), QStringLiteral("BIRINCI"));
    EXPECT_EQ(t->EParola->text(), QStringLiteral("P1"));
    tur(40);
    EXPECT_EQ(kabuk->MyDialog()->GetFrame(1, false), nullptr);

    // The delete icon removes the login and refills the tab from the last used one.
    tikla(t->iDigerNickler);
    f = qobject_cast<TfrMyFrameDialog *>(kabuk->MyDialog()->GetFrame(1, false));
    ASSERT_TRUE(f);
    liste = qobject_cast<TfrNicklerim *>(f->frame());
    ASSERT_TRUE(liste);
    liste->IkonTiklandi(1); // "IKINCI", the last used
    QList<TNickIni> kalan;
    kabuk->Ayarlar().InidenNickListeOku(kalan);
    ASSERT_EQ(kalan.size(), 2);
    EXPECT_EQ(kalan[0].Nick, QStringLiteral("üçüNCü"));
    EXPECT_EQ(t->ENick->text(), QStringLiteral("üçüNCü"));
    EXPECT_TRUE(t->EParola->text().isEmpty());
    tur(40);

    // Deleting the rest leaves the tab empty.
    for (int i = 0; i < 2; ++i) {
        tikla(t->iDigerNickler);
        f = qobject_cast<TfrMyFrameDialog *>(kabuk->MyDialog()->GetFrame(1, false));
        ASSERT_TRUE(f);
        qobject_cast<TfrNicklerim *>(f->frame())->IkonTiklandi(0);
        tur(40);
    }
    EXPECT_TRUE(t->ENick->text().isEmpty());
    EXPECT_TRUE(t->EParola->text().isEmpty());
}

// The saved nicks with the keyboard: Down, Up, End and Home move between the rows, from a nick to
// a nick and from a delete key to a delete key; Return on the nick reached fills the tab.
TEST_F(KayitliGirisTest, TheArrowsHomeAndEndMoveBetweenTheSavedNicks)
{
    kur();
    for (const char *n : {"birinci", "ikinci", "ucuncu", "dorduncu"})
        nickKaydet(QLatin1String(n), QStringLiteral("P"));
    TfrTabKayitliGiris *t = tab();
    tikla(t->iDigerNickler);
    auto *f = qobject_cast<TfrMyFrameDialog *>(kabuk->MyDialog()->GetFrame(1, false));
    ASSERT_TRUE(f);
    auto *liste = qobject_cast<TfrNicklerim *>(f->frame());
    ASSERT_TRUE(liste);
    ASSERT_EQ(liste->SatirAdet(), 4);
    tur(40);
    auto odak = [] { return QApplication::focusWidget(); };
    auto tus = [&](Qt::Key k) { QTest::keyClick(odak(), k); };
    liste->Satir(0)->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(odak(), liste->Satir(0));
    struct Adim
    {
        Qt::Key tus;
        int satir;
    };
    for (const Adim &a : {Adim{Qt::Key_Down, 1}, Adim{Qt::Key_Down, 2}, Adim{Qt::Key_Up, 1}, Adim{Qt::Key_End, 3},
                          Adim{Qt::Key_Down, 3}, Adim{Qt::Key_Home, 0}, Adim{Qt::Key_Up, 0}}) {
        tus(a.tus);
        EXPECT_EQ(odak(), liste->Satir(a.satir)) << a.tus;
    }
    // The delete key keeps its column.
    QWidget *sil = liste->Satir(0)->image;
    if (sil->focusPolicy() & Qt::TabFocus) {
        sil->setFocus(Qt::TabFocusReason);
        tus(Qt::Key_Down);
        EXPECT_EQ(odak(), liste->Satir(1)->image);
        tus(Qt::Key_End);
        EXPECT_EQ(odak(), liste->Satir(3)->image);
    }
    const QString son = liste->Satir(3)->GetMyLabel()->text();
    liste->Satir(0)->setFocus(Qt::TabFocusReason);
    tus(Qt::Key_End);
    ASSERT_EQ(odak(), liste->Satir(3));
    tus(Qt::Key_Return);
    tur(40);
    EXPECT_EQ(t->ENick->text(), son);
}

// The saved nicks under a hand that shakes: a press on a row's delete key, the pointer moved by
// 1 px (or by 1 and then 3), a release: the login goes, as on a still tap (the program used to
// die there of a stack overflow, the row handing the key's move on to the key for ever); a press
// that drags past the list's flick threshold is a scroll and deletes nothing. A shaking tap on a
// nick still fills the tab. Every widget of the list that hands the pointer on is found and
// dragged on.
TEST_F(KayitliGirisTest, TheSavedNicksDeleteKeyTakesAShakingTapAndADragIsAScroll)
{
    kur();
    const int kayitli = 9;
    for (int i = 0; i < kayitli; ++i)
        nickKaydet(QStringLiteral("nick%1").arg(i), QStringLiteral("P%1").arg(i));
    TfrTabKayitliGiris *t = tab();
    auto kalan = [&] {
        QList<TNickIni> l;
        kabuk->Ayarlar().InidenNickListeOku(l);
        return int(l.size());
    };
    auto ac = [&]() -> TfrNicklerim * {
        tikla(t->iDigerNickler);
        auto *f = qobject_cast<TfrMyFrameDialog *>(kabuk->MyDialog()->GetFrame(1, false));
        auto *l = f ? qobject_cast<TfrNicklerim *>(f->frame()) : nullptr;
        EXPECT_TRUE(l);
        tur(40);
        return l;
    };
    auto acik = [&] { return kabuk->MyDialog()->GetFrame(1, false) != nullptr; };

    // Dragged on every part of every widget that hands the pointer on: nothing runs.
    TfrNicklerim *liste = ac();
    ASSERT_TRUE(liste);
    ASSERT_EQ(liste->SatirAdet(), kayitli);
    const int bulunan = olayiletimi::iletenleriDene({kabuk->MyDialog()->GetFrame(1, false)}, olayiletimi::surukleme());
    EXPECT_EQ(bulunan, 1 + kayitli); // the list and each of its rows
    EXPECT_EQ(kalan(), kayitli);
    EXPECT_TRUE(acik());

    // A drag from a delete key past the flick threshold scrolls the list (it follows the held
    // pointer) and deletes nothing.
    olayiletimi::YukariGidenGozcu gozcu;
    ASSERT_TRUE(liste->LB->barShown());
    liste->LB->EnBasaKaydir();
    tur(40);
    const double once = liste->LB->contentPosition();
    ASSERT_TRUE(olayiletimi::parcadaOynat(liste->Satir(2)->image, {QPoint(0, -1), QPoint(0, -4), QPoint(0, -30)},
                                          gozcu, [&] {
                                              EXPECT_TRUE(QTest::qWaitFor(
                                                  [&] { return liste->LB->contentPosition() < once; }, 20000));
                                          }));
    tur(40);
    EXPECT_LT(liste->LB->contentPosition(), once);
    EXPECT_EQ(liste->LB->pressedRow(), nullptr);
    EXPECT_EQ(kalan(), kayitli);
    EXPECT_TRUE(acik());

    // A shaking tap on a delete key deletes its login; then one that shakes by 1 and 3 px.
    for (const std::vector<QPoint> &yol : {std::vector<QPoint>{QPoint(0, 1)}, std::vector<QPoint>{QPoint(1, 1), QPoint(0, 3)}}) {
        liste = ac();
        ASSERT_TRUE(liste);
        liste->LB->EnBasaKaydir();
        tur(40);
        const int once = kalan();
        const QString silinen = liste->Satir(0)->GetMyLabel()->text();
        ASSERT_TRUE(olayiletimi::parcadaOynat(liste->Satir(0)->image, yol, gozcu));
        tur(40);
        EXPECT_EQ(kalan(), once - 1);
        QList<TNickIni> l;
        kabuk->Ayarlar().InidenNickListeOku(l);
        for (const TNickIni &n : l)
            EXPECT_NE(n.Nick, silinen);
        EXPECT_FALSE(acik());
    }

    // A shaking tap on a nick fills the tab with it.
    liste = ac();
    ASSERT_TRUE(liste);
    const QString secilen = liste->Satir(1)->GetMyLabel()->text();
    ASSERT_TRUE(olayiletimi::parcadaOynat(liste->Satir(1), olayiletimi::titrekDokunus(), gozcu));
    tur(40);
    EXPECT_EQ(t->ENick->text(), secilen);
    EXPECT_FALSE(acik());
    for (const QString &d : gozcu.donenler)
        ADD_FAILURE() << "an event handed on came back: " << d.toStdString();
}

TEST_F(KayitliGirisTest, RememberMeThenARestartLogsInFromTheSavedNick)
{
    kur();
    kabuk->DosyayaYazInt(QStringLiteral("ayarlar"), QStringLiteral("benihatirla"), 1);
    denizGirsin();
    ASSERT_EQ(istekler.kayitli.size(), 1u);
    // The room list is complete: the login is saved with its choices.
    EXPECT_TRUE(zemin->GirisiCihazaKaydet());

    // A new run of the program on the same settings folder and key file.
    delete kabuk.data();
    istekler.kayitli.clear();
    kur();
    TfrTabKayitliGiris *t2 = tab();
    EXPECT_EQ(t2->ENick->text(), QStringLiteral("DENIZ"));
    EXPECT_TRUE(t2->otomatikGiris());
    tur();
    ASSERT_EQ(istekler.kayitli.size(), 1u);
    EXPECT_EQ(istekler.kayitli[0], (GirisKaydi{false, QStringLiteral("DENIZ"), QStringLiteral("SIFRE12")}));

    // Remember-nick off this time: the nick leaves the device.
    kabuk->DosyayaYazInt(QStringLiteral("ayarlar"), QStringLiteral("benihatirla"), 0);
    TfrTabKayitliGiris *t3 = tab();
    EXPECT_FALSE(t3->otomatikGiris());
    tikla(t3->Cb1);
    t3->TamamaBas();
    tur();
    EXPECT_TRUE(zemin->GirisiCihazaKaydet());
    QList<TNickIni> kalan;
    kabuk->Ayarlar().InidenNickListeOku(kalan);
    EXPECT_TRUE(kalan.isEmpty());

    // A guest nick is never saved.
    zemin->TutNick = QStringLiteral("M1234");
    zemin->TutNickHatirla = true;
    EXPECT_FALSE(zemin->GirisiCihazaKaydet());
    kabuk->Ayarlar().InidenNickListeOku(kalan);
    EXPECT_TRUE(kalan.isEmpty());
}

TEST_F(KayitliGirisTest, RememberMeOnAFileAtTheReadersBoundsKeepsTheFileAndSaysWhy)
{
    // A settings file at the reader's bound of sections, or of keys, or of bytes (seven keys just
    // under 4 MiB), with remember-me on: the login's save would make one section (and three keys)
    // more, past what the next start reads. The message names the cause.
    const auto yazildigiGibi = [](const QByteArray &b) {
        // As a save writes it, so a save of the same values leaves the same bytes.
        TIniFile ini(QString{});
        ini.parseBytes(b);
        return ini.toBytes();
    };
    const auto dolgu = [&](int bolum, int anahtar) {
        QByteArray b = "[ayarlar]\nbenihatirla=1\n";
        for (int i = 1; i < bolum; ++i)
            b += "[Dolgu" + QByteArray::number(i) + "]\n";
        if (anahtar > 1)
            b += "[Dolgu]\n";
        for (int i = 1; i < anahtar; ++i)
            b += "k" + QByteArray::number(i) + "=1\n";
        return yazildigiGibi(b);
    };
    const auto buyuk = [&] {
        QByteArray b = "[ayarlar]\nbenihatirla=1\n[Dolgu]\n";
        const qint64 her = (TIniFile::kEnBuyukDosya - 16 - b.size()) / 6 - 4;
        for (int i = 1; i <= 6; ++i)
            b += "k" + QByteArray::number(i) + "=" + QByteArray(her, 'x') + "\n";
        return yazildigiGibi(b);
    };
    const QString sayiMetni = QStringLiteral("çok fazla bölüm ya da ayar var");
    const QString boyutMetni = QStringLiteral("boyutu 4 MB sınırını geçiyor");
    const struct {
        const char *ad;
        QByteArray icerik;
        TAyarKaydiHatasi neden;
        QString soylenen;
        QString soylenmeyen;
        const char *resim;
    } durumlar[] = {
        {"4096 sections", dolgu(int(TIniFile::kEnFazlaBolum), 1), TAyarKaydiHatasi::Sayi, sayiMetni, boyutMetni,
         "ayar_siniri_bolum.png"},
        {"65 536 keys", dolgu(1, int(TIniFile::kEnFazlaAnahtar)), TAyarKaydiHatasi::Sayi, sayiMetni, boyutMetni,
         "ayar_siniri_anahtar.png"},
        {"seven keys just under 4 MiB", buyuk(), TAyarKaydiHatasi::Boyut, boyutMetni, sayiMetni,
         "ayar_siniri_boyut.png"},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        ASSERT_TRUE(TIniFile::sinirlarIcinde(d.icerik.size(), 0, 0));
        const QString yol = SettingsFilePath(xx101, xxMac);
        {
            QFile f(yol);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(d.icerik);
        }
        kur();
        denizGirsin();
        ASSERT_EQ(istekler.kayitli.size(), 1u);
        EXPECT_TRUE(zemin->TutNickHatirla);
        EXPECT_TRUE(zemin->GirisiCihazaKaydet());
        tur();
        // The file is as it was and the next start still reads it.
        QFile f(yol);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), d.icerik);
        const TIniFile sonraki(yol);
        EXPECT_FALSE(sonraki.loadFailed());
        EXPECT_EQ(sonraki.readInteger(QStringLiteral("ayarlar"), QStringLiteral("benihatirla"), 0), 1);
        // The user is told, in Turkish, once, and why.
        QStringList mesajlar;
        for (TfrMyShowMsgDialog *m : form.findChildren<TfrMyShowMsgDialog *>())
            if (m->LMesaj && m->LMesaj->text().startsWith(QStringLiteral("Ayarlarınız kaydedilemedi")))
                mesajlar << m->LMesaj->text();
        ASSERT_EQ(mesajlar.size(), 1) << mesajlar.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(mesajlar.first(), TfrOyunAltYapi::AyarKaydiHatasiMetni(d.neden));
        EXPECT_TRUE(mesajlar.first().contains(d.soylenen)) << mesajlar.first().toStdString();
        EXPECT_FALSE(mesajlar.first().contains(d.soylenmeyen)) << mesajlar.first().toStdString();
        EXPECT_TRUE(mesajlar.first().endsWith(QStringLiteral("Dosyadaki eski ayarlarınız korundu.")));
        resimKaydet(d.resim);
        delete kabuk.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        istekler.kayitli.clear();
    }
}

TEST_F(KayitliGirisTest, RememberMeOnAFilePastTheReadersBoundsNamesTheCauseAndKeepsTheFile)
{
    // A settings file the reader already refuses: one section or key past its counts, or a byte
    // past 4 MiB. A login with remember-me on would save on it: the save is refused, the file
    // stays as it is, and the user hears the reader's cause, not a disk fault. The reader's
    // refusal is logged once for the whole start and login, not at each of its reads.
    QByteArray bolumler;
    for (qsizetype i = 0; i <= TIniFile::kEnFazlaBolum; ++i)
        bolumler += "[Dolgu" + QByteArray::number(i) + "]\n";
    QByteArray anahtarlar = "[Dolgu]\n";
    for (qsizetype i = 0; i <= TIniFile::kEnFazlaAnahtar; ++i)
        anahtarlar += "k" + QByteArray::number(i) + "=1\n";
    const QByteArray buyuk = "[Dolgu]\nk=" + QByteArray(TIniFile::kEnBuyukDosya, 'x') + "\n";
    const struct {
        const char *ad;
        QByteArray icerik;
        TAyarKaydiHatasi neden;
    } durumlar[] = {
        {"4097 sections", bolumler, TAyarKaydiHatasi::Sayi},
        {"65 537 keys", anahtarlar, TAyarKaydiHatasi::Sayi},
        {"past 4 MiB", buyuk, TAyarKaydiHatasi::Boyut},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        const QString yol = SettingsFilePath(xx101, xxMac);
        {
            QFile f(yol);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(f.write(d.icerik), d.icerik.size());
        }
        const TUyariSayaci okuyucu({QStringLiteral("Settings file too large, refused"),
                                    QStringLiteral("Settings file refused"),
                                    QStringLiteral("Settings file cannot be read whole")});
        kur();
        denizGirsin();
        ASSERT_EQ(istekler.kayitli.size(), 1u);
        EXPECT_TRUE(zemin->TutNickHatirla);
        zemin->GirisiCihazaKaydet();
        tur();
        QFile f(yol);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.readAll() == d.icerik);
        QStringList mesajlar;
        for (TfrMyShowMsgDialog *m : form.findChildren<TfrMyShowMsgDialog *>())
            if (m->LMesaj && m->LMesaj->text().startsWith(QStringLiteral("Ayarlarınız kaydedilemedi")))
                mesajlar << m->LMesaj->text();
        ASSERT_EQ(mesajlar.size(), 1) << mesajlar.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(mesajlar.first(), TfrOyunAltYapi::AyarKaydiHatasiMetni(d.neden));
        EXPECT_TRUE(mesajlar.first().contains(QStringLiteral("ayar dosyası çok büyüdü")))
            << mesajlar.first().toStdString();
        EXPECT_FALSE(mesajlar.first().contains(QStringLiteral("Diskte yer kalmamış")));
        EXPECT_EQ(okuyucu.satir(), 1u);
        if (d.neden == TAyarKaydiHatasi::Boyut)
            resimKaydet("ayar_okunamayan_boyut.png");
        delete kabuk.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        istekler.kayitli.clear();
    }
}

TEST_F(KayitliGirisTest, OtherBuildKindsNeverRememberThePassword)
{
    kur(xx101, TExeSTest);
    TfrTabKayitliGiris *t = tab();
    EXPECT_FALSE(t->cb2->isEnabled());
    EXPECT_FALSE(t->hatirla2);
    EXPECT_FALSE(zemin->TutSifreHatirla);
}

} // namespace

// After a refused character the hint lies under the nick field, over the password field; a click
// on the password field reaches the field (the hint takes no press), so what is typed next goes
// there and not into the nick field.
TEST_F(KayitliGirisTest, TheRefusedCharacterHintLetsAClickThroughToTheFieldUnderIt)
{
    kur();
    TfrTabKayitliGiris *t = tab();
    QApplication::setActiveWindow(&form);
    t->ENick->setFocus();
    QTest::keyClicks(t->ENick, QStringLiteral("ALI"));
    // A letter of another alphabet, as a keyboard layout types it.
    QKeyEvent bas(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("Ж"));
    QCoreApplication::sendEvent(t->ENick, &bas);
    tur();
    ASSERT_EQ(t->ENick->text(), QStringLiteral("ALI"));
    ASSERT_GT(t->ENick->reddedilenSayisi(), 0);
    // The click lands on whatever the window system finds at that point of the screen.
    const QPoint nokta = t->EParola->mapToGlobal(t->EParola->rect().center());
    QWidget *hedef = QApplication::widgetAt(nokta);
    ASSERT_TRUE(hedef);
    QTest::mouseClick(hedef, Qt::LeftButton, {}, hedef->mapFromGlobal(nokta));
    tur();
    EXPECT_TRUE(t->EParola->hasFocus());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("pw"));
    EXPECT_EQ(t->ENick->text(), QStringLiteral("ALI"));
    EXPECT_EQ(t->EParola->text(), QStringLiteral("pw"));
}
