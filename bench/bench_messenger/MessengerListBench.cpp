// The messenger's contact list: 2000 contacts in 20 groups from their packets (the friends'
// lists, then each online contact's arrival) through the real dispatcher into the laid-out list
// on screen, painted; a presence change in that list; a scroll step with its repaint.

#include "messenger/MessengerMetinleri.h"
#include "messenger/MsnListe.h"
#include "messenger/SocketIsle.h"
#include "messenger/model/MsnListeModel.h"

#include <QImage>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

class Hedef : public IMessengerHedefi
{
public:
    TMsnListeModel &Liste() override { return liste; }
    void Gonder(TStreamPtr) override {}
    void DurumMesaji(const QString &, bool) override {}
    void KopuncaBuMesajiGoster(const QString &) override {}
    void BaglantiyiUcur(int) override {}
    void DisconnectOlunca() override {}
    void GirisKabul(const TKendiBilgim &) override {}
    void Olay(const TMessengerOlayi &) override {}
    TMsnListeModel liste{1.5};
};

QByteArray metin(const QString &t)
{
    const QByteArray b = t.toLatin1();
    return QByteArray(1, char(b.size())) + b;
}

QString nick(int i) { return QStringLiteral("KISI%1").arg(i, 4, 10, QLatin1Char('0')); }

// The packets: per group the friends' list (55 fills group 2 in the client; here the list is
// laid out over 20 groups, so the rows go in with the model's add as the dispatcher does), and
// an arrival (56) for every fifth contact.
struct Paketler
{
    std::vector<std::pair<uint8_t, QByteArray>> p;
};

Paketler paketler(int n)
{
    Paketler r;
    for (int start = 0; start < n; start += 200) {
        QByteArray b(1, char(std::min(200, n - start)));
        for (int i = start; i < std::min(n, start + 200); ++i)
            b += metin(nick(i));
        r.p.push_back({60, b});
    }
    for (int i = 0; i < n; i += 5) {
        QByteArray b = metin(nick(i));
        b += char(30);
        b += char(i % 2);
        b += metin(QStringLiteral("Ankara"));
        b += QByteArray("\x00\x01\x00\x00\x02", 5);
        r.p.push_back({56, b});
    }
    return r;
}

// The list's owner: the bench taps nothing, so nothing reaches it.
class SessizListeSahibi : public IMsnListeSahibi
{
public:
    void BaslikTiklandi(TMsnListeBaslik &) override {}
    void HandleRowTap(TMsnListeSatir &) override {}
    void HandleRowMenu(TMsnListeSatir &) override {}
    bool MsnDisiPopupYokEt() override { return false; }
};

struct Sahne
{
    explicit Sahne(int n)
    {
        pencere.resize(480, 760);
        liste = new TMsnListe(&pencere, h.liste, sahip);
        liste->setGeometry(pencere.rect());
        pencere.show();
        kur(n);
    }
    void kur(int n)
    {
        h.liste.TumKisileriVeAltBasliklariYokEt(true);
        for (int g = 1; g <= 20; ++g)
            h.liste.BaslikEkle(g, 1, QStringLiteral("Grup %1").arg(g), false);
        const Paketler pk = paketler(n);
        TSocketIsle isle(h, QString());
        // 60 puts every friend into group 1; the bench spreads them over the 20 groups by moving
        // each list's rows into its own group, as 20 separate friend lists would.
        int grup = 1;
        for (const auto &[kod, govde] : pk.p) {
            TMemoryStream s(govde);
            if (kod == 60) {
                const uint8_t adet = s.readU8();
                for (int i = 0; i < adet; ++i) {
                    const QString ad = TSocketIsle::NickOku(s);
                    h.liste.KulaniciEkle(grup, ad, ad, false, 0, 2, 1, 1, nullptr, false);
                }
                grup = grup % 20 + 1;
            } else {
                isle.PaketIsle(kod, s);
            }
        }
        h.liste.sirala();
    }
    // The list painted into a picture of its size (what a repaint paints, on any platform).
    void boya()
    {
        if (resim.size() != liste->size())
            resim = QImage(liste->size(), QImage::Format_ARGB32_Premultiplied);
        liste->render(&resim);
    }
    SessizListeSahibi sahip; // before the window: the list keeps it
    Hedef h;
    QImage resim;
    QWidget pencere;
    TMsnListe *liste = nullptr;
};

void BM_ContactListBuild(benchmark::State &state)
{
    const int n = int(state.range(0));
    Sahne sahne(10);
    for (auto _ : state) {
        sahne.kur(n);
        sahne.boya();
    }
    int toplam = 0;
    for (int i = 0; i < sahne.h.liste.BaslikAdet(); ++i)
        toplam += sahne.h.liste.BaslikSirada(i)->KisiSayisi();
    if (toplam != n)
        state.SkipWithError("not every contact is listed");
    state.counters["painted_rows"] = sahne.liste->BoyananSatirSayisi();
}
BENCHMARK(BM_ContactListBuild)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_ContactPresenceChange(benchmark::State &state)
{
    Sahne sahne(int(state.range(0)));
    int i = 0;
    for (auto _ : state) {
        const QString n = nick((i * 37) % int(state.range(0)));
        sahne.h.liste.OnlineYap(uint8_t(i % 2 ? 1 : 4), n, 0);
        ++i;
    }
}
BENCHMARK(BM_ContactPresenceChange)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_ContactListScrollStep(benchmark::State &state)
{
    Sahne sahne(int(state.range(0)));
    double y = 0;
    for (auto _ : state) {
        y += sahne.h.liste.SatirH();
        if (y > sahne.liste->EnFazlaKaydirma())
            y = 0;
        sahne.liste->KaydirmaAyarla(y);
        sahne.boya();
    }
    state.counters["painted_rows"] = sahne.liste->BoyananSatirSayisi();
}
BENCHMARK(BM_ContactListScrollStep)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace
