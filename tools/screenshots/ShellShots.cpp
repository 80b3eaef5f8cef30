// The real program's main form (TfrmOyun with its shell) in a settings folder of its own, the
// remote settings served on loopback: the start screen (its offline and online faces), and the offline table mid-hand and on the
// human's turn (the game on a virtual clock, the human's turns played on the models).

#include "tools/screenshots/ShotAreas.h"

#include "tests/support/InsanHamlesi.h"
#include "tests/support/KabukDublorleri.h"
#include "tests/support/LoopbackHttpServer.h"

#include "common/IniFile.h"
#include "common/ServiceConfig.h"
#include "okey/table/frOffline.h"
#include "okey_core/offline/OfflineSaat.h"
#include "shell/OfflineMasaCercevesi.h"
#include "tables/OfflineOyunMasasiYuzey.h"
#include "tables/frOfflineOyunMenu.h"
#include "shell/ParolaKasasi.h"
#include "shell/WebdenAyar.h"
#include "shell/frGirisEkrani.h"
#include "shell/frmOyun.h"
#include "tables/OyunAltYapi.h"
#include "ui/controls/MyButtonRect.h"

#include "shell/EkranMetrikleri.h"

#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <functional>
#include <memory>

namespace screenshots {

namespace {

// The settings folder and the remote settings on loopback, undone when it goes; the main form
// with a session that never connects and a navigation that goes nowhere.
struct Program
{
    // The form keeps using this folder, the server and the clock while it lives, so the destructor
    // deletes the form in its body, before these members are destroyed.
    QTemporaryDir dir;
    LoopbackHttpServer http;
    offline::SanalSaat saat;
    // Not an owner: the destructor deletes the form. If the form has already gone, the pointer
    // reads as null and both the closing step and the delete do nothing.
    QPointer<TfrmOyun> form;

    Program()
    {
        // The folder and the remote settings entry are in place before the form is constructed
        // below, so it starts with them rather than with the user's own folder.
        SetUserDocumentsFolder(dir.path());
        ServiceConfig::clearSettingsEntries();
        // The address is known only once the server has started, so the entry is set inside this
        // branch. When the server does not start, construction carries on without it.
        if (http.baslat()) {
            http.setGovde(QString::fromLatin1(kRemoteSettingsPath), "OSD xxMac xx101 1\n");
            ServiceConfig::setSettingsEntry(QLatin1String(kRemoteSettingsUrlKey),
                                            http.adres(QString::fromLatin1(kRemoteSettingsPath)));
        }
        TfrmOyunAyarlari a;
        a.servisler.oturum = [](TfrOyunAltYapi &) { return std::make_unique<TBosOturum>(); };
        a.servisler.navigasyon = [](TfrOyunAltYapi &) { return std::make_unique<TBosNavigasyon>(); };
        a.secenekler.parolaKasasi =
            std::make_shared<TDosyaAnahtarliParolaKasasi>(dir.filePath(QStringLiteral("k.key")));
        // Runs later, when the offline table is opened, and captures this, so the Program must
        // stay where it was built. The fixed tohum of 21 and the pointer to saat give each table
        // the same settings and the virtual clock.
        a.cerceveler.offline = [this](QObject *, TOyunAltYapi &altYapi, QWidget &anaForm) -> QWidget * {
            offline::OfflineAyarlar ayar;
            ayar.tohum = 21;
            return new TOfflineMasaCercevesi(nullptr, &altYapi, TOfflineMasaCercevesi::FormResimleri(anaForm), ayar,
                                             &saat);
        };
        // Does nothing, so a call to it leaves the tool's QApplication running for the shots that
        // follow.
        a.uygulamayiSonlandir = [] {};
        form = new TfrmOyun(std::move(a));
        QSignalSpy uygulandi(form->frOyunAltYapi(), &TfrOyunAltYapi::webdenAyarUygulandi);
        form->show();
        // Not being shown is only reported on stderr; construction goes on and a picture is still
        // attempted.
        if (!QTest::qWaitForWindowExposed(form.data()))
            std::fprintf(stderr, "screenshots: the main form was not shown\n");
        if (!uygulandi.wait(8000))
            std::fprintf(stderr, "screenshots: the remote settings did not arrive\n");
    }
    ~Program()
    {
        // An open offline table is closed first, through the form's own closing call. That takes
        // turns of the event loop, so it is given up to 3000 ms; after that the form is deleted
        // regardless.
        if (form && form->frOffline()) {
            form->frOyunAltYapi()->OfflineOyunFrameUcurBaslat();
            if (!QTest::qWaitFor([this] { return form->frOffline() == nullptr; }, 3000))
                std::fprintf(stderr, "screenshots: the offline table did not close\n");
        }
        // The settings entries and the documents folder are undone only after this, so the form
        // never runs on without them.
        delete form.data();
        ServiceConfig::clearSettingsEntries();
        SetUserDocumentsFolder(QString());
    }
    QImage resim(const ShotContext &ctx)
    {
        // Lets pending events run for 20 ms, so that layout and painting catch up with the last
        // change before the form is walked and grabbed.
        QTest::qWait(20);
        ctx.gezin(form.data());
        return form->grab().toImage();
    }
    // "Tek Kişi Oyna" tapped on the start screen: the offline table and its game, or null.
    offline::OfflineOyun *tekKisiOyna()
    {
        TfrGirisEkrani *g = form->frOyunAltYapi()->frGirisEkrani();
        if (!g)
            return nullptr;
        // The centre of the button is turned into form coordinates and the click goes to whichever
        // child lies there, as a real tap would; a widget covering the button would get the click
        // instead.
        TMyButtonRect *b = g->SutunButonu(0);
        const QPoint p = b->mapTo(form.data(), b->rect().center());
        QWidget *w = form->childAt(p);
        if (!w)
            return nullptr;
        QTest::mouseClick(w, Qt::LeftButton, {}, w->mapFrom(form.data(), p));
        // Looked up straight after the click with no wait, so the table has to be there when
        // mouseClick returns; otherwise the result is null.
        auto *masa = dynamic_cast<TfrOffline *>(form->frOffline());
        if (!masa)
            return nullptr;
        // The start menu's "Oyunu Başlat".
        auto *y = dynamic_cast<TOfflineOyunMasasiYuzey *>(form->frOyunAltYapi()->OfflineOyunMasasiYuzey());
        // A missing surface or menu is not an error here: the step is skipped and oyunBasladi()
        // below decides whether there is a game.
        if (TfrOfflineOyunMenu *m = y ? y->acikMenu() : nullptr)
            m->OgeTiklandi(TfrOfflineOyunMenu::Baslat);
        QTest::qWait(50);
        if (!masa->oyun().oyunBasladi())
            return nullptr;
        // The game belongs to the table inside the form, so the pointer is good only while this
        // Program lives.
        return &masa->oyun();
    }
    // Plays on until `dur` holds: the clock runs the computers, the human draws from the pile and
    // discards the first tile the rules allow.
    void oyna(offline::OfflineOyun &oyun, const std::function<bool()> &dur)
    {
        // dur is asked before each step, so a condition that already holds plays nothing. The
        // human moves only when the clock has no step to run. The cap of 400000 steps ends a game
        // that never meets the condition, and the caller is not told which way the loop ended.
        for (int i = 0; i < 400000 && !dur(); ++i) {
            if (saat.adim())
                continue;
            if (!insanHamlesiOyna(oyun))
                return;
        }
    }
    // Mid-hand: some seat opened, the ninth round, a turn running.
    void ortayaKadarOyna(offline::OfflineOyun &oyun)
    {
        const auto acanVar = [&] {
            for (uint8_t s = 0; s < 4; ++s)
                if (oyun.ortak().getSeriActiCiftActi(s) != 0)
                    return true;
            return false;
        };
        // All three must hold at the same moment. If a seat first opens in round 4, play goes on
        // to round 9; if the first opening comes in round 11, it stops there, once a turn is
        // running.
        oyna(oyun, [&] { return acanVar() && oyun.eldekiTurSayisi() >= 9 && oyun.turSuruyor(); });
    }
};

} // namespace

QImage renderStartScreen(const ShotContext &ctx)
{
    Program p;
    return p.resim(ctx);
}

QImage renderWindowPlacement(const ShotContext &ctx)
{
    const QRect alan(0, 0, 1280, 800);
    const QSize istemci(800, 480);
    const std::pair<QMargins, const char *> durumlar[] = {{QMargins(), "Henüz çerçevesiz"},
                                                            {QMargins(2, 27, 2, 2), "Çerçeveli (başlık 27, kenar 2)"}};
    // Two work areas of 1280 x 800 at half size are 640 x 400 each. The second starts at x = 10 +
    // 650 = 660 and ends at 1300, leaving a margin of 10; this size must match the row in
    // Shots.cpp.
    QImage resim(1280 + 30, 400 + 30, QImage::Format_ARGB32);
    resim.fill(QColor(0x30, 0x30, 0x30));
    QPainter p(&resim);
    QFont f = p.font();
    f.setPixelSize(14);
    p.setFont(f);
    for (int i = 0; i < 2; ++i) {
        p.save();
        // Translated before scaling, so the offset counts in picture pixels while the drawing
        // below uses work area coordinates. The restore takes both away again for the caption.
        p.translate(10 + i * 650, 20);
        p.scale(0.5, 0.5);
        p.fillRect(alan, QColor(0x10, 0x10, 0x10));
        const QMargins c = durumlar[i].first;
        const QPoint kose = CerceveliPencereYeri(alan, istemci, c);
        const QRect cerceve(kose, istemci.grownBy(c));
        p.fillRect(cerceve, QColor(0x1E, 0x88, 0x7A));
        // kose is the corner of the frame, so the client area is moved in by the left and top
        // margins: by (2, 27) in the framed case and by nothing in the other.
        p.fillRect(QRect(kose + QPoint(c.left(), c.top()), istemci), QColor(0x0E, 0x5A, 0x30));
        p.setPen(QPen(QColor(0xFF, 0xD5, 0x4F), 2, Qt::DashLine));
        p.drawLine(alan.center().x(), 0, alan.center().x(), alan.height());
        p.drawLine(0, alan.center().y(), alan.width(), alan.center().y());
        p.setPen(Qt::white);
        p.restore();
        p.setPen(Qt::white);
        // Dividing by 2.0 keeps half pixels: the framed height is 480 + 27 + 2 = 509, so its
        // middle lies 254.5 below the corner.
        p.drawText(QPoint(10 + i * 650, 14),
                   QStringLiteral("%1: çerçeve (%2, %3), ortası (%4, %5)")
                           .arg(QString::fromUtf8(durumlar[i].second))
                           .arg(kose.x())
                           .arg(kose.y())
                           .arg(kose.x() + (istemci.width() + c.left() + c.right()) / 2.0)
                           .arg(kose.y() + (istemci.height() + c.top() + c.bottom()) / 2.0));
    }
    ctx.widgetYok();
    return resim;
}

QImage renderStartScreenOnline(const ShotContext &ctx)
{
    Program p;
    p.form->frOyunAltYapi()->GirisEkraninaGec2(true);
    return p.resim(ctx);
}

QImage renderOfflineTableMidHand(const ShotContext &ctx)
{
    Program p;
    offline::OfflineOyun *oyun = p.tekKisiOyna();
    // A null picture makes checkPicture report "eksik", so a game that did not start shows up as a
    // failed shot.
    if (!oyun)
        return {};
    p.ortayaKadarOyna(*oyun);
    return p.resim(ctx);
}

QImage renderOfflineTableOwnTurn(const ShotContext &ctx)
{
    Program p;
    offline::OfflineOyun *oyun = p.tekKisiOyna();
    if (!oyun)
        return {};
    p.ortayaKadarOyna(*oyun);
    // Plays nothing when the human is already on turn; otherwise it goes on from the mid-hand
    // position, so the shot may show a later round than the mid-hand one.
    p.oyna(*oyun, [&] { return oyun->insanSirada(); });
    return p.resim(ctx);
}

} // namespace screenshots
