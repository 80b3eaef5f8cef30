// The sign-up and account-update tab in its three kinds, the sign-up choice and the page viewer,
// the membership screens, and the promotional surfaces (other apps, the new app, the
// rate-the-app prompt, the banner and the top text bar), each over the real main form in a
// settings folder of its own with a session that never connects.

#include "tools/screenshots/ShotAreas.h"

#include "tests/support/KabukDublorleri.h"

#include <QPointer>

#include "common/IniFile.h"
#include "common/Rounding.h"
#include "common/ServiceConfig.h"
#include "protocol/SharedRecords.h"
#include "shell/ParolaKasasi.h"
#include "shell/Reklamlar.h"
#include "shell/WebdenAyar.h"
#include "shell/frBesYildizTesvik.h"
#include "shell/frDigerUygulamalar.h"
#include "shell/frFaceConnectUyelik.h"
#include "shell/frGriZemin.h"
#include "shell/frSuperOlun.h"
#include "shell/frSuperlikAvantajlari.h"
#include "shell/frSuperlikBilgi.h"
#include "shell/frTabUyeOlGuncelle.h"
#include "shell/frUyeOlSecimi.h"
#include "shell/frmOyun.h"
#include "ui/controls/MyEdit.h"
#include "ui/dialogs/DmMyDialog.h"

#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <memory>

namespace screenshots {

namespace {

// A page view that shows a line of text instead of a web page.
class TResimSayfa : public ISayfaGorunumu
{
public:
    // The label becomes a child of the given parent, which owns it; this object only points at it.
    explicit TResimSayfa(QWidget *parent)
    {
        m_etiket = new QLabel(QStringLiteral("Kullanıcı Sözleşmesi\n\nBu, yerel deneme servisinin sözleşme sayfasıdır."), parent);
        m_etiket->setAlignment(Qt::AlignCenter);
        // Plain text keeps Qt from guessing at markup, and the line breaks show as written.
        m_etiket->setTextFormat(Qt::PlainText);
    }
    QWidget *Widget() override { return m_etiket; }
    // Loads nothing: it notes the address and reports success, so the viewer goes on as with a
    // loaded page and Adres() gives back the address last asked for.
    bool Yukle(const QUrl &adres) override
    {
        m_adres = adres;
        return true;
    }
    QUrl Adres() const override { return m_adres; }
    void Temizle() override {}

private:
    // Not owned here, so it must not be used once the parent widget has gone.
    QLabel *m_etiket = nullptr;
    QUrl m_adres;
};

// The running program behind one shot. Each render function makes its own on the stack, so no shot
// sees the settings or open dialogs of another. The constructor redirects the settings folder and
// builds the form; the destructor undoes both in reverse.
struct Program
{
    // Declared first, so the folder is removed last, after the destructor body has deleted the
    // form that uses it.
    QTemporaryDir dir;
    // QPointer turns null when the widget is deleted elsewhere, so the destructor can neither
    // touch nor delete it twice.
    QPointer<TfrmOyun> form;
    // A child of the shell: a key pressed on it may free it before the program goes.
    QPointer<TfrGriZemin> griZemin;

    Program()
    {
        // Must come before the form is built, so that the form starts from the empty temporary
        // folder and not from the user's.
        SetUserDocumentsFolder(dir.path());
        ServiceConfig::clearSettingsEntries();
        TfrmOyunAyarlari a;
        a.servisler.oturum = [](TfrOyunAltYapi &) { return std::make_unique<TBosOturum>(); };
        a.servisler.navigasyon = [](TfrOyunAltYapi &) { return std::make_unique<TBosNavigasyon>(); };
        // The adverts are the real class, unlike the session and navigation doubles; renderAdverts
        // casts to it.
        a.servisler.reklamlar = [](TfrOyunAltYapi &k) -> std::unique_ptr<IKabukReklamlar> {
            return std::make_unique<TReklamlar>(k);
        };
        // The vault's key file lies in the temporary folder and disappears with it.
        a.secenekler.parolaKasasi = std::make_shared<TDosyaAnahtarliParolaKasasi>(dir.filePath(QStringLiteral("k.key")));
        a.secenekler.uzaktanAyarIndir = false;
        // A request to end the application does nothing, so a screen cannot stop the tool in the
        // middle of a run.
        a.uygulamayiSonlandir = [] {};
        form = new TfrmOyun(std::move(a));
        form->show();
        // A window that is not exposed in time is only reported; the shot goes on and its picture
        // is still checked.
        if (!QTest::qWaitForWindowExposed(form.data()))
            std::fprintf(stderr, "screenshots: the membership form was not shown\n");
        TfrOyunAltYapi *k = kabuk();
        // With the settings download switched off, the app lists are filled in by hand.
        // renderOtherApps and renderNewApp show these entries.
        k->WebdenAyar.DigerUygulamalarList = {
            {QStringLiteral("xxBatak"), QStringLiteral("https://magaza.example/batak"), QStringLiteral("Batak oynamak ister misiniz?")},
            {QStringLiteral("xxOkey"), QStringLiteral("https://magaza.example/okey"), QStringLiteral("Okey Dedo")}};
        k->WebdenAyar.YeniUygulama =
            TDigerUygulamalar{QStringLiteral("xxKing"), QStringLiteral("https://magaza.example/king"),
                              QStringLiteral("Yeni King oyunumuzu denediniz mi?")};
    }
    ~Program()
    {
        // Dialogs are removed while the shell is still alive. Each step is tested because the form
        // may already be gone.
        if (form && form->frOyunAltYapi() && form->frOyunAltYapi()->MyDialog())
            form->frOyunAltYapi()->MyDialog()->frYokEtHepsi();
        // The grey ground holds a reference to the shell, so it goes before the form. If it was
        // freed earlier the pointer is null, and deleting null does nothing.
        delete griZemin.data();
        delete form.data();
        // Settings and folder are reset only after the form is gone, so anything it does while
        // closing still meets the temporary folder.
        ServiceConfig::clearSettingsEntries();
        SetUserDocumentsFolder(QString());
    }
    TfrOyunAltYapi *kabuk() const { return form->frOyunAltYapi(); }
    // Makes the grey ground on first use, or again if a key has freed it, and raises it above the
    // shell's other children. The reference holds only as long as that widget lives.
    TfrGriZemin &konak()
    {
        if (!griZemin) {
            griZemin = new TfrGriZemin(*kabuk(), kabuk(), TGirisZeminiServisleri{});
            griZemin->show();
            griZemin->raise();
        }
        return *griZemin;
    }
    QImage resim(const ShotContext &ctx)
    {
        // The short wait runs the event loop, so pending layout and paint work is done before the
        // walk and the grab.
        QTest::qWait(20);
        ctx.gezin(form.data());
        return form->grab().toImage();
    }
};

// Fills the fields that all kinds share. The nick depends on the kind: a member's in capitals for
// an update, a fresh one with digits for a new account. The e-mail field is left to the caller.
TfrTabUyeOlGuncelle *form(Program &p, TKayitYapGuncelleTur tur)
{
    TfrTabUyeOlGuncelle *t = p.konak().UyeOlGuncelleOlustur(tur);
    t->EAd->setText(QStringLiteral("Ayşe"));
    t->Esoyad->setText(QStringLiteral("Yılmaz"));
    t->ENick->setText(tur == ktGuncelle ? QStringLiteral("AYSE") : QStringLiteral("ayse101"));
    t->EYas->setText(QStringLiteral("28"));
    t->ESehirler->setText(QStringLiteral("İstanbul"));
    return t;
}

} // namespace

QImage renderSignUpNew(const ShotContext &ctx)
{
    Program p;
    TfrTabUyeOlGuncelle *t = form(p, ktYeniKayitNormal);
    t->CinsiyetClickOrtak(false);
    t->EEMail->setText(QStringLiteral("ayse@ornek.com"));
    return p.resim(ctx);
}

// The new account's form worked with the keyboard: Tab has come down to "Bayan" (the ring on
// its half of the gender row), an age letter refused with the age hint.
QImage renderSignUpKeyboard(const ShotContext &ctx)
{
    Program p;
    TfrTabUyeOlGuncelle *t = form(p, ktYeniKayitNormal);
    t->EEMail->setText(QStringLiteral("ayse@ornek.com"));
    // form() has put 28 here; clearing it makes the typed keys the only source of the text. Of
    // "2V8" the letter is refused, which brings up the hint.
    t->EYas->clear();
    t->EYas->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(t->EYas, QStringLiteral("2V8"));
    t->EAd->setFocus(Qt::OtherFocusReason);
    // Each Tab moves the focus, so the target is asked for again every time. The count of four
    // depends on the tab order from the first-name field; a field added between changes where the
    // ring ends.
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    return p.resim(ctx);
}

namespace {

// The city list opened by a tap on the city field: the list's own window drawn over the form at
// its place. guncelle: the account update's form (filled in as a member's), else a new account's.
QImage sehirListesi(const ShotContext &ctx, bool guncelle)
{
    Program p;
    TfrTabUyeOlGuncelle *t = form(p, guncelle ? ktGuncelle : ktYeniKayitNormal);
    t->ESehirler->setText(QString());
    // The field is scrolled into view before its place is worked out and tapped.
    t->SB->ensureWidgetVisible(t->ESehirler, 0, 0);
    // The point is in SBIcerik's coordinates but is pressed on LyEnUstYuzey, so the two must share
    // an origin. mapTo also needs SBIcerik to be an ancestor of the field.
    const QPoint yer = t->ESehirler->mapTo(t->SBIcerik, t->ESehirler->rect().center());
    QTest::mousePress(t->LyEnUstYuzey, Qt::LeftButton, {}, yer);
    QTest::mouseRelease(t->LyEnUstYuzey, Qt::LeftButton, {}, yer);
    // The combo box shows its list in a window of its own; this is that window, not the view
    // inside it.
    QWidget *liste = t->CbSehirgizli->view()->window();
    if (!QTest::qWaitFor([&] { return liste->isVisible(); }, 2000))
        std::fprintf(stderr, "screenshots: the city list did not open\n");
    QImage r = p.resim(ctx);
    QPainter boya(&r);
    // The form's grab does not include other windows, so the list is painted on top. Its screen
    // position less the form's gives the place: a list at (140, 300) over a form at (100, 50) is
    // drawn at (40, 250).
    boya.drawImage(liste->geometry().topLeft() - p.form->mapToGlobal(QPoint(0, 0)), liste->grab().toImage());
    boya.end();
    // Closed only after its picture is taken, and before the program behind it is destroyed.
    t->CbSehirgizli->hidePopup();
    return r;
}

} // namespace

QImage renderSignUpCityList(const ShotContext &ctx) { return sehirListesi(ctx, false); }
QImage renderUpdateCityList(const ShotContext &ctx) { return sehirListesi(ctx, true); }

QImage renderSignUpUpdate(const ShotContext &ctx)
{
    Program p;
    TfrTabUyeOlGuncelle *t = form(p, ktGuncelle);
    TKayitGucellemeKayitlar k;
    k.Ad = QStringLiteral("Ayşe");
    k.Soyad = QStringLiteral("Yılmaz");
    k.Nick = QStringLiteral("AYSE");
    k.yas = 28;
    k.cinsiyet = 1;
    // Differs from the city form() typed, so the picture shows whether the record replaced it.
    k.sehir = QStringLiteral("İzmir");
    k.email = QStringLiteral("AYSE@ORNEK.COM");
    k.sifre = QStringLiteral("GIZLI");
    t->KayitlariDoldur(k);
    return p.resim(ctx);
}

QImage renderSignUpSocial(const ShotContext &ctx)
{
    Program p;
    TfrTabUyeOlGuncelle *t = form(p, ktYeniKayitFace);
    t->EEMail->setText(QStringLiteral("gizli1"));
    return p.resim(ctx);
}

QImage renderSignUpChoice(const ShotContext &ctx)
{
    Program p;
    TfrUyeOlSecimi::Goster(*p.kabuk());
    return p.resim(ctx);
}

QImage renderPageViewer(const ShotContext &ctx)
{
    Program p;
    TfrFaceConnectUyelik::Goster(*p.kabuk(), QStringLiteral("https://www.dedo101.example/genelsozlesme.htm"),
                                 [](QWidget *parent) { return std::make_unique<TResimSayfa>(parent); });
    return p.resim(ctx);
}

QImage renderMembershipPrompt(const ShotContext &ctx)
{
    Program p;
    // The dialog is made without a parent and handed to MyDialog; ~Program has MyDialog remove it
    // before the form goes.
    p.kabuk()->MyDialog()->MyFrameDialog(new TfrSuperOlun(nullptr, *p.kabuk()), 0, 2.0 / 3.0, true, 1);
    return p.resim(ctx);
}

QImage renderMembershipStatus(const ShotContext &ctx)
{
    Program p;
    p.kabuk()->MyDialog()->MyFrameDialog(new TfrSuperlikBilgi(nullptr, *p.kabuk()), 0, 2.0 / 3.0, true, 1);
    return p.resim(ctx);
}

QImage renderMembershipAdvantages(const ShotContext &ctx)
{
    Program p;
    auto *f = new TfrSuperlikAvantajlari(nullptr, *p.kabuk(), false);
    p.kabuk()->MyDialog()->MyFrameDialog(f, 0, 0.95, false, 1, 0.95);
    // The text is set after the dialog is placed, which is why the pointer is kept.
    f->M1->setPlainText(QStringLiteral("Süper kullanıcı avantajları\n\n- Dolu odalara da girebilirsiniz.\n"
                                       "- Masanızı istediğiniz kurallarla açabilirsiniz.\n- Reklam gösterilmez."));
    return p.resim(ctx);
}

QImage renderOtherApps(const ShotContext &ctx)
{
    Program p;
    p.kabuk()->Reklamlar()->DigerUygulamalarGoster();
    return p.resim(ctx);
}

QImage renderNewApp(const ShotContext &ctx)
{
    Program p;
    p.kabuk()->Reklamlar()->YeniUygulamaCiktiKontrolOrtak();
    return p.resim(ctx);
}

QImage renderRateTheApp(const ShotContext &ctx)
{
    Program p;
    TfrOyunAltYapi *k = p.kabuk();
    // The size is given in pixels here and scaled by the shell's factors: at 1.5 both ways, 270 by
    // 232 becomes 405 by 348.
    k->MyDialog()->MyFrameDialog(new TfrBesYildizTesvik(*k), 0, 0, false, 1, 0, RoundToInt(270 * k->XCarpanVer()),
                                 RoundToInt(232 * k->YCarpanVer()));
    return p.resim(ctx);
}

QImage renderAdverts(const ShotContext &ctx)
{
    Program p;
    // Reklamlar() returns the interface, and the calls below exist on the real class. Should the
    // cast fail, the empty image makes the tool report the shot as bad.
    auto *r = dynamic_cast<TReklamlar *>(p.kabuk()->Reklamlar());
    if (!r)
        return {};
    r->ReklamBannerBaslangicAyarla(QString());
    r->ReklamGosterGosterme(true, true);
    r->UstReklamYaziAdresEkle(1, QStringLiteral("https://www.dedo101.example/turnuva"),
                              QStringLiteral("Bu hafta sonu 101 turnuvası!"));
    return p.resim(ctx);
}

} // namespace screenshots
