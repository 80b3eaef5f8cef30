#pragma once

// The rankings dialog of one of three kinds ("1" top scores, "2" today's most wins, "3" most
// popular): a title strip, one row per ranked nick with its value (nick in the left half, value
// in the right, in the server's order, neither sorted nor numbered) and OK. Tab reaches the list
// as one stop, and the arrow keys, Page Up/Down, Home and End move over its rows. The event sink
// creates it when a list begins and adds the rows as they arrive (ILobiListesi); more rows than
// one list can carry are left out. A list longer than the dialog scrolls; an empty one shows
// "Liste boş." in its place. The dialog module owns it on layer 1; main thread only.

#include "room/IOdaTarafi.h"

#include <QWidget>

#include <memory>
#include <vector>

class IOdaKabuk;
class TMyButtonRect;
class TMyVertScrollBox;
namespace ui {
class LabelWidget;
class RectWidget;
} // namespace ui

// One row of the rankings: the nick and the value, each in its half. The row's widgets belong to
// the list; the row object only names them.
class TSatir
{
public:
    TSatir(const QString &s1, const QString &s2, double LeftMargin, int fonS, double h, TMyVertScrollBox *Lb);
    ~TSatir();

    QWidget *Ly = nullptr;
    QWidget *LyL1 = nullptr;
    QWidget *LyL2 = nullptr;
    ui::LabelWidget *L1 = nullptr;
    ui::LabelWidget *L2 = nullptr;
};

class TfrEnYuksekPuanlar : public QWidget, public ILobiListesi
{
    Q_OBJECT
public:
    // More rows than one list packet can carry (a count byte) are never shown.
    static constexpr int kEnFazlaSatir = 255;

    TfrEnYuksekPuanlar(IOdaKabuk &AltYapi, const QString &tur);
    ~TfrEnYuksekPuanlar() override;

    // ILobiListesi: a nick and its value (already text).
    void SatirEkle(const QString &Nick, const QString &puan) override;
    void SonradanAyarla() override;
    void BtamamClick();

    int SatirAdet() const { return int(satirlar.size()); }
    const TSatir &Satir(int i) const { return *satirlar.at(size_t(i)); }
    QString Baslik() const;
    // The text shown while the list has no rows.
    static QString BosListeMetni();
    bool BosYaziGorunur() const;

    ui::RectWidget *RectEnUst = nullptr;
    ui::LabelWidget *LBaslik = nullptr;
    ui::RectWidget *recAlt = nullptr;
    TMyButtonRect *Btamam = nullptr;
    TMyVertScrollBox *Lb = nullptr;
    ui::LabelWidget *LBos = nullptr;

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    void BosYaziyiAyarla();

    IOdaKabuk &m_kabuk;
    double xcarpan, ycarpan;
    int m_fontS;
    std::vector<std::unique_ptr<TSatir>> satirlar;
    bool m_kesildi = false;
};
