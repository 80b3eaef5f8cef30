/*
 * Shows the people in the room: an info line, three sort buttons and the nick list. ListeyiKur
 * comes first, as it stores the factors and makes the list; Kur then adds the buttons and takes
 * the list in as a child, and Yerlesim places everything. The panel also acts as the list's shell,
 * passing scale and font questions to the real one and supplying pictures from its own cache. Taps
 * go to m_ekran with the button's tag.
 */
#include "room/OdaKisiPaneli.h"

#include "common/GameCatalogue.h"
#include "common/Rounding.h"
#include "common/UiTexts.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "room/IOdaEkraniKomutlari.h"
#include "room/IOdaKabuk.h"
#include "room/LobiParcalari.h"
#include "room/OdaEkraniRenkleri.h"
#include "tables/NickListesi.h"
#include "tables/model/NickListesiModel.h"
#include "ui/base/TextMetrics.h"
#include "ui/controls/MyButtonRect.h"

#include <algorithm>

using odaekrani::kBasiliRenk;
using odaekrani::kMesajRenk;
using odaekrani::kPanelRenk;

TOdaKisiPaneli::TOdaKisiPaneli(QWidget *zemin, IOdaKabuk &kabuk, IOdaEkraniKomutlari &ekran)
    : ui::RectWidget(zemin), m_kabuk(kabuk), m_ekran(ekran)
{
    setObjectName(QStringLiteral("RecKisiListesi"));
    setFillColor(kPanelRenk);
    setCornerRadius(10, 10);
}

TOdaKisiPaneli::~TOdaKisiPaneli()
{
    // The list's rows refer to the panel as their shell: they go first.
    ListeyiBirak();
}

// The list is made without a parent and stays unshown until Kur adopts it; until then ListeyiBirak
// is what frees it.
void TOdaKisiPaneli::ListeyiKur(double xc, double yc)
{
    m_xc = xc;
    m_yc = yc;
    TDMBaglantiIsleri *dmb = m_kabuk.Dmb();
    // The model is null without a session, or when the session's list is of another type.
    auto *model = dmb ? dynamic_cast<TNickListesiModel *>(dmb->NickListesi()) : nullptr;
    // The rows' height: in game rooms the factors pass the desktop cap, forced on every platform,
    // as the rows' own sizes do.
    double satirX = m_kabuk.XCarpanVer(), satirY = m_kabuk.YCarpanVer();
    // Works on local copies, so the panel's own m_xc and m_yc stay as given. Chat rooms keep the
    // shell's factors.
    if (m_kabuk.oyunNo() != xxChat)
        m_kabuk.ExeMasaMenuCarpanKucult(satirX, satirY, true);
    m_nickListesi = new TNickListesi(nullptr, model, m_xc, m_yc);
    // From here the list asks this panel for factors, fonts and pictures, which is why it must not
    // outlive the panel.
    m_nickListesi->SetOyunAltYapi(this);
    m_nickListesi->SetSatirH(26 * satirY);
}

double TOdaKisiPaneli::XCarpanVer() const { return m_kabuk.XCarpanVer(); }
double TOdaKisiPaneli::YCarpanVer() const { return m_kabuk.YCarpanVer(); }
bool TOdaKisiPaneli::ExeMasaMenuCarpanKucult(double &yeniXCarp, double &yeniYCarp, bool tumplatformlarda) const
{
    return m_kabuk.ExeMasaMenuCarpanKucult(yeniXCarp, yeniYCarp, tumplatformlarda);
}
double TOdaKisiPaneli::CihazaGoreFontVer(int mdpiFontSize) const { return m_kabuk.CihazaGoreFontVer(mdpiFontSize); }

// The room screen's score-band loader: the pictures the band legend shows.
QImage TOdaKisiPaneli::NickPuanIkonu(uint8_t ikonNo) const { return ikon(NickPuanIkonAdi(ikonNo)); }

QImage TOdaKisiPaneli::ChatIkonu(int numara) const { return ikon(ChatIkonAdi(numara)); }

// Loads a picture on the first request for its name and serves it from m_ikonlar afterwards. An
// empty result is kept too, so a missing picture is not searched for again on each repaint.
QImage TOdaKisiPaneli::ikon(const QString &ad) const
{
    if (ad.isEmpty())
        return QImage();
    auto it = m_ikonlar.constFind(ad);
    if (it == m_ikonlar.constEnd())
        it = m_ikonlar.insert(ad, lobi::Resim(ad));
    return *it;
}

// Needs the list from ListeyiKur, which it uses without a test, and the factors stored there.
void TOdaKisiPaneli::Kur()
{
    // The buttons' callbacks check this guard before they touch the panel.
    QPointer<TOdaKisiPaneli> ben(this);
    auto dugme = [&](const QString &ad, int tag, const QString &baslik, Qt::Alignment a) {
        auto *b = new TMyButtonRect(baslik, ad, tag, TMyButtonRectTur::brtButton, this, ui::Align::None, a,
                                    CapFontSize(12 * m_yc), RoundToInt(3 * m_xc), kPanelRenk, kBasiliRenk,
                                    kMesajRenk,
                                    [ben](QObject *s, int t, const QString &) {
                                        if (ben)
                                            ben->m_ekran.HandleRoomMenuClick(s, t);
                                    },
                                    false, true, QString());
        m_taglar[tag] = b;
        return b;
    };
    MyBRServerBilgi = dugme(QStringLiteral("MyBRServerBilgi"), -2, QString(), Qt::AlignLeft | Qt::AlignVCenter);
    const bool chat = m_kabuk.oyunNo() == xxChat;
    dugme(QStringLiteral("MyBRNickSirala"), -3, QStringLiteral("Nick"), Qt::AlignCenter);
    // Chat rooms use other tags and captions for the second and third button, so the tag alone
    // tells the dispatcher which sort is meant.
    dugme(QStringLiteral("MyBRPuanSirala"), chat ? -6 : -4, GetUiText(chat ? 13 : 286), Qt::AlignCenter);
    TMyButtonRect *masa =
        dugme(QStringLiteral("MyBRMasaSirala"), chat ? -7 : -5, GetUiText(chat ? 16 : 287), Qt::AlignCenter);
    // The third button stays visible in chat rooms and table games; elsewhere it is made but
    // hidden, and TagDugmesi still returns it.
    if (!chat && !IsTableGame(m_kabuk.oyunNo()))
        masa->hide();
    m_nickListesi->setParent(this);
    // Qt hides a widget when its parent changes, so it has to be shown explicitly.
    m_nickListesi->show();
    ServerOdaBilgiGuncelle();
}

void TOdaKisiPaneli::Yerlesim()
{
    const int pw = width(), ph = height();
    // Height of the info line and of the sort row. With m_yc 1 that is 26: the sort row starts at
    // 27 and the list at 2 * 26 + 3 = 55.
    const int sh = RoundToInt(26 * m_yc);
    if (MyBRServerBilgi)
        MyBRServerBilgi->setGeometry(0, 0, pw, sh);
    TMyButtonRect *nickS = TagDugmesi(-3), *puanS = TagDugmesi(-4), *masaS = TagDugmesi(-5);
    const int nw = RoundToInt(82 * m_xc), tw = RoundToInt(46 * m_xc);
    if (nickS)
        nickS->setGeometry(0, sh + 1, nw, sh);
    if (masaS)
        masaS->setGeometry(pw - tw, sh + 1, tw, sh);
    // The middle button takes what the outer two leave, with gaps of 2. In a panel 200 wide at
    // factor 1 it starts at 84 and is 200 - 82 - 46 - 4 = 68 wide, ending 2 pixels before the last
    // button at 154.
    if (puanS)
        puanS->setGeometry(nw + 2, sh + 1, std::max(0, pw - nw - tw - 4), sh);
    // Keeps 5 scaled pixels free at the bottom: a panel 400 high gives a list of 340. A panel too
    // low for the rows above gives 0, not a negative height.
    m_nickListesi->setGeometry(0, 2 * sh + 3, pw, std::max(0, ph - 2 * sh - 3 - RoundToInt(5 * m_yc)));
}

TMyButtonRect *TOdaKisiPaneli::TagDugmesi(int tag) const
{
    auto it = m_taglar.find(tag);
    return it == m_taglar.end() ? nullptr : it->second.data();
}

void TOdaKisiPaneli::GorunurOldu()
{
    m_nickListesi->GorunurOlduBarlariAyarla();
    m_nickListesi->Yenile();
}

// Rebuilds the stored text alone; the info line shows it at the next KisiSayisiGuncelle. Without a
// session the text is empty.
void TOdaKisiPaneli::ServerOdaBilgiGuncelle()
{
    TDMBaglantiIsleri *dmb = m_kabuk.Dmb();
    QString s;
    if (dmb) {
        QString sunucu = dmb->GetServerOdaIsmicaption(1);
        if (!sunucu.isEmpty()) {
            // A name of 10 or more characters loses its first 6, so one of 12 keeps its last 6,
            // while one of 9 stays whole.
            if (sunucu.size() >= 10)
                sunucu.remove(0, 6);
            s = sunucu + QStringLiteral(" - ");
        }
        s += dmb->GetServerOdaIsmicaption(2);
    }
    m_serverOdaBilgiStr = s;
}

// Shows the list's count plus one, or the bare count when birEksigi is true: 14 entries give
// "(15)" or "(14)". The list must exist.
void TOdaKisiPaneli::KisiSayisiGuncelle(bool birEksigi)
{
    const int n = m_nickListesi->ListeAdetVer() + (birEksigi ? 0 : 1);
    if (MyBRServerBilgi)
        MyBRServerBilgi->SetMyText(m_serverOdaBilgiStr + QStringLiteral("(") + QString::number(n)
                                   + QStringLiteral(")"));
}

// May be called repeatedly, and the destructor calls it again. Afterwards the layout, count and
// refresh methods must not run until ListeyiKur has made a new list, as they use the pointer
// without a test.
void TOdaKisiPaneli::ListeyiBirak()
{
    if (!m_nickListesi)
        return;
    m_nickListesi->hide();
    delete m_nickListesi;
    m_nickListesi = nullptr;
}
