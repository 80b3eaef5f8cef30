/*
 * Lists complaint lines for operators and turns a tap on one into a kick or a ban request.
 * HandleComplaintLineClick extracts the nick and a room number from the line's text, picks the
 * action by whether the nick is still in the nick list, and asks for confirmation. GNick and
 * Godano carry the target over to ConfirmComplaintAction, while the dialog's id says which request
 * to send. Nicks acted on stay in Atilanlar for the life of the panel.
 */
#include "room/frSikayetler.h"

#include "common/AsciiText.h"
#include "common/Rounding.h"
#include "common/UiTexts.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "protocol/session/requests/RoomRequests.h"
#include "room/IOdaKabuk.h"
#include "room/RoomLog.h"
#include "ui/base/DockLayout.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/controls/YazismaAlani.h"
#include "ui/dialogs/DmMyDialog.h"

using ui::Align;
using ui::DockLayout;

TfrSikayetler::TfrSikayetler(QWidget *zemin, IOdaKabuk &AltYapi, std::function<void()> kapat)
    : QWidget(zemin), m_kabuk(AltYapi), m_kapat(std::move(kapat))
{
    setObjectName(QStringLiteral("frSikayetler%1").arg(m_kabuk.TekilIsimNumaraVer()));
    DockLayout::place(this, zemin, Align::Client);
    const double x = m_kabuk.XCarpanVer(), y = m_kabuk.YCarpanVer();
    LyUst = new QWidget(this);
    LyUst->resize(10, RoundToInt(30 * y));
    DockLayout::place(LyUst, this, Align::Top);
    QPointer<TfrSikayetler> ben(this);
    BKapat = new TMyButtonRect(GetUiText(319), QStringLiteral("BKapat"), 0, TMyButtonRectTur::brtButton, LyUst,
                               Align::Left, Qt::AlignCenter, RoundToInt(y * 10), 0, 0xFFF8F8F8, 0xFF36B8E8,
                               0xFFFFC038,
                               [ben](QObject *, int, const QString &) {
                                   if (ben)
                                       ben->BKapatClick();
                               },
                               false, true, QString());
    BKapat->resize(RoundToInt(50 * x), BKapat->height());
    DockLayout::setMargins(BKapat, QMarginsF(2 * x, 2 * y, 0, 2 * y));
    YazismaAlani = new TYazismaAlani(this, nullptr, x, y,
                                     [ben](const QString &txt) {
                                         if (ben)
                                             ben->HandleComplaintLineClick(txt);
                                     },
                                     80, false);
    DockLayout::place(YazismaAlani, this, Align::Client, QMarginsF(4 * x, 2 * y, 2 * x, 2 * y));
}

TfrSikayetler::~TfrSikayetler() { m_kapat = nullptr; }

void TfrSikayetler::SatirlariEkle(const QStringList &satirlar)
{
    for (const QString &s : satirlar)
        YazismaAlani->YaziEkle(s, true, 0xFF000000, false, false);
}

void TfrSikayetler::BKapatClick()
{
    // The room screen removes the panel on a later turn of the event loop, so the button is
    // disabled to keep a second tap from asking again.
    BKapat->SetEnable(false);
    if (m_kapat) {
        // Running a copy keeps the callable alive even if the call destroys the panel, whose
        // destructor clears m_kapat.
        auto cb = m_kapat;
        cb();
    }
}

void TfrSikayetler::HandleComplaintLineClick(const QString &txt)
{
    TDMBaglantiIsleri *dmb = m_kabuk.Dmb();
    TDmMyDialog *d = m_kabuk.MyDialog();
    if (!dmb || !d)
        return;
    // Nothing is offered to a user who is not an operator (the list reaches operators only).
    if (dmb->OpNom == 0)
        return;
    QString s = txt;
    uint8_t oda = 1;
    const QString baslik = GetUiText(356) + QStringLiteral(": ");
    QString nick;
    // A header line gives the word after the title as the nick and keeps room 1.
    if (s.contains(baslik)) {
        s = s.mid(s.indexOf(baslik) + baslik.size());
        const qsizetype b = s.indexOf(QLatin1Char(' '));
        if (b >= 0)
            s = s.left(b);
        nick = TrimControl(s);
    } else {
        // A reported line is read as a first word, a room number, then the nick up to " > ". For
        // "abc 5 ALI > selam" this gives oda 5 and nick ALI; a line that does not fit is ignored.
        qsizetype b = s.indexOf(QLatin1Char(' '));
        if (b < 0)
            return;
        s = s.mid(b + 1);
        b = s.indexOf(QLatin1Char(' '));
        if (b < 0)
            return;
        bool tamam = false;
        const int n = s.left(b).toInt(&tamam);
        // toInt gives 0 on failure and 0 is also accepted, so tamam tells the two apart. The upper
        // bound is what fits in oda.
        if (!tamam || n < 0 || n > 255)
            return;
        oda = uint8_t(n);
        s = s.mid(b + 1);
        const qsizetype a = s.indexOf(QStringLiteral(" > "));
        if (a < 0)
            return;
        nick = s.left(a);
    }
    if (nick.isEmpty())
        return;
    if (Atilanlar.contains(nick)) {
        d->MyShowHint(GetUiText(208), 4000, ztZemineTiklanincaBeniYokEt, 1);
        return;
    }
    INickListesi *liste = dmb->NickListesi();
    QPointer<TfrSikayetler> ben(this);
    const QString soru = QStringLiteral("Nick: ") + nick + QLatin1Char(' ') + GetUiText(209);
    auto sonuc = [ben](const QString &Id, TDialogResult_ r) {
        if (ben)
            ben->ConfirmComplaintAction(Id, r == drTamam);
    };
    // Without a nick list the nick counts as absent and takes the ban route. A nick who is present
    // but whom the user may not kick ends here without a message.
    if (liste && liste->BuNickListedeMi(nick)) {
        if (!dmb->Atabilirmiyim(liste->OpNoVer(nick)))
            return;
        GNick = nick;
        Godano = oda;
        d->MyMsgdialog(soru, 8000, QStringLiteral("DisariAtGonder"), this, sonuc, 1);
    } else {
        GNick = nick;
        d->MyMsgdialog(soru, 8000, QStringLiteral("BanlisteEkleGonder"), this, sonuc, 1);
    }
}

void TfrSikayetler::ConfirmComplaintAction(const QString &Id, bool tamam)
{
    // The connection is fetched again because it may have gone while the dialog was open.
    TDMBaglantiIsleri *dmb = m_kabuk.Dmb();
    if (!tamam || !dmb || GNick.isEmpty())
        return;
    if (Id == QLatin1String("DisariAtGonder"))
        DisariAtGonder(*dmb, GNick, false, Godano);
    else if (Id == QLatin1String("BanlisteEkleGonder") && dmb->OpNom != 0)
        BanlisteEkleGonder(*dmb, GNick, QString(), QString(), QString());
    else
        return;
    // Reached only after a request was sent, so a nick whose dialog was cancelled can be offered
    // again.
    Atilanlar << GNick;
}
