/*
 * Answers the table parts' questions from plain fields and containers that a test sets up before
 * the call and inspects after it. People enter through one helper into a map keyed by nick, and
 * the list, invitation, score and ownership calls all read or change that same map. Calls with an
 * outward effect mostly append a line to a log instead, so their order can be checked. Pictures
 * come from a replaceable source or are painted as flat colours, and the shell fake supplies the
 * scale factors and the game number.
 */
#pragma once

// A room for the table parts without the shell: the facade's shell fake, a real session module
// (own-user fields; no connection, so requests go nowhere), the real dialog module on an
// 800 x 480 window, and a nick list kept in a map. It records the room-screen calls it gets and
// reads the text of the dialog on a layer. Used by the table tests, the screenshot tool and the
// benchmarks.

#include "tests/support/TestOturumu.h"
#include "common/UiTexts.h"
#include "protocol/session/DMBaglantiIsleri.h"
#include "tables/IMasaOrtami.h"
#include "tests/support/FacadeFakes.h"
#include "ui/base/Clock.h"
#include "ui/dialogs/DmMyDialog.h"
#include "ui/dialogs/MyDialogFrame.h"
#include "ui/base/LabelWidget.h"
#include "ui/dialogs/frHintDialog.h"

#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <set>

namespace masaortami {

class MasaOrtamiDublor : public IMasaOrtami
{
public:
    explicit MasaOrtamiDublor(QWidget *pencere, const QString &nickim = QStringLiteral("DENEME"))
    {
        dialog = std::make_unique<TDmMyDialog>(pencere, nullptr, kabuk.xc, kabuk.yc, 480, 800, 1, true);
        TTestGeriCagirmalari g;
        // Must be set before the session is built, because the callbacks are moved into it there.
        g.UiText = [](int i) { return GetUiText(i); };
        dmb = std::make_unique<TTestOturumu>(nullptr, xx101, xxMac, std::move(g));
        dmb->Nickim = nickim;
        dmb->Puanim = 1200;
        // Parented to the window, which deletes it; this class keeps only a plain pointer, so the
        // window has to outlive every use of the tab.
        sekme = new QWidget(pencere);
        sekme->setGeometry(0, 0, 800, 480);
        sekme->hide();
    }

    IAltYapiKabuk &Kabuk() override { return kabuk; }
    TDMBaglantiIsleri *Dmb() const override { return dmb.get(); }
    TDmMyDialog *Dialog() const override { return dialog.get(); }
    ui::Clock &Saat() const override { return ui::systemClock(); }
    TOyunNo oyunNo() const override { return kabuk.oyun; }
    double XCarpanVer() const override { return kabuk.xc; }
    double YCarpanVer() const override { return kabuk.yc; }
    QString KaynakStrVer() const override { return QString(); }
    int TekilIsimNumaraVer() override { return ++tekil; }
    // Notes the name before choosing a source, so requests are recorded whether or not a test
    // supplies its own pictures.
    QImage Resim(const QString &ad) const override
    {
        istenenResimler.insert(ad);
        if (resimKaynagi)
            return resimKaynagi(ad);
        // Each name its own plain colour.
        QImage i(40, 40, QImage::Format_ARGB32);
        // The hue is the name's hash reduced to 0..359, so a name repeats its colour, though two
        // names can share one.
        i.fill(QColor::fromHsv(int(qHash(ad) % 360), 160, 210));
        if (ad.startsWith(QLatin1String("mg_"))) {
            // The character after "mg_" picks the colour: "mg_2" gives n = 2, the orange entry. A
            // non-digit converts to 0 and, like 5 to 9, falls back to grey.
            const int n = ad.mid(3, 1).toInt();
            static const QColor renk[] = {Qt::gray, QColor(46, 125, 50), QColor(239, 108, 0), QColor(21, 101, 192),
                                          QColor(173, 20, 87)};
            i.fill(renk[n >= 1 && n <= 4 ? n : 0]);
        }
        return i;
    }
    QImage NickIkonu(int ikonNo) const override
    {
        QImage i(32, 32, QImage::Format_ARGB32);
        // Steps of 37 share no factor with 360, so icons 0 to 359 all get different hues; icon 10
        // gives 370 % 360 = 10.
        i.fill(QColor::fromHsv((ikonNo * 37) % 360, 120, 230));
        return i;
    }
    bool BuMasadanAtilmismiyim(uint8_t masano) const override { return atildigim.count(masano) > 0; }
    void MasadanAtildiklarimaEkle(uint8_t masano) override { atildigim.insert(masano); }
    void AtildigimMasalardanCikart(uint8_t masano) override { atildigim.erase(masano); }
    bool OyunCercevesiVar() const override { return cerceve != nullptr; }
    // Keeps the pointer without owning it; passing null makes the room report no game frame again.
    void OyunCercevesiniKoy(QWidget *frm, QWidget *) override { cerceve = frm; }
    void DavetKabulEt(uint8_t masano) override { log << QStringLiteral("davetKabul %1").arg(masano); }
    bool HemenOynaOdasinaGir(int odaIndisi) override
    {
        log << QStringLiteral("hemenOynaOdasi %1").arg(odaIndisi);
        return odaListesiVar;
    }

    bool OdaEkraniVar() const override { return odaVar; }
    // The login host shows the room list (quick play enters a room through it).
    bool odaListesiVar = false;
    void KisiListesiAnaMenuGizle() override { log << QStringLiteral("menuGizle"); }
    // Null while odaVar is false, which lets a test play a room screen that is absent.
    QWidget *MasaSekmesi() const override { return odaVar ? sekme : nullptr; }
    void MasaSekmesiniGoster(bool goster, uint8_t) override
    {
        sekme->setVisible(goster);
        log << QStringLiteral("masaSekmesi %1").arg(goster);
    }
    bool DavetIptalAcik() const override { return davetIptal; }
    void MasadanAyrildimReklamGostericekMiyim() override { log << QStringLiteral("ayrilmaReklami"); }
    void GenelMesajaEkle(const QString &satir, TAlphaColor, bool, bool) override { genel << satir; }
    void OzelMesajAc(const QString &nick) override { log << QStringLiteral("ozel ") + nick; }

    std::vector<TOyunKisi> OyunKisileri() const override
    {
        std::vector<TOyunKisi> r;
        for (const auto &[n, k] : kisiler)
            r.push_back(k);
        return r;
    }
    // Hands out a copy, so changing the result leaves the map as it was.
    std::optional<TOyunKisi> OyunKisi(const QString &nick) const override
    {
        auto it = kisiler.find(nick);
        return it == kisiler.end() ? std::nullopt : std::optional<TOyunKisi>(it->second);
    }
    std::vector<TOyunKisi> BuMasadakiKisiler(uint8_t masano) const override
    {
        std::vector<TOyunKisi> r;
        for (const auto &[n, k] : kisiler)
            if (k.MasaNo == masano)
                r.push_back(k);
        return r;
    }
    uint8_t DavetEdilebilirMi(const QString &nick, bool) override
    {
        auto it = kisiler.find(nick);
        // Answers 4 for an unknown nick, 1 for someone at no table and 2 for someone already
        // seated or watching at one.
        return it == kisiler.end() ? 4 : it->second.MasaNo == 0 ? 1 : 2;
    }
    std::vector<TOyunNickPuan> DavetEdilebilenler(int enCok) const override
    {
        std::vector<TOyunNickPuan> r;
        for (const auto &[n, k] : kisiler)
            if (k.MasaNo == 0 && int(r.size()) < enCok)
                r.push_back({n, k.Puan});
        return r;
    }
    void MasadanKactiPuaniniDusur(const QString &nick, int32_t puan) override
    {
        // An unknown nick is ignored, and the score has no floor: 100 less 250 becomes -150.
        if (auto it = kisiler.find(nick); it != kisiler.end())
            it->second.Puan -= puan;
    }
    void SetMasaSahibi(const QString &nick) override
    {
        if (auto it = kisiler.find(nick); it != kisiler.end())
            it->second.MasaSahibimi = 1;
    }
    // Turns the person into owner and player at seat 0 while keeping the table number. For an
    // unknown nick it returns false and leaves both outputs untouched.
    bool IzleyiciyiMasaSahibiYap(const QString &nick, int32_t &puan, uint8_t &ikonNo) override
    {
        auto it = kisiler.find(nick);
        if (it == kisiler.end())
            return false;
        it->second.MasaSahibimi = 1;
        it->second.OyuncuMu = 1;
        it->second.MasadakiYeri = 0;
        puan = it->second.Puan;
        ikonNo = it->second.ImageNo;
        return true;
    }

    // A person of the room (at a table when masa is not 0).
    void kisi(const QString &nick, int32_t puan, uint8_t masa = 0, uint8_t yer = 0, bool oyuncu = true,
              bool sahip = false)
    {
        TOyunKisi k;
        k.Nick = nick;
        k.Puan = puan;
        k.MasaNo = masa;
        k.MasadakiYeri = yer;
        // Being a player needs a table, so the default oyuncu = true still stores 0 when masa is
        // 0.
        k.OyuncuMu = oyuncu && masa != 0 ? 1 : 0;
        k.MasaSahibimi = sahip ? 1 : 0;
        // Runs from 1 to 100 by the map's size before the insert: the first person gets 1, the
        // 101st gets 1 again.
        k.ImageNo = uint8_t(1 + kisiler.size() % 100);
        // Adding a nick a second time replaces the whole earlier record.
        kisiler[nick] = k;
    }

    // The text of the dialog on a layer ("" when none).
    QString dialogMetni(int katman = 1) const
    {
        TMyDialogFrame *f = dialog->GetFrame(katman, false);
        // The cast yields null both for a missing frame and for another kind of dialog, so either
        // one reads as an empty text.
        if (auto *h = qobject_cast<TfrHintDialog *>(f))
            return h->LMesaj->text();
        return QString();
    }

    FakeKabuk kabuk;
    // Where pictures come from (the program's own for screenshots; plain colours when empty).
    std::function<QImage(const QString &)> resimKaynagi;
    std::unique_ptr<TDmMyDialog> dialog;
    std::unique_ptr<TDMBaglantiIsleri> dmb;
    QWidget *sekme = nullptr;
    QWidget *cerceve = nullptr;
    bool odaVar = true;
    bool davetIptal = false;
    std::map<QString, TOyunKisi> kisiler;
    std::set<uint8_t> atildigim;
    // Mutable because the const picture call records into it; a set, so repeated requests for a
    // name count once.
    mutable std::set<QString> istenenResimler;
    QStringList log, genel;
    int tekil = 0;
};

} // namespace masaortami
