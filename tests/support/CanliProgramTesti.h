// One fixture for the whole-program tests, offscreen: a temporary documents folder, the local
// service on its own loopback thread (the client finds it by the environment only), and the real
// main form with the real shell services and the session's short timers. It also carries the
// taps and look-ups those tests share: the shell, the login host and its lists, the room screen,
// the service's game servers, and the registered login of a member into a room. A test class
// derives from it and overrides the hooks for what it needs (service options, settings entries,
// starting at once). Every step of these helpers that may find nothing (a screen, a panel, a
// row) checks before it goes on and records a clear failure instead: a missed wait ends its test,
// never the test program. Their waits are for events with limits a loaded machine stays within.
// Owner: the shell's tests. Thread: the GUI thread; the service runs on its own and is reached
// only through `servis->call`.

#pragma once

#include "common/IniFile.h"
#include "common/ServiceConfig.h"
#include "messenger/KelvozTazuOrtak.h"
#include "messenger/MsnListe.h"
#include "messenger/model/MsnListeModel.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "tables/NickListesi.h"
#include "room/frTabAnaOdaIci.h"
#include "room/frTabSunucuOdaListesi.h"
#include "shell/GercekKabukServisleri.h"
#include "shell/GirisKonagiAdaptoru.h"
#include "shell/ParolaKasasi.h"
#include "shell/frGirisEkrani.h"
#include "shell/frGriZemin.h"
#include "shell/frOyunAltYapi.h"
#include "shell/frTabKayitliGiris.h"
#include "shell/frmOyun.h"
#include "tests/support/OlayBeklemesi.h"
#include "tests/support/TestSabitleri.h"
#include "tools/local_service/GameServer.h"
#include "tools/local_service/LocalService.h"
#include "tools/local_service/LocalServiceThread.h"
#include "tools/local_service/MessengerService.h"
#include "ui/base/DockLayout.h"
#include "ui/controls/ImageButtons.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/controls/MyEdit.h"
#include "ui/controls/MyVertScrollBox.h"
#include "ui/dialogs/DmMyDialog.h"
#include "ui/dialogs/MyDialogFrame.h"

#include <QApplication>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

class CanliProgramTesti : public ::testing::Test
{
protected:
    // The limits of the helpers' waits for a screen or a login: each wait ends as soon as its
    // step is done, so only a step that never comes costs the limit.
    static constexpr int kBekleme = kCap;
    static constexpr int kOdaBekleme = 2 * kCap;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        SetUserDocumentsFolder(dir.path());
        ServiceConfig::clearSettingsEntries();
        localsvc::ClientEndpoints::clearEnvironment();
        ayarlar();
        hazirla();
    }
    void TearDown() override
    {
        if (ikinci)
            ikincide([&] { kapat(); });
        kapat();
        servis.reset();
        localsvc::ClientEndpoints::clearEnvironment();
        ServiceConfig::clearSettingsEntries();
        SetUserDocumentsFolder(QString());
    }

    // Hooks. Settings entries the client reads (the folder and the environment are clean here).
    virtual void ayarlar() {}
    // What the fixture does before each test: nothing, or servisBaslat() and/or ac().
    virtual void hazirla() {}
    // The test's own service options, over the quiet scripted users set by servisBaslat().
    virtual void servisSecenekleri(localsvc::ServiceOptions &) {}
    // The table frames the main form gets (none: the table's waiting view, no game frame).
    virtual TOkeyCerceveFabrikalari cerceveler() const { return {}; }
    // The clock of the table side's waits outside a table (none: the system clock).
    virtual ui::Clock *masaSaati() const { return nullptr; }
    // The game the clients take themselves for (this build's one unless a test sets another).
    virtual TOyunNo oyun() const { return BuildIdentity::kOyun; }
    // The platform the clients take themselves for (this build's one unless a test sets another).
    virtual TPlatForm platform() const { return BuildIdentity::kPlatform; }
    // The session settings of the clients ac() and ikinciAc() open (the short timers unless a
    // test gives its own clocks).
    virtual TOturumAyarlari oturumAyarlari() const { return kisaSureler(); }

    // The local service on its own thread; the client is pointed at it by the environment.
    void servisBaslat(localsvc::ServiceOptions o = {})
    {
        o.script.minStepMs = 60000; // the scripted users keep quiet during a test
        o.script.maxStepMs = 60000;
        servisSecenekleri(o);
        servis = std::make_unique<localsvc::LocalServiceThread>(std::move(o));
        QString hata;
        ASSERT_TRUE(servis->start(&hata)) << hata.toStdString();
        servis->endpoints().applyToEnvironment();
    }
    static void ucretliUye(localsvc::ServiceOptions &o, const QString &nick = QStringLiteral("DENEME"))
    {
        for (localsvc::Account &a : o.accounts)
            if (a.nick == nick)
                a.paid = 1;
    }
    // The messenger's tests' service: room for all, presence moved by the test alone (the book's
    // own steps cleared), DENEME a paid member unless told.
    static void messengerServisi(localsvc::ServiceOptions &o, bool ucretli = true)
    {
        if (ucretli)
            ucretliUye(o);
        o.roomCapacity = 100;
        o.messenger.book.steps.clear();
    }
    // Room for a crowd; DENEME is a paid member.
    static localsvc::ServiceOptions kalabalik(int kapasite)
    {
        localsvc::ServiceOptions o;
        o.roomCapacity = kapasite;
        ucretliUye(o);
        return o;
    }

    // The session's short timers (where a test is not about them).
    static TOturumAyarlari kisaSureler()
    {
        TOturumAyarlari a;
        a.alinanIPyebaglanMs = 1;
        a.koparttimer2Ms = 1;
        a.waittimer2Ms = 1;
        a.anaBaglanmaMs = 3000;
        a.anaOkumaMs = 3000;
        a.oyunBaglanmaMs = 3000;
        a.tasima.koparMs = 1;
        a.tasima.veriBeklemeMs = 20;
        return a;
    }
    // The real main form with the real shell services, shown and exposed.
    void ac() { ac(oturumAyarlari()); }
    void ac(TOturumAyarlari a) { formAc(form, std::move(a), QStringLiteral("k.key")); }
    // A second real client in the same process: a main form of its own with its own real shell
    // services, session and password vault. The documents folder and the settings entries stay
    // shared, as for two copies of the program on one computer. The helpers of this fixture act
    // on `form`; ikincide() runs a step with the second client in its place.
    void ikinciAc() { ikinciAc(oturumAyarlari()); }
    void ikinciAc(TOturumAyarlari a) { formAc(ikinci, std::move(a), QStringLiteral("k2.key")); }
    template <class F> void ikincide(F &&adim)
    {
        std::swap(form, ikinci);
        adim();
        std::swap(form, ikinci);
    }
    void formAc(QPointer<TfrmOyun> &hedef, TOturumAyarlari a, const QString &kasa)
    {
        TfrmOyunAyarlari ay;
        ay.servisler = GercekKabukServisleri(std::move(a));
        ay.secenekler.parolaKasasi = std::make_shared<TDosyaAnahtarliParolaKasasi>(dir.filePath(kasa));
        ay.uygulamayiSonlandir = [this] { ++sonlandirildi; };
        ay.cerceveler = cerceveler();
        ay.secenekler.masaSaati = masaSaati();
        ay.oyun = oyun();
        ay.platform = platform();
        hedef = new TfrmOyun(std::move(ay));
        hedef->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(hedef.data()));
    }
    void kapat()
    {
        if (!form)
            return;
        form->close();
        EXPECT_TRUE(QTest::qWaitFor([&] { return form.isNull(); }, kBekleme));
    }

    TfrOyunAltYapi *kabuk() const { return form->frOyunAltYapi(); }
    TfrGirisEkrani *giris() const { return kabuk()->frGirisEkrani(); }
    TDmMyDialog *dialog() const { return kabuk()->MyDialog(); }
    TDMBaglantiIsleri *dmb() const { return kabuk()->Oturum().DMBaglantiIsleri(); }
    TfrGriZemin *griZemin() const
    {
        auto *a = dynamic_cast<TGirisKonagiAdaptoru *>(kabuk()->Navigasyon().GirisKonagi());
        return a ? a->GriZemin() : nullptr;
    }
    TfrTabSunucuOdaListesi *liste() const { return griZemin() ? griZemin()->SunucuOdaListesi() : nullptr; }
    TfrTabKayitliGiris *kayitliGiris() const { return griZemin() ? griZemin()->KayitliGiris() : nullptr; }
    // The room screen while there is one.
    TfrTabAnaOdaIci *oda() const
    {
        return form ? qobject_cast<TfrTabAnaOdaIci *>(kabuk()->frTabAnaOdaIci.data()) : nullptr;
    }

    // A tap on a nick's row of the room list, as the user makes it.
    void nickeDokun(const QString &nick)
    {
        ASSERT_TRUE(oda()) << "no room screen to tap " << nick.toStdString() << " on";
        TNickListesi *n = oda()->NickListesi();
        n->Yenile();
        const int i = n->NickSirasi(nick);
        ASSERT_GE(i, 0) << nick.toStdString();
        n->SatiraKaydir(i);
        auto *r = qobject_cast<TMyButtonRect *>(n->NickSatiri(nick));
        ASSERT_TRUE(r) << nick.toStdString();
        r->activate();
    }

    // The local service's messenger, on the service's thread.
    void mesenger(const std::function<void(localsvc::MessengerService &)> &fn)
    {
        servis->call([&](localsvc::LocalService &s) { fn(*s.messenger()); });
    }
    // The messenger panel from the room menu's messenger row, once its login is done and hazir
    // says its list is ready; null (with the failure recorded) otherwise. The wait goes on for
    // as long as the login moves (the panel's state and its list grow) and gives up only when
    // nothing moved for kBekleme. DEDO_TEST_MESSENGER_GIRISI_KACSIN set makes the wait miss on
    // purpose, to show that such a test fails alone and the program goes on to the next.
    TKelvozTazuOrtak *messengerPaneliAc(const std::function<bool(TKelvozTazuOrtak &)> &hazir)
    {
        TMyButtonRect *b = oda() ? oda()->TagDugmesi(-26) : nullptr;
        if (!b) {
            ADD_FAILURE() << "no room screen with the messenger's row";
            return nullptr;
        }
        b->activate();
        QPointer<TKelvozTazuOrtak> p = form->findChild<TKelvozTazuOrtak *>();
        if (!p) {
            ADD_FAILURE() << "the messenger's row opened no panel";
            return nullptr;
        }
        const auto hazirMi = [&] { return p && p->Oturum().GirisYapildi() && hazir(*p); };
        const auto ilerleme = [&] {
            if (!p)
                return -1;
            return (p->Oturum().GirisYapildi() ? 1 : 0) + 2 * (p->Oturum().Liste().KisiAdet() + p->Oturum().Liste().ToplamOnlineSayisiVer());
        };
        if (qEnvironmentVariableIsSet("DEDO_TEST_MESSENGER_GIRISI_KACSIN") ||
            !bekleme::ilerledikce(hazirMi, ilerleme, kBekleme)) {
            ADD_FAILURE() << "the messenger's login or list did not come";
            return nullptr;
        }
        return p;
    }
    // DENEME's client (its window the active one) in the room, with the room menu's messenger in
    // `panel` once its seven friends are online.
    void odadaMessengerAc(TKelvozTazuOrtak *&panel)
    {
        ASSERT_NO_FATAL_FAILURE(ac());
        QApplication::setActiveWindow(form.data());
        ASSERT_NO_FATAL_FAILURE(odayaGir());
        panel = messengerPaneliAc([](TKelvozTazuOrtak &p) { return cevrimiciArkadaslar(p) == 7; });
        ASSERT_TRUE(panel);
    }
    // The friends online in the messenger's list (-1 before the list has its friends' title).
    static int cevrimiciArkadaslar(TKelvozTazuOrtak &p)
    {
        TMsnListeBaslik *b = p.Oturum().Liste().getBaslik(1);
        return b ? b->OnlineSayisi() : -1;
    }

    // A tap on a contact's row of the messenger's list, or on its menu icon, as the user makes it:
    // the list scrolled to bring the row into view, then a press and release on it. False (with
    // the failure recorded) when there is no panel or its list has no such contact.
    static bool kisiSatirinaDokun(TKelvozTazuOrtak *panel, const QString &nick, bool menuIkonu = false)
    {
        if (!panel || !panel->Liste()) {
            ADD_FAILURE() << "no messenger panel to tap " << nick.toStdString() << " on";
            return false;
        }
        TMsnListe *l = panel->Liste();
        TMsnListeModel &m = l->Model();
        TMsnListeSatir *s = panel->Oturum().Liste().BuKullaniciyiBul(nick);
        EXPECT_TRUE(s) << nick.toStdString();
        if (!s)
            return false;
        l->KaydirmaAyarla(std::max(0.0, m.SatirY(*s) - m.SatirH()));
        const QRect bolme = l->Bolme();
        const double y = m.SatirY(*s) - l->Kaydirma() + m.SatirH() / 2;
        const double x = menuIkonu ? bolme.right() - m.SatirH() / 2 : bolme.x() + m.SatirH() * 2;
        l->BasVeBirak(QPointF(x, y));
        return true;
    }

    // The frame of a kind hosted on a dialog layer now.
    template <class T> T *katmanda(int katman) const
    {
        TMyDialogFrame *f = form ? dialog()->GetFrame(katman, false) : nullptr;
        if (!f)
            return nullptr;
        if (auto *t = dynamic_cast<T *>(f))
            return t;
        return f->findChild<T *>();
    }

    // A tap at a point of the main form, on whatever widget is there.
    void dokun(const QPoint &formNoktasi)
    {
        ASSERT_TRUE(form) << "no main form to tap on";
        QWidget *w = form->childAt(formNoktasi);
        ASSERT_TRUE(w) << formNoktasi.x() << "," << formNoktasi.y();
        QTest::mouseClick(w, Qt::LeftButton, {}, w->mapFrom(form.data(), formNoktasi));
    }
    void dokun(QWidget *w, QPoint p) { QTest::mouseClick(w, Qt::LeftButton, {}, p); }
    // A tap on a row of the server or room list, as the user makes it.
    void satiraDokun(int i)
    {
        TfrTabSunucuOdaListesi *t = liste();
        ASSERT_TRUE(t);
        ASSERT_LT(i, t->SatirAdet());
        ui::DockLayout::realign(t->LB->GetLyZemin());
        QWidget *r = t->Satir(i);
        ASSERT_TRUE(r) << "no row " << i << " in the list";
        const QPoint p = r->mapTo(t->LB, r->rect().center());
        QTest::mousePress(t->LB->surface(), Qt::LeftButton, {}, p);
        QTest::qWait(80);
        QTest::mouseRelease(t->LB->surface(), Qt::LeftButton, {}, p);
    }
    QStringList satirlar() const
    {
        QStringList l;
        if (TfrTabSunucuOdaListesi *t = liste())
            for (int i = 0; i < t->SatirAdet(); ++i)
                l << t->SatirBasligi(i);
        return l;
    }
    bool cevrimiciYuz() const { return form && giris() && giris()->onlineMod() && kabuk()->GetSanalTabindis() == 0; }
    bool sunucuListesi() const { return liste() && liste()->turno == 1 && kabuk()->GetSanalTabindis() == 1; }
    // The rooms of every game server of the local service, in order.
    static QStringList odalar()
    {
        return {QStringLiteral("Genel Salon"), QStringLiteral("Acemiler"), QStringLiteral("Ustalar"),
                QString::fromUtf8("Süperler")};
    }
    // The room list, complete: every room of the service (its caption carries the number of
    // users after the name).
    bool odaListesi() const
    {
        if (!liste() || liste()->turno != 2 || !liste()->LB->isEnabled())
            return false;
        const QStringList s = satirlar();
        const QStringList k = odalar();
        if (s.size() != k.size())
            return false;
        for (int i = 0; i < s.size(); ++i)
            if (!s[i].startsWith(k[i]))
                return false;
        return true;
    }

    void sunucuda(int sunucu, const std::function<void(localsvc::GameServer &)> &fn)
    {
        servis->call([&](localsvc::LocalService &s) { fn(s.gameServer(sunucu)); });
    }
    void sunucuda(const std::function<void(localsvc::GameServer &)> &fn) { sunucuda(0, fn); }
    // Everybody in a room of a game server, as the service keeps them.
    QStringList odadakiler(int sunucu, int odaNo)
    {
        QStringList l;
        sunucuda(sunucu, [&](localsvc::GameServer &g) { l = g.roomNicks(odaNo); });
        return l;
    }
    // The room screen is up, no dialog over it, and its list holds everybody else in the room.
    bool odaHazir(int sunucu = 0, int odaNo = 0)
    {
        if (!oda() || !oda()->isVisible() || kabuk()->MyDialog()->ekrandaDialogVarMi())
            return false;
        oda()->NickListesi()->Yenile();
        return oda()->NickListesi()->ListeAdetVer() == odadakiler(sunucu, odaNo).size() - 1;
    }

    // Registered login: type the nick and password and press OK.
    void kayitliGirisYap(const QString &nick, const QString &sifre)
    {
        TfrTabKayitliGiris *t = kayitliGiris();
        ASSERT_TRUE(t);
        t->ENick->setText(nick);
        t->EParola->setText(sifre);
        ASSERT_TRUE(t->TamamaBas());
    }
    // From the start screen through the first server's registered login to its room list.
    void odaListesineGir(const QString &nick = QStringLiteral("deneme"), const QString &sifre = QStringLiteral("deneme1"))
    {
        ASSERT_TRUE(form && giris()) << "no start screen";
        TMyButtonRect *b = giris()->SutunButonu(1);
        ASSERT_TRUE(b);
        ASSERT_NO_FATAL_FAILURE(dokun(b->mapTo(form.data(), b->rect().center())));
        ASSERT_TRUE(QTest::qWaitFor([&] { return cevrimiciYuz(); }, kBekleme)) << "the online start screen did not come";
        ASSERT_NO_FATAL_FAILURE(dokun(giris()->isag()->mapTo(form.data(), giris()->Kutu(1).center())));
        ASSERT_TRUE(QTest::qWaitFor([&] { return liste() && liste()->turno == 1 && liste()->SatirAdet() > 0; }, kBekleme))
                << "the server list did not come";
        ASSERT_NO_FATAL_FAILURE(satiraDokun(0));
        ASSERT_TRUE(QTest::qWaitFor([&] { return kayitliGiris() != nullptr; }, kBekleme)) << "the login form did not come";
        ASSERT_NO_FATAL_FAILURE(kayitliGirisYap(nick, sifre));
        ASSERT_TRUE(QTest::qWaitFor([&] { return odaListesi(); }, kBekleme)) << "the room list did not come";
    }
    // Registered login (DENEME, a paid member, unless told) into a room of the first server;
    // the room screen is up with its whole list.
    void odayaGir(const QString &nick = QStringLiteral("deneme"), const QString &sifre = QStringLiteral("deneme1"),
                  int odaNo = 0)
    {
        ASSERT_NO_FATAL_FAILURE(odaListesineGir(nick, sifre));
        ASSERT_NO_FATAL_FAILURE(satiraDokun(odaNo));
        ASSERT_TRUE(QTest::qWaitFor([&] { return odaHazir(0, odaNo); }, kOdaBekleme))
                << (oda() ? oda()->NickListesi()->ListeAdetVer() : -1) << " of " << odadakiler(0, odaNo).size();
    }

    QTemporaryDir dir;
    std::unique_ptr<localsvc::LocalServiceThread> servis;
    QPointer<TfrmOyun> form;
    QPointer<TfrmOyun> ikinci; // the second client, when a test opened one
    int sonlandirildi = 0; // how often the program asked to end
};
