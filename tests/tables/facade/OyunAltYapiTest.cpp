#include "tests/support/FacadeFakes.h"
#include "tests/support/OyunTarafiSahtesi.h"

#include "tables/IMasaParcalari.h"
#include "tables/OyunAltYapi.h"
#include "tables/OyunPaketThread.h"
#include "ui/base/ImageWidget.h"
#include "ui/base/LabelWidget.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

namespace {

bool Bekle(const std::function<bool()> &kosul, int enFazlaMs = 5000)
{
    if (kosul())
        return true;
    QEventLoop loop;
    QTimer kontrol;
    QObject::connect(&kontrol, &QTimer::timeout, &loop, [&] {
        if (kosul())
            loop.quit();
    });
    kontrol.start(1);
    QTimer::singleShot(enFazlaMs, &loop, &QEventLoop::quit);
    loop.exec();
    return kosul();
}

TStreamPtr Akis(std::vector<uint8_t> b, size_t konum = 0)
{
    auto s = std::make_shared<TMemoryStream>(std::move(b));
    s->seek(konum);
    return s;
}

// The game side (events and the queue's tasks) and the game's online frame factory.
struct Oyun : SahteOyunTarafi
{
    int frameIstendi = 0;
    bool frameVer = true;
};

// A facade wired to a fake shell and a fake game.
struct Kurulum
{
    FakeKabuk kabuk;
    Oyun oyun;
    TOyunAltYapi *olusturmadaGelen = nullptr;
    std::unique_ptr<TOyunAltYapi> f;

    // oyunTarafiVar false: a facade made without a game side.
    explicit Kurulum(bool oyunTarafiVar = true)
    {
        TOyunAltYapi::TOyunCallbacks cb;
        cb.OnFrameCreate = [this](QObject *) -> QWidget * {
            ++oyun.frameIstendi;
            if (!oyun.frameVer)
                return nullptr;
            kabuk.oyunFrame = std::make_unique<QWidget>();
            return kabuk.oyunFrame.get();
        };
        cb.oyun = oyunTarafiVar ? &oyun : nullptr;
        f = std::make_unique<TOyunAltYapi>(cb, [this](TOyunAltYapi &a) {
            olusturmadaGelen = &a;
            return &kabuk;
        });
    }
    ~Kurulum() { f.reset(); }
};

struct FakeParcalar : IMasaParcalari
{
    QStringList log;
    QWidget liste;
    void HandleTableEvent(uint8_t n, const QString &a, const QString &, const QString &, const QString &,
                          const QString &) override
    {
        log << QString("Olay %1 %2").arg(n).arg(a);
    }
    void HandleTableChatLine(const QString &n, uint8_t, const QString &m, const QString &, TAlphaColor, uint8_t,
                             uint8_t) override
    {
        log << "Masa " + n + " " + m;
    }
    void HandleSatAtTable(bool, uint8_t masano, uint8_t yerno, uint8_t, uint8_t, uint8_t,
                          const TKameraIzlemeIzinleri &, int32_t) override
    {
        log << QString("Oturdu %1 %2").arg(masano).arg(yerno);
    }
    void ShowOpenTableForm() override { log << "MasaAcForm"; }
    void HandleNewScores(uint8_t masano, const TYeniPuanlar &, const TKazanmaDurumlari &, int32_t,
                         const QString &) override
    {
        log << QString("Puanlar %1").arg(masano);
    }
    void MasaOlustur(uint8_t Masano, const QString &Nick, int32_t, uint8_t, uint8_t, const TMasaRec &, bool,
                     bool) override
    {
        log << QString("MasaOlustur %1 %2").arg(Masano).arg(Nick);
    }
    QWidget *CreateTableList(QObject *, QWidget *) override { return &liste; }
    QWidget *CreateOnlineSurface(QObject *, QWidget *, const TMasaRec &, uint8_t Masano, uint8_t, uint8_t,
                                 float carpan) override
    {
        log << QString("OnlineYuzey %1 %2").arg(Masano).arg(carpan);
        return nullptr;
    }
    QWidget *CreateOfflineSurface(QObject *, QWidget *, float carpan) override
    {
        log << QString("OfflineYuzey %1").arg(carpan);
        return nullptr;
    }
};

} // namespace

// ---------------------------------------------------------------- forwarding and defaults

TEST(OyunAltYapi, DefaultsWithoutAnySurface)
{
    Kurulum k;
    auto &f = *k.f;
    struct Satir
    {
        const char *ad;
        std::function<double()> deger;
        double beklenen;
    };
    const std::vector<Satir> tablo = {
        {"SkoruVer", [&] { return f.SkoruVer(0); }, -10000},
        {"GetSiraKimde", [&] { return f.GetSiraKimde(); }, 7},
        {"getBitisleIlgili", [&] { return f.getBitisleIlgili(); }, 1},
        {"getYanbatar", [&] { return f.getYanbatar(); }, 1},
        {"GetKatsayi", [&] { return f.GetKatsayi(); }, 1},
        {"OyuncuMuyum", [&] { return f.OyuncuMuyum(); }, 0},
        {"BenimYerNoyuVer", [&] { return f.BenimYerNoyuVer(); }, 0},
        {"GercekYeriEkranaCevir", [&] { return f.GercekYeriEkranaCevir(2); }, 0},
        {"EkraniGercekYereCevir", [&] { return f.EkraniGercekYereCevir(2); }, 0},
        {"SetSiraKimde", [&] { return f.SetSiraKimde(2, osHamle); }, 0},
        {"HamleYapabilirmiyim", [&] { return f.HamleYapabilirmiyim(); }, 0},
        {"SiraEsimdeMi", [&] { return f.SiraEsimdeMi(); }, 0},
        {"GetOyunBasladi", [&] { return f.GetOyunBasladi(); }, 0},
        {"getEsli", [&] { return f.getEsli(); }, 0},
        {"getCezali", [&] { return f.getCezali(); }, 0},
        {"getGostergeli", [&] { return f.getGostergeli(); }, 0},
        {"getIhaleli", [&] { return f.getIhaleli(); }, 0},
        {"getBloflu", [&] { return f.getBloflu(); }, 0},
        {"ParaliMi", [&] { return f.ParaliMi(0); }, 0},
        {"NickPuaniVer", [&] { return f.NickPuaniVer(0); }, 0},
        {"SkorNickBoyutunuVer", [&] { return f.SkorNickBoyutunuVer(true, true, true); }, 0},
        {"SkorNickGetPosX", [&] { return f.SkorNickGetPosX(1); }, 0},
        {"SkorNickGetPosY", [&] { return f.SkorNickGetPosY(1); }, 0},
        {"SkorNickBenimBarGosterimdeMi", [&] { return f.SkorNickBenimBarGosterimdeMi(); }, 0},
        {"SkorNickBariGosterimdeMi", [&] { return f.SkorNickBariGosterimdeMi(1); }, 0},
        {"GetSolUstResimWidth", [&] { return f.GetSolUstResimWidth(); }, 0},
        {"GetSolUstResimHeight", [&] { return f.GetSolUstResimHeight(); }, 0},
        {"GetSohbetIkonuWidth", [&] { return f.GetSohbetIkonuWidth(); }, 0},
        {"GetSohbetIkonuHeight", [&] { return f.GetSohbetIkonuHeight(); }, 0},
        {"GetAyarlarButonuWidth", [&] { return f.GetAyarlarButonuWidth(); }, 0},
        {"GetAyarlarButonuHeight", [&] { return f.GetAyarlarButonuHeight(); }, 0},
        {"GetSohbetBalonuDeger", [&] { return f.GetSohbetBalonuDeger(1, 1); }, 0},
        {"OfflineBekle", [&] { return f.OfflineBekle(100); }, 1},
        {"IsOnlineGameStarted", [&] { return f.IsOnlineGameStarted(); }, 0},
        {"SkorNickGolgeHVer", [&] { return f.SkorNickGolgeHVer(); }, 5},
        {"DilIndisVer", [&] { return f.DilIndisVer(); }, 1},
        // Without a surface the shell answers the partner questions.
        {"EsiminGercekYerNosunuVer", [&] { return f.EsiminGercekYerNosunuVer(); }, 1},
        {"EsininGercekYerNosunuVer(2)", [&] { return f.EsininGercekYerNosunuVer(2); }, 3},
        {"EsininGercekYerNosunuVer(3)", [&] { return f.EsininGercekYerNosunuVer(3); }, 2},
        {"EsininGercekYerNosunuVer(1)", [&] { return f.EsininGercekYerNosunuVer(1); }, 0},
        {"EsininGercekYerNosunuVer(9)", [&] { return f.EsininGercekYerNosunuVer(9); }, 0},
    };
    for (const auto &s : tablo)
        EXPECT_EQ(s.deger(), s.beklenen) << s.ad;
    EXPECT_EQ(f.SirayiGecir(osHamle), (TSirayiGecirTip{true, false, 0}));
    EXPECT_TRUE(f.NickVer(0).isEmpty());
    // Every setter does nothing (and does not crash).
    f.SetOyunBitti();
    f.SetOyunBasladi();
    f.SkoruYenile(0, "5");
    f.SkoraEkle(0, 5, true);
    f.SkorlariSifirla();
    f.SkorlariBitisDegeriYap();
    f.BalonUyariGoster("x", 100);
    f.BalonUyariGizle();
    f.SkorNickIsiklandir(5);
    f.SetSohbetIkonuHeight(40);
    f.MenuyuKapat();
    f.MasadanAtBeni("x");
    f.OfflineKazandiDosyayaYaz(10);
    f.OfflineGifSevin(1);
    f.TasimaIsleriSetSkorNickButonlarHitTest(true);
    f.SkorNickleriYeniCarpanlaBastanCiz(2.0f);
    EXPECT_EQ(f.skorNickBoyutCarpan(), 1.0f);
}

TEST(OyunAltYapi, OfflineSurfaceOnly)
{
    Kurulum k;
    FakeOffline off;
    k.kabuk.offline = &off;
    k.kabuk.oturum.yerim = 2; // the shell would say 3
    auto &f = *k.f;
    EXPECT_TRUE(f.OyuncuMuyum());
    EXPECT_EQ(f.EsiminGercekYerNosunuVer(), 1);
    for (uint8_t n = 0; n < 4; ++n) {
        EXPECT_EQ(f.GercekYeriEkranaCevir(n), n);
        EXPECT_EQ(f.EkraniGercekYereCevir(n), n);
    }
    EXPECT_EQ(f.GercekYeriEkranaCevir(7), 0);
    EXPECT_EQ(f.BenimYerNoyuVer(), 0);
    EXPECT_FALSE(f.SetSiraKimde(0, osHamle));
    EXPECT_EQ(f.GetSiraKimde(), 7);
    EXPECT_EQ(f.SirayiGecir(osHamle), (TSirayiGecirTip{true, false, 0}));
    EXPECT_EQ(f.SkoruVer(1), 201);
    EXPECT_EQ(f.NickVer(3), "N200_3");
    EXPECT_EQ(f.NickPuaniVer(3), 0); // online only
    // The offline badge size is asked without the time bar.
    EXPECT_EQ(f.SkorNickBoyutunuVer(true, true, true), 200 + 4 + 0 + 1);
    EXPECT_EQ(f.GetSolUstResimWidth(), 71); // the exit icon
    EXPECT_EQ(f.GetSolUstResimHeight(), 72);
    EXPECT_EQ(f.GetSohbetIkonuWidth(), 0);  // online only
    EXPECT_FALSE(f.SkorNickBenimBarGosterimdeMi());
    off.masa.bitisleIlgili = 5;
    off.masa.esli = 1;
    EXPECT_EQ(f.getBitisleIlgili(), 5);
    EXPECT_TRUE(f.getEsli());
    EXPECT_FALSE(f.OfflineBekle(250));

    off.log.clear();
    f.SkorlariSifirla();
    f.SolUstResimKucult(0.5f);
    f.TasimaIsleriSetSkorNickButonlarHitTest(true);
    f.OfflineKazandiDosyayaYaz(12);
    f.OfflineKaybettiDosyayaYaz(3);
    f.OfflineGifAlkisla(1);
    f.OfflineGifDalgaGec(2);
    f.OfflineGifUzul(3);
    f.OfflineGifSevin(0);
    f.OfflineGifCokBekledim(2);
    f.SetOyunBasladi(); // online only: nothing
    f.SkorNickIsiklandir(5);
    EXPECT_EQ(off.log, QStringList({"SkoruYenile 0 0", "SkoruYenile 1 0", "SkoruYenile 2 0", "SkoruYenile 3 0",
                                    "CikisKucult 0.5", "HitTest 0", "Kazandi 12", "Kaybetti 3", "Alkisla 1",
                                    "DalgaGec 2", "Uzul 3", "Sevin 0", "CokBekledim 2", "Isik 5"}));
}

TEST(OyunAltYapi, ScoresResetOnTheGamesSeats)
{
    Kurulum k;
    FakeOffline off;
    k.kabuk.offline = &off;
    off.masa.bitisleIlgili = 7;
    k.kabuk.oyun = xxTavla; // a two-seat game
    k.f->SkorlariSifirla();
    EXPECT_EQ(off.log, QStringList({"SkoruYenile 0 0", "SkoruYenile 1 0"}));
    k.kabuk.oyun = xx101;
    off.log.clear();
    k.f->SkorlariBitisDegeriYap();
    EXPECT_EQ(off.log, QStringList({"SkoruYenile 0 7", "SkoruYenile 1 7", "SkoruYenile 2 7", "SkoruYenile 3 7"}));
}

TEST(OyunAltYapi, OnlineSurfaceWinsOverOffline)
{
    Kurulum k;
    FakeOnline on;
    FakeOffline off;
    k.kabuk.online = &on;
    k.kabuk.offline = &off;
    on.masa.bitisleIlgili = 9;
    on.masa.yanbatar = 2;
    on.masa.cezali = 1;
    on.masa.oyunbasladi = 1;
    // The online table's options are its table state's, which the table's events write.
    k.f->MasaDurumu().MasaAcildi(xx101, 1, on.masa, on.masa.oyunbasladi, 0);
    off.masa.bitisleIlgili = 3;
    off.oyunBasladi = false;
    auto &f = *k.f;
    EXPECT_EQ(f.SkoruVer(2), 102);
    EXPECT_EQ(f.NickVer(1), "N100_1");
    EXPECT_EQ(f.getBitisleIlgili(), 9);
    EXPECT_EQ(f.getYanbatar(), 2);
    EXPECT_TRUE(f.getCezali());
    EXPECT_TRUE(f.GetOyunBasladi());
    EXPECT_TRUE(f.IsOnlineGameStarted());
    EXPECT_EQ(f.GetSiraKimde(), 3);
    EXPECT_EQ(f.BenimYerNoyuVer(), 2);
    EXPECT_EQ(f.GercekYeriEkranaCevir(3), 0);
    EXPECT_EQ(f.EkraniGercekYereCevir(0), 3);
    EXPECT_EQ(f.SirayiGecir(osHamle), (TSirayiGecirTip{false, true, 1}));
    EXPECT_TRUE(f.SetSiraKimde(2, osHamle));
    EXPECT_EQ(f.GetKatsayi(), 4);
    EXPECT_EQ(f.SkorNickBoyutunuVer(false, true, false), 102); // online keeps the bar flag
    EXPECT_EQ(f.SkorNickGetPosX(2), 112);
    EXPECT_EQ(f.SkorNickGetPosY(2), 122);
    EXPECT_EQ(f.GetSolUstResimWidth(), 31);
    EXPECT_EQ(f.GetSohbetIkonuHeight(), 42);
    EXPECT_EQ(f.GetSohbetBalonuDeger(2, 1), 81);
    EXPECT_TRUE(f.SkorNickBariGosterimdeMi(1));
    // The user's own bar only counts while the session says he plays.
    EXPECT_FALSE(f.SkorNickBenimBarGosterimdeMi());
    k.kabuk.oturum.oyuncu = 1;
    EXPECT_TRUE(f.SkorNickBenimBarGosterimdeMi());
    // The partner question asks the offline surface first, even when both exist.
    EXPECT_EQ(f.EsiminGercekYerNosunuVer(), 1);

    f.SkoraEkle(1, -50, true);
    f.SetOyunBitti();
    f.BalonUyariGoster("Merhaba", 3000);
    f.SkorNickSetPosY(0, 12.5f);
    f.SetSohbetIkonuHeight(40);
    f.MenuyuKapat();
    f.TasimaIsleriSetSkorNickButonlarHitTest(false);
    f.SkorNickleriYeniCarpanlaBastanCiz(1.0f); // same factor: nothing
    f.SkorNickleriYeniCarpanlaBastanCiz(0.75f);
    EXPECT_EQ(on.log, QStringList({"SkoraEkle 1 -50 1", "SetOyunBitti", "Balon Merhaba 3000", "SetPosY 0 12.5",
                                   "SohbetWH 48 40", "MenuyuKapat 1", "HitTest 1", "Carpan 0.75"}));
    EXPECT_EQ(f.skorNickBoyutCarpan(), 0.75f);
    EXPECT_TRUE(off.log.isEmpty());
}

TEST(OyunAltYapi, PlayersFromSessionAndNickList)
{
    Kurulum k;
    FakeOnline on;
    k.kabuk.online = &on;
    auto &o = k.kabuk.oturum;
    o.oyuncu = 1;
    o.yerim = 2;
    o.puan = 1500;
    o.paraliCesit = 1;
    o.listePuan["N100_0"] = 900;
    o.listeParali["N100_0"] = false;
    o.listeParali["N100_3"] = true;
    EXPECT_EQ(k.f->NickPuaniVer(2), 1500); // own seat: the session's points
    EXPECT_TRUE(k.f->ParaliMi(2));
    EXPECT_EQ(k.f->NickPuaniVer(0), 900);  // another nick: the room's nick list
    EXPECT_FALSE(k.f->ParaliMi(0));
    EXPECT_TRUE(k.f->ParaliMi(3));
    o.oyuncu = 0; // a spectator's seat number means nothing
    EXPECT_EQ(k.f->NickPuaniVer(2), 0);
    EXPECT_EQ(k.f->GetNickPuanim(), 1500);
    EXPECT_EQ(k.f->NickimiVer(), "ALI");
    o.sahip = 1;
    EXPECT_TRUE(k.f->MasaSahibiMiyim());
}

TEST(OyunAltYapi, ScaleResourcesAndLook)
{
    Kurulum k;
    auto &f = *k.f;
    k.kabuk.xc = 2.0;
    k.kabuk.yc = 1.5;
    float W = 0, H = 0;
    f.AnimasyonlarMaxWHVer(W, H);
    EXPECT_FLOAT_EQ(W, 115.2f);
    EXPECT_FLOAT_EQ(H, 66.0f);
    k.kabuk.xc = 1.2;
    k.kabuk.yc = 1.1;
    f.AnimasyonlarMaxWHVer(W, H);
    EXPECT_FLOAT_EQ(W, 76.8f);
    EXPECT_FLOAT_EQ(H, 48.4f);
    k.kabuk.xc = 2.0;
    k.kabuk.yc = 1.5;

    QWidget w;
    f.CihazaGoreWHAyarla(&w, 40, 30, true, true); // by width: 80, then 80 * 30 / 40
    EXPECT_EQ(w.size(), QSize(80, 60));
    f.CihazaGoreWHAyarla(&w, 40, 30, false, false); // by height: 45, width 80
    EXPECT_EQ(w.size(), QSize(80, 45));
    f.CihazaGoreWHAyarla(&w, 40, 30, true, false); // by height 45, width 45 * 40 / 30
    EXPECT_EQ(w.size(), QSize(60, 45));
    f.CihazaGoreXYAyarla(&w, 5, 5);
    EXPECT_EQ(w.pos(), QPoint(10, 8)); // 7.5 rounds half to even
    EXPECT_EQ(f.CihazaGoreYatayDegerVer(3), 6.0f);
    EXPECT_EQ(f.CihazaGoreDikeyDegerVer(3), 4.5f);

    EXPECT_EQ(f.YatayEkranWVer(false), 480);
    EXPECT_EQ(f.YatayEkranHVer(false), 320);
    EXPECT_EQ(f.YatayEkranWVer(true), 960);
    EXPECT_EQ(f.ekKaynakStrVer(), "_960_640");
    EXPECT_EQ(f.getPlatForm(), xxMac);
    EXPECT_EQ(f.getOyunNo(), xx101);
    EXPECT_EQ(f.CihazaGoreFontVer(10), 15.0);

    // Pictures by name, at the size asked; a missing resource gives an empty picture.
    EXPECT_EQ(f.KaynaktanBitmapeYukle("var", QSize(8, 6)).size(), QSize(8, 6));
    EXPECT_TRUE(f.KaynaktanBitmapeYukle("yok", QSize(8, 6)).isNull());

    const TYeniWH a = TOyunAltYapi::getMdpiWHYenidenEskiye(1280, 720, true);
    EXPECT_FLOAT_EQ(a.W, 480);
    EXPECT_FLOAT_EQ(a.H, 270);
    const TYeniWH b = TOyunAltYapi::getMdpiWHYenidenEskiye(1280, 720, false);
    EXPECT_FLOAT_EQ(b.H, 320);
    EXPECT_FLOAT_EQ(b.W, 1280.0f * 320 / 720);

    auto &g = k.kabuk.gorunum;
    f.OyunAlaniZeminParametreleriniDegistir("", false, 0xFF112233, 0.5f);
    EXPECT_EQ(g.backPatternKaynakStr, "background_pattern"); // an empty name keeps the pattern
    EXPECT_FALSE(g.oyunZeminGradientVar);
    EXPECT_EQ(g.oyunZeminRenk, 0xFF112233u);
    EXPECT_EQ(g.oyunZeminOpacity, 0.5f);
    f.OyunAlaniZeminParametreleriniDegistir("desen2", true, 0xFF000000, 1.0f);
    EXPECT_EQ(g.backPatternKaynakStr, "desen2");
    f.setEksizSkorKaynakIsmi("skor2");
    f.setEksizSolUstImageKaynakIsmi("duz", "mesaj");
    f.SetKarsiSkorNickRotateEtme();
    EXPECT_EQ(g.skorNickFarkliKaynakIsmi, "skor2");
    EXPECT_EQ(g.solUstIkonDuzFarkliKaynakIsmi, "duz");
    EXPECT_EQ(g.solUstIkonMesajGeldiFarkliKaynakIsmi, "mesaj");
    EXPECT_TRUE(g.KarsiskorNickRotateEtme);

    f.OfflineIntDosyayaYaz("zorluk", 3);
    EXPECT_EQ(k.kabuk.ayarlar["offlineDeger/zorluk"], 3);
    EXPECT_EQ(f.OfflineIntDosyadanOku("zorluk", 9), 3);
    EXPECT_EQ(f.OfflineIntDosyadanOku("yok", 9), 9);
    k.kabuk.oturum.arkaPlan = true;
    EXPECT_TRUE(f.AndroidArkaPlandaMiCalisiyorum());
}

// ---------------------------------------------------------------- shell hooks

TEST(OyunAltYapi, BindsItselfToTheShell)
{
    Kurulum k;
    EXPECT_EQ(k.olusturmadaGelen, k.f.get()); // the shell is built for this facade
    ASSERT_EQ(k.kabuk.bagli, static_cast<IOyunAltYapiIsleri *>(k.f.get()));
    IOyunAltYapiIsleri &h = k.kabuk.OyunIsleri();
    EXPECT_EQ(k.f->skorNickBoyutCarpan(), 1.0f);
    EXPECT_EQ(k.f->OyunPaketThread(), nullptr);

    // Without the table parts every call does nothing.
    h.HandleTableEvent(18, "1", "", "", "", "");
    EXPECT_EQ(h.CreateOnlineSurface(nullptr, nullptr, TMasaRec{}, 1, 0, 0), nullptr);
    EXPECT_EQ(h.CreateTableList(nullptr, nullptr), nullptr);

    FakeParcalar p;
    k.f->setMasaParcalari(&p);
    k.f->setSkorNickBoyutCarpan(0.75f);
    h.HandleTableEvent(18, "1", "", "", "", "");
    h.HandleTableChatLine("AYSE", 1, "naber", "naber", 0xFF000000, 0, 0);
    h.HandleSatAtTable(false, 4, 2, 0, 0, 1, TKameraIzlemeIzinleri{}, 0);
    h.ShowOpenTableForm();
    h.CreateOnlineSurface(nullptr, nullptr, TMasaRec{}, 6, 0, 0);
    h.CreateOfflineSurface(nullptr, nullptr);
    h.HandleTableOpened(3, "ALI", 1000, 0, 5, TMasaRec{}, false, true);
    h.HandleNewScores(3, TYeniPuanlar{}, TKazanmaDurumlari{}, 0, "");
    EXPECT_EQ(h.CreateTableList(nullptr, nullptr), &p.liste);
    EXPECT_EQ(p.log, QStringList({"Olay 18 1", "Masa AYSE naber", "Oturdu 4 2", "MasaAcForm",
                                  "OnlineYuzey 6 0.75", "OfflineYuzey 0.75", "MasaOlustur 3 ALI", "Puanlar 3"}));

    // The facade's events go to the game's own procedure.
    h.RaiseGameEvent(aeOyunYuzeyOlustu, QString(), QString());
    EXPECT_EQ(k.oyun.olaylar, std::vector<TAltYapiEventTur>{aeOyunYuzeyOlustu});

    // Camera frames: without an online surface the frame is let go; with one it is handed over.
    auto kare = Akis({0xFF, 0xD8});
    h.HandleTableCameraFrame("ALI", kare);
    EXPECT_EQ(kare.use_count(), 1);
    FakeOnline on;
    k.kabuk.online = &on;
    h.HandleTableCameraFrame("ALI", kare);
    ASSERT_EQ(on.kameraKareleri.size(), 1u);
    EXPECT_EQ(on.kameraKareleri[0].second.get(), kare.get());
    EXPECT_FALSE(h.IsOnlineGameStarted());
    on.masa.oyunbasladi = 1;
    EXPECT_TRUE(h.IsOnlineGameStarted());

    // The facade unbinds itself from the shell when it goes.
    k.f.reset();
    EXPECT_EQ(k.kabuk.bagli, nullptr);
    EXPECT_EQ(&k.kabuk.OyunIsleri(), static_cast<IOyunAltYapiIsleri *>(&k.kabuk.isler));
}

TEST(OyunAltYapi, WithoutTheGamesOfflineFactoryNoOfflineFrameIsMade)
{
    Kurulum k;
    EXPECT_EQ(k.kabuk.OyunIsleri().CreateOfflineGameFrame(nullptr), nullptr);
}

// ---------------------------------------------------------------- packets and the task queue

TEST(OyunAltYapi, PacketWithoutQueueIsDropped)
{
    for (bool oyunTarafi : {true, false}) {
        Kurulum k(oyunTarafi);
        auto s = Akis({0x31, 0x01, 0x02}, 1);
        k.f->QueueIncomingGamePacket(true, 0x31, s);
        k.f->GorevEkle(5, s, false);
        k.f->SureliGorevEkle(6, s, 10);
        Bekle([] { return false; }, 20);
        EXPECT_EQ(s.use_count(), 1);
        EXPECT_EQ(s->position(), 1u);
        EXPECT_EQ(s->bytes(), (std::vector<uint8_t>{0x31, 0x01, 0x02}));
        EXPECT_TRUE(k.oyun.gorevler.empty());
    }
}

// Server packets past the open table's queue bounds (a count, and bytes) end the connection: a
// dropped move would leave the game out of step with the server. Asked once, at the first packet
// refused; the packets before are all taken. (The queue's worker may hold one task out of the
// list, waiting for the main thread, which no loop runs here.)
TEST(OyunAltYapi, AServerPacketPastTheTablesQueueBoundsEndsTheConnectionOnce)
{
    struct Durum
    {
        const char *ad;
        size_t bayt;  // each packet's size
        size_t kabul; // packets the list surely takes
    };
    constexpr size_t kBuyuk = 1u << 20;
    for (const Durum &d : {Durum{"count", 3, TOyunPaketThread::kEnFazlaBekleyenPaket},
                           Durum{"bytes", kBuyuk, TOyunPaketThread::kEnFazlaBekleyenBayt / kBuyuk}}) {
        SCOPED_TRACE(d.ad);
        Kurulum k;
        ASSERT_NE(k.f->CreateOnlineGameFrame(nullptr), nullptr);
        TOyunPaketThread *q = k.f->OyunPaketThread();
        ASSERT_TRUE(q);
        for (size_t i = 0; i < d.kabul; ++i)
            k.f->QueueIncomingGamePacket(true, 0x31, Akis(std::vector<uint8_t>(d.bayt, 0x31), 1));
        EXPECT_EQ(q->reddedilenPaket(), 0u);
        EXPECT_EQ(k.kabuk.oturum.ucurma, 0);
        for (int i = 0; i < 4; ++i)
            k.f->QueueIncomingGamePacket(true, 0x31, Akis(std::vector<uint8_t>(d.bayt, 0x31), 1));
        EXPECT_GE(q->reddedilenPaket(), 3u);
        EXPECT_EQ(k.kabuk.oturum.ucurma, 1);
        EXPECT_LE(q->bekleyenPaket(), d.kabul);
        // The table's own steps are still taken meanwhile.
        EXPECT_TRUE(q->KuyrugaGorevEkle(false, nullptr, 7, TOyunPaketThread::kStreamiAl, false));
    }
}

// The game side gets the facade's events and plays the queue's tasks; a facade made without one
// still opens the queue for the table's frame but plays nothing on it and does not queue the
// server's packets at all.
TEST(OyunAltYapi, TheGameSideGetsTheEventsAndTheTasks)
{
    Kurulum k;
    k.kabuk.OyunIsleri().RaiseGameEvent(aeOfflineOyunYuzeyOlustu, QString(), QString());
    EXPECT_EQ(k.oyun.olaylar, std::vector<TAltYapiEventTur>{aeOfflineOyunYuzeyOlustu});
    ASSERT_NE(k.f->CreateOnlineGameFrame(nullptr), nullptr);
    k.f->QueueIncomingGamePacket(true, 0x31, Akis({0x31, 0x07}, 1));
    ASSERT_TRUE(Bekle([&] { return k.oyun.gorevler.size() == 1; }));
    EXPECT_TRUE(std::get<0>(k.oyun.gorevler[0]));
    EXPECT_EQ(std::get<1>(k.oyun.gorevler[0]), 0x31);
    EXPECT_EQ(std::get<2>(k.oyun.gorevler[0])->bytes(), (std::vector<uint8_t>{0x31, 0x07}));

    Kurulum yok(false);
    yok.kabuk.OyunIsleri().RaiseGameEvent(aeOfflineOyunYuzeyOlustu, QString(), QString());
    ASSERT_NE(yok.f->CreateOnlineGameFrame(nullptr), nullptr);
    ASSERT_NE(yok.f->OyunPaketThread(), nullptr);
    auto s = Akis({0x31, 0x07}, 1);
    yok.f->QueueIncomingGamePacket(true, 0x31, s);
    EXPECT_EQ(yok.f->OyunPaketThread()->bekleyenPaket(), 0u);
    EXPECT_EQ(s.use_count(), 1);
    EXPECT_TRUE(yok.oyun.olaylar.empty());
    EXPECT_TRUE(yok.oyun.gorevler.empty());
}

TEST(OyunAltYapi, FrameFactoryDecidesTheQueue)
{
    Kurulum k;
    k.oyun.frameVer = false;
    EXPECT_EQ(k.f->CreateOnlineGameFrame(nullptr), nullptr);
    EXPECT_EQ(k.f->OyunPaketThread(), nullptr);
    k.oyun.frameVer = true;
    QWidget *frame = k.f->CreateOnlineGameFrame(nullptr);
    EXPECT_EQ(frame, k.kabuk.oyunFrame.get());
    EXPECT_NE(k.f->OyunPaketThread(), nullptr);
}

// The online table reaches the facade only through the game's interface: its turn calls go to
// the online surface with a move's time, its local steps into the open table's queue (timed ones
// ahead of waiting packets), the settings button is hidden on the surface.
TEST(OyunAltYapi, TheOnlineTableCallsThroughTheGameInterface)
{
    Kurulum k;
    FakeOnline on;
    k.kabuk.online = &on;
    IOkeyFacade &i = *k.f;
    EXPECT_EQ(i.GetSiraKimde(), 3);
    EXPECT_TRUE(i.HamleYapabilirmiyim());
    i.SetSiraKimde(2);
    i.SirayiGecir();
    i.SetOyunBasladi();
    i.MenuyuKapat();
    i.AyarButonunuGizle();
    EXPECT_EQ(on.log, QStringList({"SetOyunBasladi", "MenuyuKapat 1", "AyarVisible 0"}));
    // Without a queue the steps are dropped.
    i.GorevEkle(0x93);
    i.SureliGorevEkle(0x94, 5);
    EXPECT_TRUE(k.oyun.gorevler.empty());

    ASSERT_NE(k.f->CreateOnlineGameFrame(nullptr), nullptr);
    auto gelen = Akis({0x31, 0xAA}, 1);
    k.oyun.gorevde = [&](bool, uint8_t b, const TStreamPtr &) {
        if (b != 0x31)
            return;
        // While the first packet plays: one more packet arrives, then the table's own steps.
        k.f->QueueIncomingGamePacket(true, 0x32, gelen);
        i.GorevEkle(0x93);
        i.SureliGorevEkle(0x94, 5);
    };
    k.f->QueueIncomingGamePacket(true, 0x31, gelen);
    ASSERT_TRUE(Bekle([&] { return k.oyun.gorevler.size() == 4; }));
    std::string basliklar;
    for (auto &[op, b, s] : k.oyun.gorevler) {
        basliklar += std::to_string(b) + (op ? "p " : "g ");
        if (!op) {
            EXPECT_EQ(s, nullptr); // a local step carries no stream
        }
    }
    EXPECT_EQ(basliklar, "49p 148g 50p 147g ");
}

// A move end to end: a packet from the dispatcher reaches the game through the queue as a copy;
// the game sends its answer with paketiGonder from inside the task; the transport ends up the
// only holder of the sent stream.
TEST(OyunAltYapi, IncomingPacketsPlayThroughTheQueue)
{
    Kurulum k;
    ASSERT_NE(k.f->CreateOnlineGameFrame(nullptr), nullptr);
    TStreamPtr calisanAkis;
    k.oyun.gorevde = [&](bool op, uint8_t b, const TStreamPtr &s) {
        if (b == 0x31) {
            calisanAkis = s;
            k.f->paketiGonder(s); // hands the running task's stream to the transport
            // The game's own steps, queued from inside the task.
            k.f->SureliGorevEkle(0x90, nullptr, 5);
            k.f->GorevEkle(0x91, nullptr, false);
            k.f->GorevEkle(0x92, nullptr, true);
        }
    };
    auto gelen = Akis({0x31, 0xAA, 0xBB}, 1);
    k.f->QueueIncomingGamePacket(true, 0x31, gelen);
    k.f->QueueIncomingGamePacket(true, 0x32, gelen);
    ASSERT_TRUE(Bekle([&] { return k.oyun.gorevler.size() == 5; }));
    std::string basliklar;
    for (auto &[op, b, s] : k.oyun.gorevler)
        basliklar += std::to_string(b) + (op ? "p " : "g ");
    // 0x32 was queued before the game's steps; the timed and front steps go ahead of it.
    EXPECT_EQ(basliklar, "49p 144g 146g 50p 145g ");
    auto &ilk = std::get<2>(k.oyun.gorevler[0]);
    EXPECT_NE(ilk.get(), gelen.get()); // a copy, positioned where the dispatcher left it
    EXPECT_EQ(ilk->position(), 1u);
    EXPECT_EQ(gelen->position(), 1u);
    ASSERT_EQ(k.kabuk.oturum.gonderilen.size(), 1u);
    EXPECT_EQ(k.kabuk.oturum.gonderilen[0].get(), calisanAkis.get());
    k.oyun.gorevler.clear();
    calisanAkis.reset();
    ASSERT_TRUE(Bekle([&] { return !k.f->OyunPaketThread()->isleniyorMu(); }));
    EXPECT_EQ(k.kabuk.oturum.gonderilen[0].use_count(), 1); // freed once, by the transport
    EXPECT_EQ(gelen.use_count(), 1);
}

TEST(OyunAltYapi, CloseFromOutsideATask)
{
    Kurulum k;
    ASSERT_NE(k.f->CreateOnlineGameFrame(nullptr), nullptr);
    k.f->QueueIncomingGamePacket(true, 0x31, Akis({1}));
    ASSERT_TRUE(Bekle([&] { return k.oyun.gorevler.size() == 1; }));
    EXPECT_TRUE(k.kabuk.MasadanCik(false));
    EXPECT_EQ(k.kabuk.ucurmaSayisi, 1);
    EXPECT_FALSE(k.kabuk.sonThden);
    EXPECT_EQ(k.f->OyunPaketThread(), nullptr);
    EXPECT_EQ(k.oyun.olaylar, std::vector<TAltYapiEventTur>{aeOyunMasasiDegiskeniNullOldu});
    // Later packets are dropped.
    k.f->QueueIncomingGamePacket(true, 0x32, Akis({2}));
    Bekle([] { return false; }, 20);
    EXPECT_EQ(k.oyun.gorevler.size(), 1u);
}

// The game leaves the table from inside a task: the wait answers false, the task finishes, and
// the queue then closes the table on the main thread (after a disconnect also the room screen).
TEST(OyunAltYapi, CloseFromInsideATask)
{
    for (bool kopma : {false, true}) {
        Kurulum k;
        ASSERT_NE(k.f->CreateOnlineGameFrame(nullptr), nullptr);
        bool cikisCevabi = true;
        bool gorevBitti = false;
        k.oyun.gorevde = [&](bool, uint8_t b, const TStreamPtr &) {
            if (b == 0x04) {
                cikisCevabi = k.kabuk.MasadanCik(kopma);
                EXPECT_EQ(k.kabuk.ucurmaSayisi, 0); // not inside the task
                gorevBitti = true;
            }
        };
        k.f->QueueIncomingGamePacket(true, 0x04, Akis({4}));
        k.f->QueueIncomingGamePacket(true, 0x05, Akis({5}));
        ASSERT_TRUE(Bekle([&] { return k.kabuk.ucurmaSayisi == 1; }));
        EXPECT_FALSE(cikisCevabi);
        EXPECT_TRUE(gorevBitti);
        EXPECT_TRUE(k.kabuk.sonThden);
        EXPECT_TRUE(k.kabuk.anaThreaddeydi);
        EXPECT_EQ(k.kabuk.odaUcurmaSayisi, kopma ? 1 : 0);
        EXPECT_EQ(k.f->OyunPaketThread(), nullptr);
        EXPECT_FALSE(k.kabuk.oyunFrame);
        EXPECT_EQ(k.oyun.gorevler.size(), 1u); // the waiting packet was dropped
        EXPECT_EQ(k.oyun.olaylar, std::vector<TAltYapiEventTur>{aeOyunMasasiDegiskeniNullOldu});
    }
}

// Freeing the facade while a table is open stops its queue without waiting on the main thread.
TEST(OyunAltYapi, DestroyWithOpenTable)
{
    Kurulum k;
    ASSERT_NE(k.f->CreateOnlineGameFrame(nullptr), nullptr);
    auto s = Akis({9});
    k.f->SureliGorevEkle(1, s, 10000);
    k.f->QueueIncomingGamePacket(true, 2, s);
    k.f.reset();
    Bekle([] { return false; }, 20);
    EXPECT_TRUE(k.oyun.gorevler.empty());
    EXPECT_EQ(s.use_count(), 1);
}

// The Okey table sees the facade only through its own interface.
TEST(OyunAltYapi, OkeyTableView)
{
    Kurulum k;
    IOkeyFacade &okey = *k.f;
    EXPECT_EQ(okey.GercekYeriEkranaCevir(2), 0);
    EXPECT_FALSE(okey.OyuncuMuyum());
    EXPECT_FALSE(okey.GetOyunBasladi());
    EXPECT_EQ(okey.GetSolUstResimWidth(), 0);
    EXPECT_EQ(okey.SkorNickBoyutunuVer(true, false, true), 0);
    EXPECT_EQ(okey.YatayEkranWVer(false), 480);
    EXPECT_EQ(okey.YatayEkranHVer(false), 320);
    EXPECT_EQ(okey.XCarpanVer(), 1.5);
    EXPECT_EQ(okey.getPlatForm(), xxMac);
    okey.BalonUyariGoster("x", 10); // nothing without a surface

    FakeOffline off;
    k.kabuk.offline = &off;
    EXPECT_TRUE(okey.OyuncuMuyum());
    EXPECT_EQ(okey.GercekYeriEkranaCevir(3), 3);
    EXPECT_EQ(okey.GercekYeriEkranaCevir(4), 0);
    okey.BalonUyariGoster("Sıra sizde", 3000);
    EXPECT_EQ(off.log, QStringList({"Balon Sıra sizde 3000"}));

    // A move goes to the session even while no table queue exists.
    auto hamle = Akis({0x02, 0x07, 0x01});
    okey.paketiGonder(hamle);
    ASSERT_EQ(k.kabuk.oturum.gonderilen.size(), 1u);
    EXPECT_EQ(k.kabuk.oturum.gonderilen[0].get(), hamle.get());
}
