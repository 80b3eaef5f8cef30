// The room screen (room/) on an 800 x 480 window: an empty room, a full room under each sort,
// the main menu open, the general chat alone and with the colour picker, a private panel's colour
// picker, the notifications window, the complaint list and the exit and change menu.

#include "tools/screenshots/ShotAreas.h"

#include "tests/support/OdaOrtami.h"

#include "room/frGenelMesaj.h"
#include "room/frOdaSunucuDegistirKapat.h"
#include "room/frOzelMesaj.h"
#include "room/frOzellerTabYonetici.h"
#include "room/frRenkSecim.h"
#include "ui/base/Erisilebilirlik.h"
#include "ui/controls/MyButtonRect.h"

#include <QTest>

namespace screenshots {

namespace {

using odaortami::OdaOrtami;

QImage cek(const ShotContext &ctx, OdaOrtami &o)
{
    QCoreApplication::processEvents();
    QTest::qWait(20);
    ctx.gezin(&o.pencere);
    return o.pencere.grab().toImage();
}

// A room of people with scores over every band, a few at tables, some operators.
void doldur(OdaOrtami &o, int n)
{
    std::vector<odaortami::Bytes> p;
    static const char *adlar[] = {"Ayşe", "CAGLA", "emre", "SENOL", "Ömer", "ILKER", "zeynep", "Mert", "Büşra",
                                  "ogün", "Gülşen", "Hakan", "Sevgi", "Tuna", "Ufuk", "Yasemin", "Deniz", "Kaan"};
    for (int i = 0; i < n; ++i) {
        const QString ad = QString::fromUtf8(adlar[i % std::size(adlar)]) + QString::number(i);
        p.push_back(odaortami::kisiPaketi(ad, (i * 7919) % 1200000 - 300, 0x59,
                                          uint8_t(i == 3 ? 1 : i == 7 ? 2 : 0)));
    }
    o.doldur(p);
    for (int i = 0; i < n; i += 4) {
        const QString ad = QString::fromUtf8(adlar[i % std::size(adlar)]) + QString::number(i);
        o.ver(odaortami::izleyiciPaketi(ad, uint8_t(1 + i % 23)));
    }
    o.oda->NickListesi()->Yenile();
}

// The room's general chat open over 40 members, with two of their lines.
void genelSohbetAcik(OdaOrtami &o)
{
    doldur(o, 40);
    o.oda->HandleRoomMenuClick(o.oda->TagDugmesi(-18), -18);
    o.oda->GenelSatirGeldi(QStringLiteral("Ayşe0"), QStringLiteral("Ayşe0 > Herkese iyi akşamlar"), 0xFF04840D, true);
    o.oda->GenelSatirGeldi(QStringLiteral("Mert7"),
                           QStringLiteral("Mert7 > 101 için iki kişi aranıyor, dokuzda başlıyoruz; kamerası olan, "
                                          "eşli oynamayı bilen herkes gelebilir; masa 12, süre kısa, puanlı "
                                          "oynuyoruz, özelden yazın, gelin"),
                           0xFF0657B0, true);
}

} // namespace

QImage renderRoomEmpty(const ShotContext &ctx)
{
    OdaOrtami o;
    o.doldur({});
    return cek(ctx, o);
}

QImage renderRoom(const ShotContext &ctx, int sort)
{
    OdaOrtami o;
    // As on this desktop build: the shell's cap of the factors holds only where it is forced (the
    // list's rows); at the double's horizontal factor it gives 1.
    o.kabuk.kucukXc = 1;
    o.kabuk.kucukSadeceZorla = true;
    delete o.oda;
    o.oda = new TfrTabAnaOdaIci(o.kabuk, *o.ekranlar, &o.pencere);
    o.oda->setGeometry(o.pencere.rect());
    o.oda->show();
    doldur(o, 5000);
    o.oda->HandleRoomBarImageClick(QStringLiteral("iRKisiListesi"), nullptr); // a game room opens it from the bar
    // The table sort shown in its second direction: people at tables first.
    for (int i = 0; i < (sort == -5 ? 2 : sort != 0 ? 1 : 0); ++i)
        o.oda->HandleRoomMenuClick(o.oda->TagDugmesi(sort), sort);
    return cek(ctx, o);
}

QImage renderRoomMainMenu(const ShotContext &ctx)
{
    OdaOrtami o;
    doldur(o, 40);
    o.oda->HandleRoomBarImageClick(QStringLiteral("iRMenu"), nullptr);
    return cek(ctx, o);
}

QImage renderRoomGeneralChatColours(const ShotContext &ctx)
{
    OdaOrtami o;
    genelSohbetAcik(o);
    o.oda->GenelSatirGeldi(QStringLiteral("DENEME"), QStringLiteral("DENEME : Selam, ben de varım"), 0xFFD1200B, true);
    o.oda->GenelMesajaEkle(QStringLiteral("Sunucu bakımı saat 04:00'te"), 0xFFFF0000, true);
    o.oda->GenelMesaj()->RenkSeciciAc();
    return cek(ctx, o);
}

QImage renderRoomGeneralChat(const ShotContext &ctx)
{
    OdaOrtami o;
    genelSohbetAcik(o);
    return cek(ctx, o);
}

QImage renderRoomPrivateColours(const ShotContext &ctx)
{
    OdaOrtami o;
    doldur(o, 40);
    o.oda->OzelMesajAc(QStringLiteral("Ayşe0"), 1);
    if (TfrOzelMesaj *p = o.oda->Ozeller()->Panel(QStringLiteral("Ayşe0")))
        ui::erisimleBas(p->iRRenk); // its colour key, as a user presses it
    return cek(ctx, o);
}

QImage renderRoomNotifications(const ShotContext &ctx)
{
    OdaOrtami o;
    doldur(o, 40);
    o.oda->BildirimYaz(QStringLiteral("Ayşe0 sizi arkadaş listesine ekledi"), 0xFF0657B0);
    o.oda->BildirimYaz(QStringLiteral("Mert7 masanıza davet edildi"), 0xFF04840D);
    o.oda->BildirimButonunuIsaretle();
    o.oda->HandleRoomMenuClick(o.oda->TagDugmesi(-25), -25);
    return cek(ctx, o);
}

QImage renderRoomComplaints(const ShotContext &ctx)
{
    OdaOrtami o;
    o.dmb->OpNom = 1;
    doldur(o, 40);
    o.oda->SikayetleriGoster({QStringLiteral("___________________"), QStringLiteral("  "), QStringLiteral("  "),
                              QStringLiteral("Şikayet Eden: Ayşe0"), QStringLiteral("0 1 Mert7 > çok kaba bir söz"),
                              QStringLiteral("1 3 Kaan17 > reklam yazısı")});
    o.oda->TabSec(6);
    return cek(ctx, o);
}

QImage renderRoomExitMenu(const ShotContext &ctx, uint8_t tur)
{
    OdaOrtami o;
    doldur(o, 40);
    auto *m = new TfrOdaSunucuDegistirKapat(o.kabuk, [&o] { return o.oda; }, tur);
    const int b = tur == 1 ? 3 : 2;
    o.dialog->MyFrameDialog(m, 0, 0, false, 1, 0, int(180 * o.kabuk.xc + 0.5),
                            int((40 * b + 78) * o.kabuk.yc + 0.5), true);
    return cek(ctx, o);
}

} // namespace screenshots
