#pragma once

// What the room's table parts (the table list, its entries, the table-event dispatcher and the
// table dialogs) reach outside this library: the session module, the dialog module, the shell's
// kicked-from list and pictures, the room screen and the room's nick list. The shell fills it
// over its own frame and the room screen; tests give a double. Every room-screen operation does
// nothing (or answers false / empty) while there is no room screen. Main thread only.

#include "common/GameCatalogue.h"
#include "protocol/SharedRecords.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class IAltYapiKabuk;
class TDMBaglantiIsleri;
namespace ui {
class Clock;
} // namespace ui
class TDmMyDialog;
class QWidget;

class IMasaOrtami
{
public:
    virtual ~IMasaOrtami() = default;

    // ---- Shell
    virtual IAltYapiKabuk &Kabuk() = 0;
    virtual TDMBaglantiIsleri *Dmb() const = 0;
    virtual TDmMyDialog *Dialog() const = 0;
    // The clock of the table side's own waits outside a table (the incoming invitation's time).
    virtual ui::Clock &Saat() const = 0;
    virtual TOyunNo oyunNo() const = 0;
    virtual double XCarpanVer() const = 0;
    virtual double YCarpanVer() const = 0;
    virtual QString KaynakStrVer() const = 0;
    virtual int TekilIsimNumaraVer() = 0;
    // A named picture of the program (from the image cache; a null image when missing).
    virtual QImage Resim(const QString &ad) const = 0;
    // A user's avatar 1 to 135 (a null image for other numbers).
    virtual QImage NickIkonu(int ikonNo) const = 0;
    virtual bool BuMasadanAtilmismiyim(uint8_t masano) const = 0;
    virtual void MasadanAtildiklarimaEkle(uint8_t masano) = 0;
    virtual void AtildigimMasalardanCikart(uint8_t masano) = 0;
    // The online game frame (the table the user sits at or watches) exists.
    virtual bool OyunCercevesiVar() const = 0;
    // The shell keeps the online game frame and its surface (the table the user is at).
    virtual void OyunCercevesiniKoy(QWidget *frm, QWidget *yuzey) = 0;
    // The invitation was accepted: the shell carries it out as its target screen.
    virtual void DavetKabulEt(uint8_t masano) = 0;
    // Quick play found a room: the room list of the login host enters it (as a tap on its row);
    // false when the room list is not the screen shown.
    virtual bool HemenOynaOdasinaGir(int odaIndisi) = 0;

    // ---- Room screen
    virtual bool OdaEkraniVar() const = 0;
    virtual void KisiListesiAnaMenuGizle() = 0;
    // The table tab of the room screen (the parent of the table's frame), or none.
    virtual QWidget *MasaSekmesi() const = 0;
    // Adds and selects the table's tab "Masa - n" (true), or removes it and shows the room
    // (false).
    virtual void MasaSekmesiniGoster(bool goster, uint8_t masano) = 0;
    virtual bool DavetIptalAcik() const = 0;
    // After the user left his table without a reason to show: the shell's leave advert rule.
    virtual void MasadanAyrildimReklamGostericekMiyim() = 0;
    virtual void GenelMesajaEkle(const QString &satir, TAlphaColor renk, bool normal, bool koyu) = 0;
    // Opens a private conversation with a nick (screen event 23 of the nick list).
    virtual void OzelMesajAc(const QString &nick) = 0;

    // ---- The room's nick list
    virtual std::vector<TOyunKisi> OyunKisileri() const = 0;
    virtual std::optional<TOyunKisi> OyunKisi(const QString &nick) const = 0;
    virtual std::vector<TOyunKisi> BuMasadakiKisiler(uint8_t masano) const = 0;
    // 1: may be invited (the invitation time is stamped when damgala); any other answer: not now.
    virtual uint8_t DavetEdilebilirMi(const QString &nick, bool damgala) = 0;
    virtual std::vector<TOyunNickPuan> DavetEdilebilenler(int enCok) const = 0;
    virtual void MasadanKactiPuaniniDusur(const QString &nick, int32_t puan) = 0;
    virtual void SetMasaSahibi(const QString &nick) = 0;
    virtual bool IzleyiciyiMasaSahibiYap(const QString &nick, int32_t &puan, uint8_t &ikonNo) = 0;
};
