// The messenger panel (messenger/) on an 800 x 480 window as the room screen's tab shows it: a
// long contact list, a group closed, the row menu, the own-nick menu and the state list, the
// connection-status screen while connecting and after a drop, the privacy and start-up
// dialogs, the line check's answer and strangers' offline messages. The panel is the messenger scene of the shots.

#include "tools/screenshots/ShotAreas.h"

#include "messenger/KelvozTazuOrtak.h"
#include "messenger/MessengerMetinleri.h"
#include "messenger/MsnListe.h"
#include "messenger/MyPopUp.h"
#include "messenger/RecNickimBaslik.h"
#include "messenger/frGizlilik.h"
#include "tools/screenshots/MessengerSahnesi.h"

#include <QWidget>

namespace screenshots {

namespace {

struct MsnSahne : MessengerSahnesi
{
    using MessengerSahnesi::MessengerSahnesi;
    void girisYap()
    {
        kendiProfili(QStringLiteral("İzmir"));
        const char *adlar[] = {"ayşe", "BURAK", "CEREN", "Çağla", "EMRE", "FATMA", "GOKHAN", "HAKAN",
                               "IREM", "ILKER", "KEREM", "LEYLA", "MERT", "NAZLI", "OMER", "SULE",
                               "TUNA", "UFUK", "ZEYNEP", "deniz", "selin", "okan", "pınar", "rüya"};
        QByteArray liste(1, char(std::size(adlar)));
        for (const char *a : adlar)
            liste += msnYazi(QString::fromUtf8(a));
        ver(60, liste);
        ver(55, QByteArray(1, 2) + msnYazi(QStringLiteral("TOLGA")) + msnYazi(QStringLiteral("UMUT")));
        int i = 0;
        for (const char *a : adlar) {
            if (i % 3 == 0) {
                QByteArray b = msnYazi(QString::fromUtf8(a)) + QByteArray(1, char(20 + i)) + QByteArray(1, 0) +
                               msnYazi(QStringLiteral("Ankara")) + QByteArray(1, 0) + QByteArray(1, char(i % 2)) +
                               QByteArray("\x00\x00\x02", 3);
                ver(56, b);
            }
            if (i == 4 || i == 10)
                ver(77, msnYazi(QString::fromUtf8(a)) + QByteArray(1, char(i == 4 ? 4 : 3)));
            ++i;
        }
    }
};

} // namespace

QImage renderMessenger(const ShotContext &ctx, MessengerShotKind kind)
{
    if (kind == MessengerShotKind::Baglaniyor) {
        MsnSahne b(true);
        return b.cek(ctx);
    }
    MsnSahne s;
    if (kind == MessengerShotKind::Koptu) {
        s.girisYap();
        s.ver(64, QByteArray(1, 1));
        s.panel->Oturum().DisconnectOlunca();
        return s.cek(ctx);
    }
    s.girisYap();
    TMsnListeModel &m = s.panel->Oturum().Liste();
    switch (kind) {
    case MessengerShotKind::GrupKapali:
        s.panel->Oturum().GrupTiklandi(*m.getBaslik(1));
        break;
    case MessengerShotKind::SatirMenusu: {
        TMsnListeSatir *r = m.getBaslik(1)->Satir(2);
        s.panel->Liste()->PopupOlusturGoster(*r, {GetMessengerText(44), GetMessengerText(45), GetMessengerText(46),
                                                  GetMessengerText(57)},
                                             nullptr);
        break;
    }
    case MessengerShotKind::KendiMenusu:
        s.panel->KendiMenuAc();
        break;
    case MessengerShotKind::DurumListesi:
        s.panel->DurumListesiAc();
        break;
    case MessengerShotKind::Gizlilik:
        // As the user gets it: "Ayarlar", then the service's answer.
        s.panel->KendiMenuSecildi(GetMessengerText(50));
        s.ver(68, QByteArray("\x02\x01\x00", 3));
        break;
    case MessengerShotKind::Baslatma:
        s.panel->KendiMenuSecildi(GetMessengerText(70));
        break;
    case MessengerShotKind::HatKontrol:
        s.panel->KendiMenuSecildi(GetMessengerText(108));
        s.ver(85, QByteArray());
        break;
    case MessengerShotKind::Liste:
        // A friend whose line came while the open chats were at their bound: it waits on his row.
        if (TMsnListeSatir *r = m.BuKullaniciyiBul(QStringLiteral("EMRE")))
            m.SatirBeklet(*r, {QStringLiteral("Merhaba"), 0xFF000080, true});
        break;
    case MessengerShotKind::YabanciOffline:
        // Messages kept while away, from people not in the list: one box, which tells how many
        // more wait.
        for (const char *nick : {"YABANCI", "GEZGIN", "MISAFIR"})
            s.ver(74, msnYazi(QString::fromLatin1(nick)) + msnYazi(QStringLiteral("14.12.2026 21:40")) +
                          QByteArray("\x00\x00\x80", 3) + msnYazi(QString::fromUtf8("Merhaba, tanışalım mı?")));
        break;
    default:
        break;
    }
    return s.cek(ctx);
}

} // namespace screenshots
