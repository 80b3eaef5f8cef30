#pragma once

// A stand-in for the table around an opening area (acma::IAcmaAlaniBaglam): the turn's state and
// the table's options are plain fields the test sets (the defaults are a table where nobody
// opened or drew, offline, without the penalty, the own player on turn); the balloons, packets,
// penalties and okey questions are recorded. A test whose table reads live models derives from
// it and overrides the answers it needs. Owned by the test; main thread only.

#include "okey_core/manager/AcmaAlaniModel.h"

#include <QStringList>

#include <cstdint>
#include <vector>

class KayitliAcmaAlaniBaglami : public acma::IAcmaAlaniBaglam
{
public:
    uint8_t acti = 0;
    bool ciftAcan = false;
    bool siraBende = true;
    bool cektim = false;
    TRakamRenk soldan = kTasYok;
    bool cezali = false;
    bool online = false;

    int cezaSayisi = 0;
    int soruSayisi = 0;
    std::vector<std::vector<uint8_t>> paketler;
    QStringList balonlar;
    std::vector<int> sureler;
    QStringList toplamBalonlari;

    uint8_t seriCiftActi() const override { return acti; }
    bool ciftAcmisBiriVarMi() const override { return ciftAcan; }
    bool oyuncuyumVeSiraBende() const override { return siraBende; }
    bool cektimMi() const override { return cektim; }
    TRakamRenk soldanAlinan() const override { return soldan; }
    bool cezaliMi() const override { return cezali; }
    bool onlineMi() const override { return online; }
    void klasikCezaYedi() override { ++cezaSayisi; }
    void paketGonder(TStreamPtr paket) override { paketler.push_back(paket->bytes()); }
    void balon(const QString &metin, int ms) override
    {
        balonlar << metin;
        sureler.push_back(ms);
    }
    void kacActiBalonu(const QString &metin, int) override { toplamBalonlari << metin; }
    void okeyIsleSor() override { ++soruSayisi; }
};
