// The shell's start-up and settings costs: saving one login with 300 stored (against one atomic
// write of the same final file), preloading the image cache (against the raw decodes of the same
// pictures) and parsing a large remote settings file (against a plain line split).

#include "shell/AyarDosyasi.h"
#include "shell/KabukKaynaklari.h"
#include "shell/ParolaKasasi.h"
#include "shell/ResimOnbellegi.h"
#include "shell/WebdenAyar.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QImageReader>
#include <QSaveFile>
#include <QTemporaryDir>

#include <sstream>
#include <string>

namespace {

// Times shell operations next to simpler baselines that work on the same data. GirisOrtami gives
// both login cases a settings file in a temporary directory and two snapshots of it: the save case
// rewinds the file to the first before each save, and its baseline writes the second. The raw
// decode and both parsing cases build their input before the timed loop, which keeps that work out
// of the figures.
struct GirisOrtami
{
    // Declared first, so destroyed last: kasa and ayar are gone before the directory is removed.
    QTemporaryDir dir;
    std::shared_ptr<TDosyaAnahtarliParolaKasasi> kasa;
    std::unique_ptr<TAyarDosyasi> ayar;
    QByteArray once;  // the file with 300 logins
    QByteArray sonra; // the file after saving the 301st

    GirisOrtami()
    {
        kasa = std::make_shared<TDosyaAnahtarliParolaKasasi>(dir.filePath(QStringLiteral("k.key")));
        ayar = std::make_unique<TAyarDosyasi>(dir.filePath(QStringLiteral("ayarxx101.ini")), dir.path(), kasa);
        ayar->DosyayaYazInt(QStringLiteral("ayarlar"), QStringLiteral("benihatirla"), 1);
        // OYUNCU1 gets 1 in the last field, the other 299 get 0.
        QList<TNickIni> l;
        for (int i = 1; i <= 300; ++i)
            l.append({QStringLiteral("OYUNCU%1").arg(i), QStringLiteral("parola%1").arg(i), uint8_t(i == 1)});
        ayar->IniyeNickListesiniYaz(l);
        // The order matters: once is read before the save adds the 301st login, sonra after it,
        // and the restore then leaves the file at 300 again.
        once = oku();
        kaydet();
        sonra = oku();
        geriYukle();
    }
    QByteArray oku() const
    {
        QFile f(ayar->dosya());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void geriYukle() const
    {
        QFile f(ayar->dosya());
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(once);
    }
    void kaydet() const
    {
        ayar->NickIniyeKaydedilecekVeyasilinecekMi(true, true, QStringLiteral("yeni"), QStringLiteral("gizli"));
    }
};

void BM_SaveLoginWith300(benchmark::State &state)
{
    GirisOrtami o;
    for (auto _ : state) {
        // Without this rewind the second iteration would save "yeni" into a file that already
        // holds it instead of adding a 301st login. The pause keeps the rewrite out of the time.
        state.PauseTiming();
        o.geriYukle();
        state.ResumeTiming();
        o.kaydet();
    }
    state.counters["bytes"] = double(o.sonra.size());
}
BENCHMARK(BM_SaveLoginWith300)->Unit(benchmark::kMillisecond);

// One atomic write (temporary file and rename) of the same final content.
void BM_SaveLoginAtomicWriteBaseline(benchmark::State &state)
{
    GirisOrtami o;
    for (auto _ : state) {
        QSaveFile f(o.ayar->dosya());
        f.open(QIODevice::WriteOnly);
        f.write(o.sonra);
        benchmark::DoNotOptimize(f.commit());
    }
}
BENCHMARK(BM_SaveLoginAtomicWriteBaseline)->Unit(benchmark::kMillisecond);

void BM_PreloadImageCache(benchmark::State &state)
{
    const int is = int(state.range(0));
    for (auto _ : state) {
        // A new object for each iteration, so none starts with pictures held by the one before.
        // Its destruction at the end of the body is timed too.
        TResimOnbellegi c;
        c.PreloadImageCache(xx101, QStringLiteral("_960_640"), is);
        benchmark::DoNotOptimize(c.adet());
    }
}
BENCHMARK(BM_PreloadImageCache)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

// The raw decodes of the same pictures, one after the other, with QImageReader.
void BM_PreloadRawDecodeBaseline(benchmark::State &state)
{
    QStringList yollar;
    for (const TOnbellekAdi &a : OnbellekKaynakAdlari(xx101, QStringLiteral("_960_640")))
        yollar << KabukKaynakYolu(a.ad);
    // The two loops add 135 + 27 = 162 paths to those listed above.
    for (int i = 1; i <= 135; ++i)
        yollar << KabukKaynakYolu(QStringLiteral("i%1").arg(i));
    for (int i = 1; i <= 27; ++i)
        yollar << KabukKaynakYolu(QStringLiteral("gg%1_0").arg(i));
    state.counters["images"] = double(yollar.size());
    for (auto _ : state) {
        for (const QString &y : yollar) {
            QImageReader r(y);
            QImage img = r.read();
            benchmark::DoNotOptimize(img.bits());
        }
    }
}
BENCHMARK(BM_PreloadRawDecodeBaseline)->Unit(benchmark::kMillisecond);

QByteArray buyukAyarDosyasi()
{
    QByteArray b;
    // Four kinds of line in turn, 2500 of each: i = 7 gives 7 % 4 = 3, the "bilinmeyen satir 7"
    // line.
    for (int i = 0; i < 10000; ++i) {
        switch (i % 4) {
        case 0: b += "DU xxHepsi xxTavla https://a.example/t" + QByteArray::number(i) + " Tavla oyna\r\n"; break;
        case 1: b += "OSD xxMac xx101 1\r\n"; break;
        case 2: b += "BVY xxWindows xxTumOyunlar 1 Yeni  surum\r\n"; break;
        default: b += "bilinmeyen satir " + QByteArray::number(i) + "\r\n"; break;
        }
    }
    return b;
}

void BM_ParseRemoteSettings10000(benchmark::State &state)
{
    const QByteArray b = buyukAyarDosyasi();
    const TWebdenAyarBaglami baglam{xx101, xxMac, TExeSDegil, QStringLiteral("1.0")};
    // The temporary result is also destroyed here, so freeing it is part of the time.
    for (auto _ : state)
        benchmark::DoNotOptimize(ParseRemoteSettingsBytes(b, baglam).DigerUygulamalar.size());
}
BENCHMARK(BM_ParseRemoteSettings10000)->Unit(benchmark::kMillisecond);

void BM_ParseRemoteSettingsGetlineBaseline(benchmark::State &state)
{
    const std::string b = buyukAyarDosyasi().toStdString();
    for (auto _ : state) {
        std::istringstream in(b);
        std::string line;
        size_t alanlar = 0;
        // getline leaves the '\r' on the line, but >> skips it as white space, like the double
        // space in the BVY lines. Four lines hold 6 + 4 + 6 + 3 = 19 fields, so alanlar ends at
        // 2500 * 19 = 47500.
        while (std::getline(in, line)) {
            std::istringstream ls(line);
            std::string f;
            while (ls >> f)
                ++alanlar;
        }
        benchmark::DoNotOptimize(alanlar);
    }
}
BENCHMARK(BM_ParseRemoteSettingsGetlineBaseline)->Unit(benchmark::kMillisecond);

} // namespace
