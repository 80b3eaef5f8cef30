// The screens between the start screen and the room, in the real shell (101, desktop build kind)
// on an 800 x 480 form with a settings folder of its own: the login host with its message tab,
// the server and room lists, the registered-login tab, the saved-nicks list over it and the
// guest tab. The navigation and the session's login and lobby requests are stand-ins that
// record nothing and connect nowhere; the remote settings are not fetched.

#include "tools/screenshots/ShotAreas.h"

#include "common/IniFile.h"
#include "common/ServiceConfig.h"
#include "common/UiTexts.h"
#include "room/frTabMesaj.h"
#include "room/frTabSunucuOdaListesi.h"
#include "shell/AyarDosyasi.h"
#include "shell/ParolaKasasi.h"
#include "shell/WebdenAyar.h"
#include "shell/frGriZemin.h"
#include "shell/frOyunAltYapi.h"
#include "shell/frTabKayitliGiris.h"
#include "shell/frTabMisafirChatGiris.h"
#include "ui/dialogs/DmMyDialog.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <memory>

namespace screenshots {

namespace {

// Answers the login host's requests with fixed values and empty bodies, so a press made on the
// live screen by a check starts no login.
class BosGirisIstekleri : public IGirisIstekleri
{
public:
    void KayitliGirisiGonder(bool, const QString &, const QString &) override {}
    void MisafirGirisiGonder(uint8_t, uint8_t, const QString &) override {}
    void SifreyiTekrarGonder(const QString &) override {}
    void NickiMaileGonder(const QString &) override {}
    void HemenOynaPaketiGonder() override {}
    QString Nickim() const override { return {}; }
    QString Sifrem() const override { return {}; }
    bool BenMisafirmiyim() const override { return false; }
    void BaglantiyiUcur() override {}
    TSosyalProfil SosyalProfil() const override { return {}; }
    // No session behind the fake: a sign-up form is refused as the login host without one does.
    QString YeniKayitUpdateAlanKontrolVeGonder(TKayitYapGuncelleTur, const QString &, const QString &, const QString &,
                                               int, const QString &, const QString &, const QString &,
                                               const QString &, const QString &, bool) override
    {
        return GetUiText(57);
    }
};

// Supplies the server list with the same three rows on every call, so the picture does not depend
// on a running server. The room calls accept their arguments and do nothing.
class SunucuTablosu : public ILobiIstekleri
{
public:
    TServerlarBilgi GetServerlarBilgi() const override
    {
        return {Tserver{QStringLiteral("Sunucu 1"), QStringLiteral("127.0.0.1"), 4000, 1, 212, 500},
                Tserver{QStringLiteral("Sunucu 2"), QStringLiteral("127.0.0.1"), 4001, 1, 347, 500},
                Tserver{QStringLiteral("Çayırova"), QStringLiteral("127.0.0.1"), 4002, 0, 500, 500}};
    }
    void SetServerIsmicaption(const QString &) override {}
    uint8_t ParaliCesitNom() const override { return 0; }
    bool BenMisafirmiyim() const override { return false; }
    QString OdaGirisKontroller(uint8_t, const QString &) override { return {}; }
    void OdayaGirisGonder(const QString &, uint8_t) override {}
    bool DusupKaldigiYerdenDevamEtmeDurumuVarmi() override { return false; }
    void DusupGeriGelmeyiUnut() override {}
};

// The message tab goes into the host, as the shell's navigation does; nothing else happens.
class MesajNavigasyonu : public IGirisNavigasyonu
{
public:
    void GirisEkraninaGec() override {}
    void GirisEkraninaDonOrtak(uint8_t) override {}
    void MesajTabindaGoster(const QString &m, bool t) override
    {
        if (zemin)
            zemin->MesajTabindaGoster(m, t);
    }
    // Set only after the host exists, and null again once the host is destroyed; a message that
    // comes outside that span is dropped.
    QPointer<TfrGriZemin> zemin;
};

struct GirisOrtami
{
    QTemporaryDir dir;
    BosGirisIstekleri istekler;
    SunucuTablosu lobi;
    MesajNavigasyonu nav;
    std::unique_ptr<QWidget> form;
    QPointer<TfrOyunAltYapi> kabuk;
    QPointer<TfrGriZemin> zemin;

    GirisOrtami()
    {
        // The folder and the settings entries are process-wide, so they are put in place before
        // the shell is built and can read them. Old entries are cleared first to keep an earlier
        // shot's values out.
        SetUserDocumentsFolder(dir.path());
        ServiceConfig::clearSettingsEntries();
        ServiceConfig::setSettingsEntry(QLatin1String(kRemoteSettingsUrlKey), QStringLiteral("http://127.0.0.1:1/x"));
        TKabukSecenekleri sec;
        // The vault's key file lies in the temporary folder too, so it disappears with this
        // environment.
        sec.parolaKasasi = std::make_shared<TDosyaAnahtarliParolaKasasi>(dir.filePath(QStringLiteral("k.key")));
        sec.uzaktanAyarIndir = false;
        form = std::make_unique<QWidget>();
        form->resize(800, 480);
        kabuk = new TfrOyunAltYapi(form.get(), xx101, xxMac, wtHDPI, TExeSDegil, {}, sec);
        form->show();
        // A form that is not exposed in time only gives a warning; the set-up goes on and the
        // picture is still attempted.
        if (!QTest::qWaitForWindowExposed(form.get()))
            std::fprintf(stderr, "screenshots: the login form was not shown\n");
        TGirisZeminiServisleri s;
        s.navigasyon = &nav;
        s.girisIstekleri = &istekler;
        s.lobiIstekleri = &lobi;
        zemin = new TfrGriZemin(*kabuk, kabuk, s);
        // The host needs the navigation in its constructor and the navigation needs the host, so
        // this half of the link can only be made afterwards.
        nav.zemin = zemin;
        kabuk->frGriZemin = zemin.data();
        // Comes last, when the shell already knows its host through frGriZemin.
        kabuk->SanalTabDegistir(1);
    }
    // The order matters: the dialogs are dealt with while the shell is alive, pending deletes run
    // before the shell is deleted, and the form goes after it. The second flush catches deletes
    // posted during that teardown. The process-wide settings are reset at the end, so the next
    // shot does not inherit them. kabuk is a QPointer, so a shell that a check has already freed
    // is not deleted twice.
    ~GirisOrtami()
    {
        if (kabuk && kabuk->MyDialog())
            kabuk->MyDialog()->frYokEtHepsi();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete kabuk.data();
        form.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ServiceConfig::clearSettingsEntries();
        SetUserDocumentsFolder(QString());
    }
    QImage resim(const ShotContext &ctx)
    {
        QTest::qWait(40); // deferred frees, one-shot timers and a dialog's fade-in
        // Runs before the grab, so what a hook changes on the form is in the picture. A hook may
        // also throw from here, as the one in kancaylaCiz does; then no image is made and the
        // environment is destroyed by the unwinding.
        ctx.gezin(form.get());
        return form->grab().toImage();
    }
};

} // namespace

// Each call builds its own environment, brings the host to the state that kind names and takes the
// picture while that environment is alive. The result is a null image when the host did not
// survive the set-up.
QImage renderLoginShot(const ShotContext &ctx, LoginShotKind kind)
{
    GirisOrtami o;
    if (!o.zemin)
        return {};
    TfrGriZemin &zemin = *o.zemin;
    switch (kind) {
    case LoginShotKind::MesajBaglaniyor:
        zemin.MesajTabindaGoster(GetUiText(80) + QStringLiteral("..."), false);
        break;
    case LoginShotKind::MesajTekrarBaglan:
        zemin.MesajTabindaGoster(
            QStringLiteral("Ana Bilgisayarla Bağlantı Kurulamadı! Bir Süre Sonra Tekrar Deneyin..."), true);
        break;
    case LoginShotKind::SunucuListesi:
        zemin.SunucuOdaListesiOlustur(1);
        break;
    case LoginShotKind::OdaListesi: {
        TfrTabSunucuOdaListesi *l = zemin.SunucuOdaListesiOlustur(2);
        // The names hold Turkish letters as UTF-8 bytes, hence fromUtf8. The rows are added before
        // the list is enabled.
        for (const char *oda : {"Genel Salon ( 48 )", "Acemiler ( 12 )", "---- Özel ----", "Ustalar ( 7 )",
                                "Şampiyonlar Ligi ( 3 )"})
            l->OdaStrEkle(QString::fromUtf8(oda));
        l->ListeyiEtkinlestir();
        zemin.HemenOynaGoster(true);
        break;
    }
    case LoginShotKind::KayitliGiris:
        zemin.KayitliGirisOlustur(false, false, false);
        break;
    case LoginShotKind::Nicklerim: {
        TAyarDosyasi &ayar = o.kabuk->Ayarlar();
        // The nicks are stored before the tab is created, so they are already in the settings when
        // it is built. Two entries carry a password and one does not, which puts both sorts in the
        // same picture.
        ayar.NickIniyeKaydedilecekVeyasilinecekMi(true, true, QStringLiteral("zeynep"), QStringLiteral("GIZLI1"));
        ayar.NickIniyeKaydedilecekVeyasilinecekMi(true, false, QStringLiteral("üçüncü"), QString());
        ayar.NickIniyeKaydedilecekVeyasilinecekMi(true, true, QStringLiteral("ali"), QStringLiteral("GIZLI2"));
        TfrTabKayitliGiris *t = zemin.KayitliGirisOlustur(false, false, false);
        // Press and release are both sent, in the order of a real click, to bring up the saved
        // nicks over the tab.
        t->iDigerNicklerMouseDown();
        t->iDigerNicklerMouseUp();
        break;
    }
    case LoginShotKind::MisafirGiris:
        zemin.MisafirChatGirisOlustur();
        break;
    }
    return o.resim(ctx);
}

} // namespace screenshots
