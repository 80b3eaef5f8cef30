/*
 * A test sets answers in the public fields of these doubles, builds a tab on zemin and kabuk, then
 * reads back what the tab called. The tab reaches the session only through the shell's
 * LobiIstekleri(), so a single tap can leave traces in both kabuk and ist. Calls are only counted
 * or logged, and nothing connects or enters a room. The records last for the whole test, so one
 * that builds several tabs must clear or allow for earlier entries.
 */
#pragma once

// Test doubles around the lobby tabs: a login host that hosts them on a plain 800 x 480 window,
// a shell that records the targets, connects and reconnect codes it is asked for, and a session
// that serves a server table and records room entries. The dialogs are the real layered dialog
// module over the window.

#include "room/frTabMesaj.h"
#include "room/LobiArayuzleri.h"
#include "tests/support/TestOutput.h"
#include "ui/base/LabelWidget.h"
#include "ui/dialogs/DmMyDialog.h"
#include "ui/dialogs/frHintDialog.h"
#include "ui/dialogs/frMyInputDialog.h"
#include "ui/dialogs/frMyMsgDialog.h"
#include "ui/dialogs/frMyShowMsgDialog.h"
#include "ui/dialogs/MyDialogFrame.h"

#include <QPalette>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

class SahteZemin : public QWidget, public IGirisZemini
{
public:
    // Bottom limit for a tab while the back button shows: 396 - 2 gives a height of 394, against
    // 480 - 2 = 478 without it.
    static constexpr int kGeriUst = 396;

    SahteZemin() { resize(800, 480); }
    QWidget *ZeminWidget() override { return this; }
    void FrameYerlestir(QWidget *frm) override
    {
        ++yerlestirme;
        // The cast yields null for anything but a message tab, so other tabs start with the back
        // button and a message tab without it, until GeriGoster changes that.
        geri = !qobject_cast<TfrTabMesaj *>(frm);
        frm->setGeometry(373, 0, 427, (geri ? kGeriUst : 480) - 2);
    }
    void GeriGoster(QWidget *frm, bool g) override
    {
        geri = g;
        // A null tab changes only the flag. Position and width stay as FrameYerlestir set them.
        if (frm)
            frm->resize(frm->width(), (g ? kGeriUst : 480) - 2);
    }
    bool GeriEkrandaMi() const { return geri; }
    void HemenOynaGoster(bool g) override { hemenOyna.push_back(g); }

    int yerlestirme = 0;
    bool geri = false;
    std::vector<bool> hemenOyna;
};

class SahteIstekler : public ILobiIstekleri
{
public:
    TServerlarBilgi GetServerlarBilgi() const override
    {
        // The interface makes this read const, so the counter needs the cast. That is valid only
        // while the object itself is not declared const.
        ++const_cast<SahteIstekler *>(this)->tabloOkuma;
        return sunucular;
    }
    void SetServerIsmicaption(const QString &t) override { serverCaption = t; }
    uint8_t ParaliCesitNom() const override { return paraliNom; }
    bool BenMisafirmiyim() const override { return misafir; }
    QString OdaGirisKontroller(uint8_t i, const QString &oda) override
    {
        // Logged before the answer, so refused rooms appear here too. An empty odaRet lets the
        // entry go ahead, any other text is shown as the refusal.
        kontroller.push_back({i, oda});
        return odaRet;
    }
    // Stored with the row index first, the reverse of the parameter order, to match kontroller.
    void OdayaGirisGonder(const QString &oda, uint8_t i) override { girisler.push_back({i, oda}); }
    bool DusupKaldigiYerdenDevamEtmeDurumuVarmi() override { return dusup; }
    void DusupGeriGelmeyiUnut() override { ++unut; }

    TServerlarBilgi sunucular;
    uint8_t paraliNom = 0;
    bool misafir = false;
    QString odaRet;
    bool dusup = false;
    int unut = 0;
    int tabloOkuma = 0;
    QString serverCaption;
    std::vector<std::pair<int, QString>> kontroller;
    std::vector<std::pair<int, QString>> girisler;
};

class SahteKabuk : public ILobiKabuk
{
public:
    // One value answers both target questions, so they can never both be true, and Yok makes both
    // false.
    enum Hedef { Yok, Misafir, Otomatik };

    SahteKabuk(SahteIstekler &i, TDmMyDialog *d) : ist(i), dialog(d) {}
    // SetUp passes the same 1.6666, 1.5, 480 and 800 to TDmMyDialog, so change them in both
    // places.
    double XCarpanVer() const override { return 1.6666; }
    double YCarpanVer() const override { return 1.5; }
    int DikeyEkranWVer() const override { return 480; }
    int DikeyEkranHVer() const override { return 800; }
    int TekilIsimNumaraVer() override { return ++tekil; }
    TOyunNo oyunNo() const override { return oyun; }
    TPlatForm MyPlatForm() const override { return platform; }
    TDmMyDialog *MyDialog() const override { return dialog; }
    void ReklamGosterGosterme(bool, bool) override { ++reklam; }
    bool MisafirGirisiHedefte() const override { return hedef == Misafir; }
    bool OtomatikKayitliGirisHedefte() const override { return hedef == Otomatik; }
    void OtomatikKayitliGirisiHedefle() override { hedef = Otomatik; }
    bool facebookAppdanGirdim() const override { return facebook; }
    bool iOsCikisButonuOlsun() const override { return iosCikis; }
    void SeciliSunucuyaBaglan(const QString &host, int port) override { baglan.push_back({host, port}); }
    void SetKopuncaSunucuListesiniTekrarAl(uint8_t k) override { kopunca = k; }
    void BaglanmayaBaslaTimerBaslat() override { ++baglanmayaBasla; }
    ILobiIstekleri &LobiIstekleri() override { return ist; }

    SahteIstekler &ist;
    TDmMyDialog *dialog;
    int tekil = 0;
    TOyunNo oyun = xx101;
    TPlatForm platform = xxMac;
    int reklam = 0;
    Hedef hedef = Yok;
    bool facebook = false;
    bool iosCikis = false;
    std::vector<std::pair<QString, int>> baglan;
    // The setter takes a uint8_t, so -1 can only mean that no code was set, while 0 is a real
    // code.
    int kopunca = -1;
    int baglanmayaBasla = 0;
};

// The window, its dialog module and the doubles.
class LobiTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        pencere.resize(800, 480);
        QPalette p = pencere.palette();
        p.setColor(QPalette::Window, QColor(0xD6, 0xD9, 0xDD));
        pencere.setPalette(p);
        pencere.setAutoFillBackground(true);
        zemin = new SahteZemin;
        // The window now deletes the host, so zemin stays a raw pointer. Parenting it before
        // show() makes it appear with the window.
        zemin->setParent(&pencere);
        dialog = std::make_unique<TDmMyDialog>(&pencere, nullptr, 1.6666, 1.5, 480, 800, 1, true);
        kabuk = std::make_unique<SahteKabuk>(ist, dialog.get());
        pencere.show();
        // A fatal failure here skips the test body.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&pencere));
    }
    void TearDown() override
    {
        dialog.reset();
    }
    // The text of the dialog on a layer ("" when none).
    QString dialogMetni(int katman = 1)
    {
        // An empty layer and a frame of another type both fall through the casts to the empty
        // string.
        TMyDialogFrame *f = dialog->GetFrame(katman, false);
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
    void resimKaydet(const char *ad)
    {
        const QImage img = pencere.grab().toImage();
        ASSERT_FALSE(img.isNull());
        EXPECT_TRUE(img.save(testOutputPath(QString::fromLatin1(ad))));
    }

    QWidget pencere;
    SahteZemin *zemin = nullptr;
    SahteIstekler ist;
    std::unique_ptr<TDmMyDialog> dialog;
    std::unique_ptr<SahteKabuk> kabuk;
};

// Argument order differs from the field order: sunucu("B", 2, 0, 4001) gives port 4001,
// girilebilir 0 and 2 connections. A girilebilir of 0 marks the server as full.
inline Tserver sunucu(const QString &isim, int baglanti, uint8_t girilebilir = 1, int port = 4000)
{
    return Tserver{isim, QStringLiteral("127.0.0.1"), port, girilebilir, baglanti, 500};
}
