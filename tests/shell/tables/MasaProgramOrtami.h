#pragma once

// The whole program at the room's tables, for the table tests: the shared program fixture with
// a room of 200 places and a paid member, and taps on the room's table list; and the same with
// the program's own frames, whose online game frame carries the table surface. Main thread.

#include "tests/support/CanliProgramTesti.h"
#include "tests/support/ProgramCerceveleri.h"
#include "tests/support/TestOutput.h"

#include "common/UiTexts.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "room/frTabAnaOdaIci.h"
#include "shell/OnlineMasaYuzeyi.h"
#include "shell/frOyunAltYapi.h"
#include "shell/frmOyun.h"
#include "tables/LyMasa.h"
#include "tables/MasaListesi.h"
#include "tables/MasaOlaylari.h"
#include "tables/OfflineOyunMasasiYuzey.h"
#include "tables/OyunMasasiYuzey.h"
#include "tables/frDavetEtListe.h"
#include "tables/frOyunOzellikleriVeMasaAcma.h"
#include "tools/local_service/GameServer.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/controls/frTabBaslik.h"
#include "ui/dialogs/DmMyDialog.h"
#include "ui/dialogs/MyDialogFrame.h"
#include "ui/dialogs/frHintDialog.h"

#include <QApplication>
#include <QList>
#include <QTest>

class MasaProgramTesti : public CanliProgramTesti
{
protected:
    void servisSecenekleri(localsvc::ServiceOptions &o) override
    {
        o.roomCapacity = 200;
        ucretliUye(o);
        ucretliUye(o, QStringLiteral("AYSE"));
    }
    TMasaOlaylari *parcalar() const { return form->MasaParcalari(); }
    TMasaListesi *masalar() const { return parcalar()->Liste(); }

    void uyeOlarakOdayaGir(const QString &nick = QStringLiteral("deneme"), const QString &sifre = QStringLiteral("deneme1"))
    {
        odaListesineGir(nick, sifre);
        if (HasFatalFailure())
            return;
        ASSERT_NO_FATAL_FAILURE(satiraDokun(0));
        ASSERT_TRUE(QTest::qWaitFor([&] { return oda() && oda()->isVisible() && masalar() && dmb()->NickListesi() &&
                                                 dmb()->NickListesi()->Gorunur(); }, kBekleme));
    }
    // The local service with one member more in the first room (1000 points), the program on
    // show and the active window, and the user in that room.
    void biriyleOdayaGir(const QString &gelen)
    {
        servisBaslat();
        sunucuda([&](localsvc::GameServer &g) { ASSERT_TRUE(g.crowdArrives(0, gelen, 1000)); });
        if (HasFatalFailure())
            return;
        ASSERT_NO_FATAL_FAILURE(ac());
        QApplication::setActiveWindow(form.data());
        uyeOlarakOdayaGir();
    }
    // The second real client: AYSE, a paid member, logged in to the same room as the first. Its
    // screens are reached with the same helpers inside ikincide().
    void ikinciIstemci()
    {
        ikinciAc();
        if (HasFatalFailure())
            return;
        ikincide([&] { uyeOlarakOdayaGir(QStringLiteral("ayse"), QStringLiteral("ayse2024")); });
    }
    // The user opens a table through the room's open-table dialog with its offered options (or,
    // puanli false, with its first row "Puanlı" ticked off) and is at it (the surface or the
    // waiting view up).
    void dialoglaMasaAc(bool puanli = true)
    {
        oda()->TagDugmesi(-8)->activate();
        TfrOyunOzellikleriVeMasaAcma *f = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (f = katmanda<TfrOyunOzellikleriVeMasaAcma>(1)) != nullptr; },
                                    kBekleme));
        if (!puanli) {
            ASSERT_FALSE(f->Liste().empty());
            ASSERT_EQ(f->Liste().front().baslikYazi, GetUiText(426));
            ASSERT_TRUE(f->Liste().front().secili);
            f->CbTiklandi(0);
        }
        f->BTamamClick();
        ASSERT_TRUE(QTest::qWaitFor([&] { return parcalar()->Yuzey() != nullptr && dmb()->BenimMasaNo != 0; },
                                    kBekleme));
    }
    // Members of the room without a client of their own take seats 1 to 3 of a table.
    void uyelerOturur(uint8_t masa, const QStringList &nickler)
    {
        sunucuda([&](localsvc::GameServer &g) {
            for (int i = 0; i < nickler.size(); ++i)
                ASSERT_TRUE(g.sitsAt(0, nickler[i], masa, uint8_t(i + 1))) << nickler[i].toStdString();
        });
    }
    // A frame of a kind on a dialog layer of the current client, waited for (null when it did not
    // come).
    template <class T> T *katmandaBekle(int katman)
    {
        T *f = nullptr;
        EXPECT_TRUE(QTest::qWaitFor([&] { return (f = katmanda<T>(katman)) != nullptr; }, kBekleme));
        return f;
    }
    // The row of the invitation list whose text starts with the nick; -1 when none.
    static int davetSatiri(const TfrDavetEtListe &d, const char *nick)
    {
        for (int i = 0; i < d.satirAdet(); ++i)
            if (d.satir(i)->GetMyText().startsWith(QLatin1String(nick)))
                return i;
        return -1;
    }
    // Taps the nick's row of the invitation list and sends the invitation.
    void davetGonder(TfrDavetEtListe &d, const char *nick)
    {
        const int i = davetSatiri(d, nick);
        ASSERT_GE(i, 0) << nick;
        d.SatirTiklandi(i);
        d.BgonderClick();
    }
    QString katmanMetni(int katman = 1)
    {
        TMyDialogFrame *f = kabuk()->MyDialog()->GetFrame(katman, false);
        if (auto *h = dynamic_cast<TfrHintDialog *>(f))
            return h->LMesaj->text();
        return QString();
    }
    void ekran(const char *ad) { EXPECT_TRUE(form->grab().toImage().save(testOutputPath(ad))) << ad; }
    // A tap on a seat (-1: the eye) of a listed table, as the user makes it through the list.
    void koltugaDokun(uint8_t masa, int yer, bool bekle = true)
    {
        TLyMasa *m = masalar()->Masa(masa);
        ASSERT_TRUE(m) << int(masa);
        const QPointF p = yer < 0 ? m->GozRect().center() : m->Koltuk(yer)->rect.topLeft() + QPointF(6, 6);
        const QPoint kutu = m->mapTo(masalar(), p.toPoint());
        QTest::mousePress(masalar()->surface(), Qt::LeftButton, {}, kutu);
        if (bekle)
            QTest::qWait(80);
        QTest::mouseRelease(masalar()->surface(), Qt::LeftButton, {}, kutu);
    }
    QList<int> sira() const
    {
        QList<int> l;
        for (TLyMasa *m : masalar()->Masalar())
            l << m->GetMasaNo();
        return l;
    }
};

// The table tests with the program's own frames: the online game frame carries the surface.
class ProgramCerceveliMasaTesti : public MasaProgramTesti
{
protected:
    TOkeyCerceveFabrikalari cerceveler() const override
    {
        TOkeyCerceveFabrikalari c = programinCerceveleri();
        c.masaYuzeyi = &OnlineMasaYuzeyiOlustur;
        return c;
    }
    // The current client's table surface (null when at no table).
    TOyunMasasiYuzey *yuzey() const
    {
        return form ? dynamic_cast<TOyunMasasiYuzey *>(kabuk()->OyunMasasiYuzey()) : nullptr;
    }
    // The current client leaves his table (no game running): the surface goes.
    void masadanAyril()
    {
        QPointer<TOyunMasasiYuzey> giden(yuzey());
        ASSERT_TRUE(giden);
        giden->MasadanAyril(false, QString());
        ASSERT_TRUE(QTest::qWaitFor([&] { return giden.isNull() && dmb()->BenimMasaNo == 0; }, kBekleme));
    }
    // The room's tab strip.
    TfrTabBaslik *serit() const { return oda()->frTabBaslik; }
    // A tap on a tab of the strip, as the user makes it.
    void sekmeyeDokun(int id)
    {
        for (TMyButtonRect *h : serit()->headers())
            if (h->GetIndex() == id) {
                ASSERT_TRUE(h->isVisible()) << id;
                QTest::mouseClick(h, Qt::LeftButton, {}, h->rect().center());
                return;
            }
        FAIL() << "no tab " << id;
    }
    // A tap on the table's top-left "Menü" icon, which shows and hides the room's tab strip.
    void solUstIkonaDokun()
    {
        QWidget *i = yuzey()->solUstIkon();
        ASSERT_TRUE(i && i->isVisible());
        QTest::mouseClick(i, Qt::LeftButton, {}, i->rect().center());
    }
    // The screen place (0-3) of the first badge with nobody on it, or -1.
    int bosRozet() const
    {
        for (uint8_t e = 0; yuzey() && e < 4; ++e)
            if (yuzey()->skorNick(e) && yuzey()->skorNick(e)->GetNick().isEmpty())
                return e;
        return -1;
    }
};
