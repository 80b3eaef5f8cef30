/*
 * Joins the messenger's chats to one camera manager: it builds a remote and an own view per nick,
 * turns the manager's frames and camera presence into packets for the connection, and hands
 * received frames to the right view. GostericileriKur must come before LinkBasladi or KareGoster
 * can have any effect for a nick, and GostericileriBirak ends the pair. Outgoing packets pass
 * through the function set by GonderProcKur. After a frame is sent, KareAlindi opens the manager's
 * send gate again.
 */
#include "shell/MsnKameraKancasi.h"

#include "camera/KameraPaketleri.h"
#include "camera/KameraYonetici.h"
#include "camera/frKameraGosterici.h"
#include "camera/frKameraTest_.h"
#include "camera/frKarsiKameraGosterici.h"
#include "messenger/MsnYuzeyDialogu.h"
#include "shell/ShellLog.h"
#include "ui/base/DockLayout.h"
#include "ui/plus/DialogYonetici.h"
#include "ui/plus/Ekran.h"
#include "ui/plus/frYuzeyDialogPlus.h"

namespace {
const QString kYonBolum = QStringLiteral("KameraYon");
const QString kYonAnahtar = QStringLiteral("Front");
const QString kTestId = QStringLiteral("KameraDialogPlus");
} // namespace

TMsnKameraKancasi::TMsnKameraKancasi(TMsnKameraKancasiAyar ayar, std::unique_ptr<TKareKaynagi> kaynak)
    : m_ayar(std::move(ayar))
{
    TKameraYoneticiAyar a;
    // With no reader the direction is front. Otherwise only a stored 1 means front: a missing
    // entry gives the default 1 and so front, while a stored 0 gives false.
    a.front = !m_ayar.oku || m_ayar.oku(kYonBolum, kYonAnahtar, 1) == 1;
    a.mobilMi = m_ayar.mobil;
    a.sahip = this;
    m_yonetici = m_ayar.saat ? std::make_unique<TKameraYonetici>(std::move(a), std::move(kaynak), *m_ayar.saat)
                             : std::make_unique<TKameraYonetici>(std::move(a), std::move(kaynak));
}

TMsnKameraKancasi::~TMsnKameraKancasi()
{
    // Views still standing (a chat outliving the panel's hook) lose the manager first.
    for (auto it = m_gostericiler.begin(); it != m_gostericiler.end(); ++it) {
        if (it->benim)
            it->benim->GostericiListesindenCikart();
        // The views are QPointers, so one already destroyed with its parent reads as null here and
        // the delete does nothing.
        delete it->benim.data();
        delete it->karsi.data();
    }
    m_gostericiler.clear();
    // Cleared before the manager's lists are emptied, so a packet raised during this teardown
    // stops in gonder().
    m_gonder = nullptr;
    m_yonetici->Cleariletisimdekiler(iTikiside);
    m_yonetici->GostericilerClear();
}

void TMsnKameraKancasi::YonuIniyeYaz(int front)
{
    if (m_ayar.yaz)
        m_ayar.yaz(kYonBolum, kYonAnahtar, front);
}

// The messenger tells its camera's presence on every report, without comparing.
void TMsnKameraKancasi::KameraVarMisYokMus(bool varmis) { gonder(MsnKameraDurumPaketi(varmis)); }

void TMsnKameraKancasi::BirKareSunucuyaGonder(const TiletisimdekilerListe &Nickler, const QByteArray &jpg)
{
    const QByteArray p = KareGonderPaketi(kamera::kMsnKare, Nickler, jpg);
    if (p.isEmpty()) {
        // Nothing leaves, so no acknowledgement comes: the gate opens again at once.
        qCWarning(lcShell) << "a messenger camera frame could not be written; not sent";
        m_yonetici->SetGonderebilirsin(true);
        return;
    }
    gonder(p);
}

void TMsnKameraKancasi::gonder(const QByteArray &paket) const
{
    // Until GonderProcKur has set a function, packets are dropped here without a log line.
    if (m_gonder && !paket.isEmpty())
        m_gonder(paket);
}

bool TMsnKameraKancasi::KameraVar() const { return m_yonetici->cihazdaKameraVarmi(); }

bool TMsnKameraKancasi::iletisimdeMiyim(const QString &nick) const
{
    return m_yonetici->GetiletisimdeMiyim(iTikiside, nick);
}

void TMsnKameraKancasi::iletisimdekilereEkle(const QString &nick) { m_yonetici->iletisimdekilereEkle(iTikiside, nick); }

void TMsnKameraKancasi::iletisimdekilerdenCikart(const QString &nick)
{
    m_yonetici->iletisimdekilerdenCikart(iTikiside, nick);
}

void TMsnKameraKancasi::GostericileriKur(const QString &nick, QWidget *onunKamera, QWidget *benimKamera,
                                         std::function<void()> kesildi, std::function<void(int)> actimKapattim)
{
    // A second call for the same nick would replace the map entry and leave the earlier views
    // standing on their parents with nothing here to release them, so the old pair goes first.
    GostericileriBirak(nick);
    Gostericiler g;
    // Either strip may be null. Its view is then left out and its pointer stays null, which the
    // later methods test for.
    if (onunKamera) {
        const int no = m_ayar.tekilNumara ? m_ayar.tekilNumara() : 0;
        // A chat's remote view: no filter, no complaint, no watch button; its cut button cuts.
        g.karsi = new TfrKarsiKameraGosterici(
            onunKamera, QStringLiteral("frKarsiKamera%1").arg(no), m_yonetici.get(), 160, 120, 0xFF000000, 1, nick,
            QString(),
            [kesildi](const QString &, bool kopart) {
                // The view's callback also carries a flag; the chat hears of a cut only when
                // kopart is true.
                if (kopart && kesildi)
                    kesildi();
            },
            nullptr, false, false, false, m_ayar.saat ? *m_ayar.saat : ui::systemClock());
        if (m_ayar.masaustu)
            g.karsi->WindowsIcinButonFontRenkAyar();
        ui::DockLayout::place(g.karsi, onunKamera, ui::Align::Client);
    }
    if (benimKamera) {
        const int no = m_ayar.tekilNumara ? m_ayar.tekilNumara() : 0;
        g.benim = new TfrKameraGosterici(
            benimKamera, QStringLiteral("frKameraGosterici%1").arg(no), m_yonetici.get(), 0xFF000000, 1, nick,
            [kesildi](const QString &) {
                if (kesildi)
                    kesildi();
            },
            [actimKapattim](bool acik) {
                if (actimKapattim)
                    actimKapattim(acik ? 1 : 0);
            },
            false, m_ayar.saat ? *m_ayar.saat : ui::systemClock());
        if (m_ayar.masaustu)
            g.benim->WindowsIcinButonFontRenkAyar();
        ui::DockLayout::place(g.benim, benimKamera, ui::Align::Client);
    }
    m_gostericiler.insert(nick, g);
}

void TMsnKameraKancasi::LinkBasladi(const QString &nick)
{
    // An unknown nick yields an entry with two null pointers, so the call does nothing.
    const Gostericiler g = m_gostericiler.value(nick);
    // The packet needs both conditions: the preview did not open and the device has no camera. A
    // preview that stays closed although a camera exists sends nothing from here.
    if (g.benim) {
        // Without a camera the preview stays closed and no picture can ever be awaited: the
        // messenger is told at once that there is none.
        if (!g.benim->KapaliiseOtomatikAc() && !m_yonetici->cihazdaKameraVarmi())
            gonder(MsnKameraDurumPaketi(false));
        g.benim->ButonlariGoster(true);
    }
    if (g.karsi)
        g.karsi->ButonlariGoster(true);
}

void TMsnKameraKancasi::LinkBitti(const QString &nick)
{
    const Gostericiler g = m_gostericiler.value(nick);
    // The own view is closed and taken off the manager's list, but both widgets and the map entry
    // stay, so the pair can still be found by nick until GostericileriBirak.
    if (g.benim) {
        g.benim->AciksaOtomatikKapat();
        g.benim->GostericiListesindenCikart();
    }
    if (g.karsi)
        g.karsi->ZeminRengineGec(false);
}

bool TMsnKameraKancasi::KareGoster(const QString &nick, const QByteArray &jpg)
{
    const Gostericiler g = m_gostericiler.value(nick);
    if (!g.karsi)
        return false;
    // A frame of exactly kEnBuyukKareBayt bytes still passes; an empty one or one byte more is
    // dropped before it reaches the decoder.
    if (jpg.isEmpty() || jpg.size() > kamera::kEnBuyukKareBayt) {
        qCWarning(lcShell) << "a messenger camera frame of" << jpg.size() << "bytes dropped";
        return false;
    }
    return g.karsi->JpgStreamGoster(TMemoryStream(jpg));
}

void TMsnKameraKancasi::KarsiZeminRengineGec(const QString &nick)
{
    if (TfrKarsiKameraGosterici *k = KarsiKamera(nick))
        k->ZeminRengineGec(false);
}

void TMsnKameraKancasi::GostericileriBirak(const QString &nick)
{
    // take() removes the entry before the views are closed, so a callback that looks up this nick
    // during the closing finds no half-released pair.
    const Gostericiler g = m_gostericiler.take(nick);
    if (g.benim) {
        g.benim->AciksaOtomatikKapat();
        g.benim->GostericiListesindenCikart();
    }
    delete g.benim.data();
    delete g.karsi.data();
}

void TMsnKameraKancasi::GonderProcKur(std::function<void(const QByteArray &)> gonder) { m_gonder = std::move(gonder); }

void TMsnKameraKancasi::KareAlindi() { m_yonetici->SetGonderebilirsin(true); }

void TMsnKameraKancasi::BaglantiKoptu()
{
    // Empties the manager's lists only. The entries in m_gostericiler and their widgets stay until
    // each nick is released.
    m_yonetici->Cleariletisimdekiler(iTikiside);
    m_yonetici->GostericilerClear();
}

TfrKarsiKameraGosterici *TMsnKameraKancasi::KarsiKamera(const QString &nick) const
{
    return m_gostericiler.value(nick).karsi.data();
}

TfrKameraGosterici *TMsnKameraKancasi::BenimKamera(const QString &nick) const
{
    return m_gostericiler.value(nick).benim.data();
}

QWidget *TMsnKameraKancasi::KameraTestiAc(QWidget *zemin, TEkran *ekran)
{
    if (!zemin || !ekran || !ekran->getDialogYonetici())
        return nullptr;
    // The dialog is looked up by kTestId, so a repeated request returns the open test instead of
    // building a second one.
    if (auto *acik = qobject_cast<TfrYuzeyDialogPlus *>(ekran->getDialogYonetici()->BuidliyiVer(kTestId)))
        return acik->getGorselNesne();
    // The close callback is kept by the test and may run after the screen is gone, so it holds the
    // screen and the host weakly and checks both before closing.
    QPointer<TEkran> e(ekran);
    // The test closes its host, which it knows only once it exists.
    auto tut = std::make_shared<QPointer<QWidget>>();
    auto *test = new TfrKameraTest_(nullptr, ekran->getDikeyEkranW(), ekran->getDikeyXCarpan(), m_yonetici.get(),
                                    [e, tut] {
                                        if (e && *tut)
                                            e->YuzeyDialogPlusKapat(*tut);
                                    });
    *tut = test;
    // Centred on its surface and kept there when the surface changes size.
    MsnYuzeyeKoy(zemin, kTestId, ekran, test, ztZeminTiklanamaz);
    return test;
}
