/*
 * Runs one private conversation: the transcript, the edit line, the action rows on the right and,
 * in chat rooms, the camera row. Outgoing text passes through MesajGonder, which checks the user's
 * rights before the session sends it; incoming text passes through OzelMesajGeldi.
 * YazmaIzinIsleriAyarla reads the other person's flags from the nick list and opens or closes the
 * edit line and rows accordingly. Rows report their tag to HandlePrivatePanelMenuClick, and the
 * risky ones act only after ConfirmPrivatePanelAction has the answer. Session and nick list are
 * fetched anew at each use and may be null. List rows are read under a lock that must be released
 * before code that locks again.
 */
#include "room/frOzelMesaj.h"

#include "common/AsciiText.h"
#include "common/GameCatalogue.h"
#include "common/Rounding.h"
#include "common/UiTexts.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "protocol/session/requests/ExtendedRequests.h"
#include "protocol/session/requests/LobbyRequests.h"
#include "protocol/session/requests/RoomRequests.h"
#include "protocol/session/requests/TableRequests.h"
#include "room/IOdaKabuk.h"
#include "room/IOzelKameraBaglantisi.h"
#include "room/LobiParcalari.h"
#include "room/RoomLog.h"
#include "room/frOzellerTabYonetici.h"
#include "room/frRenkSecim.h"
#include "tables/model/NickListesiModel.h"
#include "tables/IOyunAltYapiIsleri.h"
#include "ui/base/DockLayout.h"
#include "ui/base/Erisilebilirlik.h"
#include "ui/base/ImageWidget.h"
#include "ui/base/LabelWidget.h"
#include "ui/base/RectWidget.h"
#include "ui/base/TextMetrics.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/controls/MyEdit.h"
#include "ui/controls/MyVertScrollBox.h"
#include "ui/controls/YazismaAlani.h"
#include "ui/dialogs/DmMyDialog.h"
#include "ui/dialogs/DialogKlavyesi.h"

#include <QKeyEvent>

using ui::Align;
using ui::DockLayout;

namespace {
// Colours are written as 0xAARRGGBB, the order QColor::fromRgba expects when the text colour is
// applied to the edit line.
constexpr ui::AlphaColor kPanel = 0xFFF8F8F8;
constexpr ui::AlphaColor kBasili = 0xFF36B8E8;
constexpr ui::AlphaColor kMesajGeldi = 0xFFFFC038;
constexpr ui::AlphaColor kOzelMavi = 0xFF0000FF;
constexpr ui::AlphaColor kKirmizi = 0xFFFF0000;
constexpr ui::AlphaColor kSiyah = 0xFF000000;
// A line from the network is cut here before it is laid out.
constexpr int kEnUzunSatir = 1000;
// Section and key of the stored text colour. The constructor reads it and ApplyPrivateTextColour
// writes it, so both need the same pair.
const QString kOzelRenkBolumu = QStringLiteral("Renkler");
const QString kOzelRenkAnahtari = QStringLiteral("Ozel");
} // namespace

// ---------------------------------------------------------------- creation

TfrOzelMesaj::TfrOzelMesaj(QWidget *zemin, IOdaKabuk &altYapi, TfrOzellerTabYonetici *yonetici, const QString &Nick,
                           int ikonNo, ui::Clock &clock)
    : QWidget(zemin), AltYapi(altYapi), ozeltabYonetici(yonetici), m_nick(Nick), xcarpan(altYapi.XCarpanVer()),
      ycarpan(altYapi.YCarpanVer()), menuButonH(36 * altYapi.YCarpanVer()), m_clock(clock)
{
    setObjectName(QStringLiteral("frOzel%1").arg(AltYapi.TekilIsimNumaraVer()));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("#%1 { background: #DDE6EC; }").arg(objectName()));
    QPointer<TfrOzelMesaj> ben(this);

    // Right column: the close row above the action rows.
    LySag = new QWidget(this);
    LySag->resize(RoundToInt(160 * xcarpan), 10);
    DockLayout::place(LySag, this, Align::Right);
    auto *LyKapat = new QWidget(LySag);
    LyKapat->resize(10, RoundToInt(menuButonH));
    DockLayout::place(LyKapat, LySag, Align::Top);
    Lb = new TMyVertScrollBox(LySag);
    Lb->setObjectName(QStringLiteral("Lb"));
    Lb->setAccessibleName(QStringLiteral("Özel Menü"));
    Lb->SetYCarpan(ycarpan);
    DockLayout::place(Lb, LySag, Align::Client);

    // Left: header, edit row, status line, transcript.
    LySol = new QWidget(this);
    DockLayout::place(LySol, this, Align::Client);
    // Kept in a member because the camera row takes the header's place while a link is shown.
    auto *recNick = new ui::RectWidget(LySol);
    RecNickBilgi = recNick;
    RecNickBilgi->setObjectName(QStringLiteral("RecNickBilgi"));
    recNick->setFillColor(kPanel);
    recNick->setStroke(ui::colors::Null, 0);
    RecNickBilgi->resize(10, RoundToInt(menuButonH));
    DockLayout::place(RecNickBilgi, LySol, Align::Top);
    iIkon = new ui::ImageWidget(RecNickBilgi);
    iIkon->setObjectName(QStringLiteral("iIkon"));
    iIkon->resize(RoundToInt(menuButonH), RoundToInt(menuButonH));
    DockLayout::place(iIkon, RecNickBilgi, Align::Left, QMarginsF(4 * xcarpan, 0, 0, 0));
    LNickBilgi = new ui::LabelWidget(RecNickBilgi);
    LNickBilgi->setObjectName(QStringLiteral("LNickBilgi"));
    LNickBilgi->setText(m_nick);
    // Only a chat room's list knows age, city and camera. When the person is not found,
    // chatNickBilgi stays empty and the header keeps the bare nick.
    if (ChatOdasi())
        if (TNickListesiModel *l = liste()) {
            uint8_t cinsiyet = 0, yas = 0, kamera = 0;
            QString sehir;
            if (l->ChatKisiBilgiVer(m_nick, cinsiyet, yas, sehir, kamera)) {
                // "Bayan" or "Erkek", the age and the city, two blanks apart.
                chatNickBilgi = GetUiText(cinsiyet != 0 ? 15 : 14) + QStringLiteral("  ") + QString::number(yas) +
                                QStringLiteral("  ") + sehir.left(40);
                // Has to follow the line above, because KameraOlmaDurumuDegisti does nothing while
                // chatNickBilgi is empty.
                KameraOlmaDurumuDegisti(kamera);
            }
        }
    LNickBilgi->setFontSize(CapFontSize(12 * ycarpan));
    LNickBilgi->setAlignment(Qt::AlignCenter);
    DockLayout::place(LNickBilgi, RecNickBilgi, Align::Client);
    IkonYukle(ikonNo);

    // The camera row (chat rooms): his picture and the own preview, hidden until needed.
    LyKameralar = new QWidget(LySol);
    LyKameralar->setObjectName(QStringLiteral("LyKameralar"));
    // At factor 1 the row is 124 high and the margins take 2 above and 2 below, which leaves 120
    // for a picture 160 wide, a 4:3 frame. The widths below use ycarpan too, so the shape holds
    // when the two factors differ.
    LyKameralar->resize(10, RoundToInt(124 * ycarpan));
    DockLayout::place(LyKameralar, LySol, Align::Top);
    LyOnunKamera = new QWidget(LyKameralar);
    LyOnunKamera->setObjectName(QStringLiteral("LyOnunKamera"));
    LyOnunKamera->resize(RoundToInt(160 * ycarpan), 10);
    DockLayout::place(LyOnunKamera, LyKameralar, Align::Left, QMarginsF(2 * xcarpan, 2 * ycarpan, 0, 2 * ycarpan));
    LyBenimKamera = new QWidget(LyKameralar);
    LyBenimKamera->setObjectName(QStringLiteral("LyBenimKamera"));
    LyBenimKamera->resize(RoundToInt(160 * ycarpan), 10);
    DockLayout::place(LyBenimKamera, LyKameralar, Align::Left, QMarginsF(2 * xcarpan, 2 * ycarpan, 0, 2 * ycarpan));
    LyKameralar->hide();

    auto *LyMesajYaz = new QWidget(LySol);
    LyMesajYaz->resize(10, RoundToInt(menuButonH));
    DockLayout::place(LyMesajYaz, LySol, Align::Bottom);
    auto *Reciletiyaziyor = new ui::RectWidget(LySol);
    Reciletiyaziyor->setObjectName(QStringLiteral("Reciletiyaziyor"));
    Reciletiyaziyor->setFillColor(kPanel);
    Reciletiyaziyor->setStroke(ui::colors::Null, 0);
    Reciletiyaziyor->resize(10, RoundToInt(16 * ycarpan));
    DockLayout::place(Reciletiyaziyor, LySol, Align::Bottom);
    Liletiyaziyor = new ui::LabelWidget(Reciletiyaziyor);
    Liletiyaziyor->setObjectName(QStringLiteral("Liletiyaziyor"));
    Liletiyaziyor->setWordWrap(false);
    Liletiyaziyor->setElide(true);
    Liletiyaziyor->setFontSize(RoundToInt(ycarpan * 9));
    Liletiyaziyor->setText(QStringLiteral(" "));
    DockLayout::place(Liletiyaziyor, Reciletiyaziyor, Align::Client, QMarginsF(4 * xcarpan, 0, 0, 0));

    // The edit row: colour and send buttons on the right, the edit line.
    const int kare = RoundToInt(menuButonH);
    const bool renkli = UsesColouredMessages(AltYapi.oyunNo());
    // Black is used in games without coloured messages, and it is also the default when no colour
    // was stored.
    m_yazirengim = kSiyah;
    if (renkli) {
        // The store holds signed numbers. Opaque black, 0xFF000000, is kept as -16777216, and the
        // cast through uint32_t brings back the same bits.
        m_yazirengim =
                ui::AlphaColor(uint32_t(AltYapi.DosyadanOkuInt(kOzelRenkBolumu, kOzelRenkAnahtari, int32_t(kSiyah))));
        // Filled with the own colour, its picture over the fill.
        iRRenk = new TIsikliResim(LyMesajYaz, QStringLiteral("iRRenk"), TMyButtonRectTur::brtButton, Align::Right,
                                  m_yazirengim, kBasili, kBasili, 4 * ycarpan, 4 * ycarpan,
                                  [ben](const QString &, QObject *) {
                                      if (ben)
                                          ben->RenkSeciciAc();
                                  },
                                  false, true, 0);
        iRRenk->image->setImage(lobi::Resim(QStringLiteral("color_p")));
        iRRenk->resize(kare - RoundToInt(6 * ycarpan), kare);
        iRRenk->setAccessibleName(QStringLiteral("Yazı rengi"));
        DockLayout::setMargins(iRRenk, QMarginsF(3 * ycarpan, 3 * ycarpan, 3 * ycarpan, 3 * ycarpan));
    }
    iRGonder = new TIsikliResim(LyMesajYaz, QStringLiteral("iRGonder"), TMyButtonRectTur::brtButton, Align::Right,
                                kPanel, kBasili, kBasili, 4 * ycarpan, 4 * ycarpan,
                                [ben](const QString &, QObject *) {
                                    if (ben)
                                        ben->MesajGonder();
                                },
                                false, true, 0);
    iRGonder->resize(kare, kare);
    iRGonder->setAccessibleName(QStringLiteral("Gönder"));
    iRGonder->image->setImage(lobi::Resim(QStringLiteral("gonder")));
    EMesaj = new TMyEdit(LyMesajYaz, Align::Client, true, QString(), kEnFazlaKarakter, RoundToInt(ycarpan * 16));
    DockLayout::setMargins(EMesaj, QMarginsF(0, 0, xcarpan, 0));
    QPalette p = EMesaj->palette();
    p.setColor(QPalette::Text, QColor::fromRgba(m_yazirengim));
    EMesaj->setPalette(p);
    // Enter, the typing notice and a press on the greyed field all reach the panel through this
    // filter.
    EMesaj->installEventFilter(this);
    // The line the private message is written in, to whom.
    EMesaj->setAccessibleName(GetUiText(328) + QStringLiteral(": ") + m_nick);

    auto *LyMesajlar = new QWidget(LySol);
    DockLayout::place(LyMesajlar, LySol, Align::Client);
    // The transcript takes the space left between header and status line, and drops out of sight
    // nothing by itself: hiding the header or the camera row needs a realign of LySol.
    YazismaAlani = new TYazismaAlani(LyMesajlar, nullptr, xcarpan, ycarpan, nullptr, kEnFazlaSatir, true);
    DockLayout::place(YazismaAlani, LyMesajlar, Align::Client, QMarginsF(4 * xcarpan, 2 * ycarpan, 2 * xcarpan, 2 * ycarpan));

    // Close row and action rows.
    MyBKapat = new TMyButtonRect(GetUiText(319), QStringLiteral("MyBROzelKapat"), tgKapat,
                                 TMyButtonRectTur::brtListeElamani, LyKapat, Align::Client, Qt::AlignCenter,
                                 CapFontSize(12 * ycarpan), 0, kPanel, kBasili, kMesajGeldi,
                                 [ben](QObject *, int, const QString &) {
                                     if (ben)
                                         ben->HandlePrivatePanelMenuClick(tgKapat);
                                 },
                                 false, true, QString());
    DockLayout::setMargins(MyBKapat, QMarginsF(2 * xcarpan, 2 * ycarpan, 2 * xcarpan, 2 * ycarpan));
    ui::iptalTusuAta(this, MyBKapat); // Escape in the panel closes it as "Kapat" does
    {
        // A key above the panel's list, no item of it.
        ui::ErisimTanimi tus;
        tus.rol = QAccessible::PushButton;
        ui::erisimTanimla(MyBKapat, std::move(tus));
    }
    // The close key stands outside the scrolling list but is recorded with the rows, so
    // Satir(tgKapat) finds it as well.
    m_satirlar[tgKapat] = MyBKapat;
    BuildPrivatePanelRows();

    // Timers: the typing poll runs from the start; the permission lock on demand.
    MesajYaziyomuTimer = m_clock.createTimer(this);
    MesajYaziyomuTimer->setHandler([this] { MesajYaziyomuTimerTimer(); });
    MesajYaziyomuTimer->start(kYaziyorTikMs);
    yazmaizintimer = m_clock.createTimer(this);
    yazmaizintimer->setSingleShot(true);
    yazmaizintimer->setHandler([this] { yazmaizintimerTimer(); });
    profilBekleTimer = m_clock.createTimer(this);
    profilBekleTimer->setSingleShot(true);
    profilBekleTimer->setHandler([this] { ProfilButonunuAc(); });

    if (zemin)
        DockLayout::place(this, zemin, Align::Client);
    // Tab goes down the panel as it is seen: the lines, then along the line below them, the
    // edit, "Gönder", the colour at the right end (set in the window the panel shows in).
    ui::sekmeSirasi({YazismaAlani, EMesaj, iRGonder, iRRenk});
    // Comes last because it touches the edit line, the send button, the status line and the rows,
    // which must all exist by now.
    YazmaIzinIsleriAyarla();
}

TfrOzelMesaj::~TfrOzelMesaj()
{
    MesajYaziyomuTimer->stop();
    yazmaizintimer->stop();
    profilBekleTimer->stop();
    // If the other side may still be told that the user is typing, the notice is taken back with a
    // 0 before the panel goes.
    if (m_yaziyorum && EMesaj->isEnabled())
        if (TDMBaglantiIsleri *d = dmb())
            iletiyazmaDurumuGonder(*d, 0, m_nick);
}

TDMBaglantiIsleri *TfrOzelMesaj::dmb() const { return AltYapi.Dmb(); }

// Gives nullptr without a session, and also when the session's list is of another type. Callers
// check for this and look the list up again each time.
TNickListesiModel *TfrOzelMesaj::liste() const
{
    TDMBaglantiIsleri *d = dmb();
    return d ? dynamic_cast<TNickListesiModel *>(d->NickListesi()) : nullptr;
}

// Adds the button to the scrolling list and records it under its tag, through which the rest of
// the panel reaches it. A second row with the same tag would replace the first in the map, so a
// tag is used once.
TMyButtonRect *TfrOzelMesaj::satirEkle(int tag, const QString &baslik, const QString &ad)
{
    QPointer<TfrOzelMesaj> ben(this);
    auto *b = new TMyButtonRect(baslik, ad, tag, TMyButtonRectTur::brtListeElamani, Lb->GetLyZemin(), Align::None,
                                Qt::AlignCenter, CapFontSize(12 * ycarpan), 0, kPanel, kBasili, kMesajGeldi,
                                [ben, tag](QObject *, int, const QString &) {
                                    if (ben)
                                        ben->HandlePrivatePanelMenuClick(tag);
                                },
                                false, true, QString());
    b->resize(RoundToInt(156 * xcarpan), RoundToInt(36 * ycarpan));
    Lb->AddObj(b, 1, QMarginsF(2 * xcarpan, ycarpan, 2 * xcarpan, ycarpan));
    m_satirlar[tag] = b;
    return b;
}

// The game, the user's rights and the other person decide which rows exist. A row left out makes
// Satir return nullptr, so code that greys or renames a row has to check for that.
void TfrOzelMesaj::BuildPrivatePanelRows()
{
    TDMBaglantiIsleri *d = dmb();
    const TOyunNo oyun = AltYapi.oyunNo();
    const bool masaOyunu = IsTableGame(oyun);
    if (d && d->OpNom != 0)
        satirEkle(tgDisariAt, GetUiText(320), QStringLiteral("MyBRODisariAt"));
    satirEkle(tgMesajAtabilsin, GetUiText(142), QStringLiteral("MyBROMesajAtabilsin"));
    if (oyun != xxChat)
        satirEkle(tgPuani, GetUiText(321), QStringLiteral("MyBROPuani"));
    if (oyun == xxChat) {
        // The rows' short forms are said in words.
        satirEkle(tgYazismaTeklif, GetUiText(322), QStringLiteral("MyBROYazismaTeklif"))
            ->setAccessibleName(QStringLiteral("Yazışma Teklifi Gönder"));
        satirEkle(tgKameraTeklif, GetUiText(323), QStringLiteral("MyBROKameraTeklif"))
            ->setAccessibleName(QStringLiteral("Kamera Teklifi Gönder"));
        satirEkle(tgFotoGonder, GetUiText(324), QStringLiteral("MyBROFotoGonder"));
        if (TNickListesiModel *l = liste()) {
            if (l->ChatFotoGonderilirmi(m_nick))
                SatirEkle(GetUiText(269), kOzelMavi);
            // True only when neither side is a paying member; a user without a session counts as
            // not paying. The camera link gets the value when it is created.
            ikisideparalidegil = !(d && d->ParaliCesitNom != 0) && !l->GetParaliMi(m_nick);
        }
    }
    satirEkle(tgProfil, GetUiText(325), QStringLiteral("MyBROProfil"));
    if (masaOyunu && GameProtocolLevel(oyun) > 1) {
        // Starts as true so that no request row appears when the list or the person's game row is
        // not found.
        bool yolladim = true;
        if (TNickListesiModel *l = liste()) {
            // The lock lives to the end of this block, so it is gone before the new row is built.
            TNickSatirKilidi k = l->KitleVeBul(m_nick);
            if (TOyunSatirVeri *s = k.OyunSatir())
                yolladim = s->Kisi.yazmaIstegiYolladim;
        }
        if (!yolladim)
            satirEkle(tgYazmaIstegi, GetUiText(557), QStringLiteral("MyBRYazmaIstegiGonder"));
    }
    if (masaOyunu) {
        satirEkle(tgMasasina, GetUiText(326), QStringLiteral("MyBROMasasina"));
        satirEkle(tgDavet, GetUiText(521), QStringLiteral("MyBROMasamaDavetEt"));
    }
    satirEkle(tgArkadasEkle, GetUiText(132), QStringLiteral("MyBROArkadasEkle"));
    satirEkle(tgArkadasiyimAc, GetUiText(135), QStringLiteral("MyBROArkadasiyimAc"))
        ->setAccessibleName(QStringLiteral("Arkadaş Özelini Aç")); // the short form said in words
    satirEkle(tgEngelle, GetUiText(327), QStringLiteral("MyBROEngelle"));
    satirEkle(tgSikayet, GetUiText(133), QStringLiteral("MyBROSikayet"));
}

// Gives nullptr for a tag that was not added, one that was removed, and a button that has been
// destroyed.
TMyButtonRect *TfrOzelMesaj::Satir(int tag) const
{
    auto it = m_satirlar.find(tag);
    return it == m_satirlar.end() ? nullptr : it->second.data();
}

// The map entry goes first, so Satir stops finding the row at once. The button is deleted later
// and not here, because this can run inside that button's own press callback.
void TfrOzelMesaj::satirGizle(int tag)
{
    auto it = m_satirlar.find(tag);
    if (it == m_satirlar.end() || !it->second)
        return;
    TMyButtonRect *b = it->second;
    m_satirlar.erase(it);
    Lb->RemoveObj(b);
    b->hide();
    b->deleteLater();
}

// ---------------------------------------------------------------- small helpers

void TfrOzelMesaj::ipucu(const QString &metin, int ms)
{
    if (TDmMyDialog *d = AltYapi.MyDialog())
        d->MyShowHint(metin, ms, ztZemineTiklanincaBeniYokEt, 1);
}

// The id comes back in ConfirmPrivatePanelAction and selects the action there. Without a dialog
// module nothing is asked, and the action does not take place.
void TfrOzelMesaj::onayIste(const QString &metin, int ms, const QString &id)
{
    TDmMyDialog *d = AltYapi.MyDialog();
    if (!d)
        return;
    QPointer<TfrOzelMesaj> ben(this);
    d->MyMsgdialog(metin, ms, id, this,
                   [ben](const QString &Id, TDialogResult_ sonuc) {
                       if (ben)
                           ben->ConfirmPrivatePanelAction(Id, sonuc == drTamam);
                   },
                   1);
}

void TfrOzelMesaj::SatirEkle(const QString &yazi, ui::AlphaColor renk, bool koyu)
{
    // The text is cut first, so the loop and the layout work on a bounded line. Control
    // characters, line breaks and tabs among them, become blanks: "a", a line break and "b" show
    // as "a b", and a sender cannot make one message look like several.
    QString s = yazi.left(kEnUzunSatir);
    for (QChar &c : s)
        if (c.unicode() < 32 || c.unicode() == 0x7F)
            c = QLatin1Char(' ');
    YazismaAlani->YaziEkle(s, true, renk, koyu, false);
}

void TfrOzelMesaj::SonaKaydir() { YazismaAlani->SonaKaydir(); }

QString TfrOzelMesaj::DurumYazisi() const { return Liletiyaziyor->text(); }

void TfrOzelMesaj::IkonYukle(int ikonNo)
{
    // His avatar from the shell's cache (table games only); a number it has no avatar for keeps
    // the picture there was, and a header that never had one shows none.
    if (IsTableGame(AltYapi.oyunNo())) {
        AltYapi.NickIkonYukle(iIkon, ikonNo);
        iIkon->setVisible(iIkon->hasImage());
    } else {
        iIkon->hide();
    }
    // Showing or hiding the picture changes the space left for the label beside it.
    DockLayout::realign(iIkon->parentWidget());
}

void TfrOzelMesaj::YaziyorGoster(const QString &yazi) { Liletiyaziyor->setText(yazi.left(200)); }

// Ends the wait after a profile request, whether the timer ran out or the call came earlier.
// Stopping the timer matters in the second case: left running, it would open the row in the middle
// of the next wait.
void TfrOzelMesaj::ProfilButonunuAc()
{
    profilBekleTimer->stop();
    if (TMyButtonRect *b = Satir(tgProfil))
        b->SetEnable(true);
}

// ---------------------------------------------------------------- incoming

void TfrOzelMesaj::OzelMesajGeldi(const QString &mesaj, ui::AlphaColor renk, bool onunMesaji)
{
    // The permissions are refreshed first, so the edit line is already in its right state when the
    // code below asks whether it is open.
    YazmaIzinIsleriAyarla();
    SatirEkle(mesaj, renk);
    if (onunMesaji) {
        if (TDMBaglantiIsleri *d = dmb())
            Liletiyaziyor->setText(SoniletiZamaniStrVer(*d, m_nick));
        // From now on a guest in a chat room may answer; MesajGonder checks this flag.
        m_banayazdi = true;
    } else if (EMesaj->isEnabled()) {
        // The user's own line has arrived in the transcript, so the edit is emptied. A closed edit
        // is left alone because it shows the refusal notice.
        EMesaj->clear();
    }
}

void TfrOzelMesaj::OnunAdinaGonder(const QString &yazi)
{
    // The line goes out through the edit line as the user's own would, but the edit line stays
    // the user's: what it held comes back whether the line went or was refused, and the
    // program's line never stays there for the user to send later as his.
    const QString kendiYazisi = EMesaj->text();
    EMesaj->setText(yazi.left(kEnFazlaKarakter));
    // Raised for this one call: it lets the line past the checks in MesajGonder that would stop
    // the user. It must be lowered again right after, or the user's next line would skip them too.
    gonderebilirim = true;
    MesajGonder();
    gonderebilirim = false;
    EMesaj->setText(kendiYazisi);
    hide();
}

// ---------------------------------------------------------------- keys and typing

bool TfrOzelMesaj::eventFilter(QObject *o, QEvent *e)
{
    // A press on the greyed field (he takes no private messages): the user meant to
    // type here, so the keyboard comes to this panel, where a key presses nothing, instead of
    // staying where it was (a tab of the room's strip would take the typed space as a press).
    if (o == EMesaj && e->type() == QEvent::MouseButtonPress && !EMesaj->isEnabled()) {
        odagiPaneleAl(Qt::MouseFocusReason);
        return false;
    }
    if (o == EMesaj && e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        // Both Enter keys send the line, and the event ends here. Any other key counts as typing
        // and goes on to the edit line.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            MesajGonder();
            return true;
        }
        NoteKeyTyped();
    }
    return QWidget::eventFilter(o, e);
}

// A panel that is not on screen must not pull the keyboard away from the one the user is looking
// at.
void TfrOzelMesaj::odagiPaneleAl(Qt::FocusReason neden)
{
    if (isVisible())
        setFocus(neden);
}

// The edit line gets the keyboard when it can be written in; otherwise the panel itself takes it,
// since a greyed field cannot hold the focus.
void TfrOzelMesaj::OdagiAl()
{
    if (EMesaj->isEnabled() && isVisible())
        EMesaj->setFocus(Qt::OtherFocusReason);
    else
        odagiPaneleAl(Qt::OtherFocusReason);
}

// Sends nothing itself. The first key of a burst sets YazmayaBasladim, later ones only renew the
// time, and the timer turns this into one notice however many keys were pressed.
void TfrOzelMesaj::NoteKeyTyped()
{
    MesajYaziyomuSure = m_clock.nowMs();
    if (!m_yaziyorum)
        YazmayaBasladim = true;
    m_yaziyorum = true;
}

// One step per tick. The tick after the first key sends 1; once kYaziyorSusmaMs has passed since
// the last key, a later tick sends 0 and the cycle can begin again. The flags move on without a
// session too, only the notices are left out.
void TfrOzelMesaj::MesajYaziyomuTimerTimer()
{
    if (!m_yaziyorum)
        return;
    TDMBaglantiIsleri *d = dmb();
    if (YazmayaBasladim) {
        YazmayaBasladim = false;
        if (d)
            iletiyazmaDurumuGonder(*d, 1, m_nick);
    } else if (m_clock.nowMs() - MesajYaziyomuSure >= kYaziyorSusmaMs) {
        m_yaziyorum = false;
        if (d)
            iletiyazmaDurumuGonder(*d, 0, m_nick);
    }
}

// ---------------------------------------------------------------- sending

void TfrOzelMesaj::MesajGonder()
{
    // The checks run from the silent refusals to those that show a hint. gonderebilirim skips the
    // checks on who the user is and whether the edit is open, but an empty line or a lost session
    // stops the program's own line as well.
    TDMBaglantiIsleri *d = dmb();
    if (!gonderebilirim && AltYapi.GizliOpMuyum()) {
        AltYapi.KlavyeYokEtOrtak();
        return;
    }
    // A closed edit line holds the refusal notice, never a line to send.
    if (!EMesaj->isEnabled() && !gonderebilirim) {
        AltYapi.KlavyeYokEtOrtak();
        return;
    }
    // A refused line stays in the edit for the user to change; only a sent one is cleared.
    const QString metin = EMesaj->text();
    // Trimming serves only this test, so a line of blanks or control characters is refused; the
    // text sent is the one typed.
    if (TrimControl(metin).isEmpty() || !d) {
        AltYapi.KlavyeYokEtOrtak();
        return;
    }
    // Outside chat rooms a guest cannot write private messages at all and gets the reason as a
    // hint.
    if (!gonderebilirim && d->BenMisafirmiyim() && AltYapi.oyunNo() != xxChat) {
        AltYapi.KlavyeYokEtOrtak();
        ipucu(GetUiText(146));
        return;
    }
    // A guest in a chat room writes only after the other side wrote to him. With his own
    // private messages closed, the refusal lets the other side write to him.
    if (!gonderebilirim && d->BenMisafirmiyim() && !m_banayazdi) {
        AltYapi.KlavyeYokEtOrtak();
        ipucu(GetUiText(260));
        TNickListesiModel *l = liste();
        // Permission is given on the user's behalf only if his private messages are closed and he
        // has not blocked this person; otherwise the hint is all that happens.
        if (!ozeltabYonetici || !ozeltabYonetici->OzelKapali() || (l && l->blokladiklarimIcindeMi(m_nick)) || !l)
            return;
        // Starts as true so that a person without a list row changes nothing. MesajAtabilsinProc
        // is a toggle: called when permission already stands, it would withdraw it.
        bool izinVar = true;
        {
            // The inner block ends the lock before MesajAtabilsinProc, which locks the same row
            // again.
            TNickSatirKilidi k = l->KitleVeBul(m_nick);
            if (TChatSatirVeri *c = k.ChatSatir())
                izinVar = c->yazmasinaizinverdim;
            else if (TOyunSatirVeri *o = k.OyunSatir())
                izinVar = o->yazmasinaizinverdim;
        }
        if (!izinVar)
            MesajAtabilsinProc();
        return;
    }
    QString hata;
    // A refusal can leave its reason in hata, which is shown below while the line stays in the
    // edit.
    if (OzelMesajKontrolEtGonder(*d, m_nick, metin, m_yazirengim, hata, gonderebilirim,
                                 YazismaAlani->GetSatirAdet())) {
        // The line is out, so both typing flags are dropped; otherwise the timer would still send
        // a start or stop notice for it.
        YazmayaBasladim = false;
        m_yaziyorum = false;
        EMesaj->clear();
        // The line went out, but the user has blocked this person, so he is told about it.
        if (TNickListesiModel *l = liste(); l && l->blokladiklarimIcindeMi(m_nick))
            ipucu(GetUiText(244));
    } else if (!hata.isEmpty()) {
        ipucu(hata);
    }
}

// ---------------------------------------------------------------- permission and blocking

void TfrOzelMesaj::YazmaIzinIsleriAyarla()
{
    // Reads the person's flags under the row lock, releases it, and only then changes the widgets
    // and asks the list about blocking. Without a list, or without a row for this person, the
    // panel stays as it is.
    TNickListesiModel *l = liste();
    if (!l)
        return;
    TNickSatirKilidi k = l->KitleVeBul(m_nick);
    uint8_t reddediyor = 0, engelli = 0;
    bool izin = false;
    if (TOyunSatirVeri *s = k.OyunSatir()) {
        reddediyor = s->Kisi.Ozelmesajistemiyor;
        engelli = s->benengelli;
        izin = s->yazmasinaizinverdim;
    } else if (TChatSatirVeri *c = k.ChatSatir()) {
        reddediyor = c->Kisi.Ozelmesajistemiyor;
        engelli = c->benengelli;
        izin = c->yazmasinaizinverdim;
    } else {
        return;
    }
    k.KilidiAc();
    // Two reasons close the edit line: the person takes no private messages, or has blocked the
    // user.
    if (reddediyor == 1 || engelli == 1) {
        iRGonder->SetEnable(false);
        // The focus has to move before the field is disabled, because Qt passes the focus of a
        // widget being disabled on to the next one, which may lie outside the panel.
        if (EMesaj->hasFocus())
            odagiPaneleAl(Qt::OtherFocusReason); // greyed while typing: the keyboard stays in the panel
        EMesaj->setEnabled(false);
        // The notice stands in the edit itself. This is why MesajGonder refuses a closed edit and
        // why opening it again clears the text.
        EMesaj->setText(GetUiText(151));
        // The friend, table and invitation rows stay usable when he merely takes no private
        // messages; a block by him greys them.
        SetOfferRowsEnabled(engelli != 1);
        if (TDMBaglantiIsleri *d = dmb())
            Liletiyaziyor->setText(SoniletiZamaniStrVer(*d, m_nick));
    } else {
        iRGonder->SetEnable(true);
        // Clears only on the change from closed to open. This method runs on each incoming
        // message, and clearing every time would wipe what the user is typing.
        if (!EMesaj->isEnabled())
            EMesaj->clear();
        EMesaj->setEnabled(true);
        SetOfferRowsEnabled(true);
    }
    // Both captions name the next step of a toggle: 330 for a blocked person against 327, and 143
    // when permission stands against 142.
    if (TMyButtonRect *b = Satir(tgEngelle))
        b->SetMyText(GetUiText(l->blokladiklarimIcindeMi(m_nick) ? 330 : 327));
    if (TMyButtonRect *b = Satir(tgMesajAtabilsin))
        b->SetMyText(GetUiText(izin ? 143 : 142));
}

void TfrOzelMesaj::SetOfferRowsEnabled(bool b)
{
    for (int tag : {int(tgArkadasEkle), int(tgArkadasiyimAc), int(tgMasasina), int(tgDavet)})
        if (TMyButtonRect *r = Satir(tag))
            r->SetEnable(b);
}

// Opens both rows together, since either toggle greys both.
void TfrOzelMesaj::yazmaizintimerTimer()
{
    if (TMyButtonRect *b = Satir(tgMesajAtabilsin))
        b->SetEnable(true);
    if (TMyButtonRect *b = Satir(tgEngelle))
        b->SetEnable(true);
}

// Gives this person the right to write, or takes it back, as an exception to the user's closed
// private messages. While those are open, or the person is blocked, an exception has no use and a
// hint explains why.
void TfrOzelMesaj::MesajAtabilsinProc()
{
    if (AltYapi.GizliOpMuyum())
        return;
    TNickListesiModel *l = liste();
    if (l && l->blokladiklarimIcindeMi(m_nick)) {
        ipucu(GetUiText(120));
        return;
    }
    if (!ozeltabYonetici || !ozeltabYonetici->OzelKapali()) {
        ipucu(GetUiText(119));
        return;
    }
    // Permission and blocking are greyed together for a while, so quick presses cannot send the
    // server a stream of opposite changes.
    if (TMyButtonRect *b = Satir(tgMesajAtabilsin))
        b->SetEnable(false);
    if (TMyButtonRect *b = Satir(tgEngelle))
        b->SetEnable(false);
    yazmaizintimer->start(kYazmaIzinMs);
    if (!l)
        return;
    TNickSatirKilidi k = l->KitleVeBul(m_nick);
    // Points into the locked list row, so it may be used only until KilidiAc. The old value is
    // copied to eski, and everything after the release works from that copy.
    bool *bayrak = nullptr;
    if (TOyunSatirVeri *s = k.OyunSatir())
        bayrak = &s->yazmasinaizinverdim;
    else if (TChatSatirVeri *c = k.ChatSatir())
        bayrak = &c->yazmasinaizinverdim;
    if (!bayrak)
        return;
    const bool eski = *bayrak;
    *bayrak = !eski;
    k.KilidiAc();
    if (TMyButtonRect *b = Satir(tgMesajAtabilsin))
        b->SetMyText(GetUiText(eski ? 142 : 143));
    // Sends 1 when permission is given and 2 when it is withdrawn: a person who had it (eski true)
    // gets 2.
    if (TDMBaglantiIsleri *d = dmb())
        OzelOlarakOzelGonder(*d, eski ? 2 : 1, m_nick);
    if (eski)
        SatirEkle(GetUiText(264), kSiyah);
    else
        SatirEkle(GetUiText(263), kOzelMavi);
}

// Turns blocking on or off depending on the list's present state, so a caller that wants a block
// and nothing else has to check first that there is none. kameraKopar is false when the caller has
// already cut the camera link.
void TfrOzelMesaj::TogglePrivatePanelBlock(bool kameraKopar)
{
    if (TMyButtonRect *b = Satir(tgMesajAtabilsin))
        b->SetEnable(false);
    if (TMyButtonRect *b = Satir(tgEngelle))
        b->SetEnable(false);
    yazmaizintimer->start(kYazmaIzinMs);
    TNickListesiModel *l = liste();
    TDMBaglantiIsleri *d = dmb();
    if (!l)
        return;
    if (l->blokladiklarimIcindeMi(m_nick)) {
        l->blokladiklarimdanCikart(m_nick);
        if (TMyButtonRect *b = Satir(tgEngelle))
            b->SetMyText(GetUiText(327));
        SatirEkle(GetUiText(262), kOzelMavi);
        // 0 lifts the block on the server and 1 below sets it. The local list changes in either
        // case, even without a session.
        if (d)
            EngellemePaketiGonder(*d, m_nick, 0);
    } else {
        if (kameraKopar)
            KameraKopartOrtakChat(true, true, true);
        l->blokladiklarimaEkle(m_nick);
        if (TMyButtonRect *b = Satir(tgEngelle))
            b->SetMyText(GetUiText(330));
        SatirEkle(GetUiText(261), kSiyah);
        if (d)
            EngellemePaketiGonder(*d, m_nick, 1);
    }
}

// ---------------------------------------------------------------- action rows

void TfrOzelMesaj::HandlePrivatePanelMenuClick(int indis)
{
    // The keyboard is put away before any action, so it does not cover the hint or question that
    // follows.
    AltYapi.KlavyeYokEtOrtak();
    TDMBaglantiIsleri *d = dmb();
    if (!d)
        return;
    TNickListesiModel *l = liste();
    const bool misafir = d->BenMisafirmiyim();
    switch (indis) {
    case tgKapat:
        // Greyed at once so that a second press does not ask again. The camera link ends with a
        // notice to the other side but no line in the transcript, which is closing anyway.
        MyBKapat->SetEnable(false);
        KameraKopartOrtakChat(true, true, false);
        if (ozeltabYonetici)
            ozeltabYonetici->KapatTimerdan(m_nick);
        return;
    case tgYazismaTeklif:
        YazismaTeklifEt();
        return;
    case tgKameraTeklif:
        KameraTeklifEt();
        return;
    case tgFotoGonder:
        FotoGonder();
        return;
    case tgDisariAt:
        // The kick waits for a confirmation. The id repeats the row's object name, and
        // ConfirmPrivatePanelAction compares it as text, so both places must change together.
        onayIste(m_nick + QStringLiteral("  ") + GetUiText(203), 7000, QStringLiteral("MyBRODisariAt"));
        return;
    case tgMesajAtabilsin:
        MesajAtabilsinProc();
        return;
    case tgPuani:
        if (ozeltabYonetici)
            ozeltabYonetici->IstatistikAc(m_nick);
        return;
    case tgProfil:
        // A profile needs a registered account on both sides: a guest may not ask for one, and a
        // guest has none to show.
        if (misafir) {
            ipucu(GetUiText(170));
            return;
        }
        if (IsGuestNick(m_nick)) {
            ipucu(GetUiText(160));
            return;
        }
        if (TMyButtonRect *b = Satir(tgProfil))
            b->SetEnable(false);
        // The row opens again when ProfilButonunuAc is called or, if that does not happen, when
        // this timer runs out.
        profilBekleTimer->start(kProfilBeklemeMs);
        ProfilInceleGonder(*d, m_nick);
        return;
    case tgMasasina:
        AltYapi.OyunIsleri().HandleTableEvent(60, m_nick, QString(), QString(), QString(), QString());
        return;
    case tgArkadasEkle:
        if (IsGuestNick(m_nick)) {
            ipucu(GetUiText(160));
            return;
        }
        if (!AltYapi.SuperlikVeMisafirKontrol(1, false))
            return;
        onayIste(m_nick + QStringLiteral("  ") + GetUiText(185), 7000, QStringLiteral("MyBROArkadasEkle"));
        return;
    case tgArkadasiyimAc:
        if (AltYapi.GizliOpMuyum())
            return;
        // An open edit line means he can already be written to, so there is nothing to ask for.
        if (EMesaj->isEnabled()) {
            ipucu(GetUiText(159));
            return;
        }
        if (IsGuestNick(m_nick) || misafir) {
            ipucu(GetUiText(160));
            return;
        }
        if (l && l->GetBenEngelli(m_nick)) {
            ipucu(GetUiText(161));
            return;
        }
        // Opening a friend's private line is kept for paying members, and the user is told so
        // before the row is greyed.
        if (d->ParaliCesitNom == 0) {
            ipucu(GetUiText(162));
            return;
        }
        if (TMyButtonRect *b = Satir(tgArkadasiyimAc))
            b->SetEnable(false);
        ArkadasiyimOzeliniAcGonder(*d, m_nick);
        return;
    case tgEngelle:
        if (AltYapi.GizliOpMuyum())
            return;
        TogglePrivatePanelBlock(true);
        return;
    case tgSikayet:
        if (misafir) {
            ipucu(GetUiText(170));
            return;
        }
        // A complaint needs a transcript in which his nick appears in at least one line.
        if (YazismaAlani->BuifadedenKacSatirdaVar(m_nick) < 1) {
            ipucu(GetUiText(205));
            return;
        }
        // The counter rises on confirmation, so a question answered with no does not use up a
        // complaint.
        if (m_sikayetSay >= kEnFazlaSikayet) {
            ipucu(GetUiText(207));
            return;
        }
        onayIste(GetUiText(206), 8000, QStringLiteral("MyBROSikayet"));
        return;
    case tgDavet: {
        // Inviting is open only to the owner of a table.
        if (d->MasaSahibimiyim != 1) {
            ipucu(GetUiText(496));
            return;
        }
        // 1 sends the invitation, 2 and 3 show why it cannot go, and other values, such as the 4
        // used without a list, end without a hint.
        const uint8_t sonuc = l ? l->DavetEdilebilirMi(m_nick, true) : 4;
        if (sonuc == 2)
            ipucu(GetUiText(522));
        else if (sonuc == 3)
            ipucu(GetUiText(231));
        else if (sonuc == 1) {
            DavetTeklifGonder(*d, m_nick);
            ipucu(GetUiText(523), 3000);
        }
        return;
    }
    case tgYazmaIstegi: {
        // The row disappears after one use, so a late press finds it gone and stops here.
        if (!Satir(tgYazmaIstegi))
            return;
        if (d->ParaliCesitNom == 0) {
            ipucu(GetUiText(162));
            return;
        }
        if (EMesaj->isEnabled()) {
            ipucu(GetUiText(252));
            return;
        }
        satirGizle(tgYazmaIstegi);
        if (l) {
            TNickSatirKilidi k = l->KitleVeBul(m_nick);
            // The mark is kept in the list row, not in the panel, so a panel opened later for the
            // same person does not offer the request again.
            if (TOyunSatirVeri *s = k.OyunSatir())
                s->Kisi.yazmaIstegiYolladim = true;
        }
        YazmaIstegiGonder(*d, m_nick);
        return;
    }
    default:
        return;
    }
}

void TfrOzelMesaj::ConfirmPrivatePanelAction(const QString &id, bool tamam)
{
    // The session is fetched again because it can end between the question and the answer.
    TDMBaglantiIsleri *d = dmb();
    if (!tamam || !d)
        return;
    if (id == QLatin1String("MyBROArkadasEkle")) {
        if (TMyButtonRect *b = Satir(tgArkadasEkle))
            b->SetEnable(false);
        ArkadasListemeEkleGonder(*d, m_nick);
    } else if (id == QLatin1String("MyBRODisariAt")) {
        if (TMyButtonRect *b = Satir(tgDisariAt))
            b->SetEnable(false);
        DisariAtGonder(*d, m_nick, true, 0);
    } else if (id == QLatin1String("MyBROSikayet")) {
        // The transcript is sent before it is cleared, since it is the content of the complaint.
        ++m_sikayetSay;
        SikayetGonder(*d, YazismaAlani->TumYazilariVer(), d->GetServerOdaIsmicaption(1),
                      d->GetServerOdaIsmicaption(2), 2);
        YazismaAlani->AlanClear();
        TNickListesiModel *l = liste();
        // The block is a toggle, so it runs only for a person not yet blocked; otherwise the
        // complaint would unblock him.
        if (l && !l->blokladiklarimIcindeMi(m_nick))
            TogglePrivatePanelBlock(true);
    }
}

// ---------------------------------------------------------------- text colour

void TfrOzelMesaj::ApplyPrivateTextColour(ui::AlphaColor renk)
{
    // Takes effect on three places besides the next message: the colour key, the text in the edit
    // line and the stored setting. The key does not exist in games without coloured messages,
    // hence the check.
    m_yazirengim = renk;
    if (iRRenk)
        iRRenk->SetZeminRenk(renk);
    QPalette p = EMesaj->palette();
    p.setColor(QPalette::Text, QColor::fromRgba(renk));
    EMesaj->setPalette(p);
    AltYapi.DosyayaYazInt(kOzelRenkBolumu, kOzelRenkAnahtari, int32_t(renk));
}

void TfrOzelMesaj::RenkSeciciAc()
{
    AltYapi.KlavyeYokEtOrtak();
    TDmMyDialog *d = AltYapi.MyDialog();
    if (!d)
        return;
    QPointer<TfrOzelMesaj> ben(this);
    // The picker is owned elsewhere and may outlive the panel, so its callback goes through the
    // QPointer.
    auto *secim = new TfrRenkSecim(xcarpan, ycarpan, d, d->dilindis(), [ben](ui::AlphaColor renk) {
        if (ben)
            ben->ApplyPrivateTextColour(renk);
    });
    d->MyFrameDialog(secim, 0, 0.75, false, 1);
    secim->SonradanAyarla();
}

// ---------------------------------------------------------------- chat rooms: offers and the camera link

bool TfrOzelMesaj::ChatOdasi() const { return AltYapi.oyunNo() == xxChat; }

// The checks shared by the writing offer and the photo: the user is no guest, has not blocked the
// person and is not blocked by him. A null session or list passes, so callers test those
// themselves.
bool TfrOzelMesaj::CheckPrivateActionAllowed()
{
    TDMBaglantiIsleri *d = dmb();
    if (d && d->BenMisafirmiyim()) {
        ipucu(GetUiText(170));
        return false;
    }
    TNickListesiModel *l = liste();
    if (l && l->blokladiklarimIcindeMi(m_nick)) {
        ipucu(GetUiText(120));
        return false;
    }
    if (l && l->GetBenEngelli(m_nick)) {
        ipucu(GetUiText(161));
        return false;
    }
    return true;
}

void TfrOzelMesaj::YazismaTeklifEt()
{
    TDMBaglantiIsleri *d = dmb();
    TNickListesiModel *l = liste();
    if (!d || AltYapi.GizliOpMuyum())
        return;
    // The offer asks the other side to open a closed line, so an open edit line makes it needless.
    if (EMesaj->isEnabled()) {
        ipucu(GetUiText(252));
        return;
    }
    if (!CheckPrivateActionAllowed())
        return;
    // Members who do not pay have a limited number of offers in this panel; beyond it the shell
    // shows the membership notice.
    if (d->ParaliCesitNom == 0 && ozelTeklifSay >= kEnFazlaYazismaTeklif) {
        AltYapi.SuperOlunGoster();
        return;
    }
    // The waiting time applies from the second offer of this panel on, and the list keeps it per
    // person in slot 1.
    if (ozelTeklifSay > 0 && l && l->GetChatZamanDegisken(1, m_nick) < kYazismaTeklifAraMs) {
        ipucu(GetUiText(231));
        return;
    }
    ++ozelTeklifSay;
    if (l)
        l->SetChatZamanDegisken(1, m_nick);
    if (TMyButtonRect *b = Satir(tgYazismaTeklif))
        b->SetEnable(false);
    // The previous offer line carries the mark 1 and is removed first, so repeated offers leave a
    // single line in the transcript.
    YazismaAlani->isaretlileriSil(1);
    TYaziSatir satir = YazismaAlani->YaziEkle(GetUiText(254), true, kOzelMavi, false, false);
    satir.SetIsaretli(1);
    // The first number is the kind of offer, 2 for writing and 1 for the camera. The second is 3
    // for making an offer; KameraliIletisimKurulsunOrtak sends 1 there to accept.
    ChatTeklifGondermeCevaplamaGonder(*d, m_nick, 2, 3, nullptr);
}

void TfrOzelMesaj::KameraTeklifEt()
{
    TDMBaglantiIsleri *d = dmb();
    TNickListesiModel *l = liste();
    if (!d || AltYapi.GizliOpMuyum())
        return;
    // One link at a time: while it stands, a new offer is refused with a hint.
    if (m_kamera && m_kamera->BaglantiVar()) {
        ipucu(GetUiText(227));
        return;
    }
    if (l && l->blokladiklarimIcindeMi(m_nick)) {
        ipucu(GetUiText(120));
        return;
    }
    if (l && l->GetBenEngelli(m_nick)) {
        ipucu(GetUiText(161));
        return;
    }
    // The opposite of the writing offer: the camera comes only after the two can already write to
    // each other.
    if (!EMesaj->isEnabled()) {
        ipucu(GetUiText(229));
        return;
    }
    // One sound card or camera on either side is enough; the offer is refused only when all four
    // are absent.
    if (!d->SesKartimVarmi && !d->KameramVarMi && !(l && l->GetSeskartiVarMi(m_nick)) &&
        !(l && l->GetKamerasiVarMi(m_nick))) {
        ipucu(GetUiText(230));
        return;
    }
    // Both names must stand in at least two lines, so a real exchange has to come first: three
    // lines of the user and one of his are refused.
    if (YazismaAlani->BuifadedenKacSatirdaVar(d->Nickim) < 2 || YazismaAlani->BuifadedenKacSatirdaVar(m_nick) < 2) {
        ipucu(GetUiText(228));
        return;
    }
    // Slot 2 holds the time of the last camera offer, apart from slot 1 for writing and slot 3 for
    // photos.
    if (l && l->GetChatZamanDegisken(2, m_nick) < kKameraTeklifAraMs) {
        ipucu(GetUiText(231));
        return;
    }
    // Set by the sureDoldu callback once a link with this person has used up its time.
    if (l && l->GetChatArtikTeklifGonderemez(m_nick)) {
        ipucu(GetUiText(245));
        return;
    }
    if (TMyButtonRect *b = Satir(tgKameraTeklif))
        b->SetEnable(false);
    ChatTeklifGondermeCevaplamaGonder(*d, m_nick, 1, 3, nullptr);
    if (l)
        l->SetChatZamanDegisken(2, m_nick);
    SatirEkle(GetUiText(232), kOzelMavi);
}

void TfrOzelMesaj::FotoGonder()
{
    TDMBaglantiIsleri *d = dmb();
    TNickListesiModel *l = liste();
    if (!d || AltYapi.GizliOpMuyum())
        return;
    if (!CheckPrivateActionAllowed())
        return;
    // Also covers a null list, so the code below may use l without another check.
    if (!l || !l->ChatFotoGonderilirmi(m_nick)) {
        ipucu(GetUiText(255));
        return;
    }
    if (d->ParaliCesitNom == 0) {
        AltYapi.SuperOlunGoster();
        return;
    }
    if (l->GetChatZamanDegisken(3, m_nick) < kFotoAraMs) {
        ipucu(GetUiText(231));
        return;
    }
    if (ozeltabYonetici)
        ozeltabYonetici->KameraTestAc(m_nick);
}

bool TfrOzelMesaj::KameraBaglantisiHazirla()
{
    // The link is made at the first need and then kept, so live pictures, photos and later calls
    // share it.
    if (m_kamera)
        return true;
    TOzelKameraAyar a;
    TDMBaglantiIsleri *d = dmb();
    a.ikisideparalidegil = ikisideparalidegil;
    a.misafirim = d && d->BenMisafirmiyim();
    // The callbacks belong to the link and reach the panel through a QPointer, so each of them
    // first checks that the panel still exists.
    QPointer<TfrOzelMesaj> ben(this);
    a.kopartIstendi = [ben] {
        if (ben)
            ben->KameraKopartOrtakChat(false, true, true);
    };
    a.kameraActiKapatti = [ben](bool acik) {
        if (!ben)
            return;
        if (TDMBaglantiIsleri *dm = ben->dmb())
            ChatKamerasiniActiKapattiGonder(*dm, ben->m_nick, acik ? 1 : 0);
    };
    a.sikayetOnaylandi = [ben](const QByteArray &png) {
        if (!ben)
            return;
        // The picture goes first, then the link is cut, then he is blocked. The block gets false
        // because the camera is already down, and it is skipped for a person already blocked, whom
        // the toggle would free.
        if (TDMBaglantiIsleri *dm = ben->dmb())
            GoruntuSikayetiGonder(*dm, ben->m_nick, png);
        ben->KameraKopartOrtakChat(false, true, true);
        TNickListesiModel *l = ben->liste();
        if (l && !l->blokladiklarimIcindeMi(ben->m_nick))
            ben->TogglePrivatePanelBlock(false);
    };
    a.sureDoldu = [ben] {
        if (!ben)
            return;
        // Time is up: the person is marked so that KameraTeklifEt refuses further offers, the
        // other side is told, and the camera row closes. The link itself is not told to end here,
        // as the call comes from it.
        if (TNickListesiModel *l = ben->liste())
            l->SetChatArtikTeklifGonderemez(ben->m_nick, true);
        if (TDMBaglantiIsleri *dm = ben->dmb())
            ChatKameraSesliIletisimKopartGonder(*dm, ben->m_nick);
        ben->SatirEkle(GetUiText(219), kKirmizi);
        ben->KameraSatiriniKapat();
    };
    // The settings are moved into the link, so they must be complete by now. The result can be
    // null, which callers see as false.
    m_kamera = AltYapi.OzelKameraBaglantisiAc(LyOnunKamera, LyBenimKamera, m_nick, std::move(a));
    if (!m_kamera)
        qCWarning(lcRoom) << "no camera link for a private conversation";
    return m_kamera != nullptr;
}

void TfrOzelMesaj::KameraliIletisimKurulsunOrtak(bool kabulgonder)
{
    if (!ChatOdasi())
        return;
    // A second start while the link stands would send another acceptance and set it up twice.
    if (m_kamera && m_kamera->BaglantiVar())
        return;
    Gkabulgonder = kabulgonder;
    TDMBaglantiIsleri *d = dmb();
    // Sent when the user is the one accepting. When the other side accepted, kabulgonder is false
    // and no answer is due.
    if (Gkabulgonder && d)
        ChatTeklifGondermeCevaplamaGonder(*d, m_nick, 1, 1, nullptr);
    if (!KameraBaglantisiHazirla())
        return;
    // The camera row takes the header's place and is laid out before the link starts, so the
    // pictures have their space from the beginning.
    LyKameralar->show();
    RecNickBilgi->hide();
    DockLayout::realign(LySol);
    m_kamera->Kur();
    SatirEkle(GetUiText(237), kOzelMavi);
}

void TfrOzelMesaj::KameraKopartOrtakChat(bool hemenyoket, bool paketgonder, bool yaziekle)
{
    if (!ChatOdasi() || !m_kamera)
        return;
    // cikti tells whether there was something to leave. The packet and the red line depend on it,
    // so cutting twice does not report the end twice; the row is closed in either case.
    const bool cikti = m_kamera->Kopart(hemenyoket);
    if (paketgonder && cikti)
        if (TDMBaglantiIsleri *d = dmb())
            ChatKameraSesliIletisimKopartGonder(*d, m_nick);
    if (cikti && yaziekle)
        SatirEkle(GetUiText(219), kKirmizi);
    KameraSatiriniKapat();
}

// Undoes the exchange of header and camera row. The transcript changes its height with it, so it
// is scrolled back to the last line.
void TfrOzelMesaj::KameraSatiriniKapat()
{
    LyKameralar->hide();
    RecNickBilgi->show();
    DockLayout::realign(LySol);
    SonaKaydir();
}

bool TfrOzelMesaj::JpgStreamGoster(const TMemoryStream &stream, bool iletisimde)
{
    if (!ChatOdasi())
        return false;
    // A live picture that arrives when the user is not watching, such as a late one after the link
    // was cut, is dropped here and cannot open the camera row again.
    if (iletisimde && !(m_kamera && m_kamera->IzliyorMuyum()))
        return false;
    if (!KameraBaglantisiHazirla())
        return false;
    // A live picture replaces the header; a single photo is shown below it.
    if (iletisimde)
        RecNickBilgi->hide();
    LyKameralar->show();
    DockLayout::realign(LySol);
    return m_kamera->JpgStreamGoster(stream, iletisimde);
}

void TfrOzelMesaj::KameraOlmaDurumuDegisti(uint8_t kamera)
{
    // Stays empty outside chat rooms and for a person the list did not find, so the header is then
    // left alone.
    if (chatNickBilgi.isEmpty())
        return;
    LNickBilgi->setText(m_nick + QStringLiteral("   ") + chatNickBilgi + QStringLiteral("   ") +
                        GetUiText(kamera == 1 ? 144 : 145));
}

void TfrOzelMesaj::KameraZemineGec()
{
    if (m_kamera)
        m_kamera->ZemineGec();
}

void TfrOzelMesaj::FotoyuKaldir()
{
    // Removes a shown photo and nothing else: while a live picture is being watched the row has to
    // stay.
    if (!m_kamera || LyKameralar->isHidden() || m_kamera->IzliyorMuyum() || !m_kamera->FotoGosteriliyor())
        return;
    m_kamera->FotoyuKaldir();
    KameraSatiriniKapat();
}

// Uses isHidden and not isVisible, because isVisible is also false when the whole panel is in the
// background, while the row counts as shown there too.
bool TfrOzelMesaj::KameraSatiriGorunuyor() const { return LyKameralar && !LyKameralar->isHidden(); }
