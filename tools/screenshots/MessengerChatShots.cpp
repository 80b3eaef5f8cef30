// The messenger's private chats (messenger/LyOzel*, frmOzel, frmMesajGeldiYanSon): a chat's
// desktop form with lines both ways and the contact's typing notice, the chats tab of the panel
// with three chat tabs, a form with its menu open, the arrival notice, and the Plus dialogs
// these screens open (the delete and block confirmations, a refusal toast, the nick to copy,
// the colour picker, an incoming camera offer), and a chat opened by a line the service could not
// deliver and a refused camera offer. The panel is the messenger scene of the shots.

#include "tools/screenshots/ShotAreas.h"

#include "messenger/KelvozTazuOrtak.h"
#include "messenger/LyOzel.h"
#include "messenger/LyOzeller.h"
#include "messenger/MessengerMetinleri.h"
#include "messenger/MsnListe.h"
#include "messenger/RecNickimBaslik.h"
#include "messenger/frmMesajGeldiYanSon.h"
#include "messenger/frmOzel.h"
#include "tools/screenshots/MessengerSahnesi.h"
#include "ui/controls/MyEdit.h"
#include "ui/plus/DialogYonetici.h"
#include "ui/plus/Ekran.h"

#include <QWidget>

namespace screenshots {

namespace {

QByteArray yazi(const char *t) { return msnYazi(QString::fromLatin1(t)); }

class SohbetSahnesi : public MessengerSahnesi
{
public:
    SohbetSahnesi()
    {
        kendiProfili(QStringLiteral("Izmir"));
        ver(60, QByteArray(1, 4) + yazi("ZEYNEP") + yazi("EMRE") + yazi("HAKAN") + yazi("KEREM"));
        for (const char *n : {"ZEYNEP", "EMRE", "HAKAN"})
            ver(56, yazi(n) + QByteArray("\x17\x01", 2) + yazi("Ankara") + QByteArray("\x00\x01\x01\x00\x02", 5));
    }
    TLyOzel *ac(const char *nick)
    {
        const TMsnListeSatir *r = panel->Oturum().Liste().BuKullaniciyiBul(QString::fromLatin1(nick));
        panel->OpenChat(r->getNick(), r->getId(), panel->AciklamaYazisiVer(*r), 1, true);
        return panel->Ozeller()->BuOzeliBulKullaniciAdi(QString::fromLatin1(nick));
    }
    TLyOzel *konusma()
    {
        TLyOzel *c = ac("ZEYNEP");
        c->gelenMesajiEkle(QStringLiteral("Merhaba, akşam oyun var mı?"), 0xFF2040A0, true);
        QString ben;
        c->Edit()->setText(QStringLiteral("Olur, saat dokuzda"));
        c->SendTypedMessage();
        c->gelenMesajiEkle(QStringLiteral("Tamam, masayı ben açarım; kamerayı da açabilir misin, geçen sefer göremedim"),
                           0xFF2040A0, true);
        c->gelenMesajiEkle(GetMessengerText(101) + QStringLiteral(" 20:41"), 0xFFFF0000, false);
        c->Edit()->setText(QStringLiteral("Görüşürüz"));
        c->setIletiYazmaStr(GetMessengerText(84) + QStringLiteral("..."), 1);
        return c;
    }
};

} // namespace

QImage renderMessengerChat(const ShotContext &ctx, MessengerChatShotKind kind)
{
    SohbetSahnesi s;
    TLyOzel *c = s.konusma();
    QWidget *form = c->Form();
    switch (kind) {
    case MessengerChatShotKind::Sohbet:
        return s.cek(ctx, form);
    case MessengerChatShotKind::Sekmeler:
        s.ac("EMRE");
        s.ac("HAKAN");
        s.panel->HandleMainTabSelected(3);
        return s.cek(ctx, &s.pencere);
    case MessengerChatShotKind::Menu:
        c->MenuDugmesi()->click();
        return s.cek(ctx, form);
    case MessengerChatShotKind::Uyari: {
        s.panel->Ozeller()->setAktifPencereProc([] { return nullptr; });
        s.panel->Ozeller()->YanipSonmeUyarisiCikart(TLyOzeller::MesajinizVar(), TLyOzeller::kMesajRengi, true);
        return s.cek(ctx, s.panel->Ozeller()->Uyari());
    }
    case MessengerChatShotKind::KisiSil:
    case MessengerChatShotKind::SilBlokla: {
        TMsnListeSatir *r = s.panel->Oturum().Liste().BuKullaniciyiBul(QStringLiteral("HAKAN"));
        s.panel->HandleMainTabSelected(1);
        s.panel->Liste()->PopupOlusturGoster(*r, {QStringLiteral("x")}, nullptr);
        s.panel->HandleRowMenuChoice(GetMessengerText(kind == MessengerChatShotKind::KisiSil ? 46 : 57));
        return s.cek(ctx, &s.pencere);
    }
    case MessengerChatShotKind::OMHata:
        s.ver(77, yazi("ZEYNEP") + QByteArray(1, 5));
        c->Edit()->setText(QStringLiteral("Neredesin?"));
        c->SendTypedMessage();
        return s.cek(ctx, form);
    case MessengerChatShotKind::NickKopya:
        s.panel->HandleChatWindowEvent(c, TLyOzelGenelProcTur::lyOPopUpSecildi, 2, GetMessengerText(107));
        return s.cek(ctx, form);
    case MessengerChatShotKind::RenkSec:
        c->RenkDugmesi()->click();
        return s.cek(ctx, form);
    case MessengerChatShotKind::KameraTeklifi:
        c->KameraTeklifiGoster();
        return s.cek(ctx, form);
    case MessengerChatShotKind::Iletilemedi: {
        // No chat with EMRE yet: a line not delivered to him and his refusal of my camera offer
        // open it.
        s.ver(73, QByteArray(1, 1) + yazi("EMRE"));
        s.ver(80, yazi("EMRE") + QByteArray(1, 0));
        TLyOzel *emre = s.panel->Ozeller()->BuOzeliBulKullaniciAdi(QStringLiteral("EMRE"));
        return emre ? s.cek(ctx, emre->Form()) : QImage();
    }
    }
    return {};
}

} // namespace screenshots
