#pragma once

// The real shell (101, desktop build kind) in an 800 x 480 window with its own settings folder,
// and the login host on it with recording doubles for the navigation and the session's login
// and lobby requests.

#include "tests/support/KabukOrtami.h"
#include "common/IniFile.h"
#include "common/ServiceConfig.h"
#include "common/UiTexts.h"
#include "shell/frGriZemin.h"
#include "shell/frOyunAltYapi.h"
#include "tests/support/TestOutput.h"
#include "ui/base/LabelWidget.h"
#include "ui/dialogs/DmMyDialog.h"
#include "ui/dialogs/frHintDialog.h"
#include "ui/dialogs/frMyInputDialog.h"
#include "ui/dialogs/frMyMsgDialog.h"
#include "ui/dialogs/frMyShowMsgDialog.h"
#include "ui/dialogs/MyDialogFrame.h"

#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

struct GirisKaydi
{
    bool guncelleme = false;
    QString nick, sifre;
    bool operator==(const GirisKaydi &) const = default;
};
struct MisafirKaydi
{
    int cinsiyet = 0, yas = 0;
    QString sehir;
    bool operator==(const MisafirKaydi &) const = default;
};
inline std::ostream &operator<<(std::ostream &os, const GirisKaydi &g)
{
    return os << g.guncelleme << " " << g.nick.toStdString() << " (password of " << g.sifre.size() << ")";
}
inline std::ostream &operator<<(std::ostream &os, const MisafirKaydi &m)
{
    return os << m.cinsiyet << " " << m.yas << " " << m.sehir.toStdString();
}

class SahteGirisIstekleri : public IGirisIstekleri
{
public:
    void KayitliGirisiGonder(bool g, const QString &n, const QString &s) override { kayitli.push_back({g, n, s}); }
    void MisafirGirisiGonder(uint8_t c, uint8_t y, const QString &s) override { misafir.push_back({c, y, s}); }
    void SifreyiTekrarGonder(const QString &n) override { sifreHatirlat << n; }
    void NickiMaileGonder(const QString &m) override { nickHatirlat << m; }
    void HemenOynaPaketiGonder() override { ++hemenOyna; }
    QString Nickim() const override { return nickim; }
    QString Sifrem() const override { return sifrem; }
    bool BenMisafirmiyim() const override { return benMisafir; }
    void BaglantiyiUcur() override { ++ucur; }
    TSosyalProfil SosyalProfil() const override { return {}; }
    // No session behind the fake: a sign-up form is refused as the login host without one does.
    QString YeniKayitUpdateAlanKontrolVeGonder(TKayitYapGuncelleTur, const QString &, const QString &, const QString &,
                                               int, const QString &, const QString &, const QString &,
                                               const QString &, const QString &, bool) override
    {
        return GetUiText(57);
    }

    std::vector<GirisKaydi> kayitli;
    std::vector<MisafirKaydi> misafir;
    QStringList sifreHatirlat, nickHatirlat;
    int hemenOyna = 0;
    int ucur = 0;
    QString nickim, sifrem;
    bool benMisafir = false;
};

class SahteLobiIstekleri : public ILobiIstekleri
{
public:
    TServerlarBilgi GetServerlarBilgi() const override { return sunucular; }
    void SetServerIsmicaption(const QString &) override {}
    uint8_t ParaliCesitNom() const override { return 0; }
    bool BenMisafirmiyim() const override { return false; }
    QString OdaGirisKontroller(uint8_t, const QString &) override { return QString(); }
    void OdayaGirisGonder(const QString &o, uint8_t) override { girilen << o; }
    bool DusupKaldigiYerdenDevamEtmeDurumuVarmi() override { return false; }
    void DusupGeriGelmeyiUnut() override {}
    TServerlarBilgi sunucular;
    QStringList girilen;
};

// The navigation's three steps as the shell's navigation would take them: the message tab goes
// into the host, the start screen comes back.
class SahteGirisNavigasyonu : public IGirisNavigasyonu
{
public:
    void GirisEkraninaGec() override
    {
        adimlar << QStringLiteral("GirisEkraninaGec");
        if (kabuk)
            kabuk->GirisEkraninaGec2(true);
    }
    void GirisEkraninaDonOrtak(uint8_t kod) override { adimlar << QStringLiteral("GirisEkraninaDonOrtak %1").arg(kod); }
    void MesajTabindaGoster(const QString &m, bool t) override
    {
        adimlar << QStringLiteral("Mesaj %1 %2").arg(m).arg(t);
        if (zemin)
            zemin->MesajTabindaGoster(m, t);
    }
    QStringList adimlar;
    TfrOyunAltYapi *kabuk = nullptr;
    TfrGriZemin *zemin = nullptr;
};

class GirisTest : public KabukOrtami
{
protected:
    // The shell (its start screen up) and the login host on it, shown.
    void kur(TOyunNo oyun = xx101, TExeSurumu exe = TExeSDegil)
    {
        kabuk = new TfrOyunAltYapi(&form, oyun, xxMac, wtHDPI, exe, {}, sec);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        zeminKur();
    }
    void zeminKur(TGirisZeminiServisleri s = {})
    {
        if (!s.navigasyon)
            s.navigasyon = &nav;
        if (!s.girisIstekleri && !s.dmb)
            s.girisIstekleri = &istekler;
        if (!s.lobiIstekleri && !s.dmb)
            s.lobiIstekleri = &lobi;
        zemin = new TfrGriZemin(*kabuk, kabuk, s);
        kabuk->frGriZemin = zemin.data();
        nav.kabuk = kabuk;
        nav.zemin = zemin;
        kabuk->SanalTabDegistir(1);
    }
    QString dialogMetni(int katman = 1)
    {
        TMyDialogFrame *f = kabuk->MyDialog()->GetFrame(katman, false);
        if (auto *m = qobject_cast<TfrMyShowMsgDialog *>(f))
            return m->LMesaj->text();
        if (auto *h = qobject_cast<TfrHintDialog *>(f))
            return h->LMesaj->text();
        if (auto *c = qobject_cast<TfrMyMsgDialog *>(f))
            return c->LMesaj->text();
        if (auto *i = qobject_cast<TfrMyInputDialog *>(f))
            return i->LMesaj->text();
        return QString();
    }
    void dialoglariKapat()
    {
        kabuk->MyDialog()->frYokEtHepsi();
        QTest::qWait(40);
    }
    void resimKaydet(const char *ad)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QImage img = form.grab().toImage();
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.size(), QSize(800, 480));
        EXPECT_TRUE(img.save(testOutputPath(QString::fromLatin1(ad))));
    }
    // Deferred frees and one-shot timers of this turn. qWait() may spend its whole time on one
    // pass of the event loop in a slow (sanitizer) build; the last pass then dispatches what
    // fell due meanwhile.
    void tur(int ms = 10)
    {
        QTest::qWait(ms);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Saves a login on the device as the room list's end marker does.
    void nickKaydet(const QString &nick, const QString &sifre, bool parolaHatirla = true)
    {
        kabuk->Ayarlar().NickIniyeKaydedilecekVeyasilinecekMi(true, parolaHatirla, nick, sifre);
    }

    QPointer<TfrGriZemin> zemin;
    SahteGirisNavigasyonu nav;
    SahteGirisIstekleri istekler;
    SahteLobiIstekleri lobi;
};
