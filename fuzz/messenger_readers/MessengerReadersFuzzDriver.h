#pragma once

// The messenger's packet readers as one entry point for the fuzzer and the seeded mutation test:
// byte 0 of the input is the packet code, the rest the packet's fields. The dispatcher runs
// against a target that records what it is asked and a contact list with its two groups (and a
// few rows, so that moves and removals meet real rows). A WireError is the expected refusal of a
// short or malformed packet; anything else escapes and is a finding. The counts of the groups
// must always match their rows. Single-threaded.

#include "common/MemoryStream.h"
#include "messenger/MessengerMetinleri.h"
#include "messenger/SocketIsle.h"
#include "messenger/model/MsnListeModel.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace messenger_readers_fuzz {

class Hedef : public IMessengerHedefi
{
public:
    Hedef()
    {
        liste.BaslikEkle(1, 1, GetMessengerText(8), false);
        liste.BaslikEkle(2, 1, GetMessengerText(9), false);
        liste.KulaniciEkle(1, QStringLiteral("ALI"), QStringLiteral("ALI"), false, 0, 1, 0, 1, nullptr, false);
        liste.KulaniciEkle(1, QStringLiteral("VELI"), QStringLiteral("VELI"), false, 0, 2, 1, 1, nullptr, false);
        liste.KulaniciEkle(2, QStringLiteral("AYSE"), QStringLiteral("AYSE"), false, 0, 2, 1, 1, nullptr, false);
    }
    TMsnListeModel &Liste() override { return liste; }
    void Gonder(TStreamPtr s) override { gonderilen.push_back(std::move(s)); }
    void DurumMesaji(const QString &, bool) override { ++durum; }
    void KopuncaBuMesajiGoster(const QString &) override {}
    void BaglantiyiUcur(int) override { ++ucur; }
    void DisconnectOlunca() override {}
    void GirisKabul(const TKendiBilgim &) override { ++giris; }
    void Olay(const TMessengerOlayi &) override { ++olay; }

    TMsnListeModel liste;
    std::vector<TStreamPtr> gonderilen;
    int durum = 0, ucur = 0, giris = 0, olay = 0;
};

// True when the packet was handled whole, false when it was refused as malformed.
inline bool Run(const uint8_t *data, size_t size)
{
    if (size == 0)
        return true;
    Hedef h;
    TSocketIsle isle(h, QStringLiteral("10183749205617384920561738"));
    isle.GirisBilgileri(QStringLiteral("DENEME"), QStringLiteral("DENEME1"), 0, 0, 2);
    TMemoryStream s(data + 1, size - 1);
    bool tamam = true;
    try {
        isle.PaketIsle(data[0], s);
    } catch (const WireError &) {
        tamam = false;
    }
    for (int i = 0; i < h.liste.BaslikAdet(); ++i) {
        const TMsnListeBaslik *b = h.liste.BaslikSirada(i);
        int online = 0;
        for (int r = 0; r < b->getSatirListCount(); ++r)
            online += b->Satir(r)->getOnlineDurum() != kDurumOffline ? 1 : 0;
        if (b->KisiSayisi() != b->getSatirListCount() || b->OnlineSayisi() != online)
            throw std::logic_error("group counts do not match the rows");
    }
    return tamam;
}

} // namespace messenger_readers_fuzz
