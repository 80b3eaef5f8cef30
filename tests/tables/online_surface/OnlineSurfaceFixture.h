/*
 * Builds an online table surface with everything around it faked, so that a test can drive the
 * surface and read back what it did. A test changes the plain fields of the connection, calls the
 * surface, and then looks at the recorded bytes, counters and hook data. The surface takes its
 * time from the virtual clock, so a timer runs out only when the test advances it. The surface is
 * created last, after the clock, shell, connection and hooks it is given, and is destroyed first.
 */
#pragma once

// The online table surface on a fake shell and a recording connection, with a virtual clock
// and (optionally) the real dialog module over a main form. Packets sent are kept as bytes: the
// surface's table requests reach Gonder through the session's request operations (the
// connection is their sender), so the bytes seen are the ones those operations write.

#include "tests/support/KayitliYuzeyKancalari.h"
#include "tests/support/FacadeFakes.h"

#include "common/UiTexts.h"
#include "protocol/session/requests/RoomRequests.h"
#include "protocol/session/requests/TableRequests.h"
#include "tables/MasaYuzeyBaglantisi.h"
#include "tables/OyunMasasiYuzey.h"
#include "ui/base/Clock.h"
#include "ui/dialogs/DmMyDialog.h"

#include <QByteArray>
#include <QWidget>

#include <map>
#include <memory>
#include <vector>

struct KayitliBaglanti : IMasaYuzeyBaglantisi
{
    std::vector<QByteArray> giden;
    QStringList sikayetSatirlari;
    int sikayetSayisi = 0;
    QString nick = QStringLiteral("Ali");
    uint8_t oyuncu = 1, yerim = 0, sahip = 0, parali = 1;
    int32_t puan = 1500, ozelPuan = 100;
    std::array<uint8_t, 4> hediyeler{};
    bool arkaPlan = false, arkaPlandaDevam = true;
    std::map<QString, uint8_t> op;
    uint8_t ayrilmaKatsayi = 0;
    QString ayrilmaMesaj;
    bool geriGelme = false;

    void Gonder(TStreamPtr s) override { giden.push_back(s->toByteArray()); }
    // Both records see a request: the counter goes up and the packet lands in giden, so a test can
    // check either.
    void OturmaIstegiGonder(uint8_t masano, uint8_t yerno) override
    {
        ++oturmaIstegi;
        Gonder(OyunMasasindaOturaBastimPaketi(masano, yerno));
    }
    int oturmaIstegi = 0;
    // The check works on the copy m, and the packet is built from that same copy. When the check
    // gives anything but Gonder the line is refused: false comes back and giden stays as it was.
    bool MasayaMesajGonder(const QString &mesaj, uint8_t koyu, uint8_t yatik, TAlphaColor renk, QString &hata) override
    {
        QString m = mesaj;
        if (MasaMesajKontrol(0, m, hata) != TKontrolSonucu::Gonder)
            return false;
        Gonder(BuildTableChatPacket(m, koyu, yatik, renk));
        return true;
    }
    void MasaSikayetiGonder(const QStringList &s) override
    {
        ++sikayetSayisi;
        sikayetSatirlari = s;
    }
    QString Nickim() const override { return nick; }
    bool BenMisafirmiyim() const override { return nick.startsWith(QLatin1String("Misafir")); }
    uint8_t OyuncuMuyum() const override { return oyuncu; }
    uint8_t MasadakiYerim() const override { return yerim; }
    uint8_t MasaSahibimiyim() const override { return sahip; }
    uint8_t ParaliCesitNom() const override { return parali; }
    int32_t Puanim() const override { return puan; }
    int32_t OzelPuanim() const override { return ozelPuan; }
    // A seat past the four gets 0, the same answer as a seat without a gift, instead of a read
    // beyond the array.
    uint8_t Hediye(uint8_t g) const override { return g < 4 ? hediyeler[g] : 0; }
    void HediyeleriSifirla() override { hediyeler.fill(0); }
    bool ArkaPlandaMi() const override { return arkaPlan; }
    bool ArkaPlandaCalismayaDevamEtsin() const override { return arkaPlandaDevam; }
    uint8_t OpNoVer(const QString &n) const override
    {
        auto it = op.find(n);
        return it == op.end() ? 0 : it->second;
    }
    void AyrilmaBilgisiVer(uint8_t k, const QString &m) override
    {
        ayrilmaKatsayi = k;
        ayrilmaMesaj = m;
    }
    bool DusupGeriGelmeVar(uint8_t, uint8_t) override { return geriGelme; }

    QByteArray son() const { return giden.empty() ? QByteArray() : giden.back(); }
};

// The fake shell, with the real dialog module when asked for.
struct YuzeyKabugu : FakeKabuk
{
    QWidget ana;
    ui::FakeClock *saat = nullptr;
    std::unique_ptr<TDmMyDialog> d;

    // Without dialoglu the pointer stays null and MyDialog returns null; tests then answer a
    // question by calling the surface's result handler themselves.
    explicit YuzeyKabugu(ui::FakeClock &s, bool dialoglu) : saat(&s)
    {
        ana.resize(720, 400);
        if (dialoglu) {
            ana.show();
            d = std::make_unique<TDmMyDialog>(&ana, nullptr, 1.5, 1.25, 400, 720, 1, true, s);
        }
    }
    TDmMyDialog *MyDialog() const override { return d.get(); }
};

inline QByteArray H(const char *hex) { return QByteArray::fromHex(hex); }

// The order of the members matters: the clock exists before the shell that refers to it, and oda
// before the two references into it. zemin comes after kabuk, so it is destroyed first and leaves
// its parent window before that window goes.
struct OnlineMasa
{
    ui::FakeClock saat;
    YuzeyKabugu kabuk;
    KayitliBaglanti b;
    QWidget zemin;
    std::shared_ptr<KayitliYuzeyKancalari> oda = std::make_shared<KayitliYuzeyKancalari>();
    std::vector<uint8_t> &atildiklarim = oda->atildiklarim;
    QStringList &ozeller = oda->ozeller;
    std::unique_ptr<TOyunMasasiYuzey> y;

    // The own seat is stored in the connection before the surface is made, so a question asked
    // during creation gets the right answer. The table number is fixed at 5, which is why 05 shows
    // up in the expected packets.
    explicit OnlineMasa(bool dialoglu = false, TMasaRec ozellik = {}, uint8_t yerim = 0, uint8_t oyunBasladi = 0)
        : kabuk(saat, dialoglu)
    {
        b.yerim = yerim;
        zemin.setParent(&kabuk.ana);
        zemin.resize(720, 400);
        zemin.show();
        TOyunMasasiYuzeySecenekleri s;
        s.saat = &saat;
        s.sesDosyasi = QStringLiteral("-");
        s.kancalar = oda;
        y.reset(YeniOyunMasasiYuzey(&zemin, &zemin, &kabuk, &b, ozellik, 5, oyunBasladi, 0, 0.75f, std::move(s)));
        y->YerDonusumDizisiAyarla(yerim);
        oda->oyunOzellikleri = [this] { y->OyunOzellikleriGoster(); };
    }
    // The surface goes while its connection, parent widget and dialog module still exist; the
    // dialog module goes next, while its window is still there.
    ~OnlineMasa()
    {
        y.reset();
        kabuk.d.reset();
    }

    // Four players: the user at his seat, the others "Veli", "Can", "Ece" on the others.
    void DortOyuncu()
    {
        // The own seat is skipped without using up a name: at seat 0 the others are Veli 1, Can 2,
        // Ece 3; at seat 2 they are Veli 0, Can 1, Ece 3.
        const QStringList digerleri{QStringLiteral("Veli"), QStringLiteral("Can"), QStringLiteral("Ece")};
        int k = 0;
        for (uint8_t g = 0; g < 4; ++g)
            y->AdamiOturt(g, g == b.yerim ? b.nick : digerleri[k++], 3);
        y->MasaNickleriniAyarla(digerleri);
    }
};
