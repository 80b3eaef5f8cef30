/*
 * Builds and places the bar of the room screen that holds the user's icon and nick, the notice
 * button, the brand mark and the icon buttons. Kur creates the controls and must run before
 * Yerlesim, which positions them and can be repeated after a size change. Taps are not handled
 * here but passed to the room screen by name or tag; opening the notices window is the bar's own
 * work. Notice lines gather in a hidden text area that the bar keeps between openings of that
 * window.
 */
#include "room/OdaAltBar.h"

#include "common/AsciiText.h"
#include "common/GameCatalogue.h"
#include "common/Rounding.h"
#include "common/UiTexts.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "room/IOdaEkraniKomutlari.h"
#include "room/IOdaKabuk.h"
#include "room/OdaEkraniRenkleri.h"
#include "room/OdaIkonlari.h"
#include "room/frPencereTamam.h"
#include "ui/base/DockLayout.h"
#include "ui/base/ImageWidget.h"
#include "ui/base/TextMetrics.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/controls/YazismaAlani.h"
#include "ui/dialogs/DmMyDialog.h"

#include <QEvent>

using odaekrani::kBasiliRenk;
using odaekrani::kMesajRenk;
using odaekrani::kPanelRenk;
using ui::Align;

TOdaAltBar::TOdaAltBar(QWidget *zemin, IOdaKabuk &kabuk, IOdaEkraniKomutlari &ekran, double xcarpan, double ycarpan,
                       bool yildizGizli)
    : ui::RectWidget(zemin), m_kabuk(kabuk), m_ekran(ekran), m_x(xcarpan), m_y(ycarpan),
      m_yildizGizli(yildizGizli)
{
    setObjectName(QStringLiteral("RecAltMenuBar"));
    setFillColor(kPanelRenk);
    setCornerRadius(10, 10);
}

// The notice area is created without a parent, so Qt would not free it with the bar.
TOdaAltBar::~TOdaAltBar() { BildirimleriBirak(); }

// Works without a session too: the picture falls back to "ikon1" and the nick stays empty. Meant
// to run once, since a second run would add a second set of controls on top of the first.
void TOdaAltBar::Kur()
{
    TDMBaglantiIsleri *dmb = m_kabuk.Dmb();
    const int h = RoundToInt(40 * m_y);
    // The handlers hold this guarded pointer instead of a bare this, so a tap delivered after the
    // bar is gone does nothing.
    QPointer<TOdaAltBar> ben(this);
    auto tik = [ben](const QString &ad, QObject *sender) {
        if (ben)
            ben->m_ekran.HandleRoomBarImageClick(ad, sender);
    };
    auto yaziTik = [ben](QObject *s, int tag, const QString &) {
        if (ben)
            ben->m_ekran.HandleRoomMenuClick(s, tag);
    };
    // Captures by reference, which is fine only because it is called within Kur; the tap handler
    // itself is copied into the button. The name given here is both the key for ResimDugmesi and
    // what the room screen receives on a tap.
    auto resimDugme = [&](const QString &ad, const QString &resim, const QString &erisimAdi) {
        auto *b = new TIsikliResim(this, ad, TMyButtonRectTur::brtButton, Align::None, kPanelRenk, kBasiliRenk,
                                   kBasiliRenk, 4 * m_x, 4 * m_y, tik, false, true, 0);
        b->resize(h, h);
        // The picture is asked for at twice the button's height: with m_y 1.5 the button is 60
        // high and the picture 120.
        b->image->setImage(OdaIkonu(resim, h * 2));
        b->setAccessibleName(erisimAdi);
        m_resimler[ad] = b;
        return b;
    };
    TIsikliResim *ikon = resimDugme(QStringLiteral("iRIkonum"),
                                    QStringLiteral("ikon%1").arg(dmb ? int(dmb->ImageNom) : 1), QStringLiteral("İkon"));
    // The shell's avatar, the same picture as the picker's and the table's.
    if (const QImage a = m_kabuk.NickIkonu(dmb ? int(dmb->ImageNom) : 0); !a.isNull())
        ikon->image->setImage(a);
    // Yerlesim gives a hidden icon no room, so outside table games the nick moves to the left
    // edge.
    ikon->setVisible(IsTableGameForRoomMenu(m_kabuk.oyunNo()));
    const QString nick = dmb ? ShortenLowerWithDots(dmb->Nickim, false, 15) : QString();
    MyBRNick = new TMyButtonRect(nick, QStringLiteral("MyBRNick"), -1, TMyButtonRectTur::brtButton, this, Align::None,
                                 Qt::AlignLeft | Qt::AlignVCenter, CapFontSize(12 * m_y), RoundToInt(5 * m_y),
                                 kPanelRenk, kBasiliRenk, kMesajRenk, yaziTik, false, true, QString());
    m_taglar[-1] = MyBRNick;
    // Below level 2 both the notice button and its text area stay null, which is why the notice
    // methods test them first.
    if (GameProtocolLevel(m_kabuk.oyunNo()) >= 2) {
        MyBRBildirim = new TMyButtonRect(QStringLiteral("B"), QStringLiteral("MyBRBildirim"), -25,
                                         TMyButtonRectTur::brtButton, this, Align::None, Qt::AlignCenter,
                                         CapFontSize(12 * m_y), 0, kPanelRenk, kBasiliRenk, kMesajRenk, yaziTik,
                                         false, true, QString());
        // Stays hidden until BildirimButonunuIsaretle reports the first notice.
        MyBRBildirim->hide();
        MyBRBildirim->setAccessibleName(GetUiText(550)); // the key shows only "B"
        m_taglar[-25] = MyBRBildirim;
        BildirimlerYazismaAlani = new TYazismaAlani(nullptr, nullptr, m_x, m_y,
                                                    [ben](const QString &txt) {
                                                        if (ben)
                                                            ben->m_ekran.OpenPrivateFromNotice(txt);
                                                    },
                                                    50);
        BildirimlerYazismaAlani->hide();
    }
    resimDugme(QStringLiteral("iRCikis"), QStringLiteral("exit"), GetUiText(296));
    resimDugme(QStringLiteral("iRKisiListesi"), QStringLiteral("kisiler"), QStringLiteral("Kişi Listesi"));
    resimDugme(QStringLiteral("iRMenu"), QStringLiteral("menu"), QStringLiteral("Menü"));
    // The star tells what a super user is (the menu's "Süper Kullanıcı" row is its own control).
    TIsikliResim *yildiz = resimDugme(QStringLiteral("iRYildiz"), QStringLiteral("yildiz"), GetUiText(178));
    yildiz->setVisible(!m_yildizGizli);
    iKelvozIkon = new ui::ImageWidget(this);
    iKelvozIkon->setObjectName(QStringLiteral("iKelvozIkon"));
    iKelvozIkon->setImage(OdaIkonu(QStringLiteral("kelvoz"), h * 2));
    // A plain image gets its mouse taps through eventFilter; the accessible button action set next
    // leads to the same call.
    iKelvozIkon->installEventFilter(this);
    // The brand mark is a button that reads as it shows and opens the other apps as its tap does.
    ui::erisimDugmesi(iKelvozIkon, QStringLiteral("101"), [ben] {
        if (ben)
            ben->m_ekran.KelvozIkonClickOrtak(true);
    });
    iKelvozIkon->setAccessibleDescription(GetUiText(359));
    // Tab goes along the bar as it is seen, left to right: the brand mark in the middle, then the
    // right-hand icons, which stand in the opposite order of their making.
    {
        // The chain starts at the last control on the left: the notice button where there is one,
        // otherwise the nick.
        QWidget *onceki = MyBRBildirim ? static_cast<QWidget *>(MyBRBildirim) : MyBRNick;
        const QList<QWidget *> sira{iKelvozIkon, ResimDugmesi(QStringLiteral("iRYildiz")),
                                    ResimDugmesi(QStringLiteral("iRMenu")),
                                    ResimDugmesi(QStringLiteral("iRKisiListesi")),
                                    ResimDugmesi(QStringLiteral("iRCikis"))};
        for (QWidget *b : sira) {
            if (onceki && b)
                QWidget::setTabOrder(onceki, b);
            onceki = b;
        }
    }
}

void TOdaAltBar::Yerlesim()
{
    // Own icon and nick on the left, the brand mark in the middle, the exit, nick list, menu and
    // star buttons on the right.
    const int barH = RoundToInt(40 * m_y);
    const int bw = width();
    const int m = RoundToInt(4 * m_x);
    int x = 0;
    // isHidden tells whether the button itself was hidden; isVisible would also be false while the
    // bar's parent is not yet shown, and the layout would then skip the button.
    if (TIsikliResim *ik = ResimDugmesi(QStringLiteral("iRIkonum")); ik && !ik->isHidden()) {
        ik->setGeometry(0, 0, barH, barH);
        x = barH;
    }
    if (MyBRNick) {
        MyBRNick->setGeometry(x + m, 0, RoundToInt(120 * m_x), barH);
        x += m + RoundToInt(120 * m_x);
    }
    if (MyBRBildirim)
        MyBRBildirim->setGeometry(x + RoundToInt(m_x), RoundToInt(4 * m_y), RoundToInt(22 * m_x),
                                  barH - RoundToInt(8 * m_y));
    // Slots are filled from the right edge, and a hidden button takes none. With both factors 1
    // and a width of 480, exit stands at 440, the nick list at 400, the menu at 360 and the star
    // at 320.
    int sx = bw;
    for (const char *ad : {"iRCikis", "iRKisiListesi", "iRMenu", "iRYildiz"}) {
        TIsikliResim *b = ResimDugmesi(QLatin1String(ad));
        if (!b || b->isHidden())
            continue;
        sx -= barH;
        b->setGeometry(sx, 0, barH, barH);
    }
    if (iKelvozIkon) {
        const int kw = RoundToInt(96 * m_y);
        int kx = (bw - kw) / 2;
        // The mark is centred unless it would come too near the right-hand icons, for which four
        // slots are reckoned even when the star is hidden. With both factors 1 and a width of 480
        // it stays at 192, as 296 does not exceed 304; at 460 the sum 286 exceeds 284 and it moves
        // from 182 to 180.
        if (kx + kw + 2 * m > bw - 4 * barH - 4 * m)
            kx = bw - kw - 4 * barH - 6 * m;
        iKelvozIkon->setGeometry(kx, 0, kw, barH);
        // Hidden when pushed too close to the nick: in the same example with the own icon shown, x
        // + m is 168, so a width of 448 or less hides it.
        iKelvozIkon->setVisible(kx > x + m);
    }
}

TMyButtonRect *TOdaAltBar::TagDugmesi(int tag) const
{
    // Null for a tag without a button, such as -25 in a game below level 2.
    auto it = m_taglar.find(tag);
    return it == m_taglar.end() ? nullptr : it->second.data();
}

TIsikliResim *TOdaAltBar::ResimDugmesi(const QString &ad) const
{
    auto it = m_resimler.find(ad);
    return it == m_resimler.end() ? nullptr : it->second.data();
}

void TOdaAltBar::BildirimYaz(const QString &satir, ui::AlphaColor renk)
{
    // Lines are added whether or not the notices window is open, so earlier ones are there when it
    // opens. Without the area the line is dropped.
    if (BildirimlerYazismaAlani)
        BildirimlerYazismaAlani->YaziEkle(satir, true, renk, false, false);
}

// False tells the caller that this game has no notice button. Once shown, the button remains after
// the notices are read; BildirimleriGoster takes away only its mark.
bool TOdaAltBar::BildirimButonunuIsaretle()
{
    if (!MyBRBildirim)
        return false;
    MyBRBildirim->show();
    MyBRBildirim->SetMesajGeldi(true);
    return true;
}

void TOdaAltBar::BildirimleriGoster()
{
    if (!MyBRBildirim)
        return;
    // The mark goes before the dialog module is checked, so it is cleared even when no window can
    // be opened.
    MyBRBildirim->SetMesajGeldi(false);
    TDmMyDialog *d = m_kabuk.MyDialog();
    TYazismaAlani *alan = BildirimlerYazismaAlani;
    if (!alan || !d)
        return;
    auto *p = new TfrPencereTamam(d, GetUiText(550), GetUiText(10), m_x, m_y, 4);
    ui::DockLayout::setMargins(alan, QMarginsF(m_x, 0, 0, 0));
    // The kept text area itself goes into each new window, not a copy, so the collected lines come
    // with it.
    p->AlanaGorseliEkle(alan, true);
    d->MyFrameDialog(p, 0, 0, false, 4, 0, RoundToInt(300 * m_x), RoundToInt(276 * m_y));
    // Scrolled after the window is set up, so that it opens at the newest line.
    alan->SonaKaydir();
}

void TOdaAltBar::BildirimleriBirak()
{
    delete BildirimlerYazismaAlani;
    // Resetting the pointer makes a second call harmless, as deleting null does nothing, and lets
    // later notice lines be ignored.
    BildirimlerYazismaAlani = nullptr;
}

bool TOdaAltBar::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::MouseButtonRelease && o == iKelvozIkon) {
        m_ekran.KelvozIkonClickOrtak(true);
        // True ends the handling of this release here; other events go on to the base class.
        return true;
    }
    return ui::RectWidget::eventFilter(o, e);
}
