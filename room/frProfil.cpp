/*
 * Builds the profile panel from one profile answer and carries out its buttons. The constructor
 * decides which widgets exist, SonradanAyarla places those that do on each resize, and ResimYukle
 * swaps the registered picture in once its bytes are there. Button callbacks reach the panel
 * through a QPointer, so a click delivered after the panel is gone does nothing. Whether the user
 * has voted is kept both in the panel and in the nick list row, so a later panel for the same nick
 * can read it back. Closing is left to the dialog module.
 */
#include "room/frProfil.h"

#include "common/GameCatalogue.h"
#include "common/Rounding.h"
#include "common/UiTexts.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "protocol/session/requests/ExtendedRequests.h"
#include "room/IOdaKabuk.h"
#include "room/RoomLog.h"
#include "room/frNickimeTikladim.h"
#include "tables/model/NickListesiModel.h"
#include "ui/base/ImageWidget.h"
#include "ui/base/LabelWidget.h"
#include "ui/base/RectWidget.h"
#include "ui/base/TextMetrics.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/dialogs/DmMyDialog.h"
#include "ui/dialogs/DialogKlavyesi.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QResizeEvent>

#include <algorithm>

namespace {

constexpr ui::AlphaColor kLacivert = 0xFF000080;
// The account deletion's confirmations sit above every other layer.
constexpr int kSilmeKatmani = 10;

// The blank test works on a trimmed copy, but the text itself is shown untrimmed: two spaces
// become ":  -", while a name with a leading space keeps it.
QString deger(const QString &s) { return QStringLiteral(":  ") + (s.trimmed().isEmpty() ? QStringLiteral("-") : s); }

// The like and dislike pictures: a thumb drawn as a rounded arrow, up and green or down and red.
QImage begeniResmi(bool begen, int boyut)
{
    QImage img(boyut, boyut, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so the area around the arrow has to be cleared before
    // painting.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = boyut;
    QPainterPath yol;
    // The points are fractions of the size. At 60 pixels the tip is at (30, 7.2), the wings end at
    // height 33, and the shaft runs from x 21.6 to 38.4 down to 52.8.
    yol.moveTo(s * 0.5, s * 0.12);
    yol.lineTo(s * 0.88, s * 0.55);
    yol.lineTo(s * 0.64, s * 0.55);
    yol.lineTo(s * 0.64, s * 0.88);
    yol.lineTo(s * 0.36, s * 0.88);
    yol.lineTo(s * 0.36, s * 0.55);
    yol.lineTo(s * 0.12, s * 0.55);
    yol.closeSubpath();
    if (!begen) {
        // Turns the arrow half round about the centre of the picture. Without the two shifts it
        // would turn about the top left corner and land outside the image.
        p.translate(s / 2, s / 2);
        p.rotate(180);
        p.translate(-s / 2, -s / 2);
    }
    p.fillPath(yol, begen ? QColor(0x2E, 0x9B, 0x3A) : QColor(0xD0, 0x30, 0x30));
    return img;
}

} // namespace

// The answer b is only read here; what later actions need is copied into members. The nick is cut
// to 40 characters, and this cut form is what gets compared with the own nick, looked up in the
// list and sent with a vote. AltYapi is kept as a reference, so it must outlive the panel.
TfrProfil::TfrProfil(IOdaKabuk &altYapi, const TProfilBilgisi &b, std::function<void(int32_t)> donustur)
    : QWidget(nullptr), AltYapi(altYapi), xcarpan(altYapi.XCarpanVer()), ycarpan(altYapi.YCarpanVer()),
      m_nick(b.Nick.left(40)), ozelPuan(b.ozelPuan), m_donustur(std::move(donustur))
{
    // The number makes the object name unique, so the id selector in the style sheet paints this
    // panel's background and leaves its children alone.
    setObjectName(QStringLiteral("frProfil%1").arg(AltYapi.TekilIsimNumaraVer()));
    // A QWidget subclass does not paint a style sheet background without this attribute.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("#%1 { background: white; }").arg(objectName()));
    TDMBaglantiIsleri *dmb = AltYapi.Dmb();
    // Null without a connection or when the list is of another type; the uses below check for it.
    auto *model = dmb ? dynamic_cast<TNickListesiModel *>(dmb->NickListesi()) : nullptr;
    m_ben = dmb && m_nick == dmb->Nickim;
    // Decides whether the views, points, convert and vote widgets are made. Below level 2 their
    // pointers stay null, and the layout and YukseklikOrani test those pointers instead of the
    // flag.
    m_yeniProtokol = GameProtocolLevel(AltYapi.oyunNo()) >= 2;
    QPointer<TfrProfil> ben(this);

    RectEnUst = new ui::RectWidget(this);
    RectEnUst->setObjectName(QStringLiteral("RectEnUst"));
    RectEnUst->setFillColor(0xFF507ECA);
    RectEnUst->setStroke(ui::colors::Null, 0);
    iikon = new ui::ImageWidget(RectEnUst);
    iikon->setObjectName(QStringLiteral("iikon"));
    LBaslik = new ui::LabelWidget(m_nick, RectEnUst);
    LBaslik->setObjectName(QStringLiteral("LBaslik"));
    LBaslik->setColor(ui::colors::White);
    LBaslik->setFontSize(RoundToInt(ycarpan * 15));
    LBaslik->setElide(true);
    LBaslik->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The avatar from the shell's cache; none without one.
    if (b.ikon >= 1 && b.ikon <= 135)
        AltYapi.NickIkonYukle(iikon, b.ikon);
    // The hidden state is read again by SonradanAyarla, which starts the title at the left edge
    // when there is no avatar.
    iikon->setVisible(iikon->hasImage());

    // Caption and value columns.
    etiket(GetUiText(13), false);
    // Each caption is followed by its value, because row i is made of the i-th entry of both
    // columns. A missing or doubled call would shift every value below it against its caption.
    LCinsiyet = etiket(deger(b.cinsiyet.left(20)), true);
    etiket(GetUiText(16), false);
    LYas = etiket(deger(b.yas.left(5)), true);
    etiket(GetUiText(17), false);
    LSehir = etiket(deger(b.sehir.left(40)), true);
    etiket(GetUiText(337), false);
    // The own state comes from the connection, that of another nick from the list model. A member
    // reads text 338, a non-member 339 on the own profile and 524 on another's; without a model
    // another nick counts as a non-member.
    const bool uye = m_ben ? (dmb && dmb->ParaliCesitNom == 1) : (model && model->GetParaliMi(m_nick));
    LSuper = etiket(deger(GetUiText(uye ? 338 : (m_ben ? 339 : 524))), true);
    if (m_yeniProtokol) {
        LIncelemeSol = etiket(GetUiText(559), false);
        LIncelemeSag = etiket(deger(QString::number(b.bakanSay)), true);
        LEkstraPuanSol = etiket(GetUiText(558), false);
        LEkstraPuanSag = etiket(deger(QString::number(b.ozelPuan)), true);
    }
    // Has to follow the last etiket call, since a row added later would be neither measured nor
    // shrunk with the others.
    satirYazisiniSigdir();
    RecDikeyAyirac = new ui::RectWidget(this);
    RecDikeyAyirac->setObjectName(QStringLiteral("RecDikeyAyirac"));
    RecDikeyAyirac->setFillColor(0xFF6F6E6E);
    RecDikeyAyirac->setStroke(ui::colors::Null, 0);

    iresim = new ui::ImageWidget(this);
    iresim->setObjectName(QStringLiteral("iresim"));
    // Shares its rectangle with iresim and stays visible until ResimYukle succeeds, so a picture
    // that is absent or refused needs no handling of its own.
    LKayitliResim = new ui::LabelWidget(GetUiText(336), this);
    LKayitliResim->setObjectName(QStringLiteral("LKayitliResim"));
    LKayitliResim->setAlignment(Qt::AlignCenter);
    LKayitliResim->setFontSize(CapFontSize(12 * ycarpan));
    LKayitliResim->setColor(0xFF6F6E6E);

    if (m_yeniProtokol) {
        if (m_ben) {
            BDonustur = new TMyButtonRect(GetUiText(560), QStringLiteral("BDonustur"), 0, TMyButtonRectTur::brtButton,
                                          this, ui::Align::None, Qt::AlignCenter, CapFontSize(12 * ycarpan), 0,
                                          0xFFF8F8F8, 0xFF36B8E8, 0xFFFFC038,
                                          [ben](QObject *, int, const QString &) {
                                              if (ben)
                                                  ben->BDonusturClick();
                                          },
                                          false, true, QString());
            BDonustur->SetTextFontColor(kLacivert);
        }
        // Makes one vote column, a button with its counter below, and stores both in the members.
        // It captures by reference and so may run only inside the constructor; the click handler
        // outlives it and therefore copies ben and begen.
        auto begeniAlani = [&](const QString &ad, bool begen, int32_t sayi, ui::LabelWidget *&sayac) {
            auto *ly = new QWidget(this);
            ly->setObjectName(begen ? QStringLiteral("LyBegen") : QStringLiteral("LyBegenme"));
            auto *r = new TIsikliResim(ly, ad, TMyButtonRectTur::brtButton, ui::Align::None, 0xFFF8F8F8, 0xFF36B8E8,
                                       0xFFFFC038, 2 * xcarpan, 2 * xcarpan,
                                       [ben, begen](const QString &, QObject *) {
                                           if (ben)
                                               ben->SendProfileLike(begen ? 1 : 0);
                                       },
                                       true, true, 0);
            r->setAccessibleName(begen ? QStringLiteral("Beğen") : QStringLiteral("Beğenme"));
            // Drawn at 60 units, twice the width that SonradanAyarla gives the button.
            r->image->setImage(begeniResmi(begen, RoundToInt(60 * xcarpan)));
            sayac = new ui::LabelWidget(QString::number(sayi), ly);
            sayac->setAlignment(Qt::AlignCenter);
            sayac->setFontSize(CapFontSize(11 * ycarpan));
            sayac->setColor(ui::colors::Black);
            if (begen)
                iRBegen = r;
            else
                iRBegenme = r;
            return ly;
        };
        LyBegen = begeniAlani(QStringLiteral("iRBegen"), true, b.begenenSay, LBegen);
        LyBegenme = begeniAlani(QStringLiteral("iRBegenme"), false, b.begenmeyenSay, LBegenme);
        if (!m_ben) {
            if (model) {
                // The row is reached through k and used only while k is in scope. A nick that is
                // not in the list yields no row and leaves begenmeHakkiYok false.
                TNickSatirKilidi k = model->KitleVeBul(m_nick);
                if (TOyunSatirVeri *s = k.OyunSatir())
                    begenmeHakkiYok = s->Kisi.begenBegenmeYaptim;
            }
            // With 1 the like button is switched off, with 0 the dislike button, and other values
            // leave both on. begenmeHakkiYok disables nothing here: SendProfileLike checks it and
            // tells the user why the vote is refused.
            if (b.begendimMi == 1)
                iRBegen->SetEnable(false);
            else if (b.begendimMi == 0)
                iRBegenme->SetEnable(false);
        } else {
            // On the own profile the counters can be read, but neither button can be pressed.
            iRBegen->SetEnable(false);
            iRBegenme->SetEnable(false);
        }
    }

    if (AltYapi.UygulamaOnaybekliyor() && !AccountDeletionRequested()) {
        BKaydimiSil = new TMyButtonRect(GetUiText(591), QStringLiteral("BKaydimiSil"), 0, TMyButtonRectTur::brtButton,
                                        this, ui::Align::None, Qt::AlignCenter, CapFontSize(12 * ycarpan), 0,
                                        0xFFF8F8F8, 0xFF36B8E8, 0xFFFFC038,
                                        [ben](QObject *, int, const QString &) {
                                            if (ben)
                                                ben->BKaydimiSilClick();
                                        },
                                        false, true, QString());
        BKaydimiSil->SetTextFontColor(ui::colors::Black);
    }

    recAlt = new ui::RectWidget(this);
    recAlt->setObjectName(QStringLiteral("recAlt"));
    recAlt->setFillColor(0xFFD9D8D8);
    recAlt->setStroke(ui::colors::Null, 0);
    Btamam = new TMyButtonRect(GetUiText(10), QStringLiteral("Btamam"), 0, TMyButtonRectTur::brtButton, recAlt,
                               ui::Align::None, Qt::AlignCenter, RoundToInt(ycarpan * 12), 0, 0xFFF8F8F8, 0xFF36B8E8,
                               0xFFFFC038,
                               [ben](QObject *, int, const QString &) {
                                   if (ben)
                                       ben->BtamamClick();
                               },
                               false, true, QString());
    // Escape does what its "Tamam" does.
    ui::iptalTusuAta(this, Btamam);
    // Comes last because SonradanAyarla uses the title strip, the bottom strip, Btamam and the
    // picture without null checks, so they must exist before a resize is handled.
    resize(RoundToInt(420 * xcarpan), RoundToInt(360 * ycarpan));
}

// Appends the label to the value column when sag is true, otherwise to the caption column. The
// order of the calls is the order of the rows on screen.
ui::LabelWidget *TfrProfil::etiket(const QString &metin, bool sag)
{
    auto *l = new ui::LabelWidget(metin, this);
    l->setFontSize(CapFontSize(14 * ycarpan));
    l->setElide(true);
    l->setColor(ui::colors::Black);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    (sag ? m_sag : m_sol).push_back(l);
    return l;
}

// The rows keep one font size. A caption wider than its column at that size ("Bugün İncelenme"
// in most fonts) would lose its end, so the rows take the largest size, down to seven tenths,
// at which every caption fits; the values keep step with their captions.
void TfrProfil::satirYazisiniSigdir()
{
    const int tam = CapFontSize(14 * ycarpan);
    const int enAz = std::max(1, RoundToInt(tam * 0.7));
    // The same width SonradanAyarla gives the captions, 108 less 6 units; change both together, or
    // the measured fit no longer matches the layout.
    const int genislik = RoundToInt(108 * xcarpan) - RoundToInt(6 * xcarpan);
    int piksel = tam;
    // Each caption is measured from the full size again and the smallest result wins. With a full
    // size of 14 the floor is 10 (9.8 rounded); if one caption fits only at 11, both columns go to
    // 11.
    for (const ui::LabelWidget *l : m_sol)
        piksel = std::min(piksel, FittingPixelSize(l->labelFont(), l->text(), genislik, tam, enAz));
    // Nothing had to shrink, and etiket has already set the full size.
    if (piksel == tam)
        return;
    for (ui::LabelWidget *l : m_sol)
        l->setFontSize(piksel);
    for (ui::LabelWidget *l : m_sag)
        l->setFontSize(piksel);
}

// Judged by the widgets that were made, so it is meaningful only after construction: 0.86 for the
// own profile with the newer protocol, 0.82 for another nick with it, 0.8 for the older protocol,
// which has fewer rows and no votes.
double TfrProfil::YukseklikOrani() const
{
    if (LyBegen && BDonustur)
        return 0.86;
    if (LyBegen)
        return 0.82;
    return 0.8;
}

void TfrProfil::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    SonradanAyarla();
}

// Works everything out from the current size and the scale factors, so it may run any number of
// times. At 420 by 360 with both factors 1, the strips are 60 high, the separator stands at x 208
// and the right part starts at 209. The picture, 160 wide, is centred there at 234, and the vote
// columns stand at 259 and 339.
void TfrProfil::SonradanAyarla()
{
    const int W = width(), H = height();
    const int ustH = H / 6;
    RectEnUst->setGeometry(0, 0, W, ustH);
    int lx = RoundToInt(5 * xcarpan);
    // isHidden tells whether the avatar itself was hidden. isVisible would also be false while the
    // panel has not been shown yet.
    if (!iikon->isHidden()) {
        const int m = RoundToInt(4 * xcarpan);
        iikon->setGeometry(m, m / 2, ustH - m, ustH - m);
        lx += ustH;
    }
    LBaslik->setGeometry(lx, 0, std::max(0, W - lx - 4), ustH);
    recAlt->setGeometry(0, H - ustH, W, ustH);
    const int bw = W / 3;
    Btamam->setGeometry((W - bw) / 2, RoundToInt(4 * ycarpan), bw, std::max(1, ustH - RoundToInt(8 * ycarpan)));

    const int sol1 = RoundToInt(108 * xcarpan), sol2 = RoundToInt(100 * xcarpan);
    // Taken from the full font size even when the rows were shrunk, so the row positions do not
    // depend on the caption lengths.
    const int satirH = RoundToInt(CapFontSize(14 * ycarpan) + 3 * ycarpan);
    const int bosluk = RoundToInt(7 * ycarpan);
    int y = ustH;
    for (size_t i = 0; i < m_sol.size(); ++i) {
        y += bosluk;
        m_sol[i]->setGeometry(RoundToInt(6 * xcarpan), y, sol1 - RoundToInt(6 * xcarpan), satirH);
        if (i < m_sag.size())
            m_sag[i]->setGeometry(sol1, y, sol2, satirH);
        y += satirH;
    }
    // Follows the last row through the running y, so further rows push it down.
    if (BDonustur) {
        y += RoundToInt(3 * ycarpan);
        BDonustur->setGeometry(RoundToInt(6 * xcarpan), y, sol1 - RoundToInt(12 * xcarpan), RoundToInt(25 * ycarpan));
    }
    // Anchored to the bottom strip instead of the rows: 25 units high, with 4 units left below it.
    if (BKaydimiSil)
        BKaydimiSil->setGeometry(sol1, H - ustH - RoundToInt(29 * ycarpan), sol2, RoundToInt(25 * ycarpan));
    const int ayracW = std::max(1, RoundToInt(xcarpan));
    RecDikeyAyirac->setGeometry(sol1 + sol2, ustH + bosluk, ayracW, std::max(0, H - 2 * ustH - 2 * bosluk));
    const int A = sol1 + sol2 + ayracW;
    const int rw = RoundToInt(160 * xcarpan), rh = RoundToInt(120 * ycarpan);
    iresim->setGeometry(A + (W - A - rw) / 2, ustH + bosluk, rw, rh);
    LKayitliResim->setGeometry(iresim->geometry());
    if (LyBegen && LyBegenme) {
        const int lw = RoundToInt(30 * xcarpan), lh = RoundToInt(45 * xcarpan), sayacH = RoundToInt(15 * xcarpan);
        const int ly = H - ustH - lh - RoundToInt(4 * ycarpan);
        // The width left beside the two columns is split into three equal gaps: before, between
        // and after them. In the 420 wide example that is (211 - 60) / 3, cut to 50.
        const int gap = (W - A - 2 * lw) / 3;
        LyBegen->setGeometry(A + gap, ly, lw, lh);
        LyBegenme->setGeometry(A + 2 * gap + lw, ly, lw, lh);
        for (QWidget *l : {LyBegen, LyBegenme}) {
            auto *r = l->findChild<TIsikliResim *>();
            // Limited to direct children so that the counter is found, not a label nested deeper
            // inside the button.
            auto *s = l->findChild<ui::LabelWidget *>(QString(), Qt::FindDirectChildrenOnly);
            if (r)
                r->setGeometry(0, 0, lw, lh - sayacH);
            if (s)
                s->setGeometry(0, lh - sayacH, lw, sayacH);
        }
    }
}

// Each refusal returns before iresim is touched, so the "no picture" label stays. Empty data and
// data over kEnBuyukResim are refused without a log line; exactly 2 MiB still passes.
bool TfrProfil::ResimYukle(const QByteArray &veri)
{
    if (veri.isEmpty() || veri.size() > kEnBuyukResim)
        return false;
    // Only the two formats the service sends are decoded (no other decoder sees network bytes).
    QByteArray bicim;
    if (veri.startsWith("\xFF\xD8"))
        bicim = "jpg";
    else if (veri.startsWith("\x89PNG"))
        bicim = "png";
    else {
        qCWarning(lcRoom) << "a profile picture in an unknown format was not shown";
        return false;
    }
    QBuffer tampon;
    tampon.setData(veri);
    tampon.open(QIODevice::ReadOnly);
    QImageReader okuyucu(&tampon, bicim);
    okuyucu.setDecideFormatFromContent(false);
    // The limit is in megabytes and is one setting for the whole process, not for this reader. A
    // 4096 by 4096 picture at four bytes a pixel takes exactly 64.
    okuyucu.setAllocationLimit(64);
    // Asks for the size before the pixels are decoded, so an oversized picture is dropped before
    // memory is taken for it.
    const QSize boyut = okuyucu.size();
    if (!boyut.isValid() || boyut.width() > 4096 || boyut.height() > 4096) {
        qCWarning(lcRoom) << "a profile picture of an unusable size was not shown";
        return false;
    }
    const QImage resim = okuyucu.read();
    if (resim.isNull()) {
        qCWarning(lcRoom) << "a profile picture did not decode:" << okuyucu.errorString();
        return false;
    }
    iresim->setImage(resim);
    LKayitliResim->hide();
    return true;
}

// ---------------------------------------------------------------- actions

void TfrProfil::ipucu(const QString &metin, int katman)
{
    // Without a dialog module the hint is dropped silently.
    if (TDmMyDialog *d = AltYapi.MyDialog())
        d->MyShowHint(metin, 4000, ztZemineTiklanincaBeniYokEt, katman);
}

// Also the closing step of the convert and vote actions. Callers should treat the panel as
// possibly gone afterwards.
void TfrProfil::BtamamClick()
{
    if (TDmMyDialog *d = AltYapi.MyDialog())
        d->frYokEtTimer(1);
}

void TfrProfil::BDonusturClick()
{
    // At least 8 points are needed: 7 gives the hint, 8 goes on to the conversion.
    if (ozelPuan <= 7) {
        ipucu(GetUiText(563), 3);
        return;
    }
    if (!m_donustur) {
        qCWarning(lcRoom) << "the profile was made without the extra points conversion";
        ipucu(QStringLiteral("Ekstra puan dönüştürme açılamadı."), 3);
        return;
    }
    // The callback and the points are copied first because closing may destroy the panel with its
    // members; after BtamamClick only these locals are used.
    auto cb = m_donustur;
    const int32_t puan = ozelPuan;
    BtamamClick();
    cb(puan);
}

// d is 1 for a like and 0 for a dislike. The refusals come first and leave the panel open; only a
// vote that is sent closes it.
void TfrProfil::SendProfileLike(uint8_t d)
{
    TDMBaglantiIsleri *dmb = AltYapi.Dmb();
    if (!dmb)
        return;
    if (dmb->ParaliCesitNom == 0) {
        ipucu(GetUiText(243), 3);
        return;
    }
    if (begenmeHakkiYok) {
        ipucu(GetUiText(585), 3);
        return;
    }
    if (auto *model = dynamic_cast<TNickListesiModel *>(dmb->NickListesi())) {
        // Marks the list row so that the next panel for this nick starts with the vote used up.
        // The block ends before the request goes out, so k is not held during the send.
        TNickSatirKilidi k = model->KitleVeBul(m_nick);
        if (TOyunSatirVeri *s = k.OyunSatir())
            s->Kisi.begenBegenmeYaptim = true;
    }
    // Set before sending, so a second click while the panel is still closing gets the hint and no
    // second request. It also covers a nick that is no longer in the list.
    begenmeHakkiYok = true;
    BegenBegenmeGonder(*dmb, m_nick, d);
    BtamamClick();
}

void TfrProfil::BKaydimiSilClick()
{
    TDmMyDialog *d = AltYapi.MyDialog();
    if (!d)
        return;
    QPointer<TfrProfil> ben(this);
    // The id "1" names the first question and comes back with the answer, which is how
    // ConfirmAccountDeletion knows the step. An answer other than drTamam counts as a refusal.
    d->MyMsgdialog(GetUiText(592), 10000, QStringLiteral("1"), this,
                   [ben](const QString &id, TDialogResult_ r) {
                       if (ben)
                           ben->ConfirmAccountDeletion(id, r == drTamam);
                   },
                   kSilmeKatmani);
}

QString TfrProfil::HesapSilmeGonderilemedi()
{
    return QString::fromUtf8("Hesap silme isteği bu sürümde gönderilemiyor. Bilgileriniz silinmedi.");
}

// Handles the answers to both questions: accepting "1" asks the second one under the id "2", and
// accepting "2" shows the closing message. A refusal at either step just ends the chain, as
// nothing has been changed that would need undoing.
void TfrProfil::ConfirmAccountDeletion(const QString &id, bool tamam)
{
    TDmMyDialog *d = AltYapi.MyDialog();
    if (!tamam || !d)
        return;
    if (id == QLatin1String("1")) {
        QPointer<TfrProfil> ben(this);
        d->MyMsgdialog(GetUiText(593), 10000, QStringLiteral("2"), this,
                       [ben](const QString &i, TDialogResult_ r) {
                           if (ben)
                               ben->ConfirmAccountDeletion(i, r == drTamam);
                       },
                       kSilmeKatmani);
    } else if (id == QLatin1String("2")) {
        // The protocol has no request that carries a deletion, so nothing reaches the service:
        // say so instead of claiming it was passed on, and leave the option as it was.
        qCWarning(lcRoom) << "the user asked for the deletion of his account; no request exists to carry it";
        d->MyShowMessage(HesapSilmeGonderilemedi(), 12000, kSilmeKatmani, true);
    }
}
