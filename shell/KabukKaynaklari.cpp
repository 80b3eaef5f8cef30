#include "shell/KabukKaynaklari.h"

#include "common/GameCatalogue.h"
#include "tables/Animasyonlar.h"

#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>

#include <cstdlib>
#include <mutex>

namespace {

// A node of the compiled-in resources: QResource tells whether a path is a folder and what a
// folder holds to its subclasses only. Reading the tree this way costs a fraction of a directory
// iterator, which builds file information for every entry (the index is built before the first
// window).
class TKaynakDugumu : public QResource
{
public:
    using QResource::QResource;
    using QResource::children;
    using QResource::isDir;
};

// Adds the files under the folder `yol` (":/images/..."), depth first: the shell's own folder
// into `kabuk`, the others into `d` where the name is not there yet.
void klasoruTara(const QString &yol, QHash<QString, QString> &d, QHash<QString, QString> &kabuk)
{
    const bool kabugun = yol.startsWith(QLatin1String(":/images/shell"))
        && (yol.size() == 14 || yol.at(14) == QLatin1Char('/'));
    for (const QString &ad : TKaynakDugumu(yol).children()) {
        const QString tam = yol + QLatin1Char('/') + ad;
        // A name ending in a picture's extension is a picture: asking the tree costs a lookup
        // of its own for each of the hundreds of entries.
        const bool resim = ad.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)
            || ad.endsWith(QLatin1String(".png"), Qt::CaseInsensitive);
        if (!resim && TKaynakDugumu(tam).isDir()) {
            klasoruTara(tam, d, kabuk);
            continue;
        }
        // The name without its last extension, as QFileInfo::completeBaseName gives it.
        const qsizetype nokta = ad.lastIndexOf(QLatin1Char('.'));
        const QString anahtar = (nokta < 0 ? ad : ad.left(nokta)).toLower();
        if (kabugun)
            kabuk.insert(anahtar, tam);
        else if (!d.contains(anahtar))
            d.insert(anahtar, tam);
    }
}

// Lower-cased name without extension -> resource path, built once.
const QHash<QString, QString> &kaynakDizini()
{
    static const QHash<QString, QString> dizin = [] {
        QHash<QString, QString> d;
        QHash<QString, QString> kabuk;
        klasoruTara(QStringLiteral(":/images"), d, kabuk);
        for (auto i = kabuk.cbegin(); i != kabuk.cend(); ++i)
            d.insert(i.key(), i.value());
        return d;
    }();
    return dizin;
}

constexpr int kEnBuyukKenar = 8192;

// A transparent premultiplied image of `s` whose memory comes zeroed from calloc: a large
// block is a fresh mapping the kernel has already cleared, so no pass writes it before the
// painting does (a fill would touch every page at start). Null when the memory is not there.
QImage seffafResim(const QSize &s)
{
    const qsizetype satir = qsizetype(s.width()) * 4;
    void *veri = std::calloc(size_t(satir) * size_t(s.height()), 1);
    if (!veri)
        return QImage();
    return QImage(static_cast<uchar *>(veri), s.width(), s.height(), satir, QImage::Format_ARGB32_Premultiplied,
                  [](void *p) { std::free(p); }, veri);
}

} // namespace

QString KabukKaynakYolu(const QString &ad)
{
    if (ad.isEmpty())
        return QString();
    const QHash<QString, QString> &d = kaynakDizini();
    const QString kucuk = ad.toLower();
    auto it = d.constFind(kucuk);
    if (it != d.cend())
        return it.value();
    for (const QLatin1String ek : {QLatin1String("_960_640"), QLatin1String("_480_320")}) {
        if (kucuk.endsWith(ek)) {
            it = d.constFind(kucuk.left(kucuk.size() - ek.size()));
            if (it != d.cend())
                return it.value();
        }
    }
    return QString();
}

bool KabukKaynakVarMi(const QString &ad) { return !KabukKaynakYolu(ad).isEmpty(); }

QImage KabukKaynakResmi(const QString &ad, const QSize &boyut)
{
    const QString yol = KabukKaynakYolu(ad);
    if (yol.isEmpty())
        return QImage();
    if (yol.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        QSvgRenderer r(yol);
        if (!r.isValid())
            return QImage();
        QSize s = boyut.isEmpty() ? r.defaultSize() : boyut;
        if (s.isEmpty() || s.width() > kEnBuyukKenar || s.height() > kEnBuyukKenar)
            return QImage();
        QImage img = seffafResim(s);
        if (img.isNull())
            return QImage();
        QPainter p(&img);
        r.render(&p);
        p.end();
        return img;
    }
    QImageReader reader(yol);
    const QSize s = reader.size();
    if (s.isValid() && (s.width() > kEnBuyukKenar || s.height() > kEnBuyukKenar))
        return QImage();
    if (!boyut.isEmpty())
        reader.setScaledSize(boyut);
    QImage img;
    if (!reader.read(&img))
        return QImage();
    return img;
}

QList<TOnbellekAdi> OnbellekKaynakAdlari(TOyunNo oyunNo, const QString &S)
{
    QList<TOnbellekAdi> l;
    auto ekle = [&l](const QString &ad, bool kose = false) { l.append({ad, kose}); };
    if (oyunNo != xxChat) {
        for (const char *r : {"gray", "blue", "green", "orange", "darkorange", "darkred", "purple", "darkpurple"})
            ekle(QStringLiteral("color_point_") + QLatin1String(r));
    }
    ekle(QStringLiteral("color_point_red"));
    if (oyunNo == xxChat) {
        for (const char *a : {"chatkamera", "chatses", "chatmesagul", "chatdisarida"})
            ekle(QLatin1String(a), true);
        ekle(QStringLiteral("chatperkek"));
        ekle(QStringLiteral("chatpbayan"));
    }
    if (IsTableGame(oyunNo)) {
        for (const char *a : {"puan_kirmizi", "puan_mavi", "puan_turuncu", "puan_yesil", "puan_mor", "puan_K_mor",
                              "puan_K_kirmizi", "puan_K_turuncu", "masa_bilgi", "masa_otur", "masa_otur_p",
                              "masa_sag_etiket", "masa_sol_etiket", "mg_1", "mg_2", "mg_3", "mg_4"})
            ekle(QLatin1String(a) + S);
        ekle(QStringLiteral("konusma_yok"));
        ekle(RackImageName(oyunNo) + S);
        for (const char *a : {"menu_icon_b", "menu_icon_g", "menu_icon_r", "kapat", "kapat_p", "ayar", "ayar_p",
                              "sohbetegec"})
            ekle(QLatin1String(a) + S);
        ekle(QStringLiteral("bos_ikon_960_640"));
        ekle(QStringLiteral("izleyici_960_640"));
        ekle(QStringLiteral("izleyici_p_960_640"));
        ekle(QStringLiteral("background_pattern") + S);
    }
    for (const char *a : {"cins_c_960_640", "cins_unc_960_640", "cbu_sozlesme_960_640", "cbc_sozlesme_960_640",
                          "yildiz_960_640"})
        ekle(QLatin1String(a));
    for (const char *a : {"color_p", "gonder", "kelvoz", "exit", "menu"})
        ekle(QLatin1String(a) + S);
    return l;
}

QStringList GirisEkraniKaynakAdlari(const QString &S)
{
    QStringList l{QStringLiteral("background")};
    for (const char *a : {"oyun", "buton", "oyuncu", "oyuncu_p", "yeni_hesap", "yeni_hesap_p", "hatirla_unc",
                          "hatirla_c", "kayit_guncelle", "kayit_guncelle_p", "misafir", "misafir_p", "halka",
                          "geri_i", "geri_i_p"})
        l.append(QLatin1String(a) + S);
    return l;
}

QStringList KabukKaynakAdlari(TOyunNo oyunNo)
{
    QStringList l;
    for (const QString &S : {QStringLiteral("_480_320"), QStringLiteral("_960_640")}) {
        for (const TOnbellekAdi &a : OnbellekKaynakAdlari(oyunNo, S))
            l.append(a.ad);
        l.append(GirisEkraniKaynakAdlari(S));
    }
    for (int i = 1; i <= 135; ++i)
        l.append(QStringLiteral("i%1").arg(i));
    // Every frame of the reaction animations (frame 0 is also the animation's button).
    for (int i = 1; i <= animasyonlar::kAnimasyonSayisi; ++i)
        for (int k = 0; k < animasyonlar::Bilgi(i).kareSayisi; ++k)
            l.append(animasyonlar::KareOneki(i) + QString::number(k));
    l.removeDuplicates();
    return l;
}
