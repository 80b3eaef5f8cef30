// The room's lobby dialogs over a room of 40 on an 800 x 480 window: rankings, the room-change
// list, the extra-points conversion, the score-band and symbol legends, the offline-message list,
// reader and composer, the friend list and the icon picker (member and non-member).

#include "tools/screenshots/ShotAreas.h"

#include "tests/support/OdaOrtami.h"

#include "common/Rounding.h"
#include "room/frEkstraPuanDonustur.h"
#include "room/frEnYuksekPuanlar.h"
#include "room/frOdaDegistirOdaListesi.h"
#include "room/frOfflineMesajBasliklari.h"
#include "room/frPuanAraliklari.h"
#include "room/OdaDiyaloglari.h"
#include "ui/controls/MyEdit.h"
#include "ui/frOfflineMesajYaz.h"

#include <QTest>

#include <cstring>

namespace screenshots {

namespace {

using odaortami::OdaOrtami;

// Grabs the whole window rather than the dialog, so the room behind it is in the picture. The
// short wait lets posted events and brief timers run first.
QImage cek(const ShotContext &ctx, OdaOrtami &o)
{
    QCoreApplication::processEvents();
    QTest::qWait(20);
    ctx.gezin(&o.pencere);
    return o.pencere.grab().toImage();
}

void doldur(OdaOrtami &o)
{
    std::vector<odaortami::Bytes> p;
    static const char *adlar[] = {"Ayşe", "CAGLA", "emre", "SENOL", "Ömer", "ILKER", "zeynep", "Mert"};
    // Appending the index keeps the nicks distinct although the eight names repeat: 0 gives Ayşe0
    // and 8 gives Ayşe8. The scores climb in steps of 7919, from 0 to 308841 for the last person.
    for (int i = 0; i < 40; ++i)
        p.push_back(odaortami::kisiPaketi(QString::fromUtf8(adlar[i % 8]) + QString::number(i), (i * 7919) % 900000));
    o.doldur(p);
}

// About 0.923. The 12.0 matters: 12 / 13 in integers would be 0.
const double kOnikiOnucte = 12.0 / 13;

} // namespace

// Each kind opens its dialog over the same filled room, and one grab after the switch serves them
// all. The room object must outlive the dialogs, since they are given its shell and, for the icon
// picker, a lambda that refers to it.
QImage renderRoomDialog(const ShotContext &ctx, RoomDialogKind kind)
{
    OdaOrtami o;
    doldur(o);
    const double x = o.kabuk.xc, y = o.kabuk.yc;
    switch (kind) {
    case RoomDialogKind::Rankings: {
        auto *p = new TfrEnYuksekPuanlar(o.kabuk, QStringLiteral("1"));
        o.dialog->MyFrameDialog(p, 0, kOnikiOnucte, false, 1, 0, 0, 0, true);
        static const char *adlar[] = {"KRALİÇE", "şampiyon101", "ÖZGÜR", "Gülay", "IŞIK", "çınar"};
        // Scores fall with the rank, from 2500000 to 2500000 - 59 * 37123 = 309743, so the 60 rows
        // are in ranking order without any sorting.
        for (int i = 0; i < 60; ++i)
            p->SatirEkle(QString::fromUtf8(adlar[i % 6]) + QString::number(i), QString::number(2500000 - i * 37123));
        break;
    }
    case RoomDialogKind::RankingsEmpty: {
        auto *p = new TfrEnYuksekPuanlar(o.kabuk, QStringLiteral("2"));
        o.dialog->MyFrameDialog(p, 0, kOnikiOnucte, false, 1, 0, 0, 0, true);
        // No row is added here. The two kinds that have rows add them after the dialog is opened
        // and do not make this call.
        p->SonradanAyarla();
        break;
    }
    case RoomDialogKind::MostPopular: {
        auto *p = new TfrEnYuksekPuanlar(o.kabuk, QStringLiteral("3"));
        o.dialog->MyFrameDialog(p, 0, kOnikiOnucte, false, 1, 0, 0, 0, true);
        // Ten rows, Üye1 with 900 down to Üye10 with 900 - 9 * 71 = 261.
        for (int i = 0; i < 10; ++i)
            p->SatirEkle(QStringLiteral("Üye%1").arg(i + 1), QString::number(900 - i * 71));
        break;
    }
    case RoomDialogKind::RoomChange: {
        auto *l = new TfrOdaDegistirOdaListesi(o.kabuk);
        // The rooms are added before the dialog is opened, unlike the ranking rows; each string
        // already carries its head count in brackets.
        for (const char *r : {"Genel Salon (40)", "Acemiler (12)", "Ustalar (7)", "Süperler (3)", "Operatör Odası (1)"})
            l->OdaStrEkle(QString::fromUtf8(r));
        // The 150 is in unscaled units, so it is multiplied by the shell's horizontal factor and
        // rounded to whole pixels.
        o.dialog->MyFrameDialog(l, 0, kOnikiOnucte, true, 1, 0, RoundToInt(150 * x), 0, true);
        l->SonradanAyarla();
        break;
    }
    case RoomDialogKind::ExtraPoints:
        // Set before the dialog opens, as nothing here refreshes it afterwards.
        o.dmb->KacilanSayim = 2;
        TfrEkstraPuanDonustur::ProfildenAc(o.kabuk, 30);
        break;
    case RoomDialogKind::ScoreBands:
        PuanAraliklariniGoster(o.kabuk);
        break;
    case RoomDialogKind::Symbols:
        SembolleriGoster(o.kabuk);
        break;
    case RoomDialogKind::OfflineHeaders: {
        auto *b = new TfrOfflineMesajBasliklari(o.kabuk);
        // A fixed moment instead of the clock keeps the picture the same on every run.
        const QDateTime t(QDate(2026, 12, 14), QTime(21, 5));
        // The times are spread by the length of the name in UTF-8 bytes, not letters: AYŞE has 5,
        // so 18500 seconds earlier gives 15:56:40, while MEHMET and ŞENOL both have 6 and share
        // 14:55. The cast keeps the product signed, since strlen is unsigned.
        for (const char *n : {"AYŞE", "MEHMET", "ÇAĞLA", "ŞENOL"})
            b->Ekle(TMesaj{QString::fromUtf8(n), t.addSecs(-3700 * qint64(std::strlen(n))), QString()});
        o.dialog->MyFrameDialog(b, 0, kOnikiOnucte, false, 1, 0, 0, 0, true);
        b->SonradanAyarla();
        break;
    }
    case RoomDialogKind::OfflineRead: {
        auto *b = new TfrOfflineMesajBasliklari(o.kabuk);
        b->Ekle(TMesaj{QStringLiteral("AYSE"), QDateTime(QDate(2026, 12, 14), QTime(20, 40)), QString()});
        o.dialog->MyFrameDialog(b, 0, kOnikiOnucte, false, 1, 0, 0, 0, true);
        // The date line is written out by hand and has to agree with the 20:40 entry in the list
        // below it. The doubled backslashes show as single ones. The reader is opened with 2 where
        // the list has 1, as a second dialog over it.
        auto *r = new TfrOfflineMesajOku(o.kabuk, QStringLiteral("Gönderen   : AYSE"),
                                         QStringLiteral("Mesaj Tarihi: 20:40  14\\12\\2026"),
                                         QStringLiteral("Yarın akşam 101 oynayalım mı? Saat dokuzda Ustalar odasında "
                                                        "buluşalım; ışıklar, şekerler, çiçekler hazır!"));
        o.dialog->MyFrameDialog(r, 0, kOnikiOnucte, false, 2, 0, 0, 0, true);
        r->SonradanAyarla();
        break;
    }
    case RoomDialogKind::Friends: {
        auto *a = new TfrArkadasListem(o.kabuk);
        o.dialog->MyFrameDialog(a, 0, kOnikiOnucte, false, 1, 0, 0, 0, true);
        // Called while the list is still empty; the friends are added afterwards, the reverse of
        // the offline headers.
        a->SonradanAyarla();
        for (const char *n : {"AYSE", "MEHMET", "CAGLA", "SENOL", "ILKER"})
            a->Ekle(QLatin1String(n));
        break;
    }
    case RoomDialogKind::OfflineCompose: {
        // The callback ignores both strings it is handed, so nothing could be sent from this
        // picture.
        auto *y2 = new TfrOfflineMesajYaz(o.dialog.get(), [](const QString &, const QString &) { return QString(); }, x,
                                          y, 1, QStringLiteral("AYSE"), 2);
        y2->EMesaj->setText(QStringLiteral("Yarın akşam 101 oynayalım mı?"));
        // The ratio is 0 here and explicit sizes are passed instead, 300 and 192 scaled by the
        // horizontal and the vertical factor.
        o.dialog->MyFrameDialog(y2, 0, 0, false, 2, 0, RoundToInt(300 * x), RoundToInt(192 * y), true);
        y2->SonradanAyarla();
        break;
    }
    case RoomDialogKind::IconPickerMember:
    case RoomDialogKind::IconPickerGuestMember:
        // Both kinds share these lines and differ in this value alone, 1 for the member and 0 for
        // the other. It is set, like the current icon, before the picker is opened.
        o.dmb->ParaliCesitNom = kind == RoomDialogKind::IconPickerMember ? 1 : 0;
        o.dmb->ImageNom = 5;
        IkonSecmeEkraniniGoster(o.kabuk, [&o] { return o.oda; });
        break;
    }
    return cek(ctx, o);
}

} // namespace screenshots
