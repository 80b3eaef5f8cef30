#pragma once

// The whole program at the room's tables, for the table tests: the shared program fixture with
// a room of 200 places and a paid member, and taps on the room's table list. Main thread.

#include "tests/support/CanliProgramTesti.h"
#include "tests/support/TestOutput.h"

#include "protocol/session/DMBaglantiIsleri.h"
#include "room/frTabAnaOdaIci.h"
#include "shell/frOyunAltYapi.h"
#include "shell/frmOyun.h"
#include "tables/LyMasa.h"
#include "tables/MasaListesi.h"
#include "tables/MasaOlaylari.h"
#include "ui/dialogs/DmMyDialog.h"
#include "ui/dialogs/MyDialogFrame.h"
#include "ui/dialogs/frHintDialog.h"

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
        satiraDokun(0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return oda() && oda()->isVisible() && masalar() && dmb()->NickListesi() &&
                                                 dmb()->NickListesi()->Gorunur(); }, kBekleme));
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
