#include "shell/frGirisEkrani.h"
#include "shell/Yuvarla.h"

#include "common/GameCatalogue.h"
#include "common/Rounding.h"
#include "common/UiTexts.h"
#include "shell/KabukKaynaklari.h"
#include "shell/frOyunAltYapi.h"
#include "shell/ShellLog.h"
#include "ui/controls/SatirKlavyesi.h"
#include "ui/base/DockLayout.h"
#include "ui/base/Erisilebilirlik.h"
#include "ui/base/ImageWidget.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/controls/ImageButtons.h"
#include "ui/dialogs/DmMyDialog.h"
#include "ui/dialogs/OnayOdagi.h"
#include "ui/dialogs/DialogKlavyesi.h"

#include <QMouseEvent>
#include <QPointer>

namespace {

const char *const kDinlenme[7] = {"", "oyuncu", "yeni_hesap", "hatirla_unc", "kayit_guncelle", "misafir", "buton"};
const char *const kBasili[7] = {"", "oyuncu_p", "yeni_hesap_p", "hatirla_c", "kayit_guncelle_p", "misafir_p", "halka"};

using kabukolcu::R;

// A start picture is drawn at the size its control shows it, in device pixels, when the control
// is first painted: a vector picture drawn larger and then scaled down costs more and looks no
// better, and the text in some of them loads the fonts, which can wait until the window is up.
// (The start pictures are not among the image cache's names, so asking the cache first found
// nothing.) A missing picture leaves the control as it was.
void gosterildigiBoyuttaYukle(const QString &ad, ui::ImageWidget *resim)
{
    if (!KabukKaynakVarMi(ad))
        return;
    resim->setImageDrawer([ad](const QSize &piksel) { return KabukKaynakResmi(ad, piksel); });
}

// Assistive technology reads the online menu's tap regions as buttons (remember me as a check
// box) and presses them the way a tap does. The centre button's action is the back button's.
void bolgeleriTanimla(TfrGirisEkrani &g)
{
    // The names the pictures show (regions 1, 2 and 4) and the guest login's (region 5, whose
    // picture says "Misafir").
    static const char16_t *const kAdlar[6] = {u"", u"Üye Girişi", u"Yeni Hesap", u"", u"Kayıt Güncelle",
                                              u"Misafir Girişi"};
    for (int i = 1; i <= 5; ++i) {
        ui::ImageWidget *k = g.iKutu(i);
        QPointer<TfrGirisEkrani> ekran(&g);
        auto dokun = [ekran, i] {
            if (!ekran)
                return;
            const QPoint c = ekran->Kutu(i).center();
            ekran->isagMouseDown(c.x(), c.y());
            if (ekran)
                ekran->isagMouseUp(c.x(), c.y());
        };
        ui::ErisimTanimi t;
        t.yaprak = true;
        if (i == 3) {
            k->setAccessibleName(QStringLiteral("Beni Hatırla"));
            t.rol = QAccessible::CheckBox;
            t.degistir = dokun;
            t.durum = [ekran](QAccessible::State &s) {
                s.checkable = true;
                s.checked = ekran && ekran->hatirla();
            };
        } else {
            k->setAccessibleName(QString::fromUtf16(kAdlar[i]));
            t.rol = QAccessible::PushButton;
            t.bas = dokun;
        }
        ui::erisimTanimla(k, std::move(t));
    }
    // The centre button (its power picture is part of the panel's picture; the ring that marks
    // a press is hidden otherwise): a see-through region over it, a button named by what it does:
    // while back is on show it closes the online menu (the back button's action, but a name of
    // its own, so the two are told apart), else it asks to quit.
    QPointer<TfrGirisEkrani> ekran(&g);
    ui::ErisimTanimi t;
    t.rol = QAccessible::PushButton;
    t.yaprak = true;
    t.ad = [ekran] {
        return ekran && ekran->iGeri() && ekran->iGeri()->isVisibleTo(ekran) ? TfrGirisEkrani::OnlineMenuyuKapatAdi()
                                                                             : GetUiText(296);
    };
    t.bas = [ekran] {
        if (ekran)
            ekran->OrtaTusKapatOrtak();
    };
    ui::erisimTanimla(g.iGuc(), std::move(t));
}

// Tab follows the eye: the online picture's regions from the top down (member login, remember
// me, then the update region, the centre button and the guest region side by side, new account),
// then back; the offline
// column's buttons from the top down (the row put in front first). Only one of the two faces is
// visible at a time. Back is never a face's first focus, and Return on remember me logs in as a
// member (Space ticks it).
void sekmeSirasiniKur(TfrGirisEkrani &g, int ondeIndis)
{
    QList<QWidget *> sira;
    for (int i : {1, 3, 4})
        sira << g.iKutu(i);
    sira << g.iGuc();
    for (int i : {5, 2})
        sira << g.iKutu(i);
    if (g.iGeri()) {
        sira << g.iGeri();
        ui::odakSonda(g.iGeri());
    }
    if (g.SutunButonu(ondeIndis))
        sira << g.SutunButonu(ondeIndis);
    for (int i : {0, 1, 4, 3, 2})
        if (i != ondeIndis && g.SutunButonu(i))
            sira << g.SutunButonu(i);
    for (qsizetype i = 1; i < sira.size(); ++i)
        QWidget::setTabOrder(sira[i - 1], sira[i]);
    ui::erisimVarsayilanDugmesi(g.isag(), g.iKutu(1));
}

} // namespace

TfrGirisEkrani::TfrGirisEkrani(TfrOyunAltYapi &kabuk, QWidget *zemin, bool onlineMod)
    : QWidget(zemin), frAltYapi(kabuk)
{
    m_hatirla = false;
    m_seciliIndis = -1;
    setObjectName(QStringLiteral("frGirisEkrani%1").arg(frAltYapi.TekilIsimNumaraVer()));
    m_LyNasilOynanir = nullptr;
    m_onlineMod = onlineMod;
    setGeometry(0, 0, frAltYapi.DikeyEkranHVer(), frAltYapi.DikeyEkranWVer());
    if (zemin)
        ui::DockLayout::place(this, zemin, ui::Align::Client);

    ibackground = new ui::ImageWidget(this);
    ibackground->setObjectName(QStringLiteral("ibackground"));
    ibackground->setGeometry(0, 0, frAltYapi.DikeyEkranHVer(), frAltYapi.DikeyEkranWVer());
    gosterildigiBoyuttaYukle(QStringLiteral("background"), ibackground);
    m_isol = new ui::ImageWidget(this);
    m_isol->setObjectName(QStringLiteral("isol"));
    m_isol->setHitTest(false);
    m_isag = new ui::ImageWidget(this);
    m_isag->setObjectName(QStringLiteral("isag"));
    m_isag->installEventFilter(this);
    uint8_t tekKisilik = 0;
    m_sagYuzBekliyor = !m_onlineMod && GetSinglePlayerMode(frAltYapi.oyunNo(), frAltYapi.MyPlatForm(), tekKisilik);
    ResimYerlesimi();
    KutulariHesapla();

    m_hatirla = frAltYapi.DosyadanOkuInt(QStringLiteral("Ayarlar"), QStringLiteral("benihatirla"), 0) == 1;
    if (frAltYapi.exeSurumu() != TExeSDegil)
        m_hatirla = false;
    for (int i = 1; i <= 6; ++i) {
        auto *k = new ui::ImageWidget(m_isag);
        k->setObjectName(QStringLiteral("iKutu%1").arg(i));
        k->setGeometry(Kutular[size_t(i)]);
        k->setHitTest(false);
        iKutular[size_t(i)] = k;
    }
    m_iGuc = new QWidget(m_isag);
    m_iGuc->setObjectName(QStringLiteral("iGuc"));
    m_iGuc->setGeometry(Kutular[6]);
    m_iGuc->setAttribute(Qt::WA_TransparentForMouseEvents); // a press is the picture's
    bolgeleriTanimla(*this);
    m_iGeri = nullptr;
    m_LyOffline = nullptr;

    uint8_t outFlag = 0;
    if (GetSinglePlayerMode(frAltYapi.oyunNo(), frAltYapi.MyPlatForm(), outFlag)) {
        const int H = frAltYapi.DikeyEkranHVer();
        const int W = frAltYapi.DikeyEkranWVer();
        const double X = frAltYapi.XCarpanVer();
        const double Y = frAltYapi.YCarpanVer();
        const int s = R(H * 40.0 / 480.0);
        const int h = R(s * 31.0 / 40.0);
        const QString S = frAltYapi.KaynakStrVer();
        m_iGeri = new TMyImageButton(QStringLiteral("iGeri"), this, &frAltYapi.ResimOnbellegi(), R(H - s - 8 * X),
                                     R(W - h - 8 * Y), s, h, QStringLiteral("geri_i") + S,
                                     QStringLiteral("geri_i_p") + S, [this](const QString &) { GeriEylemi(); });
        m_iGeri->setObjectName(QStringLiteral("iGeri"));
        m_iGeri->setAccessibleName(QStringLiteral("Geri"));
        // Escape on the online face goes back, as "Geri" does.
        ui::iptalTusuAta(m_isag, m_iGeri);
        SutunuKur(outFlag);
        sekmeSirasiniKur(*this, outFlag == 1 ? 1 : 0);
        SetOnlineMod(m_onlineMod);
    } else {
        BesYildizKontrol();
    }
    frAltYapi.ReklamGosterGosterme(true, false);
}

TfrGirisEkrani::~TfrGirisEkrani() = default;

void TfrGirisEkrani::ResimYerlesimi()
{
    const int H = frAltYapi.DikeyEkranHVer();
    const int W = frAltYapi.DikeyEkranWVer();
    const int L = R(H * 224.0 / 480.0);
    if (double(L) / W < 0.7) {
        const double hh = L * 320.0 / 224.0;
        m_isol->setGeometry(0, R((W - hh) / 2), L, int(hh));
    } else {
        const double ww = W * 224.0 / 320.0;
        m_isol->setGeometry(R((L - ww) / 2), 0, int(ww), W);
    }
    if (double(H - L) / W < 0.8) {
        const int ww = H - L;
        const double hh = ww * 320.0 / 256.0;
        m_isag->setGeometry(L, R((W - hh) / 2), ww, int(hh));
    } else {
        const double ww = W * 256.0 / 320.0;
        m_isag->setGeometry(L + R((H - L - ww) / 2), 0, int(ww), W);
    }
    const QString S = frAltYapi.KaynakStrVer();
    gosterildigiBoyuttaYukle(QStringLiteral("oyun") + S, m_isol);
    if (!m_sagYuzBekliyor)
        gosterildigiBoyuttaYukle(QStringLiteral("buton") + S, m_isag);
}

void TfrGirisEkrani::KutulariHesapla()
{
    const double w = m_isag->width();
    const double h = m_isag->height();
    for (int i = 1; i <= 6; ++i) {
        const auto &t = kTasarimKutular[size_t(i)];
        Kutular[size_t(i)] = QRect(R(t[0] * w / 256.0), R(t[1] * h / 320.0), R(t[2] * w / 256.0), R(t[3] * h / 320.0));
    }
}

int TfrGirisEkrani::BolgeBul(int x, int y) const
{
    for (int i = 1; i <= 6; ++i) {
        const QRect &k = Kutular[size_t(i)];
        if (x >= k.left() && x < k.left() + k.width() && y >= k.top() && y < k.top() + k.height())
            return i;
    }
    return -1;
}

void TfrGirisEkrani::DinlenmeGorunumu()
{
    if (m_sagYuzBekliyor) {
        iKutular[6]->setVisible(false);
        return;
    }
    const QString S = frAltYapi.KaynakStrVer();
    for (int i = 1; i <= 5; ++i) {
        QString ad = QLatin1String(kDinlenme[i]);
        if (i == 3)
            ad = m_hatirla ? QStringLiteral("hatirla_c") : QStringLiteral("hatirla_unc");
        frAltYapi.KaynaktanImageyeYukle(ad + S, iKutular[size_t(i)], false);
    }
    iKutular[6]->setVisible(false);
}

void TfrGirisEkrani::CreateSonrasiYap() { DinlenmeGorunumu(); }

void TfrGirisEkrani::SetOnlineMod(bool Modu)
{
    m_onlineMod = Modu;
    if (Modu && m_sagYuzBekliyor) {
        m_sagYuzBekliyor = false;
        gosterildigiBoyuttaYukle(QStringLiteral("buton") + frAltYapi.KaynakStrVer(), m_isag);
        DinlenmeGorunumu();
    }
    if (!m_iGeri || !m_LyOffline)
        return;
    m_LyOffline->setVisible(!Modu);
    m_isag->setVisible(Modu);
    m_iGeri->setVisible(Modu);
    // The face shown now starts at its first control, never at a hidden one or at back.
    IlkOdagiVer();
}

void TfrGirisEkrani::IlkOdagiVer()
{
    if (m_LyOffline && m_isag)
        ui::ilkKontroleOdaklan(m_onlineMod ? static_cast<QWidget *>(m_isag) : m_LyOffline);
}

QWidget *TfrGirisEkrani::SatirEkle(int satirNo, int indis, const QString &yazi, const QString &ad, bool onde)
{
    const double X = frAltYapi.XCarpanVer();
    const double Y = frAltYapi.YCarpanVer();
    auto *satir = new QWidget(m_LyOffline);
    satir->setObjectName(QStringLiteral("LySatir%1").arg(satirNo));
    satir->setProperty("satirNo", satirNo);
    satir->setGeometry(0, int(satirNo * 38 * Y), m_LyOffline->width(), int(38 * Y));
    ui::DockLayout::place(satir, m_LyOffline, onde ? ui::Align::MostTop : ui::Align::Top,
                          QMarginsF(5 * X, onde ? 9 * Y : 0, 5 * X, 9 * Y));
    auto *b = new TMyButtonRect(yazi, ad, indis, TMyButtonRectTur::brtButton, satir, ui::Align::Client,
                                Qt::AlignLeft | Qt::AlignVCenter, R(frAltYapi.CihazaGoreFontVer(14)), R(6 * X),
                                0xFFF7F7C3, 0xFF67B7E7, 0xFFFFC038,
                                [this](QObject *, int i, const QString &) { SutunTiklandi(i); }, false, true,
                                QString());
    b->setObjectName(ad);
    b->setOpacity(0.8);
    m_butonlar[size_t(indis)] = b;
    return satir;
}

void TfrGirisEkrani::SutunuKur(uint8_t outFlag)
{
    const double X = frAltYapi.XCarpanVer();
    const double Y = frAltYapi.YCarpanVer();
    const int W = frAltYapi.DikeyEkranWVer();
    m_LyOffline = new QWidget(this);
    m_LyOffline->setObjectName(QStringLiteral("LyOffline"));
    const double w = 155 * X;
    const double h = Y * 9 * 6 + Y * 38 * 5;
    m_LyOffline->setGeometry(int(m_isag->x() + (m_isag->width() - w) / 2), int((W - h) / 2), int(w), int(h));
    SatirEkle(1, 0, GetUiText(508), QStringLiteral("MyBTekKisi"), outFlag == 0);
    if (!IsKdvliOr51ForStartScreen(frAltYapi.oyunNo()))
        SatirEkle(2, 1, GetUiText(509), QStringLiteral("MyBOnline"), outFlag == 1);
    m_LyNasilOynanir = SatirEkle(3, 4, GetUiText(530), QStringLiteral("MyBNasil"), false);
    m_LyDigerUygulamalar = SatirEkle(4, 3, GetUiText(525), QStringLiteral("MyBDiger"), false);
    m_LyCikis = SatirEkle(5, 2, GetUiText(296), QStringLiteral("MyBCikis"), false);
    // The column is a menu: Up, Down, Home and End move over its keys.
    ui::satirKlavyesiKur(m_LyOffline, m_LyOffline);
    OfflineLayoutTekrarAyarla(true);
}

TMyButtonRect *TfrGirisEkrani::SutunButonu(int indis) const
{
    if (indis < 0 || indis > 4)
        return nullptr;
    return m_butonlar[size_t(indis)];
}

void TfrGirisEkrani::OfflineLayoutTekrarAyarla(bool besYildizaBak)
{
    if (m_LyOffline) {
        const double Y = frAltYapi.YCarpanVer();
        const int W = frAltYapi.DikeyEkranWVer();
        int n = 3;
        if (frAltYapi.MyPlatForm() == xxIOS && !frAltYapi.WebdenAyar.iOsCikisButonuOlsun) {
            m_LyCikis->setVisible(false);
            n = 2;
        }
        const bool nasil = ShowsHowToPlayButton(frAltYapi.oyunNo(), frAltYapi.MyPlatForm(), frAltYapi.exeSurumu())
            && frAltYapi.WebdenAyar.ayarlarAlindi;
        m_LyNasilOynanir->setVisible(nasil);
        if (nasil)
            ++n;
        const bool diger = frAltYapi.GetDigerUygulamalarAdet() != 0;
        m_LyDigerUygulamalar->setVisible(diger);
        if (diger)
            ++n;
        const double h = Y * 9 * (n + 1) + Y * 38 * n;
        m_LyOffline->setGeometry(m_LyOffline->x(), int((W - h) / 2), m_LyOffline->width(), int(h));
        // The rows stand in their numbers' order: one hidden at the last layout kept its old place.
        for (QWidget *satir : m_LyOffline->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            satir->move(satir->x(), int(satir->property("satirNo").toInt() * 38 * Y));
        ui::DockLayout::realign(m_LyOffline);
    }
    if (besYildizaBak)
        BesYildizKontrol();
}

void TfrGirisEkrani::BesYildizKontrol()
{
    // The rate-the-app prompt exists on mobile platforms only; when it is not shown the
    // new-app check runs.
    IKabukReklamlar *r = frAltYapi.Reklamlar();
    if (!r)
        return;
    if (!frAltYapi.StoreAdresim.isEmpty() && IsMobilePlatform(frAltYapi.MyPlatForm()) && r->BesYildizKontrolOrtak())
        return;
    r->YeniUygulamaCiktiKontrolOrtak();
}

bool TfrGirisEkrani::eventFilter(QObject *o, QEvent *e)
{
    if (o == m_isag) {
        switch (e->type()) {
        case QEvent::MouseButtonPress: {
            auto *me = static_cast<QMouseEvent *>(e);
            isagMouseDown(R(me->position().x()), R(me->position().y()));
            return true;
        }
        case QEvent::MouseMove: {
            auto *me = static_cast<QMouseEvent *>(e);
            isagMouseMove(R(me->position().x()), R(me->position().y()));
            return true;
        }
        case QEvent::MouseButtonRelease: {
            auto *me = static_cast<QMouseEvent *>(e);
            isagMouseUp(R(me->position().x()), R(me->position().y()));
            return true;
        }
        default:
            break;
        }
    }
    return QWidget::eventFilter(o, e);
}

void TfrGirisEkrani::isagMouseDown(int x, int y)
{
    if (m_seciliIndis != -1)
        return;
    const int i = BolgeBul(x, y);
    if (i < 0)
        return;
    if (i == 6) {
        OrtaTusKapatOrtak();
        return;
    }
    m_seciliIndis = i;
    if (i == 3)
        return;
    const QString S = frAltYapi.KaynakStrVer();
    frAltYapi.KaynaktanImageyeYukle(QLatin1String(kBasili[i]) + S, iKutular[size_t(i)], false);
    frAltYapi.KaynaktanImageyeYukle(QStringLiteral("halka") + S, iKutular[6], false);
    iKutular[6]->setVisible(true);
}

void TfrGirisEkrani::isagMouseMove(int x, int y)
{
    if (m_seciliIndis == -1)
        return;
    const QRect &k = Kutular[size_t(m_seciliIndis)];
    if (x >= k.left() && x < k.left() + k.width() && y >= k.top() && y < k.top() + k.height())
        return;
    const int eski = m_seciliIndis;
    m_seciliIndis = -1;
    if (eski != 3) {
        gosterildigiBoyuttaYukle(QStringLiteral("buton") + frAltYapi.KaynakStrVer(), m_isag);
        CreateSonrasiYap();
    }
}

void TfrGirisEkrani::isagMouseUp(int, int)
{
    if (m_seciliIndis == -1)
        return;
    const int i = m_seciliIndis;
    m_seciliIndis = -1;
    if (i == 3) {
        if (frAltYapi.exeSurumu() != TExeSDegil)
            return;
        m_hatirla = !m_hatirla;
        frAltYapi.KaynaktanImageyeYukle((m_hatirla ? QStringLiteral("hatirla_c") : QStringLiteral("hatirla_unc"))
                                            + frAltYapi.KaynakStrVer(),
                                        iKutular[3], false);
        frAltYapi.DosyayaYazInt(QStringLiteral("ayarlar"), QStringLiteral("benihatirla"), m_hatirla ? 1 : 0);
        return;
    }
    CreateSonrasiYap();
    switch (i) {
    case 1:
        frAltYapi.AmacHangiEkranaGitmek = ekrKayitliGiris;
        break;
    case 2:
        frAltYapi.AmacHangiEkranaGitmek = ekrUyeOlSecim;
        break;
    case 4:
        frAltYapi.AmacHangiEkranaGitmek = ekrKayitGuncelle;
        break;
    case 5:
        frAltYapi.AmacHangiEkranaGitmek = ekrMisafirGirisi;
        break;
    default:
        return;
    }
    frAltYapi.OkTuslarinaBastimTimerIle();
}

void TfrGirisEkrani::GeriEylemi()
{
    if (!m_iGeri || !m_LyOffline)
        return;
    if (IsOkeyFamily(frAltYapi.oyunNo())) {
        SetOnlineMod(false);
        return;
    }
    // Other games leave online mode by dropping the connection; the disconnect handling brings
    // the offline face back.
    frAltYapi.Navigasyon().MesajTabindaGoster(GetUiText(510) + QStringLiteral("..."), false);
    frAltYapi.kopuncaGirisEkraninaOfflineModdaGec = true;
    frAltYapi.Oturum().BaglantiyiUcur();
}

void TfrGirisEkrani::OrtaTusKapatOrtak()
{
    if (m_iGeri && m_iGeri->isVisibleTo(this)) {
        GeriEylemi();
        return;
    }
    if (frAltYapi.MyPlatForm() == xxIOS && !frAltYapi.WebdenAyar.iOsCikisButonuOlsun)
        return;
    if (TDmMyDialog *d = frAltYapi.MyDialog()) {
        QPointer<TfrOyunAltYapi> kabuk(&frAltYapi);
        d->MyMsgdialog(GetUiText(274), 10000, QStringLiteral("UygulamadanCikis"), this,
                       [kabuk](const QString &, TDialogResult_ sonuc) {
                           if (sonuc == drTamam && kabuk)
                               kabuk->UygulamayiKapat();
                       },
                       1);
        IptalOdakli(d, 1);
    }
}

void TfrGirisEkrani::SutunTiklandi(int indis)
{
    if (!m_iGeri || !m_LyOffline)
        return;
    switch (indis) {
    case 0:
        frAltYapi.TekKisiOyunuAc();
        break;
    case 1:
        frAltYapi.BaglanmayaBasla(0);
        break;
    case 2:
        frAltYapi.UygulamayiKapat();
        break;
    case 3:
        if (IKabukReklamlar *r = frAltYapi.Reklamlar())
            r->DigerUygulamalarGoster();
        else
            qCInfo(lcShell) << "the other-apps row needs the adverts, which this build does not have yet";
        break;
    case 4:
        frAltYapi.Navigasyon().NasilOynanirGoster();
        break;
    default:
        break;
    }
}
