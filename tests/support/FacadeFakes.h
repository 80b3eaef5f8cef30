/*
 * Stands in for everything around the game facade, so a test can drive it without a server or a
 * real table. A test points the shell's online or offline pointer at a surface and lets a facade
 * be bound through OyunIsleriniBagla. It then reads the results: sent streams in the session, text
 * lines in a surface's log, counters and flags in the shell. Answers come from constants or from
 * public fields the test sets. The shell holds plain pointers to the surfaces and the facade, so
 * these must outlive their use; it owns the game frame. Teardown runs through
 * OyunMasasiUcurmaOrtak, which calls back into whichever facade is bound.
 */
#pragma once

// Fakes of the shell, the session module and the two table surfaces for the game facade's
// tests. Each surface answers with its own base number so a test sees which one answered, and
// logs every call it gets.

#include "tables/IAltYapiKabuk.h"
#include "tables/ITableSurface.h"
#include "tests/support/OyunIsleriSahtesi.h"

#include <QCoreApplication>
#include <QStringList>
#include <QThread>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

// A session without a connection: what would be sent is kept, and the questions are answered from
// public fields. The three list maps are independent, so a test fills each one that the code under
// test will ask.
struct FakeOturum : IOyunOturumu
{
    // Streams in the order they were sent, table-opening requests included, since
    // MasaAcmaIstegiGonder passes through Gonder.
    std::vector<TStreamPtr> gonderilen;
    QString nick = QStringLiteral("ALI");
    int32_t puan = 1200;
    uint8_t paraliCesit = 0;
    uint8_t oyuncu = 0;
    uint8_t yerim = 0;
    uint8_t sahip = 0;
    bool arkaPlan = false;
    std::map<QString, int32_t> listePuan;
    std::map<QString, bool> listeParali;
    // Rows of the room's list; a nick only listePuan holds is a row with those points.
    std::map<QString, TOyunKisi> listeKisi;

    void Gonder(TStreamPtr stream) override { gonderilen.push_back(std::move(stream)); }
    int ucurma = 0; // connection drops asked for
    void BaglantiyiUcur() override { ++ucurma; }
    // The record is kept before the stream goes out, so YeniActigimMasaRec can already answer
    // while the stream is being stored. A second request replaces the first record, and both
    // streams stay in gonderilen.
    void MasaAcmaIstegiGonder(const TMasaRec &yeniMasa, TStreamPtr stream) override
    {
        yeniMasaRec = yeniMasa;
        Gonder(std::move(stream));
    }
    // Empty until the first table-opening request; nothing here clears it again, so a test that
    // needs it empty must reset it.
    std::optional<TMasaRec> yeniMasaRec;
    std::optional<TMasaRec> YeniActigimMasaRec() const override { return yeniMasaRec; }
    QString Nickim() const override { return nick; }
    int32_t Puanim() const override { return puan; }
    uint8_t ParaliCesitNom() const override { return paraliCesit; }
    uint8_t OyuncuMuyum() const override { return oyuncu; }
    uint8_t MasadakiYerim() const override { return yerim; }
    uint8_t MasaSahibimiyim() const override { return sahip; }
    bool GetArkaPlandaMiKritiksiz() const override { return arkaPlan; }
    // Reads listePuan alone: a nick put only in listeKisi scores 0 here, whatever points its row
    // holds. An absent nick and one with 0 points look the same; NickListesiKisiVer tells them
    // apart.
    int32_t NickListesiPuanVer(const QString &n) const override
    {
        auto it = listePuan.find(n);
        return it == listePuan.end() ? 0 : it->second;
    }
    // A full row in listeKisi wins over listePuan. With ALI in both, the row's own points are
    // returned, while NickListesiPuanVer still gives those of listePuan.
    std::optional<TOyunKisi> NickListesiKisiVer(const QString &n) const override
    {
        if (auto it = listeKisi.find(n); it != listeKisi.end())
            return it->second;
        // The row is built on the spot with the nick and points filled in; its other fields keep
        // what TOyunKisi starts with.
        if (auto it = listePuan.find(n); it != listePuan.end()) {
            TOyunKisi k;
            k.Nick = n;
            k.Puan = it->second;
            return k;
        }
        return std::nullopt;
    }
    // Looks at listeParali only, never at the row in listeKisi. An absent nick counts as false.
    bool NickListesiParaliMi(const QString &n) const override
    {
        auto it = listeParali.find(n);
        return it != listeParali.end() && it->second;
    }
};

// Shared part of both surface fakes: answers are base + something, calls are logged.
template <class Arayuz>
struct FakeYuzeyOrtak : Arayuz
{
    // The base must keep the two surfaces' answers apart: FakeOnline passes 100 and FakeOffline
    // 200, so SkoruVer(2) is 102 from one and 202 from the other.
    explicit FakeYuzeyOrtak(int b) : taban(b) {}
    int taban;
    // One line for each logged call, in call order, so tests can compare sequences as well as
    // contents. Mutable because L is const. Plain getters add no line.
    mutable QStringList log;
    TMasaRec masa;
    bool oyunBasladi = true;
    std::map<int, QString> rozet; // score text by real seat

    void L(const QString &s) const { log << s; }

    TMasaRec MasaOzellik() const override { return masa; }
    // Only logs; oyunBasladi keeps its value, so a test that needs GetOyunBasladi to change sets
    // the field itself.
    void SetOyunBitti() override { L("SetOyunBitti"); }
    bool GetOyunBasladi() const override { return oyunBasladi; }
    // Keeps the last text for each seat in rozet besides logging, so a test can check the final
    // state without searching the log.
    void SkoruYenile(uint8_t s, const QString &skor) override
    {
        rozet[s] = skor;
        L(QString("SkoruYenile %1 %2").arg(s).arg(skor));
    }
    // Independent of SkoruYenile and SkoraEkle: the answer stays base + seat however many score
    // changes were logged.
    int32_t SkoruVer(uint8_t s) const override { return taban + s; }
    void SkoraEkle(uint8_t s, int32_t e, bool k) override { L(QString("SkoraEkle %1 %2 %3").arg(s).arg(e).arg(k)); }
    void BalonUyariGoster(const QString &m, int sure) override { L(QString("Balon %1 %2").arg(m).arg(sure)); }
    void BalonUyariGizle() override { L("BalonGizle"); }
    QString NickVer(uint8_t s) const override { return QString("N%1_%2").arg(taban).arg(s); }
    // Each flag has its own bit, so the eight combinations give eight different sizes. With base
    // 100, (true, false, true) gives 100 + 4 + 1 = 105. The highest, 107, stays below the
    // positions, which start at 110.
    float SkorNickBoyutunuVer(bool y, bool b, bool g) const override { return float(taban + (y ? 4 : 0) + (b ? 2 : 0) + (g ? 1 : 0)); }
    float SkorNickGetPosX(uint8_t e) const override { return float(taban + 10 + e); }
    float SkorNickGetPosY(uint8_t e) const override { return float(taban + 20 + e); }
    // Floats are written in QString::arg's default form, six significant digits without trailing
    // zeros: element 1 at 3.0 gives "SetPosX 1 3", and 12.5 stays "12.5". Expected lines must be
    // spelled the same way.
    void SkorNickSetPosX(uint8_t e, float x) override { L(QString("SetPosX %1 %2").arg(e).arg(x)); }
    void SkorNickSetPosY(uint8_t e, float y) override { L(QString("SetPosY %1 %2").arg(e).arg(y)); }
    void SkorNickSetPosXY(uint8_t e, float x, float y) override { L(QString("SetPosXY %1 %2 %3").arg(e).arg(x).arg(y)); }
    void SkorNickSetVisible(uint8_t e, bool g) override { L(QString("Visible %1 %2").arg(e).arg(g)); }
    void AnimasyonSetPosX(uint8_t e, float x) override { L(QString("AnimX %1 %2").arg(e).arg(x)); }
    void AnimasyonSetPosY(uint8_t e, float y) override { L(QString("AnimY %1 %2").arg(e).arg(y)); }
    void SkorNickIsiklandir(uint8_t e) override { L(QString("Isik %1").arg(e)); }
    void SetHitTestElemanlar(bool d) override { L(QString("HitTest %1").arg(d)); }
};

// The online table with fixed answers under its own base. Calls that change the turn or start the
// game do not alter siraKimde or oyunBasladi; a test moves these fields by hand.
struct FakeOnline : FakeYuzeyOrtak<IOyunMasasiYuzey>
{
    FakeOnline() : FakeYuzeyOrtak(100) {}
    uint8_t siraKimde = 3;
    bool oyuncu = true;
    // Camera frames with their nicks, in arrival order. They are kept here instead of in the log,
    // because the stream itself is what a test examines.
    std::vector<std::pair<QString, TStreamPtr>> kameraKareleri;

    void SetOyunBasladi() override { L("SetOyunBasladi"); }
    bool OyuncuMuyum() const override { return oyuncu; }
    uint8_t BenimYerNoyuVer() const override { return 2; }
    // Turns the seat by one so that real and screen seats always differ, which exposes a missing
    // conversion. Real seat 2 (the one BenimYerNoyuVer gives) becomes screen seat 3, and real seat
    // 3 wraps to 0.
    uint8_t GercekYeriEkranaCevir(uint8_t g) const override { return uint8_t((g + 1) % 4); }
    // The inverse of GercekYeriEkranaCevir: adding 3 modulo 4 undoes adding 1, so screen seat 0
    // gives back real seat 3. Change the two together.
    uint8_t EkraniGercekYereCevir(uint8_t e) const override { return uint8_t((e + 3) % 4); }
    TSiraGecisi SirayiGecir(TOynamaSureTur, ui::LabelWidget *) override { return {true, 1}; }
    // True only for real seat 2, the same seat BenimYerNoyuVer answers; siraKimde is left as it
    // was.
    bool SetSiraKimde(uint8_t g, TOynamaSureTur, ui::LabelWidget *) override { return g == 2; }
    uint8_t SiraKimde() const override { return siraKimde; }
    bool HamleYapabilirmiyim() const override { return true; }
    bool SiraEsimdeMi() const override { return true; }
    void yeniEliBekliyorumSureBariniDurdur() override { L("yeniEliDurdur"); }
    void MasadanAtBeni(const QString &m) override { L("MasadanAt " + m); }
    void MenuyuKapat(bool h) override { L(QString("MenuyuKapat %1").arg(h)); }
    void SetKatsayiArttir() override { L("KatsayiArttir"); }
    void SetKatsayi(uint8_t d) override { L(QString("Katsayi %1").arg(d)); }
    uint8_t GetKatsayi() const override { return 4; }
    void setBatakEsliIhaleyiAlan(int g) override { L(QString("Ihale %1").arg(g)); }
    bool SkorNickBenimBarGosterimdeMi() const override { return true; }
    bool SkorNickBariGosterimdeMi(uint8_t e) const override { return e == 1; }
    // The colour is written in base 16, in lower case, without a prefix or leading zeros.
    void SetSkorNickNickFontColor(TAlphaColor r) override { L(QString("NickRenk %1").arg(r, 0, 16)); }
    void SetSkorNickSkorFontColor(TAlphaColor r) override { L(QString("SkorRenk %1").arg(r, 0, 16)); }
    void SkorNickleriYeniCarpanlaBastanCiz(float c) override { L(QString("Carpan %1").arg(c)); }
    float GetSolUstResimWidth() const override { return 31; }
    float GetSolUstResimHeight() const override { return 32; }
    void SolUstImageKucult(float k) override { L(QString("SolUstKucult %1").arg(k)); }
    void SetSolUstResimXY(float x, float y) override { L(QString("SolUstXY %1 %2").arg(x).arg(y)); }
    void OyunAlaniAyarlarImageKucult(float k) override { L(QString("AyarKucult %1").arg(k)); }
    float GetSohbetIkonuWidth() const override { return 41; }
    float GetSohbetIkonuHeight() const override { return 42; }
    void SetSohbetIkonuXY(float x, float y) override { L(QString("SohbetXY %1 %2").arg(x).arg(y)); }
    void SetSohbetIkonuWH(float w, float h) override { L(QString("SohbetWH %1 %2").arg(w).arg(h)); }
    float GetAyarlarButonuWidth() const override { return 51; }
    float GetAyarlarButonuHeight() const override { return 52; }
    void SetAyarlarButonuXY(float x, float y) override { L(QString("AyarXY %1 %2").arg(x).arg(y)); }
    void SetVisibleAyarlarButonu(bool d) override { L(QString("AyarVisible %1").arg(d)); }
    void SetMisafirSohbetBalonuX(float x) override { L(QString("MisafirX %1").arg(x)); }
    void SetMisafirSohbetBalonuY(float y) override { L(QString("MisafirY %1").arg(y)); }
    void SetOyuncuSohbetBalonuX(uint8_t e, float x) override { L(QString("OyuncuX %1 %2").arg(e).arg(x)); }
    void SetOyuncuSohbetBalonuY(uint8_t e, float y) override { L(QString("OyuncuY %1 %2").arg(e).arg(y)); }
    // The tens follow the element and the units the value asked for, so with t below 10 swapped
    // arguments show: e = 2, t = 3 gives 83, while e = 3, t = 2 gives 92.
    float GetSohbetBalonuDeger(uint8_t e, uint8_t t) const override { return float(60 + e * 10 + t); }
    void SetAyarlarButonuOpacity(float d) override { L(QString("AyarOpak %1").arg(d)); }
    void SetSohbetButonuOpacity(float d) override { L(QString("SohbetOpak %1").arg(d)); }
    void AyarlarIkonuClick() override { L("AyarClick"); }
    void SohbetIkonuClick() override { L("SohbetClick"); }
    void SetSohbetIkonuVisible(bool d) override { L(QString("SohbetVisible %1").arg(d)); }
    void SetAyarlarIkonuVisible(bool d) override { L(QString("AyarIkonVisible %1").arg(d)); }
    void OyunKameraIzlemeProc(const QString &n, TStreamPtr s) override { kameraKareleri.emplace_back(n, std::move(s)); }
};

struct FakeOffline : FakeYuzeyOrtak<IOfflineOyunMasasiYuzey>
{
    FakeOffline() : FakeYuzeyOrtak(200) {}
    // What BekleProc answers; it returns at once and only logs the time asked for, so tests do not
    // really wait.
    bool bekleCevap = false;
    float cikisIkonuWidth() const override { return 71; }
    float cikisIkonuHeight() const override { return 72; }
    void cikisIkonuKucult(float k) override { L(QString("CikisKucult %1").arg(k)); }
    bool BekleProc(uint32_t sure) override
    {
        L(QString("Bekle %1").arg(sure));
        return bekleCevap;
    }
    void KazandiDosyayaYaz(int32_t p) override { L(QString("Kazandi %1").arg(p)); }
    void KaybettiDosyayaYaz(int32_t p) override { L(QString("Kaybetti %1").arg(p)); }
    void GifAlkisla(uint8_t e) override { L(QString("Alkisla %1").arg(e)); }
    void GifDalgaGec(uint8_t e) override { L(QString("DalgaGec %1").arg(e)); }
    void GifUzul(uint8_t e) override { L(QString("Uzul %1").arg(e)); }
    void GifSevin(uint8_t e) override { L(QString("Sevin %1").arg(e)); }
    void GifCokBekledim(uint8_t e) override { L(QString("CokBekledim %1").arg(e)); }
};

// The shell: holds the surfaces, the bound facade and the game frame, and frees the frame the way
// the real shell does (under the close lock, then the queue's dispose, then event 0). While no
// facade is bound, `isler` (a recording fake) answers in its place.
struct FakeKabuk : IAltYapiKabuk
{
    // The two factors differ so that a mixed-up width and height factor changes the result.
    double xc = 1.5, yc = 1.25;
    TOyunNo oyun = xx101;
    IOyunMasasiYuzey *online = nullptr;
    IOfflineOyunMasasiYuzey *offline = nullptr;
    FakeOturum oturum;
    TMasaGorunumu gorunum;
    SahteOyunIsleri isler;
    IOyunAltYapiIsleri *bagli = nullptr; // the bound facade
    // Recursive, because the teardown holds it while calling the facade, which may ask for the
    // same lock again on that thread.
    std::recursive_mutex kritik;
    std::map<QString, int32_t> ayarlar;
    // Declared after isler and kritik, so a frame still alive when the shell is destroyed goes
    // before them. That path does not count in ucurmaSayisi.
    std::unique_ptr<QWidget> oyunFrame; // the running online game frame
    int ucurmaSayisi = 0;
    bool sonThden = false;
    bool anaThreaddeydi = false;
    int odaUcurmaSayisi = 0;
    int offlineUcurmaSayisi = 0; // the offline table's leave asked to take it down
    bool programKapaniyor = false;

    double XCarpanVer() const override { return xc; }
    double YCarpanVer() const override { return yc; }
    float ScaleVer() const override { return 2.0f; }
    int DikeyEkranWVer(bool c) const override { return c ? 640 : 320; }
    int DikeyEkranHVer(bool c) const override { return c ? 960 : 480; }
    QString KaynakStrVer() const override { return QStringLiteral("_960_640"); }
    QString KaynakStrVer2() const override { return QStringLiteral("_480_320"); }
    double CihazaGoreFontVer(int mdpi) const override { return mdpi * 1.5; }
    bool TasimaDisaridaIseIceriAl(QWidget *, bool, bool, bool, bool, bool) override { return true; }
    void GolgeYap(QWidget *, float, float, float, float) override {}
    // Only the name "var" has a picture; others give a null image, which is the missing-resource
    // case. An invalid size means the picture's own size, 4 x 3.
    QImage KaynakResmiVer(const QString &ad, const QSize &boyut) const override
    {
        if (ad != QLatin1String("var"))
            return {};
        QImage i(boyut.isValid() ? boyut : QSize(4, 3), QImage::Format_ARGB32);
        i.fill(Qt::red);
        return i;
    }
    // No image cache here: a picture at its own size is read as the resources give it.
    QImage KaynaktanBitmapeYukle(const QString &ad, bool) const override { return KaynakResmiVer(ad, QSize()); }
    // No animation-button pictures cached: the image is left as it is.
    void GifButonResimYule(ui::ImageWidget *, int) override {}
    TPlatForm MyPlatForm() const override { return xxMac; }
    TOyunNo oyunNo() const override { return oyun; }
    void DosyayaYazInt(const QString &b, const QString &a, int32_t d) override { ayarlar[b + "/" + a] = d; }
    // The same "section/key" text as in DosyayaYazInt finds the value; v comes back when nothing
    // was stored.
    int32_t DosyadanOkuInt(const QString &b, const QString &a, int32_t v) const override
    {
        auto it = ayarlar.find(b + "/" + a);
        return it == ayarlar.end() ? v : it->second;
    }
    IOyunMasasiYuzey *OyunMasasiYuzey() const override { return online; }
    IOfflineOyunMasasiYuzey *OfflineOyunMasasiYuzey() const override { return offline; }
    void OfflineOyunFrameUcurBaslat() override { ++offlineUcurmaSayisi; }
    uint8_t EsiminGercekYerNosunuVer() const override { return EsininGercekYerNosu(oturum.MasadakiYerim()); }
    uint8_t EsininGercekYerNosunuVer(uint8_t g) const override { return EsininGercekYerNosu(g); }
    TMasaGorunumu &MasaGorunumu() override { return gorunum; }
    void OyunIsleriniBagla(IOyunAltYapiIsleri *i) override { bagli = i; }
    // Resolved at every call, so binding or unbinding a facade takes effect at once, even between
    // two calls of one teardown.
    IOyunAltYapiIsleri &OyunIsleri() override { return bagli ? *bagli : isler; }
    std::recursive_mutex &OyunAlaniKapatmaKritik() override { return kritik; }
    // The method is const but callers send through the session, which changes it; the cast lets
    // them do so.
    IOyunOturumu *DMBaglantiIsleri() const override { return const_cast<FakeOturum *>(&oturum); }
    TDmMyDialog *MyDialog() const override { return nullptr; }
    IPuanimDialogu *puanimDialogu = nullptr; // the offline statistics dialog's maker, when a test puts one
    IPuanimDialogu *PuanimDialogu() const override { return puanimDialogu; }
    // The banner requests in order: (show, with its close bar).
    std::vector<std::pair<bool, bool>> reklamIstekleri;
    void ReklamGosterGosterme(bool goster, bool kapatmaCubugu) override
    {
        reklamIstekleri.emplace_back(goster, kapatmaCubugu);
    }

    // Calls OyunIsleri twice after the frame is gone, first to dispose the queue, then to raise
    // the event. The lock is held to the end, so another thread that needs it waits until the
    // facade has handled both.
    void OyunMasasiUcurmaOrtak(bool Thden) override
    {
        std::lock_guard k(kritik);
        ++ucurmaSayisi;
        sonThden = Thden;
        // Recorded before the frame is deleted, since a QWidget belongs to the GUI thread; a test
        // checks it afterwards. The application object must exist.
        anaThreaddeydi = QThread::currentThread() == QCoreApplication::instance()->thread();
        oyunFrame.reset();
        // Cleared after the frame's destructor, which can therefore still reach the surface, and
        // before the facade is called, which then sees no online table.
        online = nullptr;
        OyunIsleri().DisposePacketThread(Thden);
        // While the program closes only the event is dropped; the queue is still disposed above.
        if (!programKapaniyor)
            OyunIsleri().RaiseGameEvent(aeOyunMasasiDegiskeniNullOldu, QString(), QString());
    }
    void OdaEkraniniUcur() override { ++odaUcurmaSayisi; }

    // The room screen's table teardown: wait for the queue, then free the frame at once when
    // the wait answered true.
    bool MasadanCik(bool disconnect)
    {
        // False means the queue is not finished: the frame and the online pointer stay, and the
        // teardown has to come from a later OyunMasasiUcurmaOrtak call.
        bool hemen = OyunIsleri().WaitForPacketThread(disconnect);
        if (hemen)
            OyunMasasiUcurmaOrtak(false);
        return hemen;
    }
};
