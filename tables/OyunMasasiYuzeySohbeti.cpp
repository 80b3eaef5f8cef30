// The online table surface's chat: the chat panel (input, quick messages, animations, colour,
// bold, italic, no-filter, complaint), the people at the table and their list, the speech balloons
// and where they sit, and the lines that come in. Member functions of TOyunMasasiYuzey (owned by
// the game frame); main thread only.

#include "tables/OyunMasasiYuzey.h"

#include "tables/OyunMasasiYuzeyOrtak.h"
#include "common/GameCatalogue.h"
#include "common/Rounding.h"
#include "common/UiTexts.h"
#include "protocol/TableOptions.h"
#include "protocol/session/requests/ExtendedRequests.h"
#include "protocol/session/requests/TableRequests.h"
#include "tables/Animasyonlar.h"
#include "tables/IAltYapiKabuk.h"
#include "tables/MasaArkaPlani.h"
#include "tables/NickListesi.h"
#include "tables/TablesLog.h"
#include "tables/YuzeyParcalari.h"
#include "tables/frHediyeGonder.h"
#include "tables/frOyunMasasiNickTik.h"
#include "tables/OfflineOyunMasasiYuzey.h"
#include "tables/frOyunOzellikleriVeMasaAcma.h"
#include "ui/base/Clock.h"
#include "ui/base/Erisilebilirlik.h"
#include "ui/base/ImageWidget.h"
#include "ui/base/LabelWidget.h"
#include "ui/base/RectWidget.h"
#include "ui/base/TextMetrics.h"
#include "ui/controls/MyAnimImage.h"
#include "ui/controls/MyButtonRect.h"
#include "ui/controls/MyEdit.h"
#include "ui/controls/MyProgressBar.h"
#include "ui/controls/SohbetBalonu.h"
#include "ui/controls/YazismaAlani.h"
#include "ui/dialogs/DmMyDialog.h"
#include "ui/dialogs/OnayOdagi.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>
#include <cmath>

using namespace oyunmasasiyuzey;

void TOyunMasasiYuzey::MasaNickleriniAyarla(const QStringList &nickler)
{
    m_masaNickleri.clear();
    for (const QString &n : nickler) {
        const QString s = DuzYazi(n, 32, false);
        if (!s.isEmpty() && !m_masaNickleri.contains(s) && !(m_baglanti && s == m_baglanti->Nickim()) &&
            m_masaNickleri.size() < 64)
            m_masaNickleri << s;
    }
    MasaKisileriniYenile();
}

void TOyunMasasiYuzey::MasayaNickEkle(const QString &nick)
{
    const QString n = DuzYazi(nick, 32, false);
    if (n.isEmpty() || m_masaNickleri.contains(n) || (m_baglanti && n == m_baglanti->Nickim()) ||
        m_masaNickleri.size() >= 64)
        return;
    m_masaNickleri << n;
    MasaKisileriniYenile();
}

void TOyunMasasiYuzey::MasadanNickCikar(const QString &nick)
{
    m_masaNickleri.removeAll(nick);
    MasaKisileriniYenile();
}

int32_t TOyunMasasiYuzey::MasaKisisininPuani(const QString &nick) const
{
    if (m_baglanti && nick == m_baglanti->Nickim())
        return m_baglanti->Puanim();
    const IOyunOturumu *o = m_kabuk ? m_kabuk->DMBaglantiIsleri() : nullptr;
    return o ? o->NickListesiPuanVer(nick) : 0;
}

QStringList TOyunMasasiYuzey::masaKisileriSirali() const
{
    return m_kisiModeli ? m_kisiModeli->GorunumSirasi() : QStringList();
}

TNickListesi *TOyunMasasiYuzey::masaNickListesi() const { return m_kisiListesi.data(); }

void TOyunMasasiYuzey::MasaNickListesiniSirala(TNickSirasi sira)
{
    // By points the highest first, by nick from A; the same key again turns the order round, as
    // the room's list does.
    m_nickAzalan = sira == TNickSirasi::Puan;
    m_nickSirasi = sira;
    MasaKisileriniYenile(true);
}

void TOyunMasasiYuzey::NickSiraBasligiTiklandi(TNickSirasi sira)
{
    if (sira == m_nickSirasi) {
        m_nickAzalan = !m_nickAzalan;
        MasaKisileriniYenile(true);
    } else {
        MasaNickListesiniSirala(sira);
    }
}

void TOyunMasasiYuzey::MasaKisileriniYenile(bool basaDon)
{
    if (!m_kisiModeli)
        return;
    // The top row the user scrolled to (a sort of the model takes the view back to the top).
    int ustSatir = 0;
    if (m_kisiListesi && !basaDon)
        ustSatir = int(std::lround(-m_kisiListesi->contentPosition() / std::max(1.0, m_kisiListesi->SatirH())));
    // The user and the others at the table, each as a row of the room's list shows him: the
    // points with their band and "n o" for a player, "n i" for a watcher.
    QStringList kisiler;
    if (m_baglanti && !m_baglanti->Nickim().isEmpty())
        kisiler << m_baglanti->Nickim();
    kisiler << m_masaNickleri;
    kisiler.removeDuplicates();
    // Ties keep the nick order.
    std::sort(kisiler.begin(), kisiler.end(),
              [](const QString &a, const QString &b) { return QString::localeAwareCompare(a, b) < 0; });
    m_kisiModeli->Clear();
    for (const QString &nick : std::as_const(kisiler)) {
        TOyunKisi k;
        k.Nick = nick;
        k.Puan = MasaKisisininPuani(nick);
        k.MasaNo = m_masano;
        k.OyuncuMu = NickEkranYerNoVer(nick) != kYerYok ? 1 : 0;
        m_kisiModeli->Ekle(k, false, 0, 0);
    }
    m_kisiModeli->Sirala(m_nickSirasi == TNickSirasi::Puan ? ssPuan : ssNick, m_nickAzalan);
    if (m_kisiListesi) {
        m_kisiListesi->Yenile();
        if (ustSatir > 0)
            m_kisiListesi->SatiraKaydir(ustSatir);
    }
    for (const auto &[dugme, sira] : {std::pair{m_brNickSirala.data(), TNickSirasi::Nick},
                                      std::pair{m_brPuanSirala.data(), TNickSirasi::Puan}})
        if (dugme)
            dugme->SetSeciliyim(m_nickSirasi == sira);
}

void TOyunMasasiYuzey::BuildTableNickList(QWidget *cerceve)
{
    // The header row of the two sort keys, then the room's list over the table's own model; a
    // tap on a person opens his player menu.
    const int W = cerceve->width();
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
    m_brNickSirala = siraDugmesi(QStringLiteral("Nick"), QStringLiteral("NickSirala"), TNickSirasi::Nick, 0, nickW);
    m_brPuanSirala = siraDugmesi(GetUiText(286), QStringLiteral("PuanSirala"), TNickSirasi::Puan, nickW + 2,
                                 std::max(1, W - nickW - 2));
    // Made without a parent and then placed, as the room does (with a parent it would fill it).
    m_kisiListesi = new TNickListesi(nullptr, m_kisiModeli.get(), XCarpan, YCarpan, *m_saat);
    m_kisiListesi->setObjectName(QStringLiteral("MasaNickListesi"));
    m_kisiListesi->SetTiklama([this](const QString &nick) { HandleTableNickListAction(nick); });
    m_kisiListesi->setParent(cerceve);
    m_kisiListesi->setGeometry(0, h + 1, W, std::max(1, cerceve->height() - h - 1));
    m_kisiListesi->show();
    MasaKisileriniYenile();
}

void TOyunMasasiYuzey::HandleTableNickListAction(const QString &nick)
{
    if (m_eMesaj && m_eMesaj->hasFocus())
        m_eMesaj->clearFocus();
    if (m_baglanti && nick == m_baglanti->Nickim() && m_baglanti->BenMisafirmiyim())
        return;
    ShowNickMenu(nick);
}

void TOyunMasasiYuzey::SetMisafirSohbetBalonuX(float X)
{
    if (m_balonlar[0])
        m_balonlar[0]->move(RoundToInt(X), m_balonlar[0]->y());
}

void TOyunMasasiYuzey::SetMisafirSohbetBalonuY(float Y)
{
    if (m_balonlar[0])
        m_balonlar[0]->move(m_balonlar[0]->x(), RoundToInt(Y));
}

void TOyunMasasiYuzey::SetOyuncuSohbetBalonuX(uint8_t e, float X)
{
    if (e < m_kackisilik && m_balonlar[size_t(e) + 1])
        m_balonlar[size_t(e) + 1]->move(RoundToInt(X), m_balonlar[size_t(e) + 1]->y());
}

void TOyunMasasiYuzey::SetOyuncuSohbetBalonuY(uint8_t e, float Y)
{
    if (e < m_kackisilik && m_balonlar[size_t(e) + 1])
        m_balonlar[size_t(e) + 1]->move(m_balonlar[size_t(e) + 1]->x(), RoundToInt(Y));
}

float TOyunMasasiYuzey::GetSohbetBalonuDeger(uint8_t e, uint8_t Tur) const
{
    if (e >= m_kackisilik || !m_balonlar[size_t(e) + 1])
        return 0;
    const QWidget *b = m_balonlar[size_t(e) + 1];
    switch (Tur) {
    case 1:
        return float(b->x());
    case 2:
        return float(b->y());
    case 3:
        return float(b->width());
    case 4:
        return float(b->height());
    default:
        return 0;
    }
}

ui::TSohbetBalonu *TOyunMasasiYuzey::sohbetBalonu(uint8_t balonNo) const
{
    return balonNo <= m_kackisilik && balonNo < 5 ? m_balonlar[balonNo].data() : nullptr;
}

void TOyunMasasiYuzey::SohbetBalonuGoster(uint8_t balonNo, const QString &mesaj, int sure)
{
    if (balonNo > m_kackisilik || balonNo > 4 || sohbetAcik())
        return;
    if (balonNo != 0) {
        TSkorNick *r = skorNick(uint8_t(balonNo - 1));
        if (!r || r->isHidden())
            return;
    }
    if (ui::TSohbetBalonu *b = m_balonlar[balonNo]) {
        b->SohbetBalonuGoster(DuzYazi(mesaj, 200), std::max(0, sure));
        b->raise();
    }
}

// ---------------------------------------------------------------- icons

// ================================================================ table chat

void TOyunMasasiYuzey::BuildChatPanel()
{
    m_sohbet = yuzeyparcalari::DuzPanel(kontrolZemini(), QStringLiteral("Sohbet"), 0xFFF8F8F8, 0, nullptr, 0, 0);
    m_sohbet->setGeometry(0, 0, RoundToInt(m_ekrW), RoundToInt(m_ekrH));
    const int W = RoundToInt(m_ekrW);
    const int H = RoundToInt(m_ekrH);
    const int font = RoundToInt(12 * YCarpan);

    // Input row.
    const int satirY = RoundToInt(2 * YCarpan);
    const int satirH = RoundToInt(38 * YCarpan);
    const int slmW = satirH * 28 / 25;
    m_brSlm = Dugme(m_sohbet, GetUiText(400), QStringLiteral("MyBRSlm"), font, [this] { ToggleQuickMessageMenu(); });
    m_brSlm->setGeometry(RoundToInt(XCarpan), satirY, slmW, satirH);
    const int kare = satirH;
    auto *kapat = new TResimDugme(m_sohbet, QStringLiteral("iRCikis"), [this] { CloseTableChat(true); });
    kapat->setAccessibleName(GetUiText(319));
    kapat->setImage(Resim(QStringLiteral("kapat") + m_kaynakstr, QSize(kare, kare)));
    kapat->setGeometry(W - kare, satirY, kare, kare);
    m_brRenk = Dugme(m_sohbet, QString(), QStringLiteral("iRRenk"), font, [this] { ToggleColourMenu(); });
    m_brRenk->setAccessibleName(QStringLiteral("Renk"));
    m_brRenk->setGeometry(W - 2 * kare - RoundToInt(2 * XCarpan), satirY, kare, kare);
    m_brRenk->setRenk(m_yazirengim);
    m_brGonder = Dugme(m_sohbet, QStringLiteral("➤"), QStringLiteral("iRGonder"), RoundToInt(16 * YCarpan),
                       [this] {
                           if (m_eMesaj)
                               SendTableChatLine(m_eMesaj->text());
                       });
    m_brGonder->setAccessibleName(QStringLiteral("Gönder"));
    m_brGonder->setGeometry(W - 3 * kare - RoundToInt(4 * XCarpan), satirY, kare, kare);
    const int editX = RoundToInt(XCarpan) + slmW + RoundToInt(2 * XCarpan);
    m_eMesaj = new TMyEdit(m_sohbet, ui::Align::None, true, QString(), kMesajUzunlugu, RoundToInt(16 * YCarpan));
    m_eMesaj->setObjectName(QStringLiteral("EMesaj"));
    m_eMesaj->setAccessibleName(QStringLiteral("Masa mesajı"));
    m_eMesaj->setGeometry(editX, satirY, m_brGonder->x() - editX - RoundToInt(2 * XCarpan), satirH);
    m_eMesaj->installEventFilter(this);
    SetKoyu(false);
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
        r->setImage(Resim(QStringLiteral("gg8_0") + m_kaynakstr, QSize(k, k)));
        r->setGeometry((m_brAnimasyon->width() - k) / 2, (secH - k) / 2, k, k);
    }
    x += secH * 28 / 25 + RoundToInt(2 * XCarpan);
    const int genis = RoundToInt(70 * XCarpan);
    m_brKoyu = Dugme(m_sohbet, GetUiText(123), QStringLiteral("iRKoyu"), font, [this] { SetKoyu(!m_koyu); });
    m_brKoyu->setGeometry(x, secY, genis - RoundToInt(2 * XCarpan), secH);
    x += genis;
    m_brYatik = Dugme(m_sohbet, GetUiText(124), QStringLiteral("iRYatik"), font, [this] { SetYatik(!m_yatik); });
    m_brYatik->setGeometry(x, secY, genis - RoundToInt(2 * XCarpan), secH);
    x += genis;
    m_brFiltresiz = Dugme(m_sohbet, GetUiText(399), QStringLiteral("MyBRFiltresiz"), font,
                          [this] { HandleSurfaceButtonClick(2); });
    m_brFiltresiz->setGeometry(x, secY, genis - RoundToInt(2 * XCarpan), secH);
    x += genis;
    m_brSikayet = Dugme(m_sohbet, GetUiText(133), QStringLiteral("MyBRSikayet"), font,
                        [this] { HandleSurfaceButtonClick(3); });
    m_brSikayet->setGeometry(x, secY, genis - RoundToInt(2 * XCarpan), secH);
    auto *ayar = new TResimDugme(m_sohbet, QStringLiteral("iRSohbetAlaniAyar"), [this] { ShowTableMenu(0); });
    ayar->setAccessibleName(GetUiText(405));
    ayar->setImage(Resim(QStringLiteral("ayar") + m_kaynakstr, QSize(secH, secH)));
    ayar->setGeometry(W - secH, secY, secH, secH);

    // Content: the chat area on the left, the people at the table on the right; with cameras the
    // tile strip lies under the chat area and the own camera above the people.
    const int icY = secY + secH + RoundToInt(2 * YCarpan);
    const int sagW = RoundToInt(184 * XCarpan);
    const bool kameraVar = bool(m_secenek.kameralar);
    const int solAltH = kameraVar ? RoundToInt(35 * YCarpan) + 120 : 0;
    const int kameramH = kameraVar ? RoundToInt(80 * YCarpan) + 120 : 0;
    auto *solCerceve = new ui::RectWidget(m_sohbet);
    solCerceve->setFillColor(0xFFF8F8F8);
    solCerceve->setStroke(0xFF808080, 1);
    solCerceve->setGeometry(RoundToInt(XCarpan), icY, W - sagW - RoundToInt(3 * XCarpan),
                            H - icY - RoundToInt(YCarpan) - solAltH);
    if (kameraVar) {
        m_lySolAlt = new QWidget(m_sohbet);
        m_lySolAlt->setObjectName(QStringLiteral("LySolAlt"));
        m_lySolAlt->setGeometry(solCerceve->x(), solCerceve->geometry().bottom() + 1, solCerceve->width(), solAltH);
        m_lyKameramIcin = new QWidget(m_sohbet);
        m_lyKameramIcin->setObjectName(QStringLiteral("LyKameramIcin"));
        m_lyKameramIcin->setGeometry(W - sagW - RoundToInt(XCarpan), icY, sagW, kameramH);
    }
    m_yazismaAlani = new TYazismaAlani(
        solCerceve, nullptr, XCarpan, YCarpan, [this](const QString &) { CloseTableChat(false); }, kSohbetSatirSiniri,
        false, false);
    m_yazismaAlani->setObjectName(QStringLiteral("YazismaAlani"));
    m_yazismaAlani->setGeometry(solCerceve->rect().adjusted(1, 1, -1, -1));
    auto *sagCerceve = new ui::RectWidget(m_sohbet);
    sagCerceve->setFillColor(0xFFF8F8F8);
    sagCerceve->setStroke(0xFF808080, 1);
    sagCerceve->setGeometry(W - sagW - RoundToInt(XCarpan), icY + kameramH, sagW, H - icY - RoundToInt(YCarpan) - kameramH);
    auto *kisiler = new QWidget(sagCerceve);
    kisiler->setObjectName(QStringLiteral("NickListesi"));
    kisiler->setGeometry(sagCerceve->rect().adjusted(1, 1, -1, -1));
    BuildTableNickList(kisiler);

    BuildQuickMessageMenu();
    BuildAnimationMenu();
    BuildColourMenu();

    if (kameraVar) {
        m_kameralar = m_secenek.kameralar(*this, m_lyKameramIcin, m_lySolAlt);
        // Both camera areas show for players only (they appear when the user becomes one).
        if (m_kameralar)
            m_kameralar->GorunurlukAyarla(OyuncuMuyum());
    }
}

void TOyunMasasiYuzey::BuildQuickMessageMenu()
{
    m_lyMesajKisaYolMenu = yuzeyparcalari::DuzPanel(m_sohbet, QStringLiteral("LyMesajKisaYolMenu"), ui::colors::White, 0, m_kabuk, 3, 0.3f);
    const int satirH = RoundToInt(36 * YCarpan);
    const int ara = RoundToInt(YCarpan);
    const int pad = RoundToInt(2 * XCarpan);
    const int w = RoundToInt(90 * XCarpan);
    const int y0 = m_brKoyu ? m_brKoyu->y() : RoundToInt(42 * YCarpan);
    int h = kHizliMesajSayisi * (satirH + ara) + 2 * RoundToInt(2 * YCarpan);
    if (h > RoundToInt(m_ekrH) - y0)
        h = RoundToInt(m_ekrH) - y0 - RoundToInt(2 * YCarpan);
    const int sH = std::max(1, (h - 2 * RoundToInt(2 * YCarpan)) / kHizliMesajSayisi - ara);
    m_lyMesajKisaYolMenu->setGeometry(0, y0, w, h);
    for (int n = 1; n <= kHizliMesajSayisi; ++n) {
        auto *b = Dugme(m_lyMesajKisaYolMenu, GetUiText(410 + n), QStringLiteral("MyBRMesajKisa%1").arg(n),
                        RoundToInt(12 * YCarpan), [this, n] { HandleSurfaceButtonClick(9 + n); });
        b->SetTextAlign(Qt::AlignLeft | Qt::AlignVCenter, RoundToInt(5 * XCarpan));
        b->setGeometry(pad, RoundToInt(2 * YCarpan) + (n - 1) * (sH + ara), w - 2 * pad, sH);
    }
    m_lyMesajKisaYolMenu->hide();
}

void TOyunMasasiYuzey::BuildAnimationMenu()
{
    // A grid of the 27 animations (the featured ones first) under the options row.
    m_lyAnimasyonSecmeMenu = yuzeyparcalari::DuzPanel(m_sohbet, QStringLiteral("LyAnimasyonSecmeMenu"), ui::colors::White, 0, m_kabuk, 3, 0.3f);
    const int y0 = m_brKoyu ? m_brKoyu->y() + m_brKoyu->height() : RoundToInt(78 * YCarpan);
    const int pad = RoundToInt(2 * XCarpan);
    const int kolon = 9;
    const int satir = (animasyonlar::kAnimasyonSayisi + kolon - 1) / kolon;
    const int hucre = std::max(8, std::min(RoundToInt(44 * XCarpan),
                                           (RoundToInt(m_ekrH) - y0 - 2 * pad) / satir - pad));
    m_lyAnimasyonSecmeMenu->setGeometry(0, y0, 2 * pad + kolon * (hucre + pad), 2 * pad + satir * (hucre + pad));
    const auto sira = AnimasyonSirasi();
    for (size_t i = 0; i < sira.size(); ++i) {
        const int n = sira[i];
        auto *b = new TResimDugme(m_lyAnimasyonSecmeMenu, QStringLiteral("iRXAnm%1").arg(n),
                                  [this, n] { AnimasyonSecildi(n); });
        b->setAccessibleName(QStringLiteral("Animasyon %1").arg(n));
        b->setImage(Resim(animasyonlar::KareOneki(n) + QLatin1Char('0') + m_kaynakstr, QSize(hucre, hucre)));
        const int k = int(i) % kolon;
        const int s = int(i) / kolon;
        b->setGeometry(pad + k * (hucre + pad), pad + s * (hucre + pad), hucre, hucre);
    }
    m_lyAnimasyonSecmeMenu->hide();
}

void TOyunMasasiYuzey::BuildColourMenu()
{
    m_lyRenkMenu = new ui::RectWidget(m_sohbet);
    m_lyRenkMenu->setObjectName(QStringLiteral("LyRenkMenu"));
    m_lyRenkMenu->setFillColor(ui::colors::White);
    m_lyRenkMenu->setStroke(0xFF808080, 1);
    const int k = RoundToInt(26 * XCarpan);
    const int pad = RoundToInt(3 * XCarpan);
    const int w = int(kRenkler.size()) * (k + pad) + pad;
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

void TOyunMasasiYuzey::ToggleColourMenu()
{
    if (!m_yazabilir)
        return;
    // In the program the room's 12-colour picker opens as a dialog; without a room around the
    // table the surface's own colour row does.
    if (IOyunMasasiYuzeyKancalari *o = oda()) {
        HideSurfacePopupsExcept(nullptr);
        QPointer<TOyunMasasiYuzey> ben(this);
        o->renkSec([ben](TAlphaColor renk) {
            if (ben)
                ben->HandleChatColourChosen(renk);
        });
        return;
    }
    if (!m_lyRenkMenu)
        return;
    HideSurfacePopupsExcept(m_lyRenkMenu);
    m_lyRenkMenu->setVisible(m_lyRenkMenu->isHidden());
    if (!m_lyRenkMenu->isHidden())
        m_lyRenkMenu->raise();
}

void TOyunMasasiYuzey::HandleChatColourChosen(TAlphaColor renk)
{
    m_yazirengim = renk | 0xFF000000u;
    if (m_brRenk)
        m_brRenk->setRenk(m_yazirengim);
    if (m_eMesaj) {
        QPalette p = m_eMesaj->palette();
        p.setColor(QPalette::Text, QColor::fromRgba(m_yazirengim));
        m_eMesaj->setPalette(p);
    }
    if (m_kabuk)
        m_kabuk->DosyayaYazInt(QStringLiteral("Renkler"), QStringLiteral("Masa"), int32_t(m_yazirengim));
}

void TOyunMasasiYuzey::SetKoyu(bool deger)
{
    m_koyu = deger;
    if (m_brKoyu)
        m_brKoyu->SetSeciliyim(deger);
    if (m_eMesaj) {
        QFont f = m_eMesaj->font();
        f.setBold(m_koyu);
        f.setItalic(m_yatik);
        m_eMesaj->setFont(f);
    }
}

void TOyunMasasiYuzey::SetYatik(bool deger)
{
    m_yatik = deger;
    if (m_brYatik)
        m_brYatik->SetSeciliyim(deger);
    SetKoyu(m_koyu);
}

bool TOyunMasasiYuzey::sohbetAcik() const { return m_sohbet && !m_sohbet->isHidden(); }

void TOyunMasasiYuzey::OpenTableChat()
{
    if (odaSekmeleriGosterimde()) {
        oda()->odaSekmeleriniAcKapa();
        SolUstImageAyarla();
    }
    if (m_lyAyarlarMenusu)
        m_lyAyarlarMenusu->hide();
    if (!m_sohbet)
        return;
    for (auto &b : m_balonlar)
        if (b)
            b->hide();
    m_sohbet->show();
    m_sohbet->raise();
    MasaKisileriniYenile(); // the points as the room knows them now
    if (m_eMesaj && m_eMesaj->isEnabled())
        m_eMesaj->setFocus();
}

void TOyunMasasiYuzey::CloseTableChat(bool paneliKapat)
{
    if (m_eMesaj && m_eMesaj->hasFocus())
        m_eMesaj->clearFocus();
    HideSurfacePopupsExcept(nullptr);
    if (paneliKapat && m_sohbet)
        m_sohbet->hide();
}

void TOyunMasasiYuzey::HideSurfacePopupsExcept(QWidget *kalan)
{
    for (ui::RectWidget *w : {m_lyAnimasyonSecmeMenu.data(), m_lyMesajKisaYolMenu.data(), m_lyAyarlarMenusu.data(),
                              m_lyRenkMenu.data()})
        if (w && w != kalan)
            w->hide();
}

void TOyunMasasiYuzey::konusmaOzeligiAyarla()
{
    QString red;
    if (m_masaOzellik.konusmayok == 1)
        red = GetUiText(398);
    else if (OyuncuMuyum())
        red.clear();
    else if (m_masaOzellik.sessizIzleyici == 1)
        red = GetUiText(397);
    m_yazabilir = red.isEmpty();
    if (m_eMesaj) {
        m_eMesaj->setText(red);
        m_eMesaj->setEnabled(m_yazabilir);
    }
    for (TMyButtonRect *b : {m_brGonder.data(), m_brRenk.data(), m_brSlm.data()})
        if (b)
            b->SetEnable(m_yazabilir);
    if (!m_yazabilir) {
        if (m_lyMesajKisaYolMenu)
            m_lyMesajKisaYolMenu->hide();
        if (m_lyRenkMenu)
            m_lyRenkMenu->hide();
    }
}

void TOyunMasasiYuzey::SendTableChatLine(const QString &text)
{
    // A line the program refuses stays in the edit for the user to change; a line sent goes
    // from it (the server's echo of it clears it again).
    if (!m_yazabilir)
        return;
    const QString mesaj = DuzYazi(text, kMesajUzunlugu).trimmed();
    if (mesaj.isEmpty()) {
        if (m_eMesaj)
            m_eMesaj->clear();
        return;
    }
    if (m_masaNickleri.isEmpty()) {
        Ipucu(GetUiText(409) + QLatin1Char('!'), 4000, 1);
        return;
    }
    if (!m_baglanti || m_baglanti->BenMisafirmiyim()) {
        Ipucu(GetUiText(410) + QLatin1Char('!'), 4000, 1);
        return;
    }
    QString hata;
    if (m_baglanti->MasayaMesajGonder(mesaj, m_koyu ? 1 : 0, m_yatik ? 1 : 0, m_yazirengim, hata)) {
        if (m_eMesaj)
            m_eMesaj->clear();
    } else if (!hata.isEmpty()) {
        Ipucu(hata, 4000, 1);
    }
}

void TOyunMasasiYuzey::MasaSohbetSatiriGeldi(const QString &mesaj, const QString &balonYazisi, uint8_t balonNo,
                                             TAlphaColor renk, bool koyu, bool yatik, bool benim)
{
    if (m_yazismaAlani && !mesaj.isEmpty())
        m_yazismaAlani->YaziEkle(DuzYazi(mesaj, 300), true, renk | 0xFF000000u, koyu, yatik);
    if (benim && m_eMesaj)
        m_eMesaj->clear();
    const QString b = DuzYazi(balonYazisi, 300);
    if (!b.trimmed().isEmpty())
        SohbetBalonuGoster(balonNo, b, kSohbetBalonuMs);
}

void TOyunMasasiYuzey::MasaSohbetSatiriEkle(const QString &nick, const QString &mesaj, TAlphaColor renk, bool koyu,
                                            bool yatik)
{
    const QString n = DuzYazi(nick, 32, false);
    const QString m = DuzYazi(mesaj, 300);
    if (m.trimmed().isEmpty())
        return;
    if (m_yazismaAlani) {
        TYaziSatir satir = m_yazismaAlani->YaziEkle(true, n + QLatin1Char('>'), true, 0xFF000000, true, false);
        m_yazismaAlani->YaziEkle(satir, m, true, renk | 0xFF000000u, koyu, yatik);
    }
    const uint8_t e = NickEkranYerNoVer(n);
    SohbetBalonuGoster(e == kYerYok ? 0 : uint8_t(e + 1), n + QStringLiteral(": ") + m, kSohbetBalonuMs);
}

void TOyunMasasiYuzey::SohbetAlaninaYaz(const QString &yazi, TAlphaColor renk)
{
    if (m_yazismaAlani)
        m_yazismaAlani->YaziEkle(DuzYazi(yazi, 300), true, renk, false, false);
}

void TOyunMasasiYuzey::SohbetSatiriEkle(const QString &yazi, TAlphaColor renk, bool, bool koyu)
{
    if (m_yazismaAlani && !yazi.isEmpty())
        m_yazismaAlani->YaziEkle(DuzYazi(yazi, 300), 1.0, renk, koyu, false);
}

bool TOyunMasasiYuzey::hizliMesajMenusuAcik() const
{
    return m_lyMesajKisaYolMenu && !m_lyMesajKisaYolMenu->isHidden();
}

void TOyunMasasiYuzey::ToggleQuickMessageMenu()
{
    if (!m_lyMesajKisaYolMenu || !m_yazabilir)
        return;
    HideSurfacePopupsExcept(m_lyMesajKisaYolMenu);
    m_lyMesajKisaYolMenu->setVisible(m_lyMesajKisaYolMenu->isHidden());
    if (!m_lyMesajKisaYolMenu->isHidden())
        m_lyMesajKisaYolMenu->raise();
}

void TOyunMasasiYuzey::QuickMessageChosen(int n)
{
    if (n < 1 || n > kHizliMesajSayisi)
        return;
    if (m_lyMesajKisaYolMenu)
        m_lyMesajKisaYolMenu->hide();
    SendTableChatLine(GetUiText(410 + n));
}

void TOyunMasasiYuzey::FiltresizTiklandi()
{
    if (OyuncuMuyum()) {
        Gonder(MasaFiltresizOlsunPaketi(m_oyunNo));
        if (m_brFiltresiz)
            m_brFiltresiz->hide();
        Ipucu(GetUiText(GetOyunBasladi() ? 420 : 419), 5000, 1);
    } else {
        Ipucu(GetUiText(418), 4000, 1);
    }
}

void TOyunMasasiYuzey::SikayetTiklandi()
{
    if (!m_baglanti || m_baglanti->BenMisafirmiyim()) {
        Ipucu(GetUiText(170), 4000, 1);
        return;
    }
    if (!m_yazismaAlani || m_yazismaAlani->BuifadedenKacSatirdaVar(QStringLiteral(">")) < 1) {
        Ipucu(GetUiText(205), 4000, 1);
        return;
    }
    if (m_sikayetSay >= 3) {
        Ipucu(GetUiText(207), 4000, 1);
        return;
    }
    if (m_sikayetZaman && Simdi() - *m_sikayetZaman < kSikayetAraligiMs) {
        Ipucu(GetUiText(478), 4000, 1);
        return;
    }
    Onayla(GetUiText(206), 8000, QStringLiteral("MyBROSikayet"), 1);
}
