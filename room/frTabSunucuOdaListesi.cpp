/*
 * Builds a scrolling list of rows and turns a tap into a server connection or a room entry. With
 * turno 1 the constructor fills the rows itself; otherwise they come in through OdaStrEkle, and
 * ListeyiEtkinlestir opens the list afterwards. User taps and program taps meet in
 * HandleServerOrRoomRowClick, which branches on turno. liste and m_basliklar run in parallel, so
 * one index names the row, its stored caption and the number sent with a room entry. secildi bars
 * a second tap while one is handled, and each refusal clears it again.
 */
#include "room/frTabSunucuOdaListesi.h"

#include "common/GameCatalogue.h"
#include "ui/base/TextMetrics.h"
#include "common/Rounding.h"
#include "common/UiTexts.h"
#include "room/LobiArayuzleri.h"
#include "room/RoomLog.h"
#include "ui/base/DockLayout.h"
#include "ui/base/Erisilebilirlik.h"
#include "ui/base/LabelWidget.h"
#include "ui/controls/ImageButtons.h"
#include "ui/controls/MyVertScrollBox.h"
#include "ui/dialogs/DmMyDialog.h"

namespace {

// A room caption containing this is refused in odaTiklandi. kTiklanmis contains it too, so a room
// that was already tapped cannot be entered again from the same list.
const QString kAyirac = QStringLiteral("----");
const QString kTiklanmis = QStringLiteral("-------");

// What a row shows of a caption: one line, control characters blanked.
QString satirMetni(const QString &baslik)
{
    QString s = baslik;
    for (QChar &c : s) {
        // Line feeds and tabs fall below 32, so a caption "Oda", line feed, "1" is shown as "Oda
        // 1".
        if (c.unicode() < 32 || c.unicode() == 127)
            c = QLatin1Char(' ');
    }
    return s;
}

QWidget *serit(QWidget *ebeveyn, const char *ad, ui::Align hiza, int en, int boy)
{
    auto *w = new QWidget(ebeveyn);
    w->setObjectName(QLatin1String(ad));
    w->resize(en, boy);
    ui::DockLayout::place(w, ebeveyn, hiza);
    return w;
}

} // namespace

TfrTabSunucuOdaListesi::TfrTabSunucuOdaListesi(IGirisZemini &griZ, ILobiKabuk &kabuk, QWidget *zemin,
                                               uint8_t tur)
    : QWidget(griZ.ZeminWidget()), turno(tur), frGriZ(griZ), frAltYapi(kabuk)
{
    setObjectName(QStringLiteral("frTabSunucuOdaListesi%1").arg(frAltYapi.TekilIsimNumaraVer()));
    kontrolEtme = false;
    secildi = false;
    // The base class was given the host's widget as parent; a given zemin replaces it before the
    // host places the frame.
    if (zemin)
        setParent(zemin);
    frGriZ.FrameYerlestir(this);

    // With turno 1 the call is made whatever the game; for the room list only when the game does
    // not use the address server.
    if (frAltYapi.facebookAppdanGirdim()) {
        if (turno == 1 || !UsesAddressServer(frAltYapi.oyunNo()))
            frGriZ.GeriGoster(this, false);
    }

    const int W = frAltYapi.DikeyEkranWVer();
    const int H = frAltYapi.DikeyEkranHVer();
    TH = W;
    // Sizes are scaled from a 320 by 480 layout. With W = 640 a row is 72 high with a gap of 6,
    // and the font is 28 before CapFontSize; with H = 960 the side strips are 42 wide.
    fontS = CapFontSize(W * 14.0 / 320.0);
    m_satirH = RoundToInt(W * 36.0 / 320.0);
    m_aralik = RoundToInt(W * 3.0 / 320.0);
    serit(this, "RUst", ui::Align::Top, width(), RoundToInt(W * 21.0 / 320.0));
    serit(this, "Rectangle1", ui::Align::Bottom, width(), 5);
    serit(this, "RSol", ui::Align::Left, RoundToInt(H * 21.0 / 480.0), height());
    serit(this, "RSag", ui::Align::Right, RoundToInt(H * 21.0 / 480.0), height());
    LB = new TMyVertScrollBox(this);
    LB->setObjectName(QStringLiteral("LB"));
    {
        // Named by what it lists now (servers first, then the rooms of the chosen one).
        ui::ErisimTanimi t;
        t.ad = [this] { return turno == 1 ? QStringLiteral("Sunucu Listesi") : QStringLiteral("Oda Listesi"); };
        ui::erisimTanimla(LB, std::move(t));
    }
    LB->SetYCarpan(frAltYapi.YCarpanVer());
    ui::DockLayout::place(LB, this, ui::Align::Client);
    birSunucuVar = false;

    if (turno == 1) {
        const TServerlarBilgi sunucular = frAltYapi.LobiIstekleri().GetServerlarBilgi();
        int adet = 0;
        for (const Tserver &s : sunucular) {
            if (adet >= kEnFazlaSunucu) {
                qCWarning(lcRoom) << "server list cut at" << kEnFazlaSunucu << "of" << sunucular.size();
                break;
            }
            satirEkle(s.isim + QStringLiteral(" ( ") + QString::number(s.BaglantiSayisi)
                      + QStringLiteral(" Online )"));
            ++adet;
        }
        // True for exactly one row; an empty server table leaves it false.
        birSunucuVar = adet == 1;
    }
    ui::DockLayout::realign(this);
    LB->GorunurOlduBarlariAyarla();
    frAltYapi.ReklamGosterGosterme(true, false);
    show();
}

TfrTabSunucuOdaListesi::~TfrTabSunucuOdaListesi()
{
    // The rows belong to the list's content; only the references go.
    liste.clear();
}

// Appends the widget and its stored caption together, which keeps liste and m_basliklar equal in
// length. A row past the limit adds to neither.
void TfrTabSunucuOdaListesi::satirEkle(const QString &baslik)
{
    // The highest index is therefore 255, the largest value that survives the uint8_t casts in
    // odaTiklandi.
    if (liste.size() >= kEnFazlaSatir) {
        if (!m_sinirUyarildi)
            qCWarning(lcRoom) << "list holds" << kEnFazlaSatir << "rows; further rows are dropped";
        m_sinirUyarildi = true;
        return;
    }
    const QString kayit = baslik.left(kEnUzunBaslik);
    const int indis = int(liste.size());
    // The callback ignores the text it is handed and looks the caption up by index. The tap thus
    // works with the stored caption instead of the blanked one on screen, and sees kTiklanmis once
    // a room has been marked.
    auto *satir = new MyRoundRect(satirMetni(kayit), indis, nullptr, fontS,
                                  [this](QObject *s, int i, const QString &) {
                                      HandleServerOrRoomRowClick(s, i, m_basliklar.value(i));
                                  });
    satir->setObjectName(QStringLiteral("satir%1").arg(indis));
    satir->GetMyLabel()->setElide(true);
    satir->GetMyLabel()->setPadding(QMarginsF(8, 0, 8, 0));
    satir->resize(LB->width(), m_satirH);
    LB->AddObj(satir, 1, QMarginsF(0, 0, 0, m_aralik));
    liste.append(satir);
    m_basliklar.append(kayit);
}

void TfrTabSunucuOdaListesi::OdaStrEkle(const QString &str)
{
    // Only an empty list is disabled here, so a room that arrives after ListeyiEtkinlestir leaves
    // the rows tappable.
    if (liste.isEmpty())
        LB->setEnabled(false);
    satirEkle(str);
}

void TfrTabSunucuOdaListesi::ListeyiEtkinlestir()
{
    LB->setEnabled(true);
    LB->GorunurOlduBarlariAyarla();
    // The rooms are there: the keyboard starts at the first one.
    ui::ilkKontroleOdaklan(this);
}

void TfrTabSunucuOdaListesi::BuindisliyeTikla(int indis)
{
    if (indis < 0 || indis >= liste.size())
        return;
    // Set before the tap because sunucuTiklandi reads it to waive its checks; a room entry does
    // not look at it and is checked as usual.
    kontrolEtme = true;
    HandleServerOrRoomRowClick(liste[indis], indis, m_basliklar[indis]);
}

void TfrTabSunucuOdaListesi::BustrOlanaTikla(const QString &str)
{
    // An exact caption first, so "Oda 1" never resumes into "Oda 10"; then the first that
    // contains the text.
    int bulunan = int(m_basliklar.indexOf(str));
    if (bulunan < 0) {
        for (int i = 0; i < m_basliklar.size(); ++i) {
            if (m_basliklar[i].contains(str)) {
                bulunan = i;
                break;
            }
        }
    }
    if (bulunan < 0)
        return;
    kontrolEtme = true;
    HandleServerOrRoomRowClick(liste[bulunan], bulunan, m_basliklar[bulunan]);
}

void TfrTabSunucuOdaListesi::HandleServerOrRoomRowClick(QObject *row, int indis, const QString &caption)
{
    if (secildi || indis < 0 || indis >= liste.size())
        return;
    // Set before branching, since the handlers clear it themselves when they refuse the tap.
    // Setting it afterwards would undo that and lock the list.
    secildi = true;
    if (turno == 1)
        sunucuTiklandi(indis);
    else
        odaTiklandi(qobject_cast<MyRoundRect *>(row), indis, caption);
}

void TfrTabSunucuOdaListesi::sunucuTiklandi(int indis)
{
    TDmMyDialog *dialog = frAltYapi.MyDialog();
    // The first row is closed to a guest entry unless the program made the tap or the game is one
    // that IsKdvliOr51ForServerList accepts. The user gets a hint and the list is free again.
    if (indis == 0 && frAltYapi.MisafirGirisiHedefte() && !kontrolEtme
        && !IsKdvliOr51ForServerList(frAltYapi.oyunNo())) {
        if (dialog)
            dialog->MyShowHint(GetUiText(284), 4000, ztZemineTiklanincaBeniYokEt, 1);
        secildi = false;
        return;
    }
    ILobiIstekleri &oturum = frAltYapi.LobiIstekleri();
    const TServerlarBilgi sunucular = oturum.GetServerlarBilgi();
    if (indis >= int(sunucular.size())) {
        // The table changed since the list was drawn; the row has no server behind it now.
        qCWarning(lcRoom) << "server row" << indis << "has no entry in a table of" << sunucular.size();
        secildi = false;
        return;
    }
    const Tserver &s = sunucular[size_t(indis)];
    // One of three conditions is enough: the server's own girilebilir, a registered login target
    // with a non-zero ParaliCesitNom, or a program tap. With the first two at 0, a user's tap ends
    // in the message below.
    const bool girilir = s.girilebilir != 0 || (frAltYapi.OtomatikKayitliGirisHedefte() && oturum.ParaliCesitNom() != 0)
        || kontrolEtme;
    if (girilir) {
        if (frAltYapi.facebookAppdanGirdim())
            frAltYapi.OtomatikKayitliGirisiHedefle();
        // The bare server name is stored, without the online count its row shows.
        oturum.SetServerIsmicaption(s.isim);
        frAltYapi.SeciliSunucuyaBaglan(s.Ip, s.Port);
        return; // stays chosen: the screen is replaced once the connection proceeds
    }
    if (dialog)
        dialog->MyShowMessage(GetUiText(272), 5000, 1, true);
    secildi = false;
}

void TfrTabSunucuOdaListesi::odaTiklandi(MyRoundRect *row, int indis, QString caption)
{
    if (caption.contains(kAyirac)) {
        secildi = false;
        return;
    }
    ILobiIstekleri &oturum = frAltYapi.LobiIstekleri();
    TDmMyDialog *dialog = frAltYapi.MyDialog();
    // An empty answer permits the entry; otherwise the answer is itself the text shown to the
    // user.
    const QString ret = oturum.OdaGirisKontroller(uint8_t(indis), caption);
    if (!ret.isEmpty()) {
        if (dialog)
            dialog->MyShowMessage(ret, 5000, 1, true);
        secildi = false;
        return;
    }
    // Both the stored and the shown caption are replaced, so BustrOlanaTikla no longer finds this
    // room by name either. The local caption still holds the name for the request below.
    m_basliklar[indis] = kTiklanmis;
    if (row)
        row->GetMyLabel()->setText(kTiklanmis);
    if (dialog)
        dialog->MyShowHint(GetUiText(102) + QStringLiteral("..."), 1);
    // Cleared before the request goes out: other rows may be tapped again, while this one is held
    // back by its dashes.
    secildi = false;
    frGriZ.HemenOynaGoster(false);
    // Sending is the last step, so nothing here touches the list once the request is out.
    oturum.OdayaGirisGonder(caption, uint8_t(indis));
}
