// The online table's chat panel: building it, the people at the table and their list, writing
// (who may, colour, bold, italic, quick messages), the no-filter and complaint keys, and the lines
// that come in. Owned by the online table surface; main thread only.

#include "tables/MasaSohbetPaneli.h"

#include "tables/OyunMasasiYuzeyOrtak.h"
#include "common/GameCatalogue.h"
#include "common/Rounding.h"
#include "common/UiTexts.h"
#include "protocol/session/requests/TableRequests.h"
#include "tables/Animasyonlar.h"
#include "tables/IAltYapiKabuk.h"
#include "tables/IOyunMasasiYuzeyKancalari.h"
#include "tables/MasaYuzeyBaglantisi.h"
#include "tables/NickListesi.h"
#include "tables/YuzeyParcalari.h"
#include "tables/model/NickListesiModel.h"
#include "ui/controls/SatirKlavyesi.h"
#include "ui/base/Clock.h"
#include "ui/base/DockLayout.h"
#include "ui/base/Erisilebilirlik.h"
#include "ui/base/ImageWidget.h"
#include "ui/base/RectWidget.h"
#include "ui/base/TextMetrics.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/controls/MyEdit.h"
#include "ui/controls/SatirEkleyici.h"
#include "ui/controls/YazismaAlani.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPalette>

#include <algorithm>
#include <cmath>

using namespace oyunmasasiyuzey;

// Builds one chat panel from fixed measurements at construction, then keeps its widgets in step
// with what the owner and the session tell it. Writing from the edit, the send button and the
// quick messages meets in SendTableChatLine, which hands the line to the connection; incoming
// lines enter the chat area through SatirGeldi and its two sister methods. Changes to the names or
// the sort key end in MasaKisileriniYenile, which refills the model behind the people list. The
// flag m_yazabilir gates writing, quick messages and colours, while animations and the no-filter
// key depend on being a player.
TMasaSohbetPaneli::TMasaSohbetPaneli(QWidget *zemin, IMasaSohbetPaneliSahibi &sahip, IAltYapiKabuk *kabuk,
                                     IOyunMasasiYuzeyKancalari *oda, ui::Clock &saat, const TOlcu &olcu)
    : m_sahip(sahip), m_kabuk(kabuk), m_oda(oda), m_saat(saat), m_olcu(olcu)
{
    // The saved colour has to be read before the panel is built, because the build ends up in
    // HandleChatColourChosen, which writes m_yazirengim back under the same key. The default is
    // opaque black; the cast to int32_t and back to uint32_t keeps its bits.
    if (m_kabuk)
        m_yazirengim = TAlphaColor(uint32_t(m_kabuk->DosyadanOkuInt(QStringLiteral("Renkler"), QStringLiteral("Masa"),
                                                                     int32_t(0xFF000000u))));
    // The people at the table, for the list (the room's list kind, a list of its own).
    m_kisiModeli = std::make_unique<TNickListesiModel>(nullptr, TEkranIsleri{},
                                                       m_olcu.oyunNo == xxChat ? xx101 : m_olcu.oyunNo,
                                                       m_kabuk ? m_kabuk->MyPlatForm() : xxLinux, true);
    // The model must exist by now: the build gives the list a bare pointer to it and fills it at
    // once through MasaKisileriniYenile.
    BuildChatPanel(zemin);
}

namespace {

// The shell as the people list at the table sees it: the table's own factors (the list sits in
// the table's panel, laid out with them), no further cap, the font size for 11 at the table's
// factor as the table's other lists use, and the shell's pictures for the band and chat icons
// while the table stands in a room.
class TMasaListeKabugu final : public INickListesiKabuk
{
public:
    // Borrows the shell and the room and deletes neither. The factors are copied, so the list
    // keeps the measurements the table had when the panel was built.
    TMasaListeKabugu(IAltYapiKabuk *kabuk, IOyunMasasiYuzeyKancalari *oda, double x, double y)
        : m_kabuk(kabuk), m_oda(oda), m_x(x), m_y(y)
    {
    }
    double XCarpanVer() const override { return m_x; }
    double YCarpanVer() const override { return m_y; }
    // False with the factors left untouched means no reduction, so XCarpanVer and YCarpanVer stand
    // as they are.
    bool ExeMasaMenuCarpanKucult(double &, double &, bool) const override { return false; }
    // Unrounded on purpose of the return type: size 11 at a factor of 1.5 gives 16.5.
    double CihazaGoreFontVer(int mdpiFontSize) const override { return mdpiFontSize * m_y; }
    QImage NickPuanIkonu(uint8_t ikonNo) const override { return resim(NickPuanIkonAdi(ikonNo)); }
    QImage ChatIkonu(int numara) const override { return resim(ChatIkonAdi(numara)); }

private:
    // The room pointer is tested but not called; its presence alone decides whether pictures are
    // loaded. An icon number without a picture name also ends in an empty image.
    QImage resim(const QString &ad) const
    {
        if (!m_kabuk || !m_oda || ad.isEmpty())
            return QImage();
        return m_kabuk->KaynaktanBitmapeYukle(ad, true);
    }
    IAltYapiKabuk *m_kabuk;
    IOyunMasasiYuzeyKancalari *m_oda;
    double m_x, m_y;
};

} // namespace

// Deleting the panel takes its child widgets with it, the people list among them. The model and
// the list's shell adapter are unique_ptr members, so they live until after this body and the list
// can still reach them while it is being destroyed.
TMasaSohbetPaneli::~TMasaSohbetPaneli()
{
    // The filter comes off first so that nothing the edit receives during the teardown below is
    // routed through this object.
    if (m_eMesaj)
        m_eMesaj->removeEventFilter(this);
    // The list goes before the model it shows.
    delete m_sohbet.data();
    m_sohbet = nullptr;
}

// These accessors read guarded pointers, so a caller gets null once the widget is gone and must
// test for it.
QWidget *TMasaSohbetPaneli::panel() const { return m_sohbet.data(); }
TMyEdit *TMasaSohbetPaneli::mesajKutusu() const { return m_eMesaj.data(); }
TYazismaAlani *TMasaSohbetPaneli::yazismaAlani() const { return m_yazismaAlani.data(); }
// Null at a table built without cameras, as is the strip's area below; the two are made together
// in BuildChatPanel.
QWidget *TMasaSohbetPaneli::kameramIcinAlani() const { return m_lyKameramIcin.data(); }
QWidget *TMasaSohbetPaneli::kameraSeridiAlani() const { return m_lySolAlt.data(); }

bool TMasaSohbetPaneli::eventFilter(QObject *nesne, QEvent *olay)
{
    // A camera area shown or hidden (the user became a player, or watches): the chat area and
    // the people list take its room or give it back.
    const bool kameraAlani = nesne == static_cast<QObject *>(m_lySolAlt.data())
                             || nesne == static_cast<QObject *>(m_lyKameramIcin.data());
    // ShowToParent and HideToParent report a widget's own show or hide, not the opening or closing
    // of the whole panel around it. The layout therefore runs when a camera area really changes,
    // and returning false lets the event go on to the widget.
    if (kameraAlani && (olay->type() == QEvent::ShowToParent || olay->type() == QEvent::HideToParent)) {
        IcerigiYerlestir();
        return false;
    }
    // Both Return and the keypad's Enter send the line. Returning true keeps the key from the
    // edit, which would otherwise handle it as well.
    if (olay->type() == QEvent::KeyPress && m_eMesaj && nesne == static_cast<QObject *>(m_eMesaj.data())) {
        auto *k = static_cast<QKeyEvent *>(olay);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            SendTableChatLine(m_eMesaj->text());
            return true;
        }
    }
    return QObject::eventFilter(nesne, olay);
}

// Moves and sizes the outer panel alone. The rows and frames inside come from m_olcu and are not
// recomputed here.
void TMasaSohbetPaneli::ZemineUy(const QRect &alan)
{
    if (m_sohbet)
        m_sohbet->setGeometry(alan);
}

// ================================================================ the people at the table

void TMasaSohbetPaneli::MasaNickleriniAyarla(const QStringList &nickler)
{
    // Replaces the whole list of names. Each is cleaned first and compared afterwards, so blanks
    // and duplicates are judged on the cleaned text, and at most 64 are kept. For a user B the
    // names A, B, A and an empty one leave just A. Leaving the user out matters: SendTableChatLine
    // takes an empty list to mean that nobody else is at the table.
    IMasaYuzeyBaglantisi *b = m_sahip.sohbetBaglantisi();
    m_masaNickleri.clear();
    for (const QString &n : nickler) {
        const QString s = DuzYazi(n, 32, false);
        if (!s.isEmpty() && !m_masaNickleri.contains(s) && !(b && s == b->Nickim()) && m_masaNickleri.size() < 64)
            m_masaNickleri << s;
    }
    MasaKisileriniYenile();
}

void TMasaSohbetPaneli::MasadanNickCikar(const QString &nick)
{
    // A nick that is not in the list removes nothing; the rows are refreshed all the same.
    m_masaNickleri.removeAll(nick);
    MasaKisileriniYenile();
}

TOyunKisi TMasaSohbetPaneli::MasaKisisi(const QString &nick) const
{
    // His row of the room's list (operator, owner, avatar, counts, as the room shows him), at
    // this table as a player or a watcher; the user's own points, ownership and rank are his
    // session's.
    IMasaYuzeyBaglantisi *b = m_sahip.sohbetBaglantisi();
    const IOyunOturumu *o = m_kabuk ? m_kabuk->DMBaglantiIsleri() : nullptr;
    // Someone the room's list does not hold, or a table without a session, starts from a default
    // record, so he still gets a row with his nick, table and role.
    TOyunKisi k = o ? o->NickListesiKisiVer(nick).value_or(TOyunKisi{}) : TOyunKisi{};
    k.Nick = nick;
    k.MasaNo = m_olcu.masano;
    // Player or watcher is decided by the seats of this table, which overrides what the room's
    // record said.
    k.OyuncuMu = m_sahip.sohbetNickOturuyor(nick) ? 1 : 0;
    if (b && nick == b->Nickim()) {
        k.Puan = b->Puanim();
        k.MasaSahibimi = b->MasaSahibimiyim() == 1 ? 1 : 0;
        // The room's operator number has precedence; the session is asked when the room gave 0.
        if (k.OpNo == 0)
            k.OpNo = b->OpNoVer(nick);
    }
    return k;
}

TNickListesi *TMasaSohbetPaneli::masaNickListesi() const { return m_kisiListesi.data(); }

void TMasaSohbetPaneli::MasaNickListesiniSirala(TNickSirasi sira)
{
    // By points the highest first, by nick from A; the same key again turns the order round, as
    // the room's list does.
    m_nickAzalan = sira == TNickSirasi::Puan;
    // The direction was set just above and the key here, both before the refresh, because
    // MasaKisileriniYenile reads the two members when it sorts. Passing true starts the reordered
    // list at its top.
    m_nickSirasi = sira;
    MasaKisileriniYenile(true);
}

void TMasaSohbetPaneli::NickSiraBasligiTiklandi(TNickSirasi sira)
{
    // Starting from points, a first tap on the nick key sorts from A, a second turns it to Z
    // first, and a tap on points then begins with the highest again, since a change of key resets
    // the direction.
    if (sira == m_nickSirasi) {
        m_nickAzalan = !m_nickAzalan;
        MasaKisileriniYenile(true);
    } else {
        MasaNickListesiniSirala(sira);
    }
}

void TMasaSohbetPaneli::MasaKisileriniYenile(bool basaDon)
{
    if (!m_kisiModeli)
        return;
    // The connection may be null; the user then has no row of his own and the other names are
    // still listed.
    IMasaYuzeyBaglantisi *b = m_sahip.sohbetBaglantisi();
    // The top row the user scrolled to (a sort of the model takes the view back to the top).
    int ustSatir = 0;
    // The content position is negative once the list is scrolled down, hence the minus. At
    // position -130 with rows 26 high the top row is 5. The lower bound of 1.0 prevents a division
    // by zero when the row height is not yet known.
    if (m_kisiListesi && !basaDon)
        ustSatir = int(std::lround(-m_kisiListesi->contentPosition() / std::max(1.0, m_kisiListesi->SatirH())));
    // The user and the others at the table, each as a row of the room's list shows him: the
    // points with their band and "n o" for a player, "n i" for a watcher.
    QStringList kisiler;
    if (b && !b->Nickim().isEmpty())
        kisiler << b->Nickim();
    kisiler << m_masaNickleri;
    // The user's nick can already be among the names if they were set while there was no
    // connection to recognise it by; this keeps him to a single row.
    kisiler.removeDuplicates();
    // Ties keep the nick order.
    std::sort(kisiler.begin(), kisiler.end(),
              [](const QString &x, const QString &y) { return QString::localeAwareCompare(x, y) < 0; });
    // The rows are rebuilt from nothing at each refresh, so changed points, ownership or seats
    // need no separate update path.
    m_kisiModeli->Clear();
    for (const QString &nick : std::as_const(kisiler))
        m_kisiModeli->Ekle(MasaKisisi(nick), false, 0, 0);
    m_kisiModeli->Sirala(m_nickSirasi == TNickSirasi::Puan ? ssPuan : ssNick, m_nickAzalan);
    if (m_kisiListesi) {
        // The list takes in the new rows before it scrolls, otherwise the sort would put the view
        // back at the top. What is restored is the row number, not the person: after a reordering
        // someone else may stand there.
        m_kisiListesi->Yenile();
        if (ustSatir > 0)
            m_kisiListesi->SatiraKaydir(ustSatir);
    }
    for (const auto &[dugme, sira] : {std::pair{m_brNickSirala.data(), TNickSirasi::Nick},
                                      std::pair{m_brPuanSirala.data(), TNickSirasi::Puan}})
        if (dugme)
            dugme->SetSeciliyim(m_nickSirasi == sira);
}

void TMasaSohbetPaneli::BuildTableNickList(QWidget *cerceve)
{
    // The header row of the two sort keys, then the room's list over the table's own model; a
    // tap on a person opens his player menu.
    const double XCarpan = m_olcu.XCarpan, YCarpan = m_olcu.YCarpan;
    const int W = cerceve->width();
    // The header is 26 units high but at least 8 pixels, so a very small table still has something
    // to tap.
    const int h = std::max(8, RoundToInt(26 * YCarpan));
    const int font = CapFontSize(12 * YCarpan);
    // The columns of the room's rows: the nick's 82 units, then the points (with the table label).
    const int nickW = std::min(W, RoundToInt(82 * XCarpan));
    const auto siraDugmesi = [&](const QString &baslik, const QString &ad, TNickSirasi sira, int x, int w) {
        auto *b = new TMyButtonRect(baslik, ad, 0, TMyButtonRectTur::brtButton, cerceve, ui::Align::None,
                                    Qt::AlignCenter, font, 0, kSatirRengi, kSeciliRenk, kMesajGeldiRenk,
                                    [this, sira](QObject *, int, const QString &) { NickSiraBasligiTiklandi(sira); },
                                    false, false, QString());
        b->setAccessibleName(baslik);
        b->setGeometry(x, 0, w, h);
        return b;
    };
    // The two keys follow the columns of the rows. At a factor of 1 the frame is 182 wide: the
    // nick key takes 0 to 82, and the points key starts at 84 with a width of 98.
    m_brNickSirala = siraDugmesi(QStringLiteral("Nick"), QStringLiteral("NickSirala"), TNickSirasi::Nick, 0, nickW);
    m_brPuanSirala = siraDugmesi(GetUiText(286), QStringLiteral("PuanSirala"), TNickSirasi::Puan, nickW + 2,
                                 std::max(1, W - nickW - 2));
    // Made without a parent and then placed, as the room does (with a parent it would fill it).
    m_kisiListesi = new TNickListesi(nullptr, m_kisiModeli.get(), XCarpan, YCarpan, m_saat);
    m_kisiListesi->setObjectName(QStringLiteral("MasaNickListesi"));
    m_listeKabugu = std::make_unique<TMasaListeKabugu>(m_kabuk, m_oda, XCarpan, YCarpan);
    // The list receives a bare pointer, so the adapter is kept in a member and outlasts this
    // function.
    m_kisiListesi->SetOyunAltYapi(m_listeKabugu.get());
    m_kisiListesi->SetTiklama([this](const QString &nick) { HandleTableNickListAction(nick); });
    // Kept because IcerigiYerlestir must leave the same room for the header when it resizes the
    // list later.
    m_siraBasligiH = h;
    m_kisiListesi->setParent(cerceve);
    m_kisiListesi->setGeometry(0, h + 1, W, std::max(1, cerceve->height() - h - 1));
    m_kisiListesi->show();
    MasaKisileriniYenile();
}

void TMasaSohbetPaneli::IcerigiYerlestir()
{
    // The camera areas get their event filter while the panel is still being built, before the
    // right frame exists. An event arriving in that gap stops here.
    if (!m_solCerceve || !m_sagCerceve)
        return;
    const double YCarpan = m_olcu.YCarpan;
    const int H = RoundToInt(m_olcu.ekrH);
    // Asks isHidden and not isVisible: while the whole panel is closed nothing in it is visible,
    // but a camera area that was not hidden itself must still keep its room.
    const auto gorunur = [](const QPointer<QWidget> &alan) { return alan && !alan->isHidden(); };
    const int solAlt = gorunur(m_lySolAlt) ? m_solAltH : 0;
    const int kameram = gorunur(m_lyKameramIcin) ? m_kameramH : 0;
    // At a screen height of 600 and a factor of 1 the content starts at 80. The left frame is 600
    // - 80 - 1 = 519 high without the strip and 364 with its 155 pixels. The right frame loses 200
    // to the own camera in the same way, leaving 319. The lower bound of 1 keeps a very low screen
    // from producing a negative height.
    m_solCerceve->resize(m_solCerceve->width(), std::max(1, H - m_icY - RoundToInt(YCarpan) - solAlt));
    if (m_yazismaAlani)
        m_yazismaAlani->setGeometry(m_solCerceve->rect().adjusted(1, 1, -1, -1));
    m_sagCerceve->resize(m_sagCerceve->width(), std::max(1, H - m_icY - RoundToInt(YCarpan) - kameram));
    if (m_kisiler)
        m_kisiler->setGeometry(m_sagCerceve->rect().adjusted(1, 1, -1, -1));
    if (m_kisiListesi && m_kisiler)
        m_kisiListesi->setGeometry(0, m_siraBasligiH + 1, m_kisiler->width(),
                                   std::max(1, m_kisiler->height() - m_siraBasligiH - 1));
}

void TMasaSohbetPaneli::HandleTableNickListAction(const QString &nick)
{
    // Focus leaves the edit even when no menu follows. A guest who taps his own row gets none,
    // while he can open the menu of others.
    OdagiBirak();
    IMasaYuzeyBaglantisi *b = m_sahip.sohbetBaglantisi();
    if (b && nick == b->Nickim() && b->BenMisafirmiyim())
        return;
    m_sahip.ShowNickMenu(nick);
}

// ================================================================ building

void TMasaSohbetPaneli::BuildChatPanel(QWidget *zemin)
{
    const double XCarpan = m_olcu.XCarpan, YCarpan = m_olcu.YCarpan;
    const QString &kaynakstr = m_olcu.kaynakstr;
    m_sohbet = yuzeyparcalari::DuzPanel(zemin, QStringLiteral("Sohbet"), 0xFFF8F8F8, 0, nullptr, 0, 0);
    m_sohbet->setGeometry(0, 0, RoundToInt(m_olcu.ekrW), RoundToInt(m_olcu.ekrH));
    const int W = RoundToInt(m_olcu.ekrW);
    const int H = RoundToInt(m_olcu.ekrH);
    const int font = RoundToInt(12 * YCarpan);

    // Input row.
    const int satirY = RoundToInt(2 * YCarpan);
    // The rows stack from the top. At a factor of 1 the input row runs from 2 to 40, the options
    // row from 42 to 78, and the content begins at 80.
    const int satirH = RoundToInt(38 * YCarpan);
    // The multiplication comes before the integer division, so a height of 38 gives 1064 / 25 =
    // 42; dividing first would lose much of the proportion.
    const int slmW = satirH * 28 / 25;
    m_brSlm = Dugme(m_sohbet, GetUiText(400), QStringLiteral("MyBRSlm"), font, [this] { ToggleQuickMessageMenu(); });
    m_brSlm->setGeometry(RoundToInt(XCarpan), satirY, slmW, satirH);
    const int kare = satirH;
    auto *kapat = new TResimDugme(m_sohbet, QStringLiteral("iRCikis"), [this] { Kapat(true); });
    kapat->setAccessibleName(GetUiText(319));
    kapat->setResimler(m_sahip.Resim(QStringLiteral("kapat") + kaynakstr, QSize(kare, kare)),
                       m_sahip.Resim(QStringLiteral("kapat_p") + kaynakstr, QSize(kare, kare)));
    // The three square buttons are placed from the right edge inwards. With a width of 500,
    // squares of 38 and a factor of 1, closing starts at 462, the colour at 422 and sending at
    // 382.
    kapat->setGeometry(W - kare, satirY, kare, kare);
    // A square button's picture, centred over it; the button takes the taps.
    const auto resmiUstune = [&](TMyButtonRect *b, const QString &ad) {
        auto *r = new ui::ImageWidget(b);
        r->setObjectName(ad);
        r->setAttribute(Qt::WA_TransparentForMouseEvents);
        const int k = std::max(1, kare - RoundToInt(8 * YCarpan));
        r->setImage(m_sahip.Resim(ad + kaynakstr, QSize(k, k)));
        r->setGeometry((kare - k) / 2, (kare - k) / 2, k, k);
    };
    m_brRenk = Dugme(m_sohbet, QString(), QStringLiteral("iRRenk"), font, [this] { ToggleColourMenu(); });
    m_brRenk->setAccessibleName(QStringLiteral("Renk"));
    m_brRenk->setGeometry(W - 2 * kare - RoundToInt(2 * XCarpan), satirY, kare, kare);
    m_brRenk->setRenk(m_yazirengim);
    resmiUstune(m_brRenk, QStringLiteral("color_p"));
    m_brGonder = Dugme(m_sohbet, QString(), QStringLiteral("iRGonder"), font, [this] {
        if (m_eMesaj)
            SendTableChatLine(m_eMesaj->text());
    });
    m_brGonder->setAccessibleName(QStringLiteral("Gönder"));
    m_brGonder->setGeometry(W - 3 * kare - RoundToInt(4 * XCarpan), satirY, kare, kare);
    resmiUstune(m_brGonder, QStringLiteral("gonder"));
    const int editX = RoundToInt(XCarpan) + slmW + RoundToInt(2 * XCarpan);
    m_eMesaj = new TMyEdit(m_sohbet, ui::Align::None, true, QString(), kMesajUzunlugu, RoundToInt(16 * YCarpan));
    m_eMesaj->setObjectName(QStringLiteral("EMesaj"));
    m_eMesaj->setAccessibleName(QStringLiteral("Masa mesajı"));
    // The edit takes what is left between the quick message key and the send button, so both must
    // be placed first. In the same example it starts at 45 and is 382 - 45 - 2 = 335 wide.
    m_eMesaj->setGeometry(editX, satirY, m_brGonder->x() - editX - RoundToInt(2 * XCarpan), satirH);
    m_eMesaj->installEventFilter(this);
    // Tab goes along the row as it is seen: "Slm", the edit, "Gönder", the colour, then "Kapat"
    // at the right end.
    ui::sekmeSirasi({m_brSlm, m_eMesaj, m_brGonder, m_brRenk, kapat});
    // The bold and italic items do not exist yet, so this sets just the flag and the edit's font;
    // the items are made further down.
    SetKoyu(false);
    // Puts the saved colour on the button and the edit's text. It must come after both are made,
    // as it skips a widget that is missing.
    HandleChatColourChosen(m_yazirengim);

    // Options row.
    const int secY = satirY + satirH + RoundToInt(2 * YCarpan);
    const int secH = RoundToInt(36 * YCarpan);
    int x = RoundToInt(XCarpan);
    m_brAnimasyon = Dugme(m_sohbet, QString(), QStringLiteral("iRAnimasyon"), font, [this] { ToggleAnimationMenu(); });
    m_brAnimasyon->setAccessibleName(QStringLiteral("Animasyon"));
    m_brAnimasyon->setGeometry(x, secY, secH * 28 / 25, secH);
    {
        auto *r = new ui::ImageWidget(m_brAnimasyon);
        r->setAttribute(Qt::WA_TransparentForMouseEvents);
        const int k = secH - RoundToInt(6 * YCarpan);
        r->setImage(m_sahip.Resim(QStringLiteral("gg8_0") + kaynakstr, QSize(k, k)));
        r->setGeometry((m_brAnimasyon->width() - k) / 2, (secH - k) / 2, k, k);
    }
    m_brAnimasyon->setVisible(IsNotVaskoGame(m_olcu.oyunNo));
    // The position moves on even when the animation key is hidden, so the other options stand in
    // the same place in each game.
    x += secH * 28 / 25 + RoundToInt(2 * XCarpan);
    const int genis = RoundToInt(70 * XCarpan);
    // Bold and italic: check items with the tick pictures of the option lists.
    const auto isaret = [&](const QString &baslik, const QString &ad, std::function<void()> f) {
        auto *cb = new TIsikliResim(m_sohbet, baslik, ad, font, RoundToInt(3 * XCarpan), TMyButtonRectTur::brtButton,
                                    ui::Align::None, kSatirRengi, kSeciliRenk, kMesajGeldiRenk, 3 * XCarpan,
                                    6 * YCarpan,
                                    [f = std::move(f)](const QString &, QObject *) {
                                        if (f)
                                            f();
                                    },
                                    false, true, 0);
        cb->setObjectName(ad);
        cb->anahtarOlarakTanit(false);
        cb->setGeometry(x, secY, genis - RoundToInt(2 * XCarpan), secH);
        if (cb->image) {
            // The tick's width is changed after the item was laid out, so the layout has to be run
            // again for the caption to follow.
            cb->image->resize(std::max(1, secH - RoundToInt(12 * YCarpan)), cb->image->height());
            ui::DockLayout::realign(cb);
        }
        satirlar::CbResimYukle(cb);
        return cb;
    };
    // The member is the truth and the item's Checked mirrors it: a tap flips the member through
    // the setter, which then updates the tick and the edit's font.
    m_brKoyu = isaret(GetUiText(123), QStringLiteral("iRKoyu"), [this] { SetKoyu(!m_koyu); });
    x += genis;
    m_brYatik = isaret(GetUiText(124), QStringLiteral("iRYatik"), [this] { SetYatik(!m_yatik); });
    x += genis;
    m_brFiltresiz = Dugme(m_sohbet, GetUiText(399), QStringLiteral("MyBRFiltresiz"), font,
                          [this] { FiltresizTiklandi(); });
    m_brFiltresiz->setGeometry(x, secY, genis - RoundToInt(2 * XCarpan), secH);
    m_brFiltresiz->setVisible(IsTableGameForTableSurface(m_olcu.oyunNo));
    x += genis;
    m_brSikayet = Dugme(m_sohbet, GetUiText(133), QStringLiteral("MyBRSikayet"), font, [this] { SikayetTiklandi(); });
    m_brSikayet->setGeometry(x, secY, genis - RoundToInt(2 * XCarpan), secH);
    auto *ayar = new TResimDugme(m_sohbet, QStringLiteral("iRSohbetAlaniAyar"), [this] { m_sahip.sohbetMasaMenusu(); });
    ayar->setAccessibleName(GetUiText(405));
    ayar->setResimler(m_sahip.Resim(QStringLiteral("ayar") + kaynakstr, QSize(secH, secH)),
                      m_sahip.Resim(QStringLiteral("ayar_p") + kaynakstr, QSize(secH, secH)));
    ayar->setGeometry(W - secH, secY, secH, secH);

    // Content: the chat area on the left, the people at the table on the right; with cameras the
    // tile strip lies under the chat area and the own camera under the people.
    m_icY = secY + secH + RoundToInt(2 * YCarpan);
    const int sagW = RoundToInt(184 * XCarpan);
    const bool kameraVar = m_olcu.kameraVar;
    // Only the first part grows with the table's factor; the 120 pixels are fixed. At a factor of
    // 2 the strip gets 70 + 120 = 190. Without cameras both heights are 0 and the frames reach the
    // bottom.
    m_solAltH = kameraVar ? RoundToInt(35 * YCarpan) + 120 : 0;
    m_kameramH = kameraVar ? RoundToInt(80 * YCarpan) + 120 : 0;
    m_solCerceve = new ui::RectWidget(m_sohbet);
    m_solCerceve->setObjectName(QStringLiteral("SohbetCercevesi"));
    m_solCerceve->setFillColor(0xFFF8F8F8);
    m_solCerceve->setStroke(0xFF808080, 1);
    m_solCerceve->setGeometry(RoundToInt(XCarpan), m_icY, W - sagW - RoundToInt(3 * XCarpan),
                              H - m_icY - RoundToInt(YCarpan) - m_solAltH);
    if (kameraVar) {
        // The camera areas keep their place under the two frames; the frames follow whether
        // they show.
        m_lySolAlt = new QWidget(m_sohbet);
        m_lySolAlt->setObjectName(QStringLiteral("LySolAlt"));
        // QRect::bottom() is the last row inside the rectangle, so the next free one is one
        // further down.
        m_lySolAlt->setGeometry(m_solCerceve->x(), m_solCerceve->geometry().bottom() + 1, m_solCerceve->width(),
                                m_solAltH);
        m_lySolAlt->installEventFilter(this);
        m_lyKameramIcin = new QWidget(m_sohbet);
        m_lyKameramIcin->setObjectName(QStringLiteral("LyKameramIcin"));
        m_lyKameramIcin->setGeometry(W - sagW - RoundToInt(XCarpan), H - RoundToInt(YCarpan) - m_kameramH, sagW,
                                     m_kameramH);
        m_lyKameramIcin->installEventFilter(this);
    }
    // The area's callback closes the menus and drops the focus but leaves the panel open, unlike
    // the close button, which passes true.
    m_yazismaAlani = new TYazismaAlani(
        m_solCerceve, nullptr, XCarpan, YCarpan, [this](const QString &) { Kapat(false); }, kSohbetSatirSiniri, false,
        false);
    m_yazismaAlani->setObjectName(QStringLiteral("YazismaAlani"));
    m_yazismaAlani->setGeometry(m_solCerceve->rect().adjusted(1, 1, -1, -1));
    m_sagCerceve = new ui::RectWidget(m_sohbet);
    m_sagCerceve->setObjectName(QStringLiteral("KisilerCercevesi"));
    m_sagCerceve->setFillColor(0xFFF8F8F8);
    m_sagCerceve->setStroke(0xFF808080, 1);
    m_sagCerceve->setGeometry(W - sagW - RoundToInt(XCarpan), m_icY, sagW,
                              H - m_icY - RoundToInt(YCarpan) - m_kameramH);
    m_kisiler = new QWidget(m_sagCerceve);
    m_kisiler->setObjectName(QStringLiteral("NickListesi"));
    // The size has to be set before the list is built, since BuildTableNickList reads the width
    // and height of this widget.
    m_kisiler->setGeometry(m_sagCerceve->rect().adjusted(1, 1, -1, -1));
    BuildTableNickList(m_kisiler);

    // The menus come last for two reasons: they take their positions from the bold item and the
    // colour button, and as younger siblings they start out above the frames they cover.
    BuildQuickMessageMenu();
    BuildAnimationMenu();
    BuildColourMenu();
}

void TMasaSohbetPaneli::BuildQuickMessageMenu()
{
    const double XCarpan = m_olcu.XCarpan, YCarpan = m_olcu.YCarpan;
    m_lyMesajKisaYolMenu = yuzeyparcalari::DuzPanel(m_sohbet, QStringLiteral("LyMesajKisaYolMenu"), ui::colors::White, 0,
                                                    m_kabuk, 3, 0.3f);
    const int satirH = RoundToInt(36 * YCarpan);
    const int ara = RoundToInt(YCarpan);
    const int pad = RoundToInt(2 * XCarpan);
    const int w = RoundToInt(90 * XCarpan);
    const int y0 = m_brKoyu ? m_brKoyu->y() : RoundToInt(42 * YCarpan);
    int h = kHizliMesajSayisi * (satirH + ara) + 2 * RoundToInt(2 * YCarpan);
    // A menu that would run past the bottom of the screen is cut to the space below its top edge,
    // and the line height is then worked out from what remains.
    if (h > RoundToInt(m_olcu.ekrH) - y0)
        h = RoundToInt(m_olcu.ekrH) - y0 - RoundToInt(2 * YCarpan);
    // With nothing cut and a factor of 1, each line and its gap take 37, so this gives back the
    // full 36. A cut menu gets thinner lines, but at least one pixel each.
    const int sH = std::max(1, (h - 2 * RoundToInt(2 * YCarpan)) / kHizliMesajSayisi - ara);
    m_lyMesajKisaYolMenu->setGeometry(0, y0, w, h);
    for (int n = 1; n <= kHizliMesajSayisi; ++n) {
        // Line n shows text 410 + n, and QuickMessageChosen computes the same number again. The
        // two must change together, or a line would send something other than it shows.
        auto *b = Dugme(m_lyMesajKisaYolMenu, GetUiText(410 + n), QStringLiteral("MyBRMesajKisa%1").arg(n),
                        RoundToInt(12 * YCarpan), [this, n] { QuickMessageChosen(n); });
        b->SetTextAlign(Qt::AlignLeft | Qt::AlignVCenter, RoundToInt(5 * XCarpan));
        b->setGeometry(pad, RoundToInt(2 * YCarpan) + (n - 1) * (sH + ara), w - 2 * pad, sH);
    }
    // Up, Down, Home and End move over the lines, as in every menu.
    ui::satirKlavyesiKur(m_lyMesajKisaYolMenu, m_lyMesajKisaYolMenu);
    m_lyMesajKisaYolMenu->hide();
}

void TMasaSohbetPaneli::BuildAnimationMenu()
{
    // A grid of the 27 animations (the featured ones first) under the options row.
    const double XCarpan = m_olcu.XCarpan, YCarpan = m_olcu.YCarpan;
    m_lyAnimasyonSecmeMenu = yuzeyparcalari::DuzPanel(m_sohbet, QStringLiteral("LyAnimasyonSecmeMenu"),
                                                      ui::colors::White, 0, m_kabuk, 3, 0.3f);
    const int y0 = m_brKoyu ? m_brKoyu->y() + m_brKoyu->height() : RoundToInt(78 * YCarpan);
    const int pad = RoundToInt(2 * XCarpan);
    const int kolon = 9;
    // Division rounded up: 27 animations in 9 columns need (27 + 8) / 9 = 3 rows, and a 28th would
    // open a fourth.
    const int satir = (animasyonlar::kAnimasyonSayisi + kolon - 1) / kolon;
    // A cell is 44 units wide unless the height below the options row is too small for the rows.
    // With a height of 600, a top of 78 and a margin of 2, up to 170 would fit, so 44 stands and
    // the menu is 4 + 9 * 46 = 418 wide.
    const int hucre = std::max(8, std::min(RoundToInt(44 * XCarpan),
                                           (RoundToInt(m_olcu.ekrH) - y0 - 2 * pad) / satir - pad));
    m_lyAnimasyonSecmeMenu->setGeometry(0, y0, 2 * pad + kolon * (hucre + pad), 2 * pad + satir * (hucre + pad));
    const auto sira = AnimasyonSirasi();
    for (size_t i = 0; i < sira.size(); ++i) {
        const int n = sira[i];
        auto *b = new TResimDugme(m_lyAnimasyonSecmeMenu, QStringLiteral("iRXAnm%1").arg(n),
                                  [this, n] { m_sahip.AnimasyonSecildi(n); });
        b->setAccessibleName(QStringLiteral("Animasyon %1").arg(n));
        // The shell keeps the buttons' pictures loaded; without it (or when its cache lacks one)
        // the animation's first frame is read.
        if (m_kabuk)
            m_kabuk->GifButonResimYule(b, n);
        if (!b->hasImage())
            b->setImage(m_sahip.Resim(animasyonlar::KareOneki(n) + QLatin1Char('0') + m_olcu.kaynakstr,
                                      QSize(hucre, hucre)));
        // Fills row by row: index 10 lands in the second column of the second row.
        const int k = int(i) % kolon;
        const int s = int(i) / kolon;
        b->setGeometry(pad + k * (hucre + pad), pad + s * (hucre + pad), hucre, hucre);
    }
    m_lyAnimasyonSecmeMenu->hide();
}

void TMasaSohbetPaneli::BuildColourMenu()
{
    const double XCarpan = m_olcu.XCarpan, YCarpan = m_olcu.YCarpan;
    m_lyRenkMenu = new ui::RectWidget(m_sohbet);
    m_lyRenkMenu->setObjectName(QStringLiteral("LyRenkMenu"));
    m_lyRenkMenu->setFillColor(ui::colors::White);
    m_lyRenkMenu->setStroke(0xFF808080, 1);
    const int k = RoundToInt(26 * XCarpan);
    const int pad = RoundToInt(3 * XCarpan);
    const int w = int(kRenkler.size()) * (k + pad) + pad;
    // The right edge of the row lines up with that of the colour button, and a row wider than that
    // space starts at the left border instead of outside the panel.
    const int x = m_brRenk ? std::max(0, m_brRenk->x() + m_brRenk->width() - w) : 0;
    const int y = m_brRenk ? m_brRenk->y() + m_brRenk->height() + RoundToInt(2 * YCarpan) : 0;
    m_lyRenkMenu->setGeometry(x, y, w, k + 2 * pad);
    for (size_t i = 0; i < kRenkler.size(); ++i) {
        const TAlphaColor renk = kRenkler[i];
        auto *b = Dugme(m_lyRenkMenu, QString(), QStringLiteral("Renk%1").arg(i), 10, [this, renk] {
            HandleChatColourChosen(renk);
            if (m_lyRenkMenu)
                m_lyRenkMenu->hide();
        });
        b->setAccessibleName(QStringLiteral("Renk %1").arg(i + 1));
        b->setRenk(renk);
        b->setGeometry(pad + int(i) * (k + pad), pad, k, k);
    }
    m_lyRenkMenu->hide();
}

// ================================================================ opening, closing, pop-ups

bool TMasaSohbetPaneli::acik() const { return m_sohbet && !m_sohbet->isHidden(); }

void TMasaSohbetPaneli::Ac()
{
    if (!m_sohbet)
        return;
    // The panel is shown before the edit is asked to take the focus, because a hidden widget
    // cannot hold it. An edit disabled by YazmaIzniAyarla is left without focus.
    m_sohbet->show();
    m_sohbet->raise();
    MasaKisileriniYenile(); // the points as the room knows them now
    if (m_eMesaj && m_eMesaj->isEnabled())
        m_eMesaj->setFocus();
}

void TMasaSohbetPaneli::Kapat(bool paneliKapat)
{
    // This part runs in both uses, so the focus and the open menus are gone even when the panel
    // itself stays.
    OdagiBirak();
    PopuplariGizle(nullptr);
    m_sahip.sohbetMasaMenusunuGizle();
    if (paneliKapat && m_sohbet)
        m_sohbet->hide();
}

void TMasaSohbetPaneli::OdagiBirak()
{
    if (m_eMesaj && m_eMesaj->hasFocus())
        m_eMesaj->clearFocus();
}

void TMasaSohbetPaneli::PopuplariGizle(QWidget *kalan)
{
    // The menu passed in is spared, so the toggles can still read whether it was open; null closes
    // the three of them.
    for (ui::RectWidget *w : {m_lyAnimasyonSecmeMenu.data(), m_lyMesajKisaYolMenu.data(), m_lyRenkMenu.data()})
        if (w && w != kalan)
            w->hide();
}

bool TMasaSohbetPaneli::animasyonMenusuAcik() const
{
    return m_lyAnimasyonSecmeMenu && !m_lyAnimasyonSecmeMenu->isHidden();
}

void TMasaSohbetPaneli::ToggleQuickMessageMenu()
{
    if (!m_lyMesajKisaYolMenu || !m_yazabilir)
        return;
    // The other menus close first while this one keeps its state, and the next step turns that
    // state round: a second tap on the key therefore closes it.
    PopuplariGizle(m_lyMesajKisaYolMenu);
    m_sahip.sohbetMasaMenusunuGizle();
    m_lyMesajKisaYolMenu->setVisible(m_lyMesajKisaYolMenu->isHidden());
    if (!m_lyMesajKisaYolMenu->isHidden())
        m_lyMesajKisaYolMenu->raise();
}

void TMasaSohbetPaneli::ToggleAnimationMenu()
{
    // Being a player decides here, not the permission to write, so a player who may not write can
    // still open the animations. A watcher gets a tip instead.
    if (!m_sahip.OyuncuMuyum()) {
        m_sahip.Ipucu(GetUiText(418), 4000, 1);
        return;
    }
    if (!m_lyAnimasyonSecmeMenu)
        return;
    PopuplariGizle(m_lyAnimasyonSecmeMenu);
    m_sahip.sohbetMasaMenusunuGizle();
    m_lyAnimasyonSecmeMenu->setVisible(m_lyAnimasyonSecmeMenu->isHidden());
    if (!m_lyAnimasyonSecmeMenu->isHidden())
        m_lyAnimasyonSecmeMenu->raise();
}

void TMasaSohbetPaneli::ToggleColourMenu()
{
    if (!m_yazabilir)
        return;
    // In the program the room's 12-colour picker opens as a dialog; without a room around the
    // table the panel's own colour row does.
    if (m_oda) {
        PopuplariGizle(nullptr);
        m_sahip.sohbetMasaMenusunuGizle();
        // The colour may be chosen after this call has returned, when the panel could already be
        // gone. The guarded pointer turns such a late answer into nothing.
        QPointer<TMasaSohbetPaneli> ben(this);
        m_oda->renkSec([ben](TAlphaColor renk) {
            if (ben)
                ben->HandleChatColourChosen(renk);
        });
        return;
    }
    if (!m_lyRenkMenu)
        return;
    PopuplariGizle(m_lyRenkMenu);
    m_sahip.sohbetMasaMenusunuGizle();
    m_lyRenkMenu->setVisible(m_lyRenkMenu->isHidden());
    if (!m_lyRenkMenu->isHidden())
        m_lyRenkMenu->raise();
}

// ================================================================ writing

void TMasaSohbetPaneli::HandleChatColourChosen(TAlphaColor renk)
{
    // Forces full opacity, so 0x00FF0000 becomes 0xFFFF0000; a colour given without its alpha part
    // would otherwise make the text invisible.
    m_yazirengim = renk | 0xFF000000u;
    if (m_brRenk)
        m_brRenk->setRenk(m_yazirengim);
    if (m_eMesaj) {
        QPalette p = m_eMesaj->palette();
        p.setColor(QPalette::Text, QColor::fromRgba(m_yazirengim));
        m_eMesaj->setPalette(p);
    }
    // Stored as a signed number under the key the constructor reads, so the next panel starts with
    // this colour.
    if (m_kabuk)
        m_kabuk->DosyayaYazInt(QStringLiteral("Renkler"), QStringLiteral("Masa"), int32_t(m_yazirengim));
}

void TMasaSohbetPaneli::SetKoyu(bool deger)
{
    m_koyu = deger;
    if (m_brKoyu) {
        m_brKoyu->Checked = deger;
        satirlar::CbResimYukle(m_brKoyu);
    }
    if (m_eMesaj) {
        // Both flags are written each time, from a copy of the present font so that its size and
        // family stay. This is why SetYatik can finish by calling this method with the bold flag
        // unchanged.
        QFont f = m_eMesaj->font();
        f.setBold(m_koyu);
        f.setItalic(m_yatik);
        m_eMesaj->setFont(f);
    }
}

void TMasaSohbetPaneli::SetYatik(bool deger)
{
    m_yatik = deger;
    if (m_brYatik) {
        m_brYatik->Checked = deger;
        satirlar::CbResimYukle(m_brYatik);
    }
    SetKoyu(m_koyu);
}

void TMasaSohbetPaneli::YazmaIzniAyarla(const QString &red)
{
    // The argument is the reason for a refusal, and an empty one grants writing.
    m_yazabilir = red.isEmpty();
    if (m_eMesaj) {
        // A refusal stands in the edit as its text while the edit is disabled; granting clears it
        // again. The text is replaced in either case, so a half-written line is lost at each call.
        // The check of m_yazabilir in SendTableChatLine keeps the reason itself from being sent.
        m_eMesaj->setText(red);
        m_eMesaj->setEnabled(m_yazabilir);
    }
    for (TMyButtonRect *b : {m_brGonder.data(), m_brRenk.data(), m_brSlm.data()})
        if (b)
            b->SetEnable(m_yazabilir);
    // The two menus that serve writing are closed, since their keys are now disabled and could not
    // close them. The animation menu is left as it is.
    if (!m_yazabilir) {
        if (m_lyMesajKisaYolMenu)
            m_lyMesajKisaYolMenu->hide();
        if (m_lyRenkMenu)
            m_lyRenkMenu->hide();
    }
}

void TMasaSohbetPaneli::SendTableChatLine(const QString &text)
{
    // A line the program refuses stays in the edit for the user to change; a line sent goes
    // from it (the server's echo of it clears it again).
    if (!m_yazabilir)
        return;
    // Cleaned and cut to length first and trimmed last, so a line of spaces counts as empty: it is
    // cleared without a tip.
    const QString mesaj = DuzYazi(text, kMesajUzunlugu).trimmed();
    if (mesaj.isEmpty()) {
        if (m_eMesaj)
            m_eMesaj->clear();
        return;
    }
    // The user's own nick is kept out of this list, so an empty list means there is nobody to read
    // the line.
    if (m_masaNickleri.isEmpty()) {
        m_sahip.Ipucu(GetUiText(409) + QLatin1Char('!'), 4000, 1);
        return;
    }
    IMasaYuzeyBaglantisi *b = m_sahip.sohbetBaglantisi();
    if (!b || b->BenMisafirmiyim()) {
        m_sahip.Ipucu(GetUiText(410) + QLatin1Char('!'), 4000, 1);
        return;
    }
    QString hata;
    // The edit is cleared after success alone. On failure the text stays and the connection's
    // reason is shown; a failure without a reason passes silently.
    if (b->MasayaMesajGonder(mesaj, m_koyu ? 1 : 0, m_yatik ? 1 : 0, m_yazirengim, hata)) {
        if (m_eMesaj)
            m_eMesaj->clear();
    } else if (!hata.isEmpty()) {
        m_sahip.Ipucu(hata, 4000, 1);
    }
}

void TMasaSohbetPaneli::SatirGeldi(const QString &mesaj, TAlphaColor renk, bool koyu, bool yatik, bool benim)
{
    if (m_yazismaAlani && !mesaj.isEmpty())
        m_yazismaAlani->YaziEkle(DuzYazi(mesaj, 300), true, renk | 0xFF000000u, koyu, yatik);
    // Runs even when the line itself was empty and not added, and it clears whatever the edit
    // holds at that moment, including text begun since the line was sent.
    if (benim && m_eMesaj)
        m_eMesaj->clear();
}

void TMasaSohbetPaneli::SohbetAlaninaYaz(const QString &yazi, TAlphaColor renk)
{
    // Unlike SatirGeldi this takes the colour with its alpha as given, so the caller has to pass
    // an opaque one.
    if (m_yazismaAlani)
        m_yazismaAlani->YaziEkle(DuzYazi(yazi, 300), true, renk, false, false);
}

void TMasaSohbetPaneli::SohbetSatiriEkle(const QString &yazi, TAlphaColor renk, bool normal, bool koyu)
{
    // Here the caller chooses the normal flag, which the other two ways in fix as true, and an
    // empty text adds no line.
    if (m_yazismaAlani && !yazi.isEmpty())
        m_yazismaAlani->YaziEkle(DuzYazi(yazi, 300), normal, renk, koyu, false);
}

void TMasaSohbetPaneli::QuickMessageChosen(int n)
{
    // The range is checked because the number becomes a text id; outside it some unrelated text of
    // the program would be sent as chat.
    if (n < 1 || n > kHizliMesajSayisi)
        return;
    if (m_lyMesajKisaYolMenu)
        m_lyMesajKisaYolMenu->hide();
    // Takes the same road as a typed line, so the checks for permission, company and guests hold
    // here too. Once sent, it also clears a draft standing in the edit.
    SendTableChatLine(GetUiText(410 + n));
}

void TMasaSohbetPaneli::FiltresizTiklandi()
{
    if (m_sahip.OyuncuMuyum()) {
        if (IMasaYuzeyBaglantisi *b = m_sahip.sohbetBaglantisi())
            MasaFiltresizOlsunGonder(*b, m_olcu.oyunNo);
        // The key goes after a player's press and nothing later in this code shows it again. The
        // tip that follows depends on whether the game has begun.
        if (m_brFiltresiz)
            m_brFiltresiz->hide();
        m_sahip.Ipucu(GetUiText(m_sahip.GetOyunBasladi() ? 420 : 419), 5000, 1);
    } else {
        m_sahip.Ipucu(GetUiText(418), 4000, 1);
    }
}

void TMasaSohbetPaneli::SikayetTiklandi()
{
    IMasaYuzeyBaglantisi *b = m_sahip.sohbetBaglantisi();
    if (!b || b->BenMisafirmiyim()) {
        m_sahip.Ipucu(GetUiText(170), 4000, 1);
        return;
    }
    // At least one line of the chat must contain ">", so an empty area, or one holding nothing but
    // notices without that sign, gives nothing to complain about.
    if (!m_yazismaAlani || m_yazismaAlani->BuifadedenKacSatirdaVar(QStringLiteral(">")) < 1) {
        m_sahip.Ipucu(GetUiText(205), 4000, 1);
        return;
    }
    // The count rises in SikayetCevabi and is not reset here, so a panel allows three complaints
    // in its lifetime.
    if (m_sikayetSay >= 3) {
        m_sahip.Ipucu(GetUiText(207), 4000, 1);
        return;
    }
    // The time is empty until a first complaint has gone out, so the first one has no waiting
    // time.
    if (m_sikayetZaman && m_saat.nowMs() - *m_sikayetZaman < kSikayetAraligiMs) {
        m_sahip.Ipucu(GetUiText(478), 4000, 1);
        return;
    }
    // This just asks; nothing is counted or sent until SikayetCevabi gets a yes, so a declined
    // question costs neither an attempt nor the waiting time.
    m_sahip.Onayla(GetUiText(206), 8000, QStringLiteral("MyBROSikayet"), 1);
}

void TMasaSohbetPaneli::SikayetCevabi(bool tamam)
{
    IMasaYuzeyBaglantisi *b = m_sahip.sohbetBaglantisi();
    // The connection and the area are tested again, because either may have gone while the
    // question was open.
    if (!tamam || !b || !m_yazismaAlani)
        return;
    ++m_sikayetSay;
    m_sikayetZaman = m_saat.nowMs();
    // The text must be sent before the area is cleared. Clearing it afterwards means that the next
    // complaint holds newer lines only, and that SikayetTiklandi refuses one until a line with ">"
    // has come in.
    b->MasaSikayetiGonder(m_yazismaAlani->TumYazilariVer());
    m_yazismaAlani->AlanClear();
}
