/*
 * Runs the public chat panel: a history of lines, an edit to write in, and buttons to close,
 * complain and choose the text colour. Received lines enter through SatirEkle; a typed line passes
 * the checks of SendGeneralChatMessage and goes to the session, without being added to the history
 * here. A tapped history line hands its nick to m_ozelAc, and closing ends in m_kapat, because the
 * owner removes the panel. The colour m_yazirengim is shared by the edit, the colour button, the
 * sent lines and the stored setting, and ApplyGeneralTextColour keeps them in step.
 */
#include "room/frGenelMesaj.h"

#include "common/AsciiText.h"
#include "common/Rounding.h"
#include "common/UiTexts.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "protocol/session/requests/RoomRequests.h"
#include "room/IOdaKabuk.h"
#include "room/LobiParcalari.h"
#include "room/RoomLog.h"
#include "room/frRenkSecim.h"
#include "ui/base/DockLayout.h"
#include "ui/base/Erisilebilirlik.h"
#include "ui/base/ImageWidget.h"
#include "ui/base/TextMetrics.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/controls/MyEdit.h"
#include "ui/controls/YazismaAlani.h"
#include "ui/dialogs/DmMyDialog.h"

#include <QKeyEvent>

using ui::Align;
using ui::DockLayout;

namespace {
constexpr int kEnFazlaSatir = 150;
constexpr int kEnFazlaGonderilen = 140;
const QString kRenkBolumu = QStringLiteral("Renkler");
const QString kRenkAnahtari = QStringLiteral("Genel");
} // namespace

TfrGenelMesaj::TfrGenelMesaj(QWidget *zemin, IOdaKabuk &AltYapi, std::function<void(const QString &)> ozelAc,
                             std::function<void()> kapat)
    : QWidget(zemin), m_kabuk(AltYapi), m_x(AltYapi.XCarpanVer()), m_y(AltYapi.YCarpanVer()),
      m_ozelAc(std::move(ozelAc)), m_kapat(std::move(kapat))
{
    setObjectName(QStringLiteral("frGenelMesaj%1").arg(m_kabuk.TekilIsimNumaraVer()));
    DockLayout::place(this, zemin, Align::Client);
    QPointer<TfrGenelMesaj> ben(this);
    // LyUst is read at each call as the button's parent, so it must be made before the first one.
    // The actions passed in capture this directly; the check of ben in front keeps them from
    // running after the panel is gone.
    auto dugme = [&](const QString &yazi, const QString &ad, std::function<void()> is) {
        auto *b = new TMyButtonRect(yazi, ad, 0, TMyButtonRectTur::brtButton, LyUst, Align::Left, Qt::AlignCenter,
                                    RoundToInt(m_y * 10), 0, 0xFFF8F8F8, 0xFF36B8E8, 0xFFFFC038,
                                    [ben, is](QObject *, int, const QString &) {
                                        if (ben)
                                            is();
                                    },
                                    false, true, QString());
        b->resize(RoundToInt(60 * m_x), b->height());
        DockLayout::setMargins(b, QMarginsF(2 * m_x, 2 * m_y, 0, 2 * m_y));
        return b;
    };
    LyUst = new QWidget(this);
    LyUst->resize(10, RoundToInt(30 * m_y));
    DockLayout::place(LyUst, this, Align::Top);
    BKapat = dugme(GetUiText(319), QStringLiteral("BKapat"), [this] { CloseGeneralChatPanel(); });
    BSikayet = dugme(GetUiText(133), QStringLiteral("BSikayet"), [this] { BSikayetClick(); });

    LyMesajYaz = new QWidget(this);
    LyMesajYaz->resize(10, RoundToInt(35 * m_y));
    DockLayout::place(LyMesajYaz, this, Align::Bottom);
    const int kare = RoundToInt(35 * m_y);
    // The setting is a signed number, and the casts keep its bits: the default, opaque black
    // 0xFF000000, is stored as -16777216.
    m_yazirengim = ui::AlphaColor(uint32_t(m_kabuk.DosyadanOkuInt(kRenkBolumu, kRenkAnahtari, int32_t(0xFF000000))));
    // Filled with the own colour, its picture over the fill.
    iRRenk = new TIsikliResim(LyMesajYaz, QStringLiteral("iRRenk"), TMyButtonRectTur::brtButton, Align::Right,
                              m_yazirengim, 0xFF36B8E8, 0xFF36B8E8, 4 * m_y, 4 * m_y,
                              [ben](const QString &, QObject *) {
                                  if (ben)
                                      ben->RenkSeciciAc();
                              },
                              false, true, 0);
    iRRenk->image->setImage(lobi::Resim(QStringLiteral("color_p")));
    iRRenk->resize(kare - RoundToInt(6 * m_y), kare);
    iRRenk->setAccessibleName(QStringLiteral("Yazı rengi"));
    DockLayout::setMargins(iRRenk, QMarginsF(3 * m_y, 3 * m_y, 3 * m_y, 3 * m_y));
    iRGonder = new TIsikliResim(LyMesajYaz, QStringLiteral("iRGonder"), TMyButtonRectTur::brtButton, Align::Right,
                                0xFFF8F8F8, 0xFF36B8E8, 0xFF36B8E8, 4 * m_y, 4 * m_y,
                                [ben](const QString &, QObject *) {
                                    if (ben)
                                        ben->SendGeneralChatMessage();
                                },
                                false, true, 0);
    iRGonder->resize(kare, kare);
    iRGonder->setAccessibleName(QStringLiteral("Gönder"));
    iRGonder->image->setImage(lobi::Resim(QStringLiteral("gonder")));
    EMesaj = new TMyEdit(LyMesajYaz, Align::Client, true, QString(), 120, RoundToInt(m_y * 16));
    // The edit shows the text in the colour it will be sent in.
    QPalette p = EMesaj->palette();
    p.setColor(QPalette::Text, QColor::fromRgba(m_yazirengim));
    EMesaj->setPalette(p);
    EMesaj->installEventFilter(this);
    EMesaj->setAccessibleName(GetUiText(309));

    YazismaAlani = new TYazismaAlani(this, nullptr, m_x, m_y,
                                     [ben](const QString &txt) {
                                         if (ben)
                                             ben->OpenPrivateChatFromGeneralLine(txt);
                                     },
                                     kEnFazlaSatir, true);
    DockLayout::place(YazismaAlani, this, Align::Client, QMarginsF(4 * m_x, 2 * m_y, 2 * m_x, 2 * m_y));
    // Tab goes down the panel as it is seen: the lines, then along the line below them, the
    // edit, "Gönder", the colour at the right end.
    ui::sekmeSirasi({YazismaAlani, EMesaj, iRGonder, iRRenk});
}

TfrGenelMesaj::~TfrGenelMesaj()
{
    // The child widgets are destroyed after this body, by QWidget's destructor; with both
    // callbacks empty, nothing can reach the owner meanwhile.
    m_ozelAc = nullptr;
    m_kapat = nullptr;
}

bool TfrGenelMesaj::eventFilter(QObject *o, QEvent *e)
{
    if (o == EMesaj && e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        // Return is the main key and Enter the one on the keypad. The key is consumed even when
        // the line is refused, so the edit does not handle it as well.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            SendGeneralChatMessage();
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

void TfrGenelMesaj::ipucu(const QString &metin)
{
    m_kabuk.KlavyeYokEtOrtak();
    if (TDmMyDialog *d = m_kabuk.MyDialog())
        d->MyShowHint(metin, 4000, ztZemineTiklanincaBeniYokEt, 1);
}

void TfrGenelMesaj::SatirEkle(const QString &yazi, ui::AlphaColor renk, bool normal, bool koyu)
{
    // Text from the network: one plain line, control characters as blanks, bounded.
    QString s = yazi.left(1000);
    // Line breaks and tabs count too: "a", a line break and "b" become "a b", so one message
    // cannot spread over several lines.
    for (QChar &c : s)
        if (c.unicode() < 32 || c.unicode() == 0x7F)
            c = QLatin1Char(' ');
    YazismaAlani->YaziEkle(s, normal, renk, koyu, false);
}

void TfrGenelMesaj::SendGeneralChatMessage()
{
    // A refused line stays in the edit for the user to change; only a sent one is cleared.
    QString metin = EMesaj->text();
    baskakaraktervarmi(metin, true, false);
    metin = TrimControl(metin);
    // An empty line only puts the keyboard away, with no hint.
    if (metin.isEmpty()) {
        m_kabuk.KlavyeYokEtOrtak();
        return;
    }
    TDMBaglantiIsleri *dmb = m_kabuk.Dmb();
    if (!dmb)
        return;
    if (dmb->ParaliCesitNom == 0) {
        ipucu(GetUiText(584));
        return;
    }
    // A missing nick list and an empty one are treated alike.
    if (!dmb->NickListesi() || dmb->NickListesi()->ListeAdetVer() == 0) {
        ipucu(GetUiText(166));
        return;
    }
    // Tested on the full text, before the cut below, so a match beyond the 140th character also
    // refuses the line.
    if (ReklamVarMi(metin)) {
        ipucu(GetUiText(167));
        return;
    }
    // The excess is dropped without a hint: of 150 characters the first 140 are sent.
    if (metin.size() > kEnFazlaGonderilen)
        metin.truncate(kEnFazlaGonderilen);
    // metin is a string of its own, so clearing the edit does not touch what is sent.
    EMesaj->clear();
    oyunGenelMesajGonder(*dmb, metin, m_yazirengim);
}

void TfrGenelMesaj::BSikayetClick()
{
    TDMBaglantiIsleri *dmb = m_kabuk.Dmb();
    if (!dmb)
        return;
    if (IsGuestNick(dmb->Nickim)) {
        ipucu(GetUiText(170));
        return;
    }
    // A complaint needs at least one chat line of the form "nick > text"; notices alone are not
    // enough.
    if (YazismaAlani->BuifadedenKacSatirdaVar(QStringLiteral(" > ")) == 0) {
        ipucu(GetUiText(205));
        return;
    }
    // The history must be read before AlanClear empties it. After that, another complaint meets
    // the check above until new chat arrives.
    SikayetGonder(*dmb, YazismaAlani->TumYazilariVer(), dmb->GetServerOdaIsmicaption(1),
                  dmb->GetServerOdaIsmicaption(2), 1);
    YazismaAlani->AlanClear();
    // With any other OpNom the panel stays open and goes on with an empty history.
    if (dmb->OpNom == 0)
        CloseGeneralChatPanel();
}

void TfrGenelMesaj::CloseGeneralChatPanel()
{
    // Disabled first, so a second tap during closing does not send the packet again.
    BKapat->SetEnable(false);
    BSikayet->SetEnable(false);
    if (IsOkeyOr101ForPublicChat(m_kabuk.oyunNo()))
        if (TDMBaglantiIsleri *dmb = m_kabuk.Dmb())
            GenelAcKapatPaketiGonder(*dmb, false);
    if (m_kapat) {
        // The callback may delete this panel, and the destructor empties m_kapat, so a copy is run
        // to keep the function alive until it returns. Nothing after the call may touch a member.
        auto cb = m_kapat;
        cb();
    }
}

void TfrGenelMesaj::OpenPrivateChatFromGeneralLine(const QString &txt)
{
    // The first separator ends the nick: "abc > x > y" gives "abc". A line without one opens
    // nothing.
    const qsizetype p = txt.indexOf(QStringLiteral(" > "));
    if (p < 0)
        return;
    const QString nick = txt.left(p);
    // Nicks of one or two characters are passed over: "ab > x" does nothing, "abc > x" opens the
    // private chat.
    if (nick.size() > 2 && m_ozelAc)
        m_ozelAc(nick);
}

void TfrGenelMesaj::ApplyGeneralTextColour(ui::AlphaColor secilenRenk)
{
    // The next line sent takes the new colour from here; lines already in the history keep theirs.
    m_yazirengim = secilenRenk;
    iRRenk->SetZeminRenk(secilenRenk);
    QPalette p = EMesaj->palette();
    p.setColor(QPalette::Text, QColor::fromRgba(secilenRenk));
    EMesaj->setPalette(p);
    m_kabuk.DosyayaYazInt(kRenkBolumu, kRenkAnahtari, int32_t(secilenRenk));
}

void TfrGenelMesaj::RenkSeciciAc()
{
    TDmMyDialog *d = m_kabuk.MyDialog();
    if (!d)
        return;
    // The picker is handed to the dialog module and may outlast this panel; a colour chosen after
    // that is dropped.
    QPointer<TfrGenelMesaj> ben(this);
    auto *secim = new TfrRenkSecim(m_x, m_y, d, d->dilindis(), [ben](ui::AlphaColor renk) {
        if (ben)
            ben->ApplyGeneralTextColour(renk);
    });
    d->MyFrameDialog(secim, 0, 0.75, false, 1);
    // Called only after MyFrameDialog has put the picker in its frame.
    secim->SonradanAyarla();
}
