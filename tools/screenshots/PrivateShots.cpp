// The private conversations and the room's profile and statistics dialogs (room/) on an
// 800 x 480 window: three conversations with lines both ways and a typing notice, a refused and
// a departed conversation, the profile of another player and the own one, the statistics of
// another player and the own ones.

#include "tools/screenshots/ShotAreas.h"

#include "tests/support/OdaOrtami.h"

#include "room/frNickimeTikladim.h"
#include "room/frOzelMesaj.h"
#include "room/frOzellerTabYonetici.h"
#include "room/frProfil.h"
#include "ui/controls/MyEdit.h"
#include "ui/controls/frTabBaslik.h"

#include <QBuffer>
#include <QPainter>
#include <QTest>

namespace screenshots {

namespace {

using odaortami::OdaOrtami;
// The literals hold Turkish letters as UTF-8 bytes; decoding them as Latin-1 would turn each such
// letter into two wrong characters.
QString S(const char *s) { return QString::fromUtf8(s); }

// Pending events are delivered first, then the event loop runs for 20 ms more, so posted layout
// work and short timers take effect before the grab.
QImage cek(const ShotContext &ctx, OdaOrtami &o)
{
    QCoreApplication::processEvents();
    QTest::qWait(20);
    ctx.gezin(&o.pencere);
    return o.pencere.grab().toImage();
}

// The nicks matter to the callers: the conversations and the profile look people up as Ayşe0,
// CAGLA1 and Mert7, so a nick changed here must change there too.
void doldur(OdaOrtami &o)
{
    o.doldur({odaortami::kisiPaketi(S("Ayşe0"), 2500), odaortami::kisiPaketi(S("CAGLA1"), 7001),
              odaortami::kisiPaketi(S("Mert7"), 1501), odaortami::kisiPaketi(S("ILKER5"), 250000),
              odaortami::kisiPaketi(S("Gülşen10"), 1200)});
}

// Opens the three conversations before any line is delivered to them. Mert7 gets no line, so his
// stays empty beside two with text.
void sohbet(OdaOrtami &o)
{
    o.oda->OzelMesajAc(S("Ayşe0"), 1);
    o.oda->OzelMesajAc(S("CAGLA1"), 0);
    o.oda->OzelMesajAc(S("Mert7"), 0);
    IOzelPaneller *p = o.oda->OzelPaneller();
    // The text arrives with its speaker already in front: "DENEME : " with a last argument of
    // false for own lines, "Ayşe0 > " with true for the other side. The colours are ARGB with full
    // alpha.
    p->OzelMesajGeldi(S("Ayşe0"), S("DENEME : Selam Ayşe, masa açıyorum gelir misin?"), 0xFF000000, false);
    p->OzelMesajGeldi(S("Ayşe0"), S("Ayşe0 > Olur, iki dakikaya geliyorum."), 0xFF000080, true);
    p->OzelMesajGeldi(S("Ayşe0"),
                      S("DENEME : Tamam, 12 numaralı masa. Süreyi kısa tuttum, eşli oynuyoruz; Mert de geliyor, "
                        "kameranı açarsan onu da görürüz. Şimdiden iyi oyunlar!"),
                      0xFFD1200B, false);
    p->OzelMesajGeldi(S("Ayşe0"), S("Ayşe0 > Teşekkürler, sana da :)"), 0xFF04840D, true);
    p->OzelMesajGeldi(S("CAGLA1"), S("CAGLA1 > Çok güzel oynadın, tebrikler!"), 0xFF000080, true);
    p->YaziyorGoster(S("Ayşe0"), S("Mesaj yazıyor..."));
}

// Only the nick varies; the other values are fixed, so the own profile and another player's differ
// in the picture by what the dialog does with them.
TProfilBilgisi bilgi(const QString &nick)
{
    TProfilBilgisi b;
    b.Nick = nick;
    b.cinsiyet = S("Bayan");
    b.yas = QStringLiteral("27");
    b.sehir = S("Çanakkale");
    b.ikon = 12;
    b.bakanSay = 14;
    b.ozelPuan = 36;
    b.begenenSay = 128;
    b.begenmeyenSay = 3;
    b.begendimMi = 2;
    return b;
}

QByteArray resim()
{
    QImage img(160, 120, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 160, 120);
    g.setColorAt(0, QColor(0x50, 0x7E, 0xCA));
    g.setColorAt(1, QColor(0xF8, 0xC0, 0x38));
    // A new QImage has undefined pixels, so the gradient has to cover the whole rectangle before
    // the figure is drawn.
    p.fillRect(img.rect(), g);
    p.setBrush(QColor(0xF3, 0xD2, 0xB5));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPoint(80, 50), 26, 30);
    // Centred at y 125 with a vertical radius of 40, this ellipse spans 85 to 165; the 120 pixel
    // high image cuts it off, leaving shoulders under the head, which ends at 80.
    p.drawEllipse(QPoint(80, 125), 50, 40);
    p.end();
    QByteArray jpg; // a PNG: the service may send either
    QBuffer buf(&jpg);
    buf.open(QIODevice::WriteOnly);
    // The format is named because a memory buffer has no file extension to choose it by.
    img.save(&buf, "PNG");
    return jpg;
}

} // namespace

QImage renderPrivatePanels(const ShotContext &ctx)
{
    OdaOrtami o;
    doldur(o);
    sohbet(o);
    // Relies on sohbet having opened this panel, as the result of Panel is used unchecked. The
    // text is only put in the edit, not sent.
    o.oda->Ozeller()->Panel(S("Ayşe0"))->EMesaj->setText(S("Geliyorum şimdi"));
    return cek(ctx, o);
}

QImage renderPrivateRefusedAndLeft(const ShotContext &ctx)
{
    OdaOrtami o;
    doldur(o);
    sohbet(o);
    // The refusal is a packet of 0xA3, the byte 1 and the nick; it is delivered before the panel's
    // writing permission is refreshed.
    odaortami::Bytes r{0xA3, 1};
    odaortami::putStr(r, S("CAGLA1"));
    o.ver(r);
    o.oda->OzelPaneller()->YazmaIzinIsleriAyarla(S("CAGLA1")); // as the event sink does on event 22
    o.oda->Ozeller()->Basliklar()->BuBaslikVarMi(S("CAGLA1"), 1);
    return cek(ctx, o);
}

QImage renderPrivateLeft(const ShotContext &ctx)
{
    OdaOrtami o;
    doldur(o);
    sohbet(o);
    // The departure packet goes in first, then the conversation is told by hand. Ayşe0 is the one
    // with the most lines and the typing notice.
    o.ver(odaortami::ayrildiPaketi(S("Ayşe0")));
    o.oda->KisiAyrildiOzelKapat(S("Ayşe0"));
    return cek(ctx, o);
}

QImage renderProfile(const ShotContext &ctx, bool own)
{
    OdaOrtami o;
    doldur(o);
    TProfilBilgisi b = bilgi(own ? QStringLiteral("DENEME") : S("CAGLA1"));
    auto *f = new TfrProfil(o.kabuk, b);
    o.dialog->MyFrameDialog(f, 0, f->YukseklikOrani(), false, 1);
    // Runs once the frame is in the dialog; the photo is loaded after that, and for the other
    // player alone.
    f->SonradanAyarla();
    if (!own)
        f->ResimYukle(resim());
    return cek(ctx, o);
}

QImage renderStatistics(const ShotContext &ctx, bool own)
{
    OdaOrtami o;
    doldur(o);
    // The two stores get different figures, such as 4242 here against 1033 under "puan", so a
    // number in the picture shows which store it came from.
    o.dmb->Puanim = 4242;
    o.dmb->OynananSayim = 120;
    o.dmb->KazanilanSayim = 61;
    o.dmb->KacilanSayim = 2;
    o.dmb->OzelPuanim = 36;
    o.kabuk.ayar[QStringLiteral("puan")] = 1033;
    o.kabuk.ayar[QStringLiteral("oynanan")] = 7;
    o.kabuk.ayar[QStringLiteral("kazanilan")] = 4;
    o.kabuk.ayar[QStringLiteral("kacilan")] = 1;
    o.oda->NickimeTikladimOrtak(own ? QStringLiteral("DENEME") : S("CAGLA1"));
    return cek(ctx, o);
}

} // namespace screenshots
