/*
 * Two small settings dialogs built the same way: a light ground with option rows on it, then a
 * save and a close button. Each fills its rows in the constructor, lets clicks change only the
 * rows, and reads them back when saved. The privacy dialog passes its values to a callback, while
 * the start-up dialog writes one key to an ini file. Either way the dialog ends through kapat(),
 * which uses the host's close procedure if one was set, so a host has to set it before the user
 * can close the dialog.
 */
#include "messenger/frGizlilik.h"

#include "common/IniFile.h"
#include "common/Rounding.h"
#include "messenger/MessengerLog.h"
#include "messenger/MessengerMetinleri.h"
#include "messenger/MsnDugme.h"
#include "ui/controls/SatirKlavyesi.h"
#include "ui/dialogs/DialogKlavyesi.h"

#include <QDir>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QStandardPaths>
#include <QTimer>

namespace {

QWidget *zeminKur(QWidget *sahip)
{
    auto *z = new QWidget(sahip);
    z->setObjectName(QStringLiteral("recZemin"));
    z->setAccessibleName(QStringLiteral("Ayarlar"));
    z->setAutoFillBackground(true);
    QPalette p = z->palette();
    p.setColor(QPalette::Window, QColor(0xF8, 0xF8, 0xF8));
    z->setPalette(p);
    // Up, Down, Home and End go from one option row to the next, down to the buttons' row.
    ui::satirKlavyesiKur(z, z);
    return z;
}

// A frame's close: through its host, or by itself when it has none.
void kapatVeyaBirak(QWidget *w, const std::function<void()> &kapatProc)
{
    // The dialog may be gone once the host's procedure has run, so nothing touches w after it.
    if (kapatProc) {
        kapatProc();
        return;
    }
    // Hidden at once, freed later: this runs inside the click handler of a button that is a child
    // of w, and an immediate delete would destroy that button during its own signal.
    w->hide();
    w->deleteLater();
}

// Centred in the host.
void ortala(QWidget *w)
{
    // A dialog of 320 x 260 in a host of 480 x 800 goes to (80, 270). Without a parent it stays
    // where it is.
    if (QWidget *p = w->parentWidget())
        w->move((p->width() - w->width()) / 2, (p->height() - w->height()) / 2);
}

} // namespace

TfrGizlilik::TfrGizlilik(QWidget *zemin, double s, uint8_t g, uint8_t a, uint8_t h,
                         std::function<void(uint8_t, uint8_t, uint8_t)> kaydet)
    : QWidget(zemin), m_s(s), girisGizlilik(g), aramalardaGozukme(a), hickimseGonderemez(h), m_kaydet(std::move(kaydet))
{
    setObjectName(QStringLiteral("frGizlilik"));
    setAccessibleName(GetMessengerText(50));
    recZemin = zeminKur(this);
    // The number in a radio row's name is the value it stands for, while the rows are created and
    // shown in the order 0, 2, 1. Keep the two apart when adding or moving a row.
    Rb0 = new TMsnSecimSatiri(recZemin, QStringLiteral("Rb0"), GetMessengerText(64), true, s);
    Rb2 = new TMsnSecimSatiri(recZemin, QStringLiteral("Rb2"), GetMessengerText(65), true, s);
    Rb1 = new TMsnSecimSatiri(recZemin, QStringLiteral("Rb1"), GetMessengerText(66), true, s);
    iRCbGozukme = new TMsnSecimSatiri(recZemin, QStringLiteral("CbGozukme"), GetMessengerText(68), false, s);
    iRCbHickimse = new TMsnSecimSatiri(recZemin, QStringLiteral("CbHickimse"), GetMessengerText(69), false, s);
    // The clicked signal does the selecting: radio rows go through radyoSec so that one replaces
    // another, and the check rows below simply flip.
    for (TMsnSecimSatiri *r : {Rb0, Rb2, Rb1})
        connect(r, &QAbstractButton::clicked, this, [this, r] { radyoSec(r); });
    for (TMsnSecimSatiri *c : {iRCbGozukme, iRCbHickimse})
        connect(c, &QAbstractButton::clicked, this, [c] { c->setSecili(!c->Secili()); });
    // A value other than 0, 1 or 2 selects no radio row and leaves seciliN null.
    if (g == 0)
        radyoSec(Rb0);
    else if (g == 2)
        radyoSec(Rb2);
    else if (g == 1)
        radyoSec(Rb1);
    iRCbGozukme->setSecili(a == 1);
    iRCbHickimse->setSecili(h == 1);
    BKaydet = MsnDugme(recZemin, QStringLiteral("BKaydet"), GetMessengerText(67), RoundToInt(14 * s), [this] { BKaydetClick(); });
    BKapat = MsnDugme(recZemin, QStringLiteral("BKapat"), GetMessengerText(56), RoundToInt(14 * s), [this] { BKapatClick(); });
    ui::iptalTusuAta(this, BKapat); // Escape does what "Kapat" does
    // The portrait screen's width by six rows of 38 with their margins.
    resize(RoundToInt(320 * s), RoundToInt(260 * s));
    Ortala();
    raise();
}

void TfrGizlilik::Ortala() { ortala(this); }

void TfrGizlilik::kapat() { kapatVeyaBirak(this, m_kapatProc); }

// Searches by object name, which for the check rows lacks the member's "iR" prefix; an unknown
// name gives null.
TMsnSecimSatiri *TfrGizlilik::Satir(const QString &ad) const { return recZemin->findChild<TMsnSecimSatiri *>(ad); }

// The one place that changes seciliN, which keeps at most one radio row selected. With Rb0
// selected, a click on Rb1 clears Rb0, marks Rb1 and remembers it. A click on the selected row
// returns early, so a choice can be replaced but not taken back.
void TfrGizlilik::radyoSec(TMsnSecimSatiri *r)
{
    if (r == seciliN)
        return;
    if (seciliN)
        seciliN->setSecili(false);
    r->setSecili(true);
    seciliN = r;
}

void TfrGizlilik::BKaydetClick()
{
    // Stays 0 for Rb0 and also when no radio row is selected.
    uint8_t giris = 0;
    if (seciliN == Rb1)
        giris = 1;
    else if (seciliN == Rb2)
        giris = 2;
    const uint8_t gizle = iRCbGozukme->Secili() ? 1 : 0;
    const uint8_t teklif = iRCbHickimse->Secili() ? 1 : 0;
    // Compared with the values given to the constructor, so changing a row and changing it back
    // sends nothing. The dialog closes in either case.
    if ((giris != girisGizlilik || gizle != aramalardaGozukme || teklif != hickimseGonderemez) && m_kaydet)
        m_kaydet(giris, gizle, teklif);
    kapat();
}

void TfrGizlilik::BKapatClick() { kapat(); }

void TfrGizlilik::resizeEvent(QResizeEvent *)
{
    const double s = m_s;
    const int w = width();
    recZemin->setGeometry(rect());
    int y = 0;
    const int satirH = RoundToInt(38 * s);
    // The gap above each row, in the same order as satirlar; the two arrays must stay in step. At
    // scale 1 the rows start at 6, 48, 90, 134 and 176, the wider gap setting the check rows
    // apart. The buttons then stand at 220 and end at 258, within the height of 260.
    const int ust[] = {6, 4, 4, 6, 4};
    TMsnSecimSatiri *satirlar[] = {Rb0, Rb2, Rb1, iRCbGozukme, iRCbHickimse};
    for (int i = 0; i < 5; ++i) {
        y += RoundToInt(ust[i] * s);
        satirlar[i]->setGeometry(0, y, w, satirH);
        y += satirH;
    }
    y += RoundToInt(6 * s);
    const int bw = RoundToInt(70 * s);
    BKaydet->setGeometry(RoundToInt(5 * s), y, bw, satirH);
    BKapat->setGeometry(RoundToInt(5 * s) + bw + RoundToInt(50 * s), y, bw, satirH);
}

// Accepting the press keeps it from passing on to the parent widget beneath the dialog.
void TfrGizlilik::mousePressEvent(QMouseEvent *e) { e->accept(); }

// ---------------------------------------------------------------- TfrBaslatmaAyari

QString TfrBaslatmaAyari::BaslatmaDosyasi()
{
    // Only puts the path together; neither the folder nor the file is created, which is why
    // BKaydetClick looks for the folder first.
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    return QDir(QDir(cache).filePath(QStringLiteral("klvz"))).filePath(QStringLiteral("kvlist.ini"));
}

TfrBaslatmaAyari::TfrBaslatmaAyari(QWidget *zemin, double s, const QString &iniName_)
    : QWidget(zemin), m_s(s), iniName(iniName_)
{
    setObjectName(QStringLiteral("frBaslatmaAyari"));
    setAccessibleName(GetMessengerText(70));
    recZemin = zeminKur(this);
    iR = new TMsnSecimSatiri(recZemin, QStringLiteral("iRcalis"), GetMessengerText(71), false, s);
    connect(iR, &QAbstractButton::clicked, this, [this] { iR->setSecili(!iR->Secili()); });
    // With no file name the row starts on, matching the default of 1 used when the key is missing.
    // Just the value 1 counts as on, so a stored 2 would show as off.
    bool acik = true;
    if (!iniName.isEmpty()) {
        TIniFile ini(iniName);
        acik = ini.readInteger(QStringLiteral("start"), QStringLiteral("auto"), 1) == 1;
    }
    iR->setSecili(acik);
    BKaydet = MsnDugme(recZemin, QStringLiteral("BKaydet"), GetMessengerText(67), RoundToInt(14 * s), [this] { BKaydetClick(); });
    BKapat = MsnDugme(recZemin, QStringLiteral("BKapat"), GetMessengerText(56), RoundToInt(14 * s), [this] { BKapatClick(); });
    ui::iptalTusuAta(this, BKapat); // Escape does what "Kapat" does
    resize(RoundToInt(320 * s), RoundToInt(94 * s));
    Ortala();
    raise();
}

void TfrBaslatmaAyari::Ortala() { ortala(this); }

void TfrBaslatmaAyari::kapat() { kapatVeyaBirak(this, m_kapatProc); }

void TfrBaslatmaAyari::BKaydetClick()
{
    // Unlike the privacy dialog this writes even when the row was not changed. The dialog closes
    // whether or not the value could be kept.
    if (!iniName.isEmpty()) {
        // The folder is not made here; a file that cannot be written is logged and left.
        if (!QDir(QFileInfo(iniName).absolutePath()).exists()) {
            qCInfo(lcMessenger) << "The messenger's start-up folder does not exist; the setting is not kept";
        } else {
            TIniFile ini(iniName);
            if (!ini.writeInteger(QStringLiteral("start"), QStringLiteral("auto"), iR->Secili() ? 1 : 0))
                qCWarning(lcMessenger) << "The messenger's start-up file could not be written";
        }
    }
    kapat();
}

void TfrBaslatmaAyari::BKapatClick() { kapat(); }

void TfrBaslatmaAyari::resizeEvent(QResizeEvent *)
{
    const double s = m_s;
    const int w = width();
    recZemin->setGeometry(rect());
    const int satirH = RoundToInt(38 * s);
    iR->setGeometry(0, RoundToInt(6 * s), w, satirH);
    // At scale 1 the buttons start at 6 + 38 + 6 = 50 and end at 88, which leaves 6 of the 94
    // below them.
    const int y = RoundToInt(12 * s) + satirH;
    const int bw = RoundToInt(70 * s);
    BKaydet->setGeometry(RoundToInt(5 * s), y, bw, satirH);
    BKapat->setGeometry(RoundToInt(5 * s) + bw + RoundToInt(50 * s), y, bw, satirH);
}

void TfrBaslatmaAyari::mousePressEvent(QMouseEvent *e) { e->accept(); }
