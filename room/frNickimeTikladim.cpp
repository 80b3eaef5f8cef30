/*
 * Builds and runs the small statistics dialog for one nick. The constructor copies its
 * surroundings into m_ortam, reads the figures once from the session or the nick list, adds a
 * caption and value pair per figure through satir, and creates the buttons the case allows.
 * yerlesim then places the parts and runs again on each resize, while DialogBoyutu derives the
 * fitting size from the same button state. Clicks go to the dialog module, which is asked to close
 * layer 1 or to put the two deletion questions in turn. The offline table reaches the same
 * constructor through one shared maker object.
 */
#include "room/frNickimeTikladim.h"

#include "common/GameCatalogue.h"
#include "common/Rounding.h"
#include "common/UiTexts.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "room/IOdaKabuk.h"
#include "room/RoomLog.h"
#include "room/frProfil.h"
#include "tables/IAltYapiKabuk.h"
#include "tables/IPuanimDialogu.h"
#include "tables/INickListesiKabuk.h"
#include "tables/model/NickListesiModel.h"
#include "ui/base/ImageWidget.h"
#include "ui/base/LabelWidget.h"
#include "ui/base/RectWidget.h"
#include "ui/base/TextMetrics.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/dialogs/DialogKlavyesi.h"
#include "ui/dialogs/DmMyDialog.h"

#include <QFontMetrics>
#include <QPointer>
#include <QResizeEvent>

#include <algorithm>

// The flag is a local static handed out by reference, so its callers share one value that starts
// false and can be changed through the return value. It is held in memory only.
bool &AccountDeletionRequested()
{
    static bool istendi = false;
    return istendi;
}

namespace {
constexpr ui::AlphaColor kTikLacivert = 0xFF000080;
QString tikDegeri(const QString &s) { return QStringLiteral(":  ") + s; }
} // namespace

namespace {
// The plain values are a snapshot, but the session and dialog pointers stay live and must outlast
// the dialog built from them. Each call asks the shell for a number, so it belongs to the making
// of one dialog.
TNickimeTikladimOrtami odaOrtami(IOdaKabuk &altYapi)
{
    TNickimeTikladimOrtami o;
    o.xcarpan = altYapi.XCarpanVer();
    o.ycarpan = altYapi.YCarpanVer();
    o.tekilNo = altYapi.TekilIsimNumaraVer();
    o.dmb = altYapi.Dmb();
    o.oyun = altYapi.oyunNo();
    o.onayBekliyor = altYapi.UygulamaOnaybekliyor();
    o.dialog = altYapi.MyDialog();
    return o;
}

// The offline table's road to this dialog: the user's own values from the session, which holds
// the offline identity while the offline table lives.
class TOfflinePuanimDialogu final : public IPuanimDialogu
{
public:
    // Returns a widget without a parent, so the caller has to give it a host or delete it. The
    // session's own nick is passed, so the constructor takes the user's own branch and fills the
    // rows without searching the nick list. onayBekliyor keeps its default false, which rules out
    // the delete button.
    QWidget *OfflinePuanimDialogu(IAltYapiKabuk &kabuk, TDMBaglantiIsleri &oturum) override
    {
        TNickimeTikladimOrtami o;
        // A factor of zero or less would collapse the sizes computed from it, so 1.0 takes its
        // place.
        o.xcarpan = kabuk.XCarpanVer() > 0 ? kabuk.XCarpanVer() : 1.0;
        o.ycarpan = kabuk.YCarpanVer() > 0 ? kabuk.YCarpanVer() : 1.0;
        o.dialog = kabuk.MyDialog();
        // The number goes only into the widget's object name, so 0 will do when there is no dialog
        // module.
        o.tekilNo = o.dialog ? o.dialog->TekilisimNumaraVer() : 0;
        o.dmb = &oturum;
        o.oyun = kabuk.oyunNo();
        return new TfrNickimeTikladim(o, oturum.Nickim, true, {});
    }
};

} // namespace

IPuanimDialogu &OfflinePuanimDialogu()
{
    // Built on the first call and kept until the program ends; it has no fields, so nothing
    // carries over from one opening to the next.
    static TOfflinePuanimDialogu dialog;
    return dialog;
}

TfrNickimeTikladim::TfrNickimeTikladim(IOdaKabuk &altYapi, const QString &Nick, bool offline,
                                       std::function<void()> profilim, const INickListesiKabuk *puanIkonlari)
    : TfrNickimeTikladim(odaOrtami(altYapi), Nick, offline, std::move(profilim), puanIkonlari)
{
}

// A null session is allowed: the nick then counts as someone else's, no list is searched, and the
// rows show zeros under the header of an absent person. Rows must be added from top to bottom,
// because yerlesim stacks them in the order of m_satirlar.
TfrNickimeTikladim::TfrNickimeTikladim(const TNickimeTikladimOrtami &ortam, const QString &Nick, bool offline,
                                       std::function<void()> profilim, const INickListesiKabuk *puanIkonlari)
    : QWidget(nullptr), m_ortam(ortam), xcarpan(ortam.xcarpan), ycarpan(ortam.ycarpan),
      m_profilim(std::move(profilim))
{
    setObjectName(QStringLiteral("frNickimeTikladim%1").arg(m_ortam.tekilNo));
    // A QWidget subclass paints a style sheet background only with this attribute or with a
    // paintEvent of its own.
    setAttribute(Qt::WA_StyledBackground, true);
    // The selector names this one object, so the white background does not spread to the child
    // labels and buttons; with number 7 it starts with #frNickimeTikladim7. The object name must
    // therefore be set first.
    setStyleSheet(QStringLiteral("#%1 { background: white; }").arg(objectName()));
    const int font = CapFontSize(12 * ycarpan);
    TDMBaglantiIsleri *dmb = m_ortam.dmb;
    const TOyunNo oyun = m_ortam.oyun;
    m_chat = oyun == xxChat;
    const bool ben = dmb && Nick == dmb->Nickim;
    // The cast gives null when the list is missing or of another type; another person is then
    // treated as absent.
    auto *model = dmb ? dynamic_cast<TNickListesiModel *>(dmb->NickListesi()) : nullptr;

    LyUst = new ui::RectWidget(this);
    LyUst->setObjectName(QStringLiteral("LyUst"));
    LyUst->setFillEnabled(false);
    i1 = new ui::ImageWidget(LyUst);
    i1->setObjectName(QStringLiteral("i1"));
    i1->setHitTest(false);
    LNick = new ui::LabelWidget(LyUst);
    LNick->setObjectName(QStringLiteral("LNick"));
    LNick->setFontSize(font);
    LNick->setBold(true);
    LNick->setElide(true);
    LNick->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // The user himself counts as present without a lookup. For others the model's answer decides,
    // and without a model this stays false.
    bool bulundu = ben;
    bool kaydimiSil = false;
    if (!m_chat) {
        int32_t puan = 0;
        uint32_t oynanan = 0, kazanilan = 0, kacilan = 0;
        int32_t ekstra = 0;
        if (ben) {
            puan = dmb->Puanim;
            oynanan = dmb->OynananSayim;
            kazanilan = dmb->KazanilanSayim;
            kacilan = dmb->KacilanSayim;
            // Extra points need the online form and a protocol level of at least 2.
            // m_ekstraPuanVar also decides, further down, on the extra row, the profile button and
            // the taller dialog.
            if (!offline && GameProtocolLevel(oyun) >= 2) {
                m_ekstraPuanVar = true;
                ekstra = dmb->OzelPuanim;
            }
        } else if (model) {
            bulundu = model->OyunKisiBilgiVer(Nick, puan, oynanan, kazanilan, kacilan);
        }
        satir(GetUiText(286), QString::number(puan));
        // This game shows the score row alone; even the extra points get no row.
        if (oyun != xxZezOzoruze) {
            satir(GetUiText(290), QString::number(oynanan));
            satir(GetUiText(291), QString::number(kazanilan));
            satir(GetUiText(292), QString::number(kacilan));
            if (m_ekstraPuanVar)
                satir(GetUiText(558), QString::number(ekstra));
        }
        // The band of the game and the score, a guest's too (the nick list greys every guest; this
        // dialog shows what his points are worth).
        if (puanIkonlari)
            i1->setImage(puanIkonlari->NickPuanIkonu(uint8_t(std::clamp(ScoreRankBand(oyun, puan), 1, 9))));
        else
            i1->hide();
    } else {
        uint8_t cinsiyet = 0, yas = 0, kamera = 0;
        QString sehir;
        if (ben) {
            cinsiyet = dmb->cinsiyetim;
            yas = dmb->yasim;
            sehir = dmb->sehrim;
            kamera = dmb->KameramVarMi ? 1 : 0;
        } else if (model) {
            bulundu = model->ChatKisiBilgiVer(Nick, cinsiyet, yas, sehir, kamera);
        }
        // Any non-zero gender value selects text 15, while the camera row needs exactly 1 for text
        // 105. Without a model the zeros above remain, which gives texts 14 and 106.
        satir(GetUiText(13), GetUiText(cinsiyet != 0 ? 15 : 14));
        satir(GetUiText(16), QString::number(yas));
        satir(GetUiText(17), sehir.left(40));
        satir(GetUiText(111), GetUiText(kamera == 1 ? 105 : 106));
        i1->hide();
        // The flag is read once, at opening, so a later change to it shows only in the next dialog
        // built.
        kaydimiSil = ben && m_ortam.onayBekliyor && !AccountDeletionRequested();
    }
    // Someone who left: zeros, and the header says he is gone.
    LNick->setText(bulundu ? Nick : Nick + QStringLiteral(" (") + GetUiText(117) + QLatin1Char(')'));
    setAccessibleName(LNick->text()); // the dialog's name: its title

    // The button handlers hold this weak pointer instead of the bare one, so a call that arrives
    // after the dialog is gone does nothing.
    QPointer<TfrNickimeTikladim> benW(this);
    if (m_ekstraPuanVar) {
        BProfilim = new TMyButtonRect(GetUiText(306), QStringLiteral("BProfilim"), 0, TMyButtonRectTur::brtButton, this,
                                      ui::Align::None, Qt::AlignCenter, CapFontSize(13 * ycarpan), 0, 0xFFF8F8F8,
                                      0xFF36B8E8, 0xFFFFC038,
                                      [benW](QObject *, int, const QString &) {
                                          if (benW)
                                              benW->BProfilimClick();
                                      },
                                      false, true, QString());
        BProfilim->SetTextFontColor(kTikLacivert);
        BProfilim->SetEnable(!(dmb && dmb->BenMisafirmiyim()));
    }
    if (kaydimiSil) {
        BKaydimiSil = new TMyButtonRect(GetUiText(591), QStringLiteral("BKaydimiSil"), 0, TMyButtonRectTur::brtButton,
                                        this, ui::Align::None, Qt::AlignCenter, CapFontSize(12 * ycarpan), 0,
                                        0xFFF8F8F8, 0xFF36B8E8, 0xFFFFC038,
                                        [benW](QObject *, int, const QString &) {
                                            if (benW)
                                                benW->BKaydimiSilClick();
                                        },
                                        false, true, QString());
        BKaydimiSil->SetTextFontColor(ui::colors::Black);
    }
    recAlt = new ui::RectWidget(this);
    recAlt->setObjectName(QStringLiteral("recAlt"));
    recAlt->setFillColor(0xFF507ECA);
    recAlt->setStroke(ui::colors::Null, 0);
    BTamam = new TMyButtonRect(GetUiText(10), QStringLiteral("BTamam"), 0, TMyButtonRectTur::brtButton, recAlt,
                               ui::Align::None, Qt::AlignCenter, CapFontSize(14 * ycarpan), 0, 0xFFF8F8F8, 0xFF36B8E8,
                               0xFFFFC038,
                               [benW](QObject *, int, const QString &) {
                                   if (benW)
                                       benW->BTamamClick();
                               },
                               false, true, QString());
    BTamam->SetTextFontColor(ui::colors::Black);
    // Its "Tamam" closes it beside "Profilim" and the others: Escape does what "Tamam" does.
    ui::iptalTusuAta(this, BTamam);
    // The buttons must exist by now, since KaydimiSilVar looks at BKaydimiSil. Qt holds back the
    // resize event of a widget that is not yet shown, so yerlesim is called directly as well.
    resize(DialogBoyutu());
    yerlesim();
}

// Object names count from 1, so the first row gets L1Sol and L1sag. The labels are children of the
// dialog, which deletes them; m_satirlar only points to them. Their geometry is left to yerlesim.
void TfrNickimeTikladim::satir(const QString &baslik, const QString &d)
{
    TSatir s;
    s.sol = new ui::LabelWidget(baslik, this);
    s.sol->setObjectName(QStringLiteral("L%1Sol").arg(m_satirlar.size() + 1));
    s.sag = new ui::LabelWidget(tikDegeri(d), this);
    s.sag->setObjectName(QStringLiteral("L%1sag").arg(m_satirlar.size() + 1));
    for (ui::LabelWidget *l : {s.sol, s.sag}) {
        l->setFontSize(CapFontSize(12 * ycarpan));
        l->setElide(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        l->setColor(ui::colors::Black);
    }
    m_satirlar.push_back(s);
}

// Asks isHidden and not isVisible, because the size is needed before the dialog is on screen, when
// isVisible is still false for a button that will be shown.
bool TfrNickimeTikladim::KaydimiSilVar() const { return BKaydimiSil && !BKaydimiSil->isHidden(); }

// At factors of 1.0 the width is the lower limit of 220; a horizontal factor of 1.5 gives 300. The
// height of 200 holds the 30 px header, four 30 px rows and the 38 px strip, 188 in all. With a
// fifth row and the profile button the content takes 30 + 150 + 30 + 38 = 248 of the 260.
QSize TfrNickimeTikladim::DialogBoyutu() const
{
    const int w = std::max(RoundToInt(200 * xcarpan), 220);
    const double h = m_ekstraPuanVar || KaydimiSilVar() ? 260 : 200;
    return QSize(w, RoundToInt(h * ycarpan));
}

QStringList TfrNickimeTikladim::Satirlar() const
{
    QStringList l;
    for (const TSatir &s : m_satirlar)
        l << s.sol->text() + QLatin1Char(' ') + s.sag->text();
    return l;
}

void TfrNickimeTikladim::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    yerlesim();
}

// The caption at its own size, or as much smaller as it takes to fit the button (the buttons
// grow with the horizontal factor, the text with the vertical one: on a wide screen the whole
// caption would not fit); never below 6 px.
void TfrNickimeTikladim::yaziyiSigdir(TMyButtonRect *b, int boyut)
{
    yaziyiSigdir(b->GetMyLabel(), boyut, b->width() - 4);
}

// A label's text at its own size, or as much smaller as it takes to fit the width (a score or a
// count of ten digits in the value column); never below 6 px.
void TfrNickimeTikladim::yaziyiSigdir(ui::LabelWidget *l, int boyut, int genislik)
{
    if (!l)
        return;
    QFont f = l->labelFont();
    // Starts from the caller's nominal size and not from the label's present one, so text that was
    // shrunk grows back when the dialog gets wider.
    int px = std::max(6, boyut);
    // Starting at 12, a text that is cut at 12 and 11 but whole at 10 stops the loop at 10. Size 6
    // is set without a test, so there the label may still shorten the text.
    for (; px > 6; --px) {
        f.setPixelSize(px);
        if (QFontMetrics(f).elidedText(l->text(), Qt::ElideRight, genislik) == l->text())
            break; // the label paints it whole, with no ellipsis
    }
    l->setFontSize(px);
}

void TfrNickimeTikladim::yerlesim()
{
    const int W = width(), H = height();
    const int satirH = RoundToInt(30 * ycarpan);
    const int sol = RoundToInt(15 * xcarpan);
    const int altH = RoundToInt(38 * ycarpan);
    LyUst->setGeometry(sol, 0, std::max(0, W - sol), satirH);
    int nx = 0;
    if (!i1->isHidden()) {
        // With a 30 px row q is 7, so the icon is 15 wide and 16 high, and at a horizontal factor
        // of 1.0 the nick starts at 15 + 4 = 19.
        const int q = satirH / 4;
        i1->setGeometry(0, q, satirH / 2, satirH - 2 * q);
        nx = satirH / 2 + RoundToInt(4 * xcarpan);
    }
    LNick->setGeometry(nx, 0, std::max(0, LyUst->width() - nx), satirH);
    // At factor 1.0 the value column starts at 132 px in a game room and at 100 in a chat room. In
    // a game dialog 220 px wide the captions get 117 px after the 15 px margin, and the values get
    // 220 - 132 - 2 = 86.
    const int solW = RoundToInt((m_chat ? 100 : 132) * xcarpan) - sol;
    int y = satirH;
    for (const TSatir &s : m_satirlar) {
        s.sol->setGeometry(sol, y, std::max(0, solW), satirH);
        s.sag->setGeometry(sol + solW, y, std::max(0, W - sol - solW - 2), satirH);
        yaziyiSigdir(s.sag, CapFontSize(12 * ycarpan), s.sag->width()); // the whole value, never "214748…"
        y += satirH;
    }
    // The button rows under the values, as high as a row: "Profilim" on the left after the
    // rows' margin, "Kaydımı Sil" against the right edge.
    const int dugmeW = RoundToInt(53 * xcarpan);
    // Both buttons can use the same y because they never occur together: the profile button needs
    // a game room, the deletion button a chat room.
    if (BProfilim) {
        BProfilim->setGeometry(sol, y, dugmeW, satirH);
        yaziyiSigdir(BProfilim, CapFontSize(13 * ycarpan));
    }
    if (BKaydimiSil) {
        BKaydimiSil->setGeometry(W - dugmeW, y, dugmeW, satirH);
        yaziyiSigdir(BKaydimiSil, CapFontSize(12 * ycarpan));
    }
    recAlt->setGeometry(0, H - altH, W, altH);
    const int bw = RoundToInt(60 * xcarpan);
    // The position is relative to recAlt, the button's parent. In a strip of 220 by 38 px at
    // factors of 1.0 the button starts at x 80 and is 36 high.
    BTamam->setGeometry((W - bw) / 2, RoundToInt(ycarpan), bw, altH - 2 * RoundToInt(ycarpan));
}

// Asks the module to take down layer 1 instead of deleting the widget here, where the handler of
// its own child button is still running.
void TfrNickimeTikladim::BTamamClick()
{
    if (TDmMyDialog *d = m_ortam.dialog)
        d->frYokEtTimer(1);
}

// An empty callback is skipped and the dialog still closes. m_ortam is read after the callback, so
// the callback must not destroy this dialog itself.
void TfrNickimeTikladim::BProfilimClick()
{
    if (m_profilim)
        m_profilim();
    if (TDmMyDialog *d = m_ortam.dialog)
        d->frYokEtTimer(1);
}

// Puts question "1" on layer 88, apart from the dialog's own layer 1, and leaves the answer to
// ConfirmStatsAccountDeletion. Without a dialog module nothing is asked.
void TfrNickimeTikladim::BKaydimiSilClick()
{
    TDmMyDialog *d = m_ortam.dialog;
    if (!d)
        return;
    QPointer<TfrNickimeTikladim> ben(this);
    d->MyMsgdialog(GetUiText(592), 10000, QStringLiteral("1"), this,
                   [ben](const QString &id, TDialogResult_ r) {
                       if (ben)
                           ben->ConfirmStatsAccountDeletion(id, r == drTamam);
                   },
                   kSilmeKatmani);
}

// Takes the answers to both questions and tells them apart by the id that comes back with each.
// Consent to "1" asks "2", and consent to "2" ends in the notice. Any other answer stops the
// chain, and an unknown id does nothing.
void TfrNickimeTikladim::ConfirmStatsAccountDeletion(const QString &id, bool tamam)
{
    TDmMyDialog *d = m_ortam.dialog;
    if (!tamam || !d)
        return;
    if (id == QLatin1String("1")) {
        QPointer<TfrNickimeTikladim> ben(this);
        d->MyMsgdialog(GetUiText(593), 10000, QStringLiteral("2"), this,
                       [ben](const QString &i, TDialogResult_ r) {
                           if (ben)
                               ben->ConfirmStatsAccountDeletion(i, r == drTamam);
                       },
                       kSilmeKatmani);
    } else if (id == QLatin1String("2")) {
        // As the profile does: no request carries a deletion, so the user is told it was not
        // sent, and the option stays.
        qCWarning(lcRoom) << "the user asked for the deletion of his account; no request exists to carry it";
        d->MyShowMessage(TfrProfil::HesapSilmeGonderilemedi(), 12000, kSilmeKatmani, true);
    }
}
