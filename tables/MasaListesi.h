#pragma once

// The scrolling grid of the open tables of the game room the user is in. Each table is one
// TLyMasa; the list places them in rows and columns, keeps them in order (public before
// private, then by number once the room is complete, newer first otherwise), finds a table by
// its number for every table event, removes a table when its last player leaves and picks the
// one-tap best table to sit at. Created by the table parts for the room screen's table area and
// freed with it; main thread only.

#include "protocol/SharedRecords.h"
#include "tables/LyMasa.h"
#include "ui/controls/MyVertScrollBox.h"

#include <memory>
#include <vector>

class IMasaOrtami;

class TMasaListesi : public TMyVertScrollBox
{
    Q_OBJECT
public:
    TMasaListesi(QWidget *parent, IMasaOrtami &ortam);
    ~TMasaListesi() override;

    // Grid geometry for a list of width W with cells w x h and gap g (at least one column).
    static int SutunSayisi(double W, double w, double g);
    static QPointF TableCellPosition(int i, int c, double w, double h, double g);
    static double TableGridHeight(int n, int c, double h, double g);

    TLyMasa *MasaOlustur(uint8_t Masano, const QString &Nick, int32_t puan, uint8_t masadakiYeri, uint8_t ikonNo,
                         const TMasaRec &MasaOzellik, bool tekrarsirala, bool odayaGiris, bool xyElleme = false);
    bool OyuncuMasadanKalkti(const QString &mesaj, bool sistemdenCikti, uint8_t Masano, const QString &Nick,
                             bool yarimkaldi, const QString &yenimasaSahibi);
    void AdamiMasayaKoy(uint8_t Masano, const QString &Nick, int32_t puan, uint8_t masadakiYeri, uint8_t ikonNo,
                        bool renkAyar, bool simdiOyuncuOldu);
    void AdamiYerindenKaldirBurayaKoy(uint8_t Masano, const QString &Nick, int32_t puan, uint8_t yerno,
                                      uint8_t ikonNo);
    void IkonunuDegistir(uint8_t masano, const QString &Nick, uint8_t ikonNo);
    void SetMasaOzellik(uint8_t masano, uint8_t ozellikNo, uint8_t deger);
    bool MasaOzellikVer(uint8_t masano, TMasaRec &MOzellik) const;
    void SetOyunBasladi(uint8_t masano, uint8_t deger, bool renkAyar);
    TMasaNickler MasaNickleriVer(uint8_t masano) const;
    int GetMasaSayisi() const { return int(m_liste.size()); }
    void MasayaGirisSayimiArttir(uint8_t masano);
    bool izleyeBas(uint8_t masano, bool &izleyiciyeKapali, bool davetle);
    bool BumasaVeYereOtomatikOtur(uint8_t masano, uint8_t yerno);
    bool EnUygunMasayaOtur();
    void MasalariSiraliDiz(bool zeminRenkAyariYap);
    // From entry bas on (the entries before it keep their cells).
    void MasalariYenidenDiz(int bas = 0);

    // The entries in display order and one by number (none when absent).
    const std::vector<TLyMasa *> &Masalar() const { return m_liste; }
    TLyMasa *Masa(uint8_t masano) const;
    double MasaBosluk() const { return masaBosluk; }
    int Sutun() const;

signals:
    // A seat of table masano began or ended being kept for a dropped player.
    void koltukTutmasiDegisti(uint8_t masano);

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    int bul(uint8_t masano) const;
    void hucreyeKoy(int i);
    // Tab walks the tables in the order they are shown: each table's keys in their own order,
    // the tables one after another from the first shown.
    void sekmeSirasiniDiz();
    // Entry i's keys in their place of that order, after the keys of the entry shown before it
    // (a cost of one table, not of the list).
    void sekmeSirasinaKoy(int i);
    // A table's keys (the controls Tab stops at) in the order the window's focus chain has them.
    static std::vector<QWidget *> masaTuslari(const TLyMasa *m);

    IMasaOrtami &m_ortam;
    std::unique_ptr<TMasaResimleri> m_resimler;
    std::vector<TLyMasa *> m_liste;
    double masaBosluk = 10;
    int m_sonSutun = 0;
};
