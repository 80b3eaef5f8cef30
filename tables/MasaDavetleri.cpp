// The table invitations: one coming to the user, the answers to the user's own, and the list of
// whom he may invite. Owned by the table-event dispatcher; main thread only.

#include "tables/MasaDavetleri.h"

#include "common/UyariSiniri.h"
#include "common/Rounding.h"
#include "common/UiTexts.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "protocol/session/requests/TableRequests.h"
#include "tables/IAltYapiKabuk.h"
#include "tables/IMasaOrtami.h"
#include "tables/MasaListesi.h"
#include "tables/TablesLog.h"
#include "tables/frDavetEtListe.h"
#include "tables/frMasaDavetiGelen.h"
#include "ui/dialogs/DmMyDialog.h"

#include <QStringList>

void TMasaDavetleri::Ol63Davet(const QStringList &s)
{
    TDMBaglantiIsleri *dmb = m_ortam->Dmb();
    if (!m_ortam->OdaEkraniVar() || !dmb)
        return;
    const QString &davetci = s[0];
    const auto masa = sayi(s[1], 1, 255);
    const auto oyuncu = sayi(s[2], 0, 4);
    if (davetci.isEmpty() || !masa || !oyuncu) {
        qCWarningSinirli(lcTables) << "an invitation with a bad table or player count dropped";
        return;
    }
    // Busy: invitations switched off, at a table, a dialog on screen, or the inviter blocked.
    // Whether the room's list holds the inviter yet does not matter: it may still be filling.
    TDmMyDialog *d = m_ortam->Dialog();
    const bool mesgul = m_ortam->DavetIptalAcik() || dmb->BenimMasaNo != 0 || (d && d->ekrandaDialogVarMi()) ||
                        (dmb->NickListesi() && dmb->NickListesi()->blokladiklarimIcindeMi(davetci));
    if (mesgul) {
        qCInfo(lcTables).noquote() << "an invitation from" << davetci << "refused: busy";
        // Through the table side's session, as the game's own packets go.
        if (IOyunOturumu *o = m_ortam->Kabuk().DMBaglantiIsleri())
            o->Gonder(DavetRedPaketi(davetci));
        else
            qCWarning(lcTables) << "a busy refusal of an invitation had no session to go through";
        return;
    }
    const QString satir1 = QStringLiteral("Nick: ") + davetci + QStringLiteral("   ") + GetUiText(492) +
                           QStringLiteral(": ") + QString::number(*masa);
    QString satir2 = GetUiText(490) + QStringLiteral(": ") + QString::number(*oyuncu);
    if (s[3] == QLatin1String("1"))
        satir2 += QStringLiteral("   ") + GetUiText(491);
    if (s[4] == QLatin1String("1"))
        satir2 += QStringLiteral("   ") + GetUiText(431);
    if (!d)
        return;
    auto *f = new TfrMasaDavetiGelen(*m_ortam, uint8_t(*masa), davetci, satir1, satir2, m_ortam->Saat());
    const double X = m_ortam->XCarpanVer(), Y = m_ortam->YCarpanVer();
    d->MyFrameDialog(f, 0, 0, false, 1, 0, RoundToInt(X * 240), RoundToInt(Y * 159), true);
}

void TMasaDavetleri::Ol64DavetKabul(const QStringList &s)
{
    const auto masa = sayi(s[0], 1, 255);
    if (!masa || !m_liste)
        return;
    bool kapali = false;
    m_liste->izleyeBas(uint8_t(*masa), kapali, true);
}

void TMasaDavetleri::Ol65DavetRed(const QStringList &s)
{
    if (!s[0].isEmpty())
        sohbet(s[0] + QStringLiteral(" ") + GetUiText(493), kSiyah, true, true);
}

void TMasaDavetleri::DavetListesiniGoster()
{
    TDmMyDialog *d = m_ortam->Dialog();
    TDMBaglantiIsleri *dmb = m_ortam->Dmb();
    if (!d || !dmb || dmb->BenimMasaNo == 0)
        return;
    std::vector<TOyunNickPuan> l = m_ortam->DavetEdilebilenler(24);
    if (l.empty()) {
        d->MyShowHint(GetUiText(497), 3000, ztZemineTiklanincaBeniYokEt, 1);
        return;
    }
    auto *f = new TfrDavetEtListe(*m_ortam, std::move(l));
    const double X = m_ortam->XCarpanVer();
    QWidget *ana = d->mainFrm();
    const int h = ana ? RoundToInt(ana->height() * 0.9230769230769231) : 400;
    d->MyFrameDialog(f, 0, 0, false, 1, 0, RoundToInt(200 * X), h, true);
    f->SonradanAyarCek();
}
