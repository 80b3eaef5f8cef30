#pragma once

// What the online table surface needs of the room and game connection: the user's state at the
// table (nick, seat, owner and player flags, points, extra points, gifts by real seat, the
// background state) and a way to hand it table requests. The real one (TMasaYuzeyBaglantisi)
// reads and writes the session module; tests give a recording double. The connection is a
// request sender (IIstekGonderici): the surface sends its table requests through the session's
// request operations (OyunuBaslatGonder and the others) with the connection as their sender.
// Owned by whoever creates the surface (the factory keeps it with the surface). Main thread only.

#include "common/GameTypes.h"
#include "common/MemoryStream.h"
#include "protocol/SharedRecords.h"
#include "protocol/session/requests/IstekGonderici.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class TDMBaglantiIsleri;

class IMasaYuzeyBaglantisi : public IIstekGonderici
{
public:
    ~IMasaYuzeyBaglantisi() override = default;

    // (Gonder, of IIstekGonderici: hands a finished request, code byte first, to the transport.)
    // A table chat line: checked by the connection's chat rules, then sent. False with the
    // reason text (possibly empty) when refused.
    virtual bool MasayaMesajGonder(const QString &mesaj, uint8_t koyu, uint8_t yatik, TAlphaColor renk,
                                   QString &hata) = 0;
    // A complaint about the table chat with the given lines (kind 3, the table).
    virtual void MasaSikayetiGonder(const QStringList &satirlar) = 0;
    // A tap on an empty seat of the user's table: the sit request, with the pending notice
    // ("İşleminiz yapılıyor...") marked to close on the server's answer, whichever it is.
    virtual void OturmaIstegiGonder(uint8_t masano, uint8_t yerno) = 0;

    virtual QString Nickim() const = 0;
    virtual bool BenMisafirmiyim() const = 0;
    virtual uint8_t OyuncuMuyum() const = 0;   // 1 player, 0 spectator
    virtual uint8_t MasadakiYerim() const = 0; // the user's real seat
    virtual uint8_t MasaSahibimiyim() const = 0;
    virtual uint8_t ParaliCesitNom() const = 0;
    virtual int32_t Puanim() const = 0;
    virtual int32_t OzelPuanim() const = 0;
    // Gift kind at a real seat (0 none, 1 tea, 2 simit, 3 coffee, 4 hamburger); 0 above seat 3.
    virtual uint8_t Hediye(uint8_t gercekYerNo) const = 0;
    virtual void HediyeleriSifirla() = 0;
    virtual bool ArkaPlandaMi() const = 0;
    virtual bool ArkaPlandaCalismayaDevamEtsin() const = 0;
    // Operator level of a nick in the room's nick list (0 when not listed).
    virtual uint8_t OpNoVer(const QString &nick) const = 0;
    // Multiplier and reason that go with the leave the server will confirm.
    virtual void AyrilmaBilgisiVer(uint8_t katsayi, const QString &mesaj) = 0;
    // A pending return to a dropped game at this table and real seat.
    virtual bool DusupGeriGelmeVar(uint8_t masano, uint8_t yerno) = 0;
};

// The connection module behind the interface.
class TMasaYuzeyBaglantisi : public IMasaYuzeyBaglantisi
{
public:
    explicit TMasaYuzeyBaglantisi(TDMBaglantiIsleri &dmb) : m_dmb(dmb) {}

    void Gonder(TStreamPtr stream) override;
    bool MasayaMesajGonder(const QString &mesaj, uint8_t koyu, uint8_t yatik, TAlphaColor renk,
                           QString &hata) override;
    void MasaSikayetiGonder(const QStringList &satirlar) override;
    void OturmaIstegiGonder(uint8_t masano, uint8_t yerno) override;
    QString Nickim() const override;
    bool BenMisafirmiyim() const override;
    uint8_t OyuncuMuyum() const override;
    uint8_t MasadakiYerim() const override;
    uint8_t MasaSahibimiyim() const override;
    uint8_t ParaliCesitNom() const override;
    int32_t Puanim() const override;
    int32_t OzelPuanim() const override;
    uint8_t Hediye(uint8_t gercekYerNo) const override;
    void HediyeleriSifirla() override;
    bool ArkaPlandaMi() const override;
    bool ArkaPlandaCalismayaDevamEtsin() const override;
    uint8_t OpNoVer(const QString &nick) const override;
    void AyrilmaBilgisiVer(uint8_t katsayi, const QString &mesaj) override;
    bool DusupGeriGelmeVar(uint8_t masano, uint8_t yerno) override;

private:
    TDMBaglantiIsleri &m_dmb;
};
