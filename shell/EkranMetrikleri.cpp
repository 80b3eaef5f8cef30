/*
 * Derives the portrait screen size, the scale factors and the image set from platform and display,
 * and centres a framed window. ComputeScreenMetrics has to run before ChooseResourceSuffix and
 * OyunFontBoyutu, which read what it leaves in TEkranMetrikleri. TAtildigimMasalar stands apart:
 * it keeps server, room and table triples, and its methods here lock m_kilit.
 */
#include "shell/EkranMetrikleri.h"

#include "common/Rounding.h"

#include <algorithm>
#include <cmath>

// Centres the client area plus its frame. A 600 by 900 client with margins of 8, 8, 32 and 8 in a
// 1920 by 1040 area lands 652 right and 50 down. A window larger than the area starts at its top
// left corner instead of outside it.
QPoint CerceveliPencereYeri(const QRect &alan, const QSize &istemci, const QMargins &cerceve)
{
    const int w = istemci.width() + cerceve.left() + cerceve.right();
    const int h = istemci.height() + cerceve.top() + cerceve.bottom();
    return alan.topLeft() + QPoint(std::max(0, RoundToInt((alan.width() - w) / 2.0)),
                                   std::max(0, RoundToInt((alan.height() - h) / 2.0)));
}

void ComputeScreenMetrics(TEkranMetrikleri &m, TPlatForm platform, TExeSurumu exeSurumu,
                          TWindowsTestCozunurluk profil, QSize ekranBirim, double olcek)
{
    if (platform == xxWindows || platform == xxMac) {
        if (exeSurumu == TExeSTestBoyutEkranaGore || IsReleaseBuild(exeSurumu)) {
            const double sw = ekranBirim.width();
            const double sh = ekranBirim.height();
            // A landscape display 1080 high gives 640 by 960 and both factors 2. A portrait or
            // square one goes by its width: 1200 gives 400 by 600.
            if (sw > sh) {
                m.DikeyEkranW = RoundToInt(sh * 640.0 / 1080.0);
                m.DikeyEkranH = RoundToInt(m.DikeyEkranW * 1.5);
            } else {
                m.DikeyEkranH = RoundToInt(sw * 960.0 / 1920.0);
                m.DikeyEkranW = RoundToInt(m.DikeyEkranH / 1.5);
            }
            m.XCarpan = m.DikeyEkranH / 480.0;
            m.YCarpan = m.DikeyEkranW / 320.0;
        } else {
            const TTestProfili p = YatayTestProfili(profil);
            m.DikeyEkranW = p.W;
            m.DikeyEkranH = p.H;
            m.XCarpan = p.XCarpan;
            m.YCarpan = p.YCarpan;
        }
        m.scale = 1;
        m.DikeyCozunurlukW = m.DikeyEkranW;
        m.DikeyCozunurlukH = m.DikeyEkranH;
        return;
    }
    // An empty screen size leaves m as the caller passed it.
    if (ekranBirim.isEmpty())
        return;
    // Shorter side as width, longer as height, so a device held sideways gets the same portrait
    // measures.
    m.DikeyEkranW = RoundToInt(std::min(ekranBirim.width(), ekranBirim.height()));
    m.DikeyEkranH = RoundToInt(std::max(ekranBirim.width(), ekranBirim.height()));
    m.scale = float(olcek);
    m.DikeyCozunurlukW = RoundToInt(olcek * m.DikeyEkranW);
    m.DikeyCozunurlukH = RoundToInt(olcek * m.DikeyEkranH);
    m.XCarpan = m.DikeyEkranH / 480.0;
    m.YCarpan = m.DikeyEkranW / 320.0;
}

// Each image set scores a point per dimension when it is the nearer one and at least as large as
// the screen. 480 by 320 gives A two points; 1920 by 1080 exceeds both sets, so neither scores on
// size. A tie goes to B, the larger set.
void ChooseResourceSuffix(TEkranMetrikleri &m)
{
    const TMyPointInt A{480, 320};
    const TMyPointInt B{960, 640};
    const int H = m.DikeyCozunurlukH;
    const int W = m.DikeyCozunurlukW;
    int a = 0;
    int b = 0;
    if (std::abs(H - A.x) < std::abs(H - B.x) && A.x >= H)
        ++a;
    else if (std::abs(H - B.x) < std::abs(H - A.x) && B.x >= H)
        ++b;
    if (std::abs(W - A.y) < std::abs(W - B.y) && A.y >= W)
        ++a;
    else if (std::abs(W - B.y) < std::abs(W - A.y) && B.y >= W)
        ++b;
    if (W != 0) {
        const double oran = double(H) / double(W);
        const double da = std::abs(oran - double(A.x) / A.y);
        const double db = std::abs(oran - double(B.x) / B.y);
        if (da < db)
            ++a;
        else if (db < da)
            ++b;
    }
    const TMyPointInt kazanan = b >= a ? B : A;
    m.KaynakWH = kazanan;
    m.kaynakStr = QStringLiteral("_%1_%2").arg(kazanan.x).arg(kazanan.y);
    // Goes by width alone and can differ from kaynakStr: at 960 by 640 that is "_960_640" while
    // this is "_480_320".
    m.kaynakStr2 = m.DikeyCozunurlukW > 720 ? QStringLiteral("_960_640") : QStringLiteral("_480_320");
}

// Screens longer than 3:2 get the full factor, others 27 percent less. Size 20 with factor 2 gives
// 40 on 1920 by 1080, but 29 on 960 by 640, whose ratio is exactly 1.5.
int ScaleForAspectRatio(int sideA, int sideB, int size, double factor)
{
    const int uzun = std::max(sideA, sideB);
    const int kisa = std::min(sideA, sideB);
    if (kisa > 0 && double(uzun) / double(kisa) > 1.5)
        return int(RoundHalfEven(factor * size));
    const float f = float(factor + factor * -0.27);
    return int(RoundHalfEven(double(f) * size));
}

double OyunFontBoyutu(const TEkranMetrikleri &m, int mdpiFontSize)
{
    return double(ScaleForAspectRatio(m.DikeyEkranH, m.DikeyEkranW, mdpiFontSize, m.YCarpan));
}

// Limits a large factor and scales the other in proportion. When it returns false, both outputs
// keep the caller's values.
bool ExeMasaMenuCarpanKucult(double XCarpan, TPlatForm platform, TExeSurumu exeSurumu, double &yeniXCarp,
                             double &yeniYCarp, bool tumplatformlarda)
{
    if (!tumplatformlarda && (IsMobilePlatform(platform) || exeSurumu == TExeSDegil))
        return false;
    if (!(XCarpan > 1.2))
        return false;
    // A factor slightly above 1.2 drops to 1, a larger one to 1.2: 1.3 becomes 1 and 2 becomes
    // 1.2. yeniYCarp is computed first because it needs the old yeniXCarp.
    if (XCarpan - 1.2 < 0.2) {
        yeniYCarp = yeniYCarp / yeniXCarp;
        yeniXCarp = 1;
    } else {
        yeniYCarp = yeniYCarp * 1.2 / yeniXCarp;
        yeniXCarp = 1.2;
    }
    return true;
}

bool TAtildigimMasalar::BuMasadanAtilmismiyim(const QString &sunucu, const QString &oda, uint8_t masano) const
{
    std::lock_guard<std::mutex> kilit(m_kilit);
    for (const TAtildigimMasa &m : m_liste) {
        if (m.sunucustr == sunucu && m.odastr == oda && m.masano == masano)
            return true;
    }
    return false;
}

void TAtildigimMasalar::MasadanAtildiklarimaEkle(const QString &sunucu, const QString &oda, uint8_t masano)
{
    std::lock_guard<std::mutex> kilit(m_kilit);
    m_liste.append({sunucu, oda, masano});
}

// Takes out the first matching entry only; adding does not look for duplicates, so a table added
// twice is still found after one removal.
void TAtildigimMasalar::AtildigimMasalardanCikart(const QString &sunucu, const QString &oda, uint8_t masano)
{
    std::lock_guard<std::mutex> kilit(m_kilit);
    for (qsizetype i = 0; i < m_liste.size(); ++i) {
        const TAtildigimMasa &m = m_liste[i];
        if (m.sunucustr == sunucu && m.odastr == oda && m.masano == masano) {
            // m refers into the list and is invalid after the removal, so the method returns at
            // once.
            m_liste.removeAt(i);
            return;
        }
    }
}

void TAtildigimMasalar::temizle()
{
    std::lock_guard<std::mutex> kilit(m_kilit);
    m_liste.clear();
}
