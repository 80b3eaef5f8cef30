#pragma once

// Recording stand-ins for the messenger panel as its parts see it: the contact list's owner
// (IMsnListeSahibi: each tap counted, a title-bar tap handed to an optional handler, the
// outside popup's answer set by the test) and the chats' owner (ILyOzellerSahibi: each line sent
// and each window event kept in order, the send's answer and own nick set by the test, the
// chats' main tab removals and marks kept, the row facts and the tab on screen set by the test).
// Test code, main thread.

#include "messenger/LyOzeller.h"
#include "messenger/MsnListe.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

class MsnListeSahibiKayitci : public IMsnListeSahibi
{
public:
    void BaslikTiklandi(TMsnListeBaslik &b) override
    {
        ++baslik;
        if (baslikIsleyici)
            baslikIsleyici(b);
    }
    void HandleRowTap(TMsnListeSatir &) override { ++satir; }
    void HandleRowMenu(TMsnListeSatir &) override { ++menu; }
    bool MsnDisiPopupYokEt() override
    {
        ++disariSorusu;
        return disaridaPopupVar;
    }

    std::function<void(TMsnListeBaslik &)> baslikIsleyici; // a test's own reaction, if any
    int baslik = 0;
    int satir = 0;
    int menu = 0;
    int disariSorusu = 0;          // how often the list asked to close an outside popup
    bool disaridaPopupVar = false; // the answer it gets
};

class LyOzellerSahibiKayitci : public ILyOzellerSahibi
{
public:
    struct Olay
    {
        TLyOzelGenelProcTur tur;
        int deger;
        QString str;
    };

    bool SendChatMessage(TLyOzel *, const QString &, const QString &, const QString &mesaj, ui::AlphaColor,
                         QString &benimNick) override
    {
        giden << mesaj;
        benimNick = nickim;
        return gonderimKabul;
    }
    bool HandleChatWindowEvent(TLyOzel *, TLyOzelGenelProcTur tur, int deger, const QString &str) override
    {
        olaylar.push_back({tur, deger, str});
        return olayCevabi;
    }
    void OzellerSekmesiniKaldir(int tekilindis) override { kaldirilanSekmeler.push_back(tekilindis); }
    int TabEkranIndis() const override { return ekrandakiTab; }
    void AnaTabMesajGeldi(int tekilindis, bool deger) override { isaretler.push_back({tekilindis, deger}); }
    std::pair<uint8_t, uint8_t> SatirBilgisi(const QString &id) const override
    {
        sorulanSatirlar << id;
        return satirBilgisi;
    }

    // How many window events of this kind and value arrived.
    int say(TLyOzelGenelProcTur tur, int deger) const
    {
        int n = 0;
        for (const Olay &o : olaylar)
            n += o.tur == tur && o.deger == deger;
        return n;
    }

    QStringList giden;                   // the lines sent, in order
    QString nickim = QStringLiteral("DENEME");
    bool gonderimKabul = true;           // the send's answer (went out live)
    std::vector<Olay> olaylar;           // the window events, in order
    bool olayCevabi = true;
    std::vector<int> kaldirilanSekmeler; // the chats' main tab removals
    int ekrandakiTab = 1;
    std::vector<std::pair<int, bool>> isaretler; // the chats' main tab marks
    std::pair<uint8_t, uint8_t> satirBilgisi{0, 2}; // paid, state of any contact
    mutable QStringList sorulanSatirlar;            // the ids asked for
};
