// The guest tab (the chat game's form; a game client sends its fixed guest packet instead): the
// order of its checks, review mode, the city list.

#include "tests/shell/login/GirisFixture.h"

#include "shell/frTabMisafirChatGiris.h"
#include "ui/base/ImageWidget.h"
#include "ui/base/LabelWidget.h"
#include "ui/controls/ImageButtons.h"
#include "ui/controls/MyEdit.h"

#include <QComboBox>

namespace {

using MisafirGirisTest = GirisTest;

TEST_F(MisafirGirisTest, CityListOf84InOrder)
{
    const QStringList l = TfrTabMisafirChatGiris::SehirListesi();
    // The 84 rows are three put in front, İstanbul, Almanya and Yurt Dışı, and then 81 more
    // starting with Adana at index 3.
    ASSERT_EQ(l.size(), 84);
    EXPECT_EQ(l.mid(0, 4), (QStringList{QStringLiteral("İstanbul"), QStringLiteral("Almanya"),
                                        QStringLiteral("Yurt Dışı"), QStringLiteral("Adana")}));
    // İstanbul is listed twice, at index 0 and again at 3 + 40 = 43, so a search by text from the
    // start finds the front row.
    EXPECT_EQ(l.count(QStringLiteral("İstanbul")), 2);
    EXPECT_EQ(l.indexOf(QStringLiteral("İstanbul"), 1), 3 + 40);
    EXPECT_TRUE(l.contains(QStringLiteral("Kocaeli(izmit)")));
    EXPECT_TRUE(l.contains(QStringLiteral("Sakarya(Adapazarı)")));
    // These two neighbours are not in alphabetical order; sorting the list would break this check.
    EXPECT_EQ(l.indexOf(QStringLiteral("Kırklareli")) + 1, l.indexOf(QStringLiteral("Kırıkkale")));
    EXPECT_EQ(l.last(), QStringLiteral("Zonguldak"));
}

// One form is filled step by step, gender, then age, then city, so each refused TamamaBas shows
// which check comes next.
TEST_F(MisafirGirisTest, ChecksInOrderThenTheGuestLogin)
{
    kur(xxChat);
    TfrTabMisafirChatGiris *t = zemin->MisafirChatGirisOlustur();
    ui::DockLayout::realign(t);
    EXPECT_TRUE(t->objectName().startsWith(QStringLiteral("frTabMisafirChatG")));
    // 2 means no gender chosen yet; the taps below set 1 for Lbayan and 0 for iBay.
    EXPECT_EQ(t->cinsiyet, 2);
    EXPECT_EQ(t->LBay->text(), QStringLiteral("Bay"));
    EXPECT_EQ(t->Lbayan->text(), QStringLiteral("Bayan"));
    EXPECT_EQ(t->EYas->placeholderText(), QStringLiteral("Yaş"));
    EXPECT_EQ(t->EYas->maxLength(), 2);
    EXPECT_EQ(t->ESehirler->placeholderText(), QStringLiteral("Şehir"));
    // A tap never focuses the city field (no typing there); only Tab reaches it, to open the list.
    EXPECT_EQ(t->ESehirler->focusPolicy(), Qt::TabFocus);
    EXPECT_EQ(t->CbSehirgizli->count(), 84);
    EXPECT_FALSE(t->CbSehirgizli->isVisible());
    EXPECT_EQ(t->iBay->imageName(), QStringLiteral("cins_unc_960_640"));
    EXPECT_TRUE(zemin->GeriEkrandaMi());

    // Nothing filled: only the gender hint.
    EXPECT_FALSE(t->TamamaBas());
    EXPECT_EQ(dialogMetni(), QStringLiteral("Cinsiyet Bilgisini Boş Bırakmışsınız!"));
    // One choice is made on a label and the other on an image: both take the tap, and choosing one
    // unchecks the other.
    QTest::mouseClick(t->Lbayan, Qt::LeftButton);
    EXPECT_EQ(t->cinsiyet, 1);
    EXPECT_EQ(t->iBayan->imageName(), QStringLiteral("cins_c_960_640"));
    EXPECT_EQ(t->iBay->imageName(), QStringLiteral("cins_unc_960_640"));
    QTest::mouseClick(t->iBay, Qt::LeftButton);
    EXPECT_EQ(t->cinsiyet, 0);
    EXPECT_EQ(t->iBay->imageName(), QStringLiteral("cins_c_960_640"));

    // Age: empty or not a number.
    for (const char *yas : {"", "ab", "1a", "-1"}) {
        // Each sample fits the field's two characters, so none is cut short; "-1" is a number and
        // is still refused.
        t->EYas->setText(QLatin1String(yas));
        EXPECT_FALSE(t->TamamaBas()) << yas;
        EXPECT_EQ(dialogMetni(), QStringLiteral("Yaş Bilgisini Boş Bırakmışsınız!")) << yas;
    }
    t->EYas->setText(QStringLiteral("25"));
    EXPECT_FALSE(t->TamamaBas());
    EXPECT_EQ(dialogMetni(), QStringLiteral("Şehir Bilgisini Boş Bırakmışsınız!"));
    // None of the refused attempts above has sent a guest request.
    EXPECT_TRUE(istekler.misafir.empty());

    // The city only comes from the list.
    t->CbSehirgizliChange(t->CbSehirgizli->findText(QStringLiteral("İzmir")));
    EXPECT_EQ(t->ESehirler->text(), QStringLiteral("İzmir"));
    EXPECT_FALSE(t->CbSehirgizli->isVisible());
    // Closes the hints of the refused attempts before the picture is taken.
    dialoglariKapat();
    resimKaydet("login_guest.png");
    EXPECT_TRUE(t->TamamaBas());
    ASSERT_EQ(istekler.misafir.size(), 1u);
    // 0 comes from the tap on iBay, 25 from the age text, İzmir from the list.
    EXPECT_EQ(istekler.misafir[0], (MisafirKaydi{0, 25, QStringLiteral("İzmir")}));
    EXPECT_EQ(dialogMetni(), QStringLiteral("Ana Bilgisayardan Oda İsimleri Alınıyor..."));
}

TEST_F(MisafirGirisTest, ReviewModeSendsAnUntouchedFormAtOnce)
{
    kur(xxChat);
    // Set before the tab is created, because creating it already sends the request; TamamaBas is
    // not called here.
    kabuk->WebdenAyar.UygulamaOnaybekliyor = true;
    zemin->MisafirChatGirisOlustur();
    ASSERT_EQ(istekler.misafir.size(), 1u);
    // With nothing tapped or typed, gender goes out as 0, not the form's unchosen 2, age as 0, and
    // the city is the list's first row.
    EXPECT_EQ(istekler.misafir[0], (MisafirKaydi{0, 0, QStringLiteral("İstanbul")}));
}

} // namespace
