// The login host and its tabs as assistive technology sees them: every visible control has a
// name, the pictures of the login tabs are buttons, check boxes and radio buttons whose actions
// do what a tap does, and the saved-nicks list reads each delete icon after its nick.

#include "tests/support/ErisimAraclari.h"
#include "tests/shell/login/GirisFixture.h"

#include "room/frTabMesaj.h"
#include "room/frTabSunucuOdaListesi.h"
#include "shell/frNicklerim.h"
#include "shell/frTabKayitliGiris.h"
#include "shell/frTabMisafirChatGiris.h"
#include "shell/frTabUyeOlGuncelle.h"
#include "ui/base/Erisilebilirlik.h"
#include "ui/base/ImageWidget.h"
#include "ui/controls/ImageButtons.h"
#include "ui/controls/MyEdit.h"

#include <QAccessible>
#include <QComboBox>

#include <functional>

namespace {

class GirisErisimTest : public GirisTest
{
protected:
    QAccessibleInterface *kok() { return QAccessible::queryAccessibleInterface(&form); }
    void eylem(QAccessibleInterface *i, const QString &ad) { i->actionInterface()->doAction(ad); }
};

TEST_F(GirisErisimTest, EveryScreenOfTheLoginHostNamesItsControls)
{
    kur();
    nickKaydet(QStringLiteral("ali"), QStringLiteral("P1"));
    struct Ekran
    {
        const char *ad;
        std::function<void()> kur;
    };
    const Ekran ekranlar[] = {
        {"message tab with reconnect", [&] { zemin->MesajTabindaGoster(QStringLiteral("Bağlantı koptu"), true); }},
        {"server list",
         [&] {
             lobi.sunucular = {Tserver{QStringLiteral("Sunucu 1"), QStringLiteral("127.0.0.1"), 4000, 1, 12, 500}};
             zemin->SunucuOdaListesiOlustur(1);
         }},
        {"room list",
         [&] {
             TfrTabSunucuOdaListesi *l = zemin->SunucuOdaListesiOlustur(2);
             l->OdaStrEkle(QStringLiteral("Genel Salon"));
             l->ListeyiEtkinlestir();
             zemin->HemenOynaGoster(true);
         }},
        {"registered login", [&] { zemin->KayitliGirisOlustur(false, false, false); }},
        {"saved nicks",
         [&] {
             TfrTabKayitliGiris *t = zemin->KayitliGirisOlustur(false, false, false);
             t->iDigerNicklerMouseDown();
             t->iDigerNicklerMouseUp();
         }},
        {"guest tab", [&] { zemin->MisafirChatGirisOlustur(); }},
    };
    for (const Ekran &e : ekranlar) {
        SCOPED_TRACE(e.ad);
        dialoglariKapat();
        e.kur();
        tur(40);
        EXPECT_EQ(adsizlar(&form), "");
    }
    // The host's picture-only back button by what it does.
    EXPECT_TRUE(erisimdeBul(kok(), QStringLiteral("Geri"), QAccessible::PushButton));
}

TEST_F(GirisErisimTest, RegisteredLoginPicturesActLikeTaps)
{
    kur();
    TfrTabKayitliGiris *t = zemin->KayitliGirisOlustur(false, false, false);
    tur();
    // The remember checks: state and toggle, the same rule as a tap.
    QAccessibleInterface *nick = erisimdeBul(kok(), QStringLiteral("Nicki Hatırla"), QAccessible::CheckBox);
    QAccessibleInterface *sifre = erisimdeBul(kok(), QStringLiteral("Şifreyi Hatırla"), QAccessible::CheckBox);
    ASSERT_TRUE(nick && sifre);
    EXPECT_TRUE(nick->state().checked);
    EXPECT_TRUE(sifre->state().checked);
    eylem(nick, QAccessibleActionInterface::toggleAction());
    EXPECT_FALSE(t->hatirla1);
    EXPECT_FALSE(nick->state().checked);
    EXPECT_FALSE(sifre->state().checked); // remember-nick off takes remember-password with it
    EXPECT_FALSE(zemin->TutSifreHatirla);
    eylem(sifre, QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(sifre->state().checked);
    EXPECT_FALSE(nick->state().checked);

    // "Tamam" with empty fields: the same message as a tap, nothing sent.
    QAccessibleInterface *tamam = erisimdeBul(kok(), QStringLiteral("Tamam"), QAccessible::PushButton);
    ASSERT_TRUE(tamam);
    eylem(tamam, QAccessibleActionInterface::pressAction());
    EXPECT_EQ(dialogMetni(), QStringLiteral("Nick ve Şifre Boş Bırakılamaz.."));
    EXPECT_TRUE(istekler.kayitli.empty());
    EXPECT_FALSE(t->tamambasili);
    dialoglariKapat();

    // The saved-nicks picture with nothing saved, and "Şifremi Unuttum".
    QAccessibleInterface *nickler = erisimdeBul(kok(), QStringLiteral("Cihaza Kayıtlı Nickler"), QAccessible::PushButton);
    ASSERT_TRUE(nickler);
    eylem(nickler, QAccessibleActionInterface::pressAction());
    EXPECT_EQ(dialogMetni(), QStringLiteral("Cihaza kayıtlı nickiniz yok"));
    dialoglariKapat();
    QAccessibleInterface *unuttum = erisimdeBul(kok(), QStringLiteral("Şifremi Unuttum"), QAccessible::PushButton);
    ASSERT_TRUE(unuttum);
    eylem(unuttum, QAccessibleActionInterface::pressAction());
    EXPECT_EQ(dialogMetni(), QStringLiteral("Nickinizi veya Email Adresinizi Giriniz"));
}

TEST_F(GirisErisimTest, SavedNickRowAndItsDeleteIconCarryTheNick)
{
    kur();
    nickKaydet(QStringLiteral("ali"), QStringLiteral("P1"));
    nickKaydet(QStringLiteral("veli"), QStringLiteral("P2"));
    TfrTabKayitliGiris *t = zemin->KayitliGirisOlustur(false, false, false);
    t->iDigerNicklerMouseDown();
    t->iDigerNicklerMouseUp();
    tur(40);
    ASSERT_TRUE(erisimdeBul(kok(), QStringLiteral("ALI"), QAccessible::ListItem));
    QAccessibleInterface *sil = erisimdeBul(kok(), QStringLiteral("ALI: Sil"), QAccessible::PushButton);
    ASSERT_TRUE(sil);
    eylem(sil, QAccessibleActionInterface::pressAction());
    QList<TNickIni> kalan;
    kabuk->Ayarlar().InidenNickListeOku(kalan);
    ASSERT_EQ(kalan.size(), 1);
    EXPECT_EQ(kalan[0].Nick, QStringLiteral("VELI"));
}

TEST_F(GirisErisimTest, GuestTabGenderIsARadioPairAndTheCityOpensItsList)
{
    kur();
    TfrTabMisafirChatGiris *t = zemin->MisafirChatGirisOlustur();
    tur();
    QAccessibleInterface *bay = erisimdeBul(kok(), QStringLiteral("Bay"), QAccessible::RadioButton);
    QAccessibleInterface *bayan = erisimdeBul(kok(), QStringLiteral("Bayan"), QAccessible::RadioButton);
    ASSERT_TRUE(bay && bayan);
    EXPECT_FALSE(bay->state().checked || bayan->state().checked);
    eylem(bayan, QAccessibleActionInterface::pressAction());
    EXPECT_EQ(t->cinsiyet, 1);
    EXPECT_TRUE(bayan->state().checked);
    EXPECT_FALSE(bay->state().checked);
    QAccessibleInterface *sehir = erisimdeBul(kok(), QStringLiteral("Şehir"), QAccessible::ComboBox);
    ASSERT_TRUE(sehir);
    t->CbSehirgizliChange(3);
    EXPECT_EQ(sehir->text(QAccessible::Value), t->ESehirler->text());
    EXPECT_FALSE(t->ESehirler->text().isEmpty());
    EXPECT_TRUE(erisimdeBul(kok(), QStringLiteral("Tamam"), QAccessible::PushButton));
}

} // namespace

namespace {
// The city lists of the guest tab and of the sign-up form, and how each opens and chooses.
struct SehirListesi
{
    const char *ad;
    TMyEdit *alan;
    QComboBox *liste;
    std::function<void()> ac;
    std::function<void(int)> sec;
};
// The objects on show under i with this role and name.
int gorunenSayisi(QAccessibleInterface *i, const QString &ad, QAccessible::Role rol, int derinlik = 0)
{
    if (!i || derinlik > 60 || i->state().invisible)
        return 0;
    int n = i->role() == rol && i->text(QAccessible::Name) == ad ? 1 : 0;
    for (int k = 0; k < i->childCount(); ++k)
        n += gorunenSayisi(i->child(k), ad, rol, derinlik + 1);
    return n;
}
} // namespace

// The city list reads the chosen city as its text (what assistive technology reads of a control),
// and while its list is open the open list is the one city list on show.
TEST_F(GirisErisimTest, TheCityListReadsTheChosenCityAndShowsOnce)
{
    kur();
    const QString sehir = GetUiText(17);
    const auto misafir = [&]() -> SehirListesi {
        TfrTabMisafirChatGiris *t = zemin->MisafirChatGirisOlustur();
        return {"guest", t->ESehirler, t->CbSehirgizli, [t] { t->ESehirlerMouseUp(); },
                [t](int i) { t->CbSehirgizliChange(i); }};
    };
    const auto uyeOl = [&]() -> SehirListesi {
        TfrTabUyeOlGuncelle *t = zemin->UyeOlGuncelleOlustur(ktYeniKayitNormal);
        return {"sign-up", t->ESehirler, t->CbSehirgizli, [t] { t->SehirListesiniAc(); },
                [t](int i) { t->CbSehirgizliChange(i); }};
    };
    for (const auto &olustur : {std::function<SehirListesi()>(misafir), std::function<SehirListesi()>(uyeOl)}) {
        dialoglariKapat();
        const SehirListesi l = olustur();
        SCOPED_TRACE(l.ad);
        tur(40);
        l.sec(l.liste->findText(QStringLiteral("İzmir")));
        tur();
        QAccessibleInterface *i = QAccessible::queryAccessibleInterface(l.alan);
        ASSERT_TRUE(i);
        EXPECT_EQ(i->role(), QAccessible::ComboBox);
        EXPECT_EQ(i->text(QAccessible::Name), sehir);
        ASSERT_TRUE(i->textInterface());
        EXPECT_EQ(i->textInterface()->characterCount(), 5);
        EXPECT_EQ(i->textInterface()->text(0, 5), QStringLiteral("İzmir"));
        EXPECT_EQ(gorunenSayisi(kok(), sehir, QAccessible::ComboBox), 1);

        l.ac();
        tur();
        ASSERT_TRUE(l.liste->isVisible());
        EXPECT_EQ(gorunenSayisi(kok(), sehir, QAccessible::ComboBox), 1);
        l.sec(l.liste->findText(QStringLiteral("Ankara")));
        tur();
        EXPECT_FALSE(l.liste->isVisible());
        EXPECT_EQ(gorunenSayisi(kok(), sehir, QAccessible::ComboBox), 1);
        EXPECT_FALSE(i->state().invisible);
        EXPECT_EQ(i->textInterface()->text(0, i->textInterface()->characterCount()), QStringLiteral("Ankara"));
    }
}

// The sign-up form's age takes digits only, whatever sets it: typed, or set through the
// accessibility interface as a screen reader or voice input sets it.
TEST_F(GirisErisimTest, TheSignUpAgeTakesDigitsOnlyWhateverSetsIt)
{
    kur();
    TfrTabUyeOlGuncelle *t = zemin->UyeOlGuncelleOlustur(ktYeniKayitNormal);
    tur(40);
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(t->EYas);
    ASSERT_TRUE(i && i->editableTextInterface());
    const std::vector<std::pair<const char *, std::function<void(const QString &)>>> yollar = {
        {"value", [&](const QString &s) { i->setText(QAccessible::Value, s); }},
        {"insert", [&](const QString &s) { i->editableTextInterface()->insertText(0, s); }},
        {"replace",
         [&](const QString &s) { i->editableTextInterface()->replaceText(0, int(t->EYas->text().size()), s); }},
    };
    for (const auto &[yol, koy] : yollar) {
        t->EYas->clear();
        koy(QStringLiteral("Me"));
        EXPECT_EQ(t->EYas->text(), QString()) << yol;
        koy(QStringLiteral("2a"));
        EXPECT_EQ(t->EYas->text(), QStringLiteral("2")) << yol;
    }
}
