#include "room/frTabAnaOdaIci.h"

#include "common/AsciiText.h"
#include "common/Rounding.h"
#include "common/UiTexts.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "protocol/session/requests/ExtendedRequests.h"
#include "protocol/session/requests/LobbyRequests.h"
#include "protocol/session/requests/RoomRequests.h"
#include "room/IOdaKabuk.h"
#include "tables/NickListesi.h"
#include "room/OdaIkonlari.h"
#include "room/RoomLog.h"
#include "room/frGenelMesaj.h"
#include "room/frNickimeTikladim.h"
#include "room/frOzelMesaj.h"
#include "room/frOzellerTabYonetici.h"
#include "room/frPencereTamam.h"
#include "room/frSikayetler.h"
#include "tables/model/NickListesiModel.h"
#include "tables/IOyunAltYapiIsleri.h"
#include "ui/base/DockLayout.h"
#include "ui/base/ImageWidget.h"
#include "ui/base/LabelWidget.h"
#include "ui/base/RectWidget.h"
#include "ui/base/TextMetrics.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/controls/MyVertScrollBox.h"
#include "ui/controls/YazismaAlani.h"
#include "ui/controls/frTabBaslik.h"
#include "ui/dialogs/DmMyDialog.h"

#include <QResizeEvent>

#include <algorithm>

using ui::Align;
using ui::DockLayout;


// ---------------------------------------------------------------- creation

TfrTabAnaOdaIci::TfrTabAnaOdaIci(IOdaKabuk &altYapi, IOdaEkranlari &ekranlar, QWidget *zemin, ui::Clock &saat)
    : QWidget(zemin), frAltYapi(altYapi), m_ekranlar(ekranlar), xcarpan(altYapi.XCarpanVer()),
      ycarpan(altYapi.YCarpanVer())
{
    setObjectName(QStringLiteral("frTabAnaOdaIci%1").arg(frAltYapi.TekilIsimNumaraVer()));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("#%1 { background: #DDE6EC; }").arg(objectName()));
    masadanAtilmaStr.clear();

    LyAnaTabBasliklar = new QWidget(this);
    LyAnaTabBasliklar->hide();
    LyTabAlan = new QWidget(this);
    SanalTablar[0] = new QWidget(LyTabAlan);
    SanalTablar[0]->setObjectName(QStringLiteral("LyMasalar"));
    for (int i = 1; i < 8; ++i) {
        SanalTablar[size_t(i)] = new QWidget(LyTabAlan);
        SanalTablar[size_t(i)]->hide();
    }
    for (QWidget *t : SanalTablar)
        DockLayout::place(t, LyTabAlan, Align::Client);
    for (QWidget *t : SanalTablar)
        t->hide();
    ShowRoomVirtualTab(0);

    QWidget *masalar = SanalTablar[0];
    LyOdaAlan = new QWidget(masalar);
    LyOdaAlan->setObjectName(QStringLiteral("LyOdaAlan"));
    if (IsTableGame(frAltYapi.oyunNo()))
        MasaAlani = frAltYapi.OyunIsleri().CreateTableList(this, LyOdaAlan);
    RecKayanYazi = new ui::RectWidget(masalar);
    RecKayanYazi->setObjectName(QStringLiteral("RecKayanYazi"));
    RecKayanYazi->setFillColor(kPanelRenk);
    Lkayanyazi = new ui::LabelWidget(RecKayanYazi);
    Lkayanyazi->setWordWrap(false);
    Lkayanyazi->setHitTest(false);
    Lkayanyazi->setAttribute(Qt::WA_TransparentForMouseEvents);
    RecKayanYazi->installEventFilter(this);
    RecKisiListesi = new ui::RectWidget(masalar);
    RecKisiListesi->setObjectName(QStringLiteral("RecKisiListesi"));
    RecKisiListesi->setFillColor(kPanelRenk);
    RecKisiListesi->setCornerRadius(10, 10);
    RecAnaMenu = new ui::RectWidget(masalar);
    RecAnaMenu->setObjectName(QStringLiteral("RecAnaMenu"));
    RecAnaMenu->setFillColor(kPanelRenk);
    RecAnaMenu->setCornerRadius(10, 10);
    SbAnaMenu = new TMyVertScrollBox(RecAnaMenu);
    SbAnaMenu->SetYCarpan(ycarpan);
    RecAltMenuBar = new ui::RectWidget(masalar);
    RecAltMenuBar->setObjectName(QStringLiteral("RecAltMenuBar"));
    RecAltMenuBar->setFillColor(kPanelRenk);
    RecAltMenuBar->setCornerRadius(10, 10);
    RecKisiListesi->hide();
    RecAnaMenu->hide();

    // The nick list of the session module, shown here.
    TDMBaglantiIsleri *dmb = frAltYapi.Dmb();
    auto *model = dmb ? dynamic_cast<TNickListesiModel *>(dmb->NickListesi()) : nullptr;
    m_xc = xcarpan;
    m_yc = ycarpan;
    if (frAltYapi.oyunNo() != xxChat) // game rooms: the shell's desktop cap
        m_carpanKucuk = frAltYapi.ExeMasaMenuCarpanKucult(m_xc, m_yc, false);
    m_nickListesi = new TNickListesi(nullptr, model, m_xc, m_yc);
    m_nickListesi->SetSatirH(26 * m_yc);

    if (!IsOkeyOr101(frAltYapi.oyunNo()) && frAltYapi.oyunNo() != xxChat) {
        // The join and leave transcript of other games (shown from the menu).
    }

    BuildRoomBottomBar();
    BuildNickListHeader();
    BuildRoomMainMenu();

    // The banner.
    Lkayanyazi->setText(frAltYapi.OdadegistirReklamAl());
    Lkayanyazi->setFontSize(RoundToInt(10 * ycarpan));
    kaydirtimer.setInterval(50);
    connect(&kaydirtimer, &QTimer::timeout, this, [this] { kaydir(); });
    OzelKapaliTimer.setInterval(3000);
    OzelKapaliTimer.setSingleShot(true);
    connect(&OzelKapaliTimer, &QTimer::timeout, this, [this] { ozelKapaliBitti(); });
    if (!Lkayanyazi->text().isEmpty() && frAltYapi.KayanYaziOlsun()) {
        m_kayanX = width();
        kaydirtimer.start();
    } else {
        RecKayanYazi->hide();
    }

    // The tab strip.
    QPointer<TfrTabAnaOdaIci> ben(this);
    frTabBaslik = new TfrTabBaslik(QStringLiteral("frTabBOdaIci%1").arg(frAltYapi.TekilIsimNumaraVer()),
                                   LyAnaTabBasliklar, 77 * xcarpan, 3 * xcarpan, 5 * ycarpan, 2 * xcarpan,
                                   CapFontSize(13 * ycarpan), 10, [ben](QObject *, int indis, const QString &) {
                                       if (ben)
                                           ben->HandleRoomTabClick(indis);
                                   });
    DockLayout::place(frTabBaslik, LyAnaTabBasliklar, Align::Client);

    // The private conversations' tab manager.
    {
        TOzelOdaBaglantisi b;
        b.ozelMesajAc = [ben](const QString &nick, uint8_t tur) {
            if (ben)
                ben->OzelMesajAc(nick, tur);
        };
        b.ozelSekmesiniKaldir = [ben] {
            if (ben)
                ben->AnaTabBaslikCikartOrtak(3);
        };
        b.ozelSekmesiGorunuyor = [ben] { return ben && ben->AktifSanalTab() == 2; };
        b.ozelKapali = [ben] { return ben && ben->OzelMesajEngel && ben->OzelMesajEngel->Checked; };
        b.istatistikAc = [ben](const QString &nick) {
            if (ben)
                ben->NickimeTikladimOrtak(nick);
        };
        b.kameraTest = [ben](const QString &nick) {
            if (ben)
                ben->m_ekranlar.KameraTest(nick);
        };
        frOzeller = new TfrOzellerTabYonetici(SanalTablar[2], frAltYapi, std::move(b), saat);
    }

    if (zemin)
        DockLayout::place(this, zemin, Align::Client);
    yerlesimAyarla();
}

TfrTabAnaOdaIci::~TfrTabAnaOdaIci()
{
    DestroyOrtak(false);
    }

bool TfrTabAnaOdaIci::UyelikTeklifiGizli() const
{
    // The star and the "Süper Kullanıcı" row: not in the Mac store build, not for a free account,
    // not where the catalogue hides the offer, not while the store reviews the client.
    TDMBaglantiIsleri *dmb = frAltYapi.Dmb();
    return frAltYapi.exeSurumu() == TExeSGercekMacStore || (dmb && dmb->Beles)
           || MembershipOfferHidden(frAltYapi.oyunNo(), frAltYapi.MyPlatForm(), frAltYapi.exeSurumu())
           || frAltYapi.UygulamaOnaybekliyor();
}

void TfrTabAnaOdaIci::ipucu(const QString &metin, int ms, int katman)
{
    if (TDmMyDialog *d = frAltYapi.MyDialog())
        d->MyShowHint(metin, ms, ztZemineTiklanincaBeniYokEt, katman);
}

// ---------------------------------------------------------------- layout

void TfrTabAnaOdaIci::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    yerlesimAyarla();
}

void TfrTabAnaOdaIci::yerlesimAyarla()
{
    const int W = width(), H = height();
    const int ustH = LyAnaTabBasliklar->isHidden() ? 0 : RoundToInt(40 * ycarpan);
    LyAnaTabBasliklar->setGeometry(0, 0, W, ustH);
    LyTabAlan->setGeometry(0, ustH, W, std::max(0, H - ustH));
    DockLayout::realign(LyTabAlan);
    QWidget *masalar = SanalTablar[0];
    masalar->setGeometry(LyTabAlan->rect()); // also while another tab hides it
    const int mw = masalar->width() > 0 ? masalar->width() : W;
    const int mh = masalar->height() > 0 ? masalar->height() : H - ustH;
    const int barH = RoundToInt(40 * ycarpan);
    const int kenar = 3;
    RecAltMenuBar->setGeometry(1, mh - barH - 1, mw - 2, barH);
    int ust = 0;
    if (!RecKayanYazi->isHidden()) {
        const int bh = RoundToInt(20 * ycarpan);
        RecKayanYazi->setGeometry(0, 0, mw, bh);
        Lkayanyazi->setGeometry(RoundToInt(m_kayanX), 0, std::max(1, Lkayanyazi->textWidth()), bh);
        ust = bh;
    }
    const int alanH = std::max(0, mh - barH - 2 - ust);
    const int listeW = RoundToInt((m_carpanKucuk ? 205 : 188) * m_xc);
    const int menuW = RoundToInt(188 * m_xc);
    int sag = mw;
    RecKisiListesi->setGeometry(mw - listeW + kenar, ust + kenar, listeW - 2 * kenar, alanH - 2 * kenar);
    if (!RecKisiListesi->isHidden())
        sag = mw - listeW;
    if (!RecAnaMenu->isHidden()) {
        RecAnaMenu->setGeometry(mw - menuW + kenar, ust + kenar, menuW - 2 * kenar, alanH - 2 * kenar);
        sag = mw - menuW;
    }
    LyOdaAlan->setGeometry(0, ust, sag, alanH);
    if (MasaAlani)
        MasaAlani->setGeometry(LyOdaAlan->rect());

    // Nick list panel: header button, sort buttons, the list.
    const int pw = RecKisiListesi->width(), ph = RecKisiListesi->height();
    const int sh = RoundToInt(26 * m_yc);
    if (MyBRServerBilgi)
        MyBRServerBilgi->setGeometry(0, 0, pw, sh);
    TMyButtonRect *nickS = TagDugmesi(-3), *puanS = TagDugmesi(-4), *masaS = TagDugmesi(-5);
    const int nw = RoundToInt(82 * m_xc), tw = RoundToInt(46 * m_xc);
    if (nickS)
        nickS->setGeometry(0, sh + 1, nw, sh);
    if (masaS)
        masaS->setGeometry(pw - tw, sh + 1, tw, sh);
    if (puanS)
        puanS->setGeometry(nw + 2, sh + 1, std::max(0, pw - nw - tw - 4), sh);
    m_nickListesi->setGeometry(0, 2 * sh + 3, pw, std::max(0, ph - 2 * sh - 3 - RoundToInt(5 * m_yc)));

    // Main menu rows.
    SbAnaMenu->setGeometry(0, RoundToInt(5 * m_yc), RecAnaMenu->width(),
                           std::max(0, RecAnaMenu->height() - RoundToInt(10 * m_yc)));
    const int rw = SbAnaMenu->GetLyZemin()->width() > 0 ? SbAnaMenu->GetLyZemin()->width() : SbAnaMenu->width();
    double y = 0;
    for (const auto &s : m_menuSatirlari) {
        if (!s.w)
            continue;
        s.w->setGeometry(RoundToInt(3 * m_xc), RoundToInt(y), std::max(0, rw - RoundToInt(6 * m_xc)),
                         RoundToInt(s.h));
        y += s.h;
    }

    // Bottom bar: own icon and nick on the left, the brand mark in the middle, the exit, nick
    // list, menu and star buttons on the right.
    const int bw = RecAltMenuBar->width();
    const int m = RoundToInt(4 * xcarpan);
    int x = 0;
    if (TIsikliResim *ik = ResimDugmesi(QStringLiteral("iRIkonum")); ik && !ik->isHidden()) {
        ik->setGeometry(0, 0, barH, barH);
        x = barH;
    }
    if (MyBRNick) {
        MyBRNick->setGeometry(x + m, 0, RoundToInt(120 * xcarpan), barH);
        x += m + RoundToInt(120 * xcarpan);
    }
    if (MyBRBildirim)
        MyBRBildirim->setGeometry(x + RoundToInt(xcarpan), RoundToInt(4 * ycarpan), RoundToInt(22 * xcarpan),
                                  barH - RoundToInt(8 * ycarpan));
    int sx = bw;
    for (const char *ad : {"iRCikis", "iRKisiListesi", "iRMenu", "iRYildiz"}) {
        TIsikliResim *b = ResimDugmesi(QLatin1String(ad));
        if (!b || b->isHidden())
            continue;
        sx -= barH;
        b->setGeometry(sx, 0, barH, barH);
    }
    if (iKelvozIkon) {
        const int kw = RoundToInt(96 * ycarpan);
        int kx = (bw - kw) / 2;
        if (kx + kw + 2 * m > bw - 4 * barH - 4 * m)
            kx = bw - kw - 4 * barH - 6 * m;
        iKelvozIkon->setGeometry(kx, 0, kw, barH);
        iKelvozIkon->setVisible(kx > x + m);
    }
}

// ---------------------------------------------------------------- bottom bar, header, menu

void TfrTabAnaOdaIci::BuildRoomBottomBar()
{
    TDMBaglantiIsleri *dmb = frAltYapi.Dmb();
    const int h = RoundToInt(40 * ycarpan);
    QPointer<TfrTabAnaOdaIci> ben(this);
    auto tik = [ben](const QString &ad, QObject *sender) {
        if (ben)
            ben->HandleRoomBarImageClick(ad, sender);
    };
    auto resimDugme = [&](const QString &ad, const QString &resim, const QString &erisimAdi) {
        auto *b = new TIsikliResim(RecAltMenuBar, ad, TMyButtonRectTur::brtButton, Align::None, kPanelRenk,
                                   kBasiliRenk, kBasiliRenk, 4 * xcarpan, 4 * ycarpan, tik, false, true, 0);
        b->resize(h, h);
        b->image->setImage(OdaIkonu(resim, h * 2));
        b->setAccessibleName(erisimAdi);
        m_resimler[ad] = b;
        return b;
    };
    TIsikliResim *ikon = resimDugme(QStringLiteral("iRIkonum"),
                                    QStringLiteral("ikon%1").arg(dmb ? int(dmb->ImageNom) : 1), QStringLiteral("İkon"));
    // The shell's avatar, the same picture as the picker's and the table's.
    if (const QImage a = frAltYapi.NickIkonu(dmb ? int(dmb->ImageNom) : 0); !a.isNull())
        ikon->image->setImage(a);
    ikon->setVisible(IsTableGameForRoomMenu(frAltYapi.oyunNo()));
    const QString nick = dmb ? ShortenLowerWithDots(dmb->Nickim, false, 15) : QString();
    MyBRNick = new TMyButtonRect(nick, QStringLiteral("MyBRNick"), -1, TMyButtonRectTur::brtButton, RecAltMenuBar,
                                 Align::None, Qt::AlignLeft | Qt::AlignVCenter, CapFontSize(12 * ycarpan),
                                 RoundToInt(5 * ycarpan), kPanelRenk, kBasiliRenk, kMesajRenk,
                                 [ben](QObject *s, int tag, const QString &) {
                                     if (ben)
                                         ben->HandleRoomMenuClick(s, tag);
                                 },
                                 false, true, QString());
    m_taglar[-1] = MyBRNick;
    if (GameProtocolLevel(frAltYapi.oyunNo()) >= 2) {
        MyBRBildirim = new TMyButtonRect(QStringLiteral("B"), QStringLiteral("MyBRBildirim"), -25,
                                         TMyButtonRectTur::brtButton, RecAltMenuBar, Align::None, Qt::AlignCenter,
                                         CapFontSize(12 * ycarpan), 0, kPanelRenk, kBasiliRenk, kMesajRenk,
                                         [ben](QObject *s, int tag, const QString &) {
                                             if (ben)
                                                 ben->HandleRoomMenuClick(s, tag);
                                         },
                                         false, true, QString());
        MyBRBildirim->hide();
        m_taglar[-25] = MyBRBildirim;
        BildirimlerYazismaAlani = new TYazismaAlani(nullptr, nullptr, xcarpan, ycarpan,
                                                    [ben](const QString &txt) {
                                                        if (ben)
                                                            ben->OpenPrivateFromNotice(txt);
                                                    },
                                                    50);
        BildirimlerYazismaAlani->hide();
    }
    resimDugme(QStringLiteral("iRCikis"), QStringLiteral("exit"), GetUiText(296));
    resimDugme(QStringLiteral("iRKisiListesi"), QStringLiteral("kisiler"), QStringLiteral("Kişi Listesi"));
    resimDugme(QStringLiteral("iRMenu"), QStringLiteral("menu"), QStringLiteral("Menü"));
    TIsikliResim *yildiz = resimDugme(QStringLiteral("iRYildiz"), QStringLiteral("yildiz"), GetUiText(337));
    yildiz->setVisible(!UyelikTeklifiGizli());
    iKelvozIkon = new ui::ImageWidget(RecAltMenuBar);
    iKelvozIkon->setObjectName(QStringLiteral("iKelvozIkon"));
    iKelvozIkon->setImage(OdaIkonu(QStringLiteral("kelvoz"), h * 2));
    iKelvozIkon->installEventFilter(this);
}

void TfrTabAnaOdaIci::BuildNickListHeader()
{
    QPointer<TfrTabAnaOdaIci> ben(this);
    auto dugme = [&](const QString &ad, int tag, const QString &baslik, Qt::Alignment a) {
        auto *b = new TMyButtonRect(baslik, ad, tag, TMyButtonRectTur::brtButton, RecKisiListesi, Align::None, a,
                                    CapFontSize(12 * m_yc), RoundToInt(3 * m_xc), kPanelRenk, kBasiliRenk,
                                    kMesajRenk,
                                    [ben](QObject *s, int t, const QString &) {
                                        if (ben)
                                            ben->HandleRoomMenuClick(s, t);
                                    },
                                    false, true, QString());
        m_taglar[tag] = b;
        return b;
    };
    MyBRServerBilgi = dugme(QStringLiteral("MyBRServerBilgi"), -2, QString(), Qt::AlignLeft | Qt::AlignVCenter);
    const bool chat = frAltYapi.oyunNo() == xxChat;
    dugme(QStringLiteral("MyBRNickSirala"), -3, QStringLiteral("Nick"), Qt::AlignCenter);
    dugme(QStringLiteral("MyBRPuanSirala"), chat ? -6 : -4, GetUiText(chat ? 13 : 286), Qt::AlignCenter);
    TMyButtonRect *masa =
        dugme(QStringLiteral("MyBRMasaSirala"), chat ? -7 : -5, GetUiText(chat ? 16 : 287), Qt::AlignCenter);
    if (!chat && !IsTableGame(frAltYapi.oyunNo()))
        masa->hide();
    m_nickListesi->setParent(RecKisiListesi);
    m_nickListesi->show();
    ServerOdaBilgiStrGuncelle();
}

TMyButtonRect *TfrTabAnaOdaIci::menuSatiri(const QString &ad, int tag, const QString &baslik, bool var)
{
    if (!var)
        return nullptr;
    QPointer<TfrTabAnaOdaIci> ben(this);
    auto *b = new TMyButtonRect(baslik, ad, tag, TMyButtonRectTur::brtButton, SbAnaMenu->GetLyZemin(), Align::None,
                                Qt::AlignLeft | Qt::AlignVCenter, CapFontSize(12 * m_yc), RoundToInt(6 * m_xc),
                                kPanelRenk, kBasiliRenk, kMesajRenk,
                                [ben](QObject *s, int t, const QString &) {
                                    if (ben)
                                        ben->HandleRoomMenuClick(s, t);
                                },
                                false, true, QString());
    m_taglar[tag] = b;
    m_menuSatirlari.push_back({b, 36 * m_yc});
    return b;
}

TIsikliResim *TfrTabAnaOdaIci::anahtarSatiri(const QString &ad, const QString &baslik, bool acik, bool var)
{
    if (!var)
        return nullptr;
    QPointer<TfrTabAnaOdaIci> ben(this);
    auto *b = new TIsikliResim(SbAnaMenu->GetLyZemin(), baslik, ad, CapFontSize(12 * m_yc),
                               RoundToInt(6 * m_xc), TMyButtonRectTur::brtButton, Align::None, kPanelRenk,
                               kBasiliRenk, kBasiliRenk, 3 * m_xc, 6 * m_yc,
                               [ben](const QString &n, QObject *s) {
                                   if (ben)
                                       ben->HandleRoomBarImageClick(n, s);
                               },
                               false, true, 0);
    b->resize(100, RoundToInt(36 * m_yc));
    b->Checked = !acik;
    ToggleSwitchImage(b);
    m_resimler[ad] = b;
    m_menuSatirlari.push_back({b, 36 * m_yc});
    return b;
}

void TfrTabAnaOdaIci::ayrac(bool var)
{
    if (!var)
        return;
    auto *r = new ui::RectWidget(SbAnaMenu->GetLyZemin());
    r->setFillColor(0xFFD0D8DE);
    m_menuSatirlari.push_back({r, 3 * m_yc});
}

void TfrTabAnaOdaIci::BuildRoomMainMenu()
{
    const TOyunNo oyun = frAltYapi.oyunNo();
    const bool chat = oyun == xxChat;
    const bool masaOyunu = IsTableGame(oyun);
    const bool seviye2 = GameProtocolLevel(oyun) >= 2;
    menuSatiri(QStringLiteral("MyBRMasaAc"), -8, GetUiText(303), masaOyunu);
    menuSatiri(QStringLiteral("MyBROyna"), -9, GetUiText(304), masaOyunu);
    anahtarSatiri(QStringLiteral("iRTeklifIptal"), GetUiText(587), false, chat);
    OzelMesajEngel = anahtarSatiri(QStringLiteral("iROzelEngel"), GetUiText(301), !chat, true);
    DavetIptal = anahtarSatiri(QStringLiteral("iRDavetIptal"), GetUiText(302), frAltYapi.DavetiptalTut(), masaOyunu);
    // Chat rooms keep the photo switch, its row hidden.
    if (TIsikliResim *f = anahtarSatiri(QStringLiteral("iRFotokabul"), GetUiText(247), false, chat)) {
        f->hide();
        m_menuSatirlari.pop_back();
    }
    ayrac(true);
    menuSatiri(QStringLiteral("MyBRPuanim"), -10, GetUiText(305), !chat);
    menuSatiri(QStringLiteral("MyBRKameraTest"), -20, GetUiText(332), true);
    menuSatiri(QStringLiteral("MyBRProfilim"), -11, GetUiText(chat ? 169 : 306), true);
    // The messenger is reachable on this desktop build too.
    menuSatiri(QStringLiteral("MyBRListem"), -26, QStringLiteral("** ") + GetUiText(589), true);
    menuSatiri(QStringLiteral("MyBRArkadasListem"), -12, GetUiText(174), true);
    ayrac(true);
    menuSatiri(QStringLiteral("MyBROdaDegistir"), -13, GetUiText(176), true);
    menuSatiri(QStringLiteral("MyBREnYuksekPuanlar"), -14, GetUiText(307), !chat);
    menuSatiri(QStringLiteral("MyBRSemboller"), -21, GetUiText(340), chat);
    menuSatiri(QStringLiteral("MyBEnCokKazananlar"), -23, GetUiText(547), !chat && seviye2);
    menuSatiri(QStringLiteral("MyBEnPopuler"), -24, GetUiText(548), !chat && seviye2);
    ayrac(true);
    menuSatiri(QStringLiteral("MyBREnSonNezaman"), -16, GetUiText(125), true);
    ayrac(!chat);
    menuSatiri(QStringLiteral("MyBRGenel"), -18, GetUiText(IsOkeyOr101(oyun) ? 309 : 518), !chat);
    menuSatiri(QStringLiteral("MyBRPuanAralik"), -19, GetUiText(310), !chat);
    menuSatiri(QStringLiteral("MyBRSuperlik"), -22, GetUiText(337), !UyelikTeklifiGizli());
    double toplam = 0;
    for (const auto &s : m_menuSatirlari)
        toplam += s.h;
    for (const auto &s : m_menuSatirlari)
        SbAnaMenu->AddObj(s.w, toplam);
}

TMyButtonRect *TfrTabAnaOdaIci::TagDugmesi(int tag) const
{
    auto it = m_taglar.find(tag);
    return it == m_taglar.end() ? nullptr : it->second.data();
}

TIsikliResim *TfrTabAnaOdaIci::ResimDugmesi(const QString &ad) const
{
    auto it = m_resimler.find(ad);
    return it == m_resimler.end() ? nullptr : it->second.data();
}

void TfrTabAnaOdaIci::ToggleSwitchImage(TIsikliResim *anahtar)
{
    if (!anahtar)
        return;
    anahtar->Checked = !anahtar->Checked;
    const int h = std::max(8, anahtar->height());
    anahtar->image->setImage(
        OdaIkonu(anahtar->Checked ? QStringLiteral("cbc_sozlesme") : QStringLiteral("cbu_sozlesme"), h * 2));
}

// ---------------------------------------------------------------- header

void TfrTabAnaOdaIci::ServerOdaBilgiStrGuncelle()
{
    TDMBaglantiIsleri *dmb = frAltYapi.Dmb();
    QString s;
    if (dmb) {
        QString sunucu = dmb->GetServerOdaIsmicaption(1);
        if (!sunucu.isEmpty()) {
            if (sunucu.size() >= 10)
                sunucu.remove(0, 6);
            s = sunucu + QStringLiteral(" - ");
        }
        s += dmb->GetServerOdaIsmicaption(2);
    }
    m_serverOdaBilgiStr = s;
}

void TfrTabAnaOdaIci::KisiSayisiStrGuncelle(bool birEksigi)
{
    const int n = m_nickListesi->ListeAdetVer() + (birEksigi ? 0 : 1);
    if (MyBRServerBilgi)
        MyBRServerBilgi->SetMyText(m_serverOdaBilgiStr + QStringLiteral("(") + QString::number(n)
                                   + QStringLiteral(")"));
}

// ---------------------------------------------------------------- timers, banner

void TfrTabAnaOdaIci::OzelKapaliTimerBaslat() { OzelKapaliTimer.start(); }

void TfrTabAnaOdaIci::ozelKapaliBitti()
{
    OzelKapaliTimer.stop();
    if (frAltYapi.OzelKapaliTut() || !OzelMesajEngel || !OzelMesajEngel->Checked)
        return;
    ToggleSwitchImage(OzelMesajEngel);
    if (TDMBaglantiIsleri *dmb = frAltYapi.Dmb())
        OzelIstemiyorumGonder(*dmb, 0);
}

QString TfrTabAnaOdaIci::KayanYazi() const { return Lkayanyazi->text(); }

void TfrTabAnaOdaIci::SetKayanYazi(const QString &yazi)
{
    // Server text: plain text in a single line, bounded.
    QString s = yazi.left(4000);
    for (QChar &c : s)
        if (c.unicode() < 32)
            c = QLatin1Char(' ');
    Lkayanyazi->setText(s);
    yerlesimAyarla();
}

void TfrTabAnaOdaIci::KayanYaziBaslat()
{
    if (Lkayanyazi->text().isEmpty())
        return;
    RecKayanYazi->show();
    m_kayanX = width();
    kaydirtimer.start();
    yerlesimAyarla();
}

void TfrTabAnaOdaIci::kaydir()
{
    if (Lkayanyazi->text().isEmpty())
        return;
    m_kayanX -= 3;
    if (m_kayanX < -Lkayanyazi->textWidth())
        m_kayanX = RecKayanYazi->width();
    Lkayanyazi->move(RoundToInt(m_kayanX), 0);
    Lkayanyazi->resize(std::max(1, Lkayanyazi->textWidth()), RecKayanYazi->height());
}

void TfrTabAnaOdaIci::bannerTiklandi()
{
    TDmMyDialog *d = frAltYapi.MyDialog();
    if (!d)
        return;
    QPointer<TfrTabAnaOdaIci> ben(this);
    d->MyMsgdialog(GetUiText(372), 8000, QStringLiteral("kayankapat"), this,
                   [ben](const QString &id, TDialogResult_ r) {
                       if (!ben || r != drTamam || id != QLatin1String("kayankapat"))
                           return;
                       ben->kaydirtimer.stop();
                       ben->RecKayanYazi->hide();
                       ben->yerlesimAyarla();
                   },
                   1);
}

bool TfrTabAnaOdaIci::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::MouseButtonRelease) {
        if (o == RecKayanYazi) {
            bannerTiklandi();
            return true;
        }
        if (o == iKelvozIkon) {
            KelvozIkonClickOrtak(true);
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

// ---------------------------------------------------------------- tabs

void TfrTabAnaOdaIci::AnaTabBaslikEkle(uint8_t seciliyap, int Tekilindex, const QString &baslikstr)
{
    if (frTabBaslik->GetBaslikAdet() > 0) {
        if (!frTabBaslik->BuBaslikVarMi(Tekilindex, seciliyap))
            frTabBaslik->BaslikEkle(baslikstr, seciliyap, -1, Tekilindex, true);
    } else {
        LyAnaTabBasliklar->show();
        frTabBaslik->BaslikEkle(GetUiText(329), seciliyap == 1 ? 0 : 1, -1, 1);
        frTabBaslik->BaslikEkle(baslikstr, seciliyap, -1, Tekilindex, true);
    }
    if (seciliyap == 1)
        HandleRoomTabClick(Tekilindex);
    yerlesimAyarla();
    MasaIciSolUstImageYenile(Tekilindex);
}

void TfrTabAnaOdaIci::AnaTabBaslikCikartOrtak(int tekilindis)
{
    const bool seciliydi = frTabBaslik->selectedHeader()
                           && frTabBaslik->selectedHeader() == [&]() -> TMyButtonRect * {
                                  for (TMyButtonRect *h : frTabBaslik->headers())
                                      if (h->GetIndex() == tekilindis)
                                          return h;
                                  return nullptr;
                              }();
    frTabBaslik->BaslikCikart(tekilindis);
    if (frTabBaslik->GetBaslikAdet() <= 1) {
        frTabBaslik->basliklariTemizle();
        LyAnaTabBasliklar->hide();
        ShowRoomVirtualTab(0);
    } else {
        // The removed tab's page goes first (the room), so that the strip comes back when the
        // table was the page shown.
        if (seciliydi || (tekilindis == 2 && m_aktifSanalTab == 1))
            frTabBaslik->BuBasligaGercektenBasilmisGibiYap(1);
        if (LyAnaTabBasliklar->isHidden() && m_aktifSanalTab != 1)
            LyAnaTabBasliklar->show();
    }
    yerlesimAyarla();
    MasaIciSolUstImageYenile(tekilindis);
}

bool TfrTabAnaOdaIci::OdaSekmeleriGosterimde() const { return LyAnaTabBasliklar && !LyAnaTabBasliklar->isHidden(); }

void TfrTabAnaOdaIci::OdaSekmeleriniAcKapa()
{
    if (frTabBaslik->GetBaslikAdet() == 0)
        return;
    LyAnaTabBasliklar->setVisible(LyAnaTabBasliklar->isHidden());
    yerlesimAyarla();
}

void TfrTabAnaOdaIci::KisiListesiAnaMenuGizle()
{
    if (RecKisiListesi->isHidden() && RecAnaMenu->isHidden())
        return;
    RecKisiListesi->hide();
    RecAnaMenu->hide();
    yerlesimAyarla();
    frAltYapi.OyunIsleri().HandleTableEvent(45, QString(), QString(), QString(), QString(), QString());
}

void TfrTabAnaOdaIci::MasaIciSolUstImageYenile(int Tekilindex)
{
    // The table's top-left icon follows the strip (shown, a message mark); the table's own tab
    // changes nothing there.
    if (Tekilindex == 2 || !IsTableGame(frAltYapi.oyunNo()))
        return;
    frAltYapi.OyunIsleri().HandleTableEvent(52, QString(), QString(), QString(), QString(), QString());
}

void TfrTabAnaOdaIci::HandleRoomTabClick(int id)
{
    frAltYapi.KlavyeYokEtOrtak();
    if (id != 3 && frOzeller && frOzeller->MesajGelenVarMi())
        frTabBaslik->SetBaslikMesajGeldi(3, true);
    // Every page but the table's shows the strip (the way back to the table).
    if (id != 2 && LyAnaTabBasliklar->isHidden() && frTabBaslik->GetBaslikAdet() > 0) {
        LyAnaTabBasliklar->show();
        yerlesimAyarla();
    }
    switch (id) {
    case 1:
        ShowRoomVirtualTab(0);
        break;
    case 2:
        ShowRoomVirtualTab(1);
        LyAnaTabBasliklar->hide();
        yerlesimAyarla();
        MasaIciSolUstImageYenile(1);
        break;
    case 3:
        ShowRoomVirtualTab(2);
        if (frOzeller)
            frOzeller->EkrandakiYaziAlaniSonaKaydir();
        break;
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
        ShowRoomVirtualTab(id - 1);
        break;
    default:
        break;
    }
}

void TfrTabAnaOdaIci::TabSec(int tekilIndis)
{
    if (!frTabBaslik->BuBasligaGercektenBasilmisGibiYap(tekilIndis))
        HandleRoomTabClick(tekilIndis);
}

void TfrTabAnaOdaIci::ShowRoomVirtualTab(int i)
{
    if (i < 0 || i > 7)
        return;
    if (m_aktifSanalTab >= 0)
        SanalTablar[size_t(m_aktifSanalTab)]->hide();
    SanalTablar[size_t(i)]->show();
    SanalTablar[size_t(i)]->raise();
    m_aktifSanalTab = i;
}

void TfrTabAnaOdaIci::TabYokEt(int tabNo)
{
    QPointer<TfrTabAnaOdaIci> ben(this);
    QTimer::singleShot(0, this, [ben, tabNo] {
        if (!ben)
            return;
        bool silindi = false;
        if (tabNo == 6 && ben->frSikayetler) {
            ben->frSikayetler->deleteLater();
            ben->frSikayetler = nullptr;
            silindi = true;
        } else if (tabNo == 7 && ben->frGenelMesaj) {
            ben->frGenelMesaj->deleteLater();
            ben->frGenelMesaj = nullptr;
            silindi = true;
        }
        if (silindi)
            ben->AnaTabBaslikCikartOrtak(tabNo);
    });
}

// ---------------------------------------------------------------- panels

void TfrTabAnaOdaIci::KisiListesiGoster()
{
    RecAnaMenu->hide();
    RecKisiListesi->show();
    yerlesimAyarla();
    m_nickListesi->GorunurOlduBarlariAyarla();
    m_nickListesi->Yenile();
}

void TfrTabAnaOdaIci::NickListesiYCarpanAyarla(double yc) { m_nickListesi->SetSatirH(26 * yc); }

bool TfrTabAnaOdaIci::KelvozIkonClickOrtak(bool uyarivar)
{
    if (m_ekranlar.DigerUygulamalarGoster())
        return true;
    if (uyarivar)
        ipucu(GetUiText(358), 5000);
    return false;
}

bool TfrTabAnaOdaIci::GenelMesajPaneliVar() const { return frGenelMesaj != nullptr; }

void TfrTabAnaOdaIci::GenelMesajaEkle(const QString &yazi, TAlphaColor renk, bool koyu)
{
    if (frGenelMesaj)
        frGenelMesaj->SatirEkle(yazi, renk, koyu);
}

void TfrTabAnaOdaIci::GenelSatirGeldi(const QString &nick, const QString &yazi, TAlphaColor renk, bool normal)
{
    if (!frGenelMesaj)
        return;
    frGenelMesaj->SatirEkle(yazi, renk, false);
    TDMBaglantiIsleri *dmb = frAltYapi.Dmb();
    if (normal && (!dmb || nick != dmb->Nickim) && m_aktifSanalTab != 6)
        frTabBaslik->SetBaslikMesajGeldi(7, true);
}

IOzelPaneller *TfrTabAnaOdaIci::OzelPaneller() { return frOzeller; }

void TfrTabAnaOdaIci::OzelMesajAc(const QString &nick, uint8_t seciliyap)
{
    if (!frOzeller || nick.isEmpty())
        return;
    // The unread mark of the one other conversation survives the switch.
    if (seciliyap == 1 && frTabBaslik->GetBaslikMesajGeldi(3) && frOzeller->PanelAdet() == 1
        && frOzeller->Nickler().value(0) != nick)
        frOzeller->BaslikIsaretle(frOzeller->Nickler().value(0));
    AnaTabBaslikEkle(seciliyap, 3, GetUiText(328));
    frOzeller->Ekle(nick, seciliyap);
    // In chat rooms a conversation opened counts for the shell's advert rule.
    if (frAltYapi.oyunNo() == xxChat)
        frAltYapi.ReklamSayaciniArtir();
}

// A conversation whose nick left stays readable and says so (it closes from its own row).
void TfrTabAnaOdaIci::KisiAyrildiOzelKapat(const QString &nick)
{
    if (frOzeller)
        frOzeller->KisiAyrildi(nick);
}

void TfrTabAnaOdaIci::OzelSekmeleriIsaretle(const QString &nick)
{
    if (!frOzeller)
        return;
    if (m_aktifSanalTab != 2)
        frTabBaslik->SetBaslikMesajGeldi(3, true);
    if (frOzeller->EkrandakiFr() == nullptr || frOzeller->EkrandakiFr()->Nick() != nick)
        frOzeller->BaslikIsaretle(nick);
}

void TfrTabAnaOdaIci::OzelMesajiBulMesajEkle(const QString &nick, const QString &yazi, TAlphaColor renk, uint8_t tur,
                                             uint8_t isaret)
{
    if (!frOzeller)
        return;
    frOzeller->OzelMesajiBulMesajEkle(nick, yazi, renk, false, false, isaret);
    frOzeller->TeklifSonucuGeldi(nick, tur);
}

void TfrTabAnaOdaIci::EnIyilerButonunuAc(int tur)
{
    const int tag = tur == 1 ? -14 : (tur == 2 ? -23 : -24);
    if (TMyButtonRect *b = TagDugmesi(tag))
        b->SetEnable(true);
}

void TfrTabAnaOdaIci::ProfilimButonunuAc()
{
    if (TMyButtonRect *b = TagDugmesi(-11))
        b->SetEnable(true);
}

void TfrTabAnaOdaIci::ArkadasListemButonunuAc()
{
    if (TMyButtonRect *b = TagDugmesi(-12))
        b->SetEnable(true);
}

bool TfrTabAnaOdaIci::FotoKabulAcik() const
{
    TIsikliResim *f = ResimDugmesi(QStringLiteral("iRFotokabul"));
    return f && f->Checked;
}

void TfrTabAnaOdaIci::BildirimYaz(const QString &satir, TAlphaColor renk)
{
    if (BildirimlerYazismaAlani)
        BildirimlerYazismaAlani->YaziEkle(satir, true, renk, false, false);
}

void TfrTabAnaOdaIci::BildirimButonunuIsaretle()
{
    if (!MyBRBildirim)
        return;
    MyBRBildirim->show();
    MyBRBildirim->SetMesajGeldi(true);
    yerlesimAyarla();
}

void TfrTabAnaOdaIci::SikayetleriGoster(const QStringList &satirlar)
{
    if (!frSikayetler) {
        QPointer<TfrTabAnaOdaIci> ben(this);
        frSikayetler = new TfrSikayetler(SanalTablar[5], frAltYapi, [ben] {
            if (ben)
                ben->TabYokEt(6);
        });
    }
    frSikayetler->SatirlariEkle(satirlar);
    AnaTabBaslikEkle(2, 6, GetUiText(355));
}

void TfrTabAnaOdaIci::transkriptGoster(TYazismaAlani *alan, const QString &baslik)
{
    TDmMyDialog *d = frAltYapi.MyDialog();
    if (!alan || !d)
        return;
    auto *p = new TfrPencereTamam(d, baslik, GetUiText(10), xcarpan, ycarpan, 4);
    DockLayout::setMargins(alan, QMarginsF(xcarpan, 0, 0, 0));
    p->AlanaGorseliEkle(alan, true);
    d->MyFrameDialog(p, 0, 0, false, 4, 0, RoundToInt(300 * xcarpan), RoundToInt(276 * ycarpan));
    alan->SonaKaydir();
}

// ---------------------------------------------------------------- teardown

bool TfrTabAnaOdaIci::DestroyOrtak(bool)
{
    if (dahaoncegirdim)
        return true;
    dahaoncegirdim = true;
    kaydirtimer.stop();
    OzelKapaliTimer.stop();
    if (m_nickListesi) {
        m_nickListesi->hide();
        delete m_nickListesi;
        m_nickListesi = nullptr;
    }
    delete frOzeller;
    frOzeller = nullptr;
    delete frGenelMesaj;
    frGenelMesaj = nullptr;
    delete frSikayetler;
    frSikayetler = nullptr;
    delete BildirimlerYazismaAlani;
    BildirimlerYazismaAlani = nullptr;
    return true;
}

// ---------------------------------------------------------------- room and server change

bool TfrTabAnaOdaIci::MasadaOlmaDurumuVarMi() const
{
    TDMBaglantiIsleri *dmb = frAltYapi.Dmb();
    return IsTableGame(frAltYapi.oyunNo()) && dmb && dmb->BenimMasaNo != 0 && SanalTablar[1]->children().size() > 0;
}

bool TfrTabAnaOdaIci::OdaSunucuDegistirmeOrtakKontrol(bool sadecemasakontrolu)
{
    auto red = [&](int metin) {
        ipucu(GetUiText(metin), 4000, 2);
        return false;
    };
    if (MasadaOlmaDurumuVarMi())
        return red(396);
    if (sadecemasakontrolu)
        return true;
    TDMBaglantiIsleri *dmb = frAltYapi.Dmb();
    const bool uye = dmb && dmb->ParaliCesitNom != 0;
    if (!uye && !frAltYapi.odaSunucuDegistirebilir())
        return red(162);
    if (frAltYapi.CanliKameraBaglantisi() != 0)
        return red(354);
    if (!uye) {
        uint8_t &say = frAltYapi.odaSunucuDegistirebilirsay();
        if (say < 3) {
            ++say;
            return true;
        }
        return red(253);
    }
    return true;
}

// ---------------------------------------------------------------- dispatchers

void TfrTabAnaOdaIci::HandleRoomMenuClick(QObject *sender, int tag)
{
    auto *b = qobject_cast<TMyButtonRect *>(sender);
    if (!b || qobject_cast<TIsikliResim *>(sender))
        return;
    frAltYapi.KlavyeYokEtOrtak();
    TDMBaglantiIsleri *dmb = frAltYapi.Dmb();
    switch (tag) {
    case -1:
    case -10:
        NickimeTikladimOrtak(dmb ? dmb->Nickim : QString());
        break;
    case -2:
        break;
    case -3:
        m_nickListesi->Sirala(ssNick);
        break;
    case -4:
        m_nickListesi->Sirala(ssPuan);
        break;
    case -5:
        m_nickListesi->Sirala(ssMasa);
        break;
    case -6:
        m_nickListesi->Sirala(sscinsiyet);
        break;
    case -7:
        m_nickListesi->Sirala(ssYas);
        break;
    case -8:
        frAltYapi.OyunIsleri().ShowOpenTableForm();
        break;
    case -9:
        frAltYapi.OyunIsleri().HandleTableEvent(61, QString(), QString(), QString(), QString(), QString());
        break;
    case -11:
        profilimOrtak();
        break;
    case -12:
        if (!dmb || !frAltYapi.SuperlikVeMisafirKontrol(1, false))
            break;
        b->SetEnable(false);
        ArkadasListemiGonderDe(*dmb);
        break;
    case -13:
        if (!OdaSunucuDegistirmeOrtakKontrol(false))
            break;
        if (!IsOkeyFamily(frAltYapi.oyunNo()) || (dmb && dmb->TekSunucuVarmis))
            frAltYapi.OdaDegistirIste();
        else
            frAltYapi.DegistirCikisMenusu(2);
        break;
    case -14:
    case -23:
    case -24:
        if (!dmb)
            break;
        b->SetEnable(false);
        if (tag == -14)
            EnYuksekPuanlilariIsteGonder(*dmb);
        else if (tag == -23)
            EnCokKazananlariIsteGonder(*dmb);
        else
            EnPopulerleriIsteGonder(*dmb);
        break;
    case -16: {
        if (!frAltYapi.SuperlikVeMisafirKontrol(1, false))
            break;
        TDmMyDialog *d = frAltYapi.MyDialog();
        if (!d)
            break;
        QPointer<TfrTabAnaOdaIci> ben(this);
        d->MyInputDialog(QStringLiteral("Nick"), 0, QStringLiteral("NezamanGirdi"), 15, false, true, this,
                         [ben](const QString &id, TDialogResult_ r, const QString &metin) {
                             if (ben)
                                 ben->HandleLastSeenAnswer(id, r == drTamam, metin);
                         },
                         1);
        break;
    }
    case -18:
        if (IsOkeyOr101(frAltYapi.oyunNo())) {
            if (!frGenelMesaj) {
                QPointer<TfrTabAnaOdaIci> ben(this);
                frGenelMesaj = new TfrGenelMesaj(
                    SanalTablar[6], frAltYapi,
                    [ben](const QString &nick) {
                        if (ben)
                            ben->OzelMesajAc(nick, 1);
                    },
                    [ben] {
                        if (ben)
                            ben->TabYokEt(7);
                    });
                if (IsOkeyOr101ForPublicChat(frAltYapi.oyunNo()) && dmb)
                    GenelAcKapatPaketiGonder(*dmb, true);
            }
            AnaTabBaslikEkle(1, 7, GetUiText(583));
        }
        break;
    case -19:
        m_ekranlar.PuanAraliklariGoster();
        break;
    case -20:
        m_ekranlar.KameraTest(QString());
        break;
    case -21:
        m_ekranlar.SembollerGoster();
        break;
    case -22:
        frAltYapi.SuperlikBilgiGoster();
        break;
    case -25:
        if (MyBRBildirim) {
            MyBRBildirim->SetMesajGeldi(false);
            transkriptGoster(BildirimlerYazismaAlani, GetUiText(550));
        }
        break;
    case -26:
        if (dmb && dmb->BenMisafirmiyim()) {
            ipucu(GetUiText(170));
            break;
        }
        // The tab comes with the panel (no empty tab when there is no panel to show) and goes
        // with it: the panel's close removes it and selects the room.
        if (m_ekranlar.MessengerAc(SanalTablar[7], [ben = QPointer<TfrTabAnaOdaIci>(this)] {
                if (ben)
                    ben->AnaTabBaslikCikartOrtak(8);
            }))
            AnaTabBaslikEkle(1, 8, GetUiText(590));
        break;
    default:
        break;
    }
}

void TfrTabAnaOdaIci::HandleRoomBarImageClick(const QString &ad, QObject *)
{
    TDMBaglantiIsleri *dmb = frAltYapi.Dmb();
    if (ad == QLatin1String("iRIkonum")) {
        if (!IsTableGameForRoomMenu(frAltYapi.oyunNo()))
            return;
        if (dmb && dmb->BenMisafirmiyim())
            ipucu(GetUiText(170));
        else
            m_ekranlar.IkonSecmeGoster();
    } else if (ad == QLatin1String("iRCikis")) {
        CikisaBasildiOrtak();
    } else if (ad == QLatin1String("iRKisiListesi")) {
        RecAnaMenu->hide();
        RecKisiListesi->setVisible(RecKisiListesi->isHidden());
        yerlesimAyarla();
        if (!RecKisiListesi->isHidden()) {
            m_nickListesi->GorunurOlduBarlariAyarla();
            m_nickListesi->Yenile();
        }
        if (dmb)
            dmb->EkranOlayi(45);
    } else if (ad == QLatin1String("iRMenu")) {
        RecKisiListesi->hide();
        RecAnaMenu->setVisible(RecAnaMenu->isHidden());
        yerlesimAyarla();
        if (!RecAnaMenu->isHidden())
            SbAnaMenu->EnBasaKaydir();
        if (dmb)
            dmb->EkranOlayi(45);
    } else if (ad == QLatin1String("iROzelEngel")) {
        if (frAltYapi.GizliOpMuyum())
            return;
        ToggleSwitchImage(OzelMesajEngel);
        if (frAltYapi.oyunNo() != xxChat) {
            OzelKapaliTimer.stop();
            frAltYapi.SetOzelKapaliTut(OzelMesajEngel->Checked);
        }
        if (dmb)
            OzelIstemiyorumGonder(*dmb, OzelMesajEngel->Checked ? 1 : 0);
        // A tap beside this note does not close it.
        if (TDmMyDialog *d = frAltYapi.MyDialog())
            d->MyShowHint(GetUiText(OzelMesajEngel->Checked ? 165 : 164), 4000, ztZeminTiklanamaz, 1);
    } else if (ad == QLatin1String("iRDavetIptal")) {
        ToggleSwitchImage(DavetIptal);
        frAltYapi.SetDavetiptalTut(DavetIptal->Checked);
    } else if (ad == QLatin1String("iRTeklifIptal")) {
        // Chat rooms: no offers panel exists in this version, so only the switch flips.
        ToggleSwitchImage(ResimDugmesi(ad));
    } else if (ad == QLatin1String("iRFotokabul")) {
        if (frAltYapi.GizliOpMuyum())
            return;
        TIsikliResim *f = ResimDugmesi(ad);
        ToggleSwitchImage(f);
        if (dmb && f) {
            ChatFotoGonderebilirGonder(*dmb, f->Checked ? 1 : 0);
            if (!dmb->BenMisafirmiyim())
                ipucu(GetUiText(f->Checked ? 248 : 249));
        }
    } else if (ad == QLatin1String("iRYildiz")) {
        frAltYapi.SuperlikBilgiGoster();
    }
}

// ---------------------------------------------------------------- command routines

void TfrTabAnaOdaIci::CikisaBasildiOrtak()
{
    if (MasadaOlmaDurumuVarMi()) {
        ipucu(GetUiText(511));
        return;
    }
    frAltYapi.DegistirCikisMenusu(1);
}

void TfrTabAnaOdaIci::NickimeTikladimOrtak(const QString &nick)
{
    TDmMyDialog *d = frAltYapi.MyDialog();
    if (!d || nick.isEmpty())
        return;
    QPointer<TfrTabAnaOdaIci> ben(this);
    auto *f = new TfrNickimeTikladim(frAltYapi, nick, false, [ben] {
        if (ben)
            ben->profilimOrtak();
    });
    const QSize boyut = f->DialogBoyutu();
    d->MyFrameDialog(f, 20000, 0, true, 1, 0, boyut.width(), boyut.height());
}

void TfrTabAnaOdaIci::profilimOrtak()
{
    TDMBaglantiIsleri *dmb = frAltYapi.Dmb();
    if (!dmb)
        return;
    if (dmb->BenMisafirmiyim()) {
        ipucu(GetUiText(170));
        return;
    }
    if (TMyButtonRect *b = TagDugmesi(-11))
        b->SetEnable(false);
    if (frAltYapi.oyunNo() != xxChat)
        ProfilInceleGonder(*dmb, dmb->Nickim);
    else
        KayitliResmimiVerGonder(*dmb);
}

void TfrTabAnaOdaIci::HandleLastSeenAnswer(const QString &id, bool tamam, const QString &metin)
{
    if (!tamam || id != QLatin1String("NezamanGirdi"))
        return;
    const QString nick = AsciiUpperCase(TrimControl(metin));
    if (nick.isEmpty() || nick.size() > 15)
        return;
    if (TDMBaglantiIsleri *dmb = frAltYapi.Dmb())
        NezamanGirmisGonder(*dmb, nick);
}

void TfrTabAnaOdaIci::OpenPrivateFromNotice(const QString &satir)
{
    const qsizetype p = satir.indexOf(QStringLiteral(" > "));
    if (p < 0)
        return;
    const QString nick = satir.left(p);
    if (nick.size() > 2)
        OzelMesajAc(nick, 1);
}
