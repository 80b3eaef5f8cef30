#pragma once

// The score table of a 101 game: a title bar, one row per hand with the four seats' scores,
// the totals and (with partners) the partnership totals, and an OK button. The rows come from
// the table frame's grid (PuanTablosuSatirlari, plain data); TfrPuanTablosu shows them and,
// while it is open, shows them again whenever the scores change (yenile). Main thread only.

#include <QColor>
#include <QList>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>
#include <vector>

class OyunOrtakModel;
class QLabel;
class QListWidget;
class QPushButton;

enum TSatirTur { TStSatir, TStBaslik, TStAltBaslik };

struct PuanSatiri
{
    TSatirTur tur = TStSatir;
    QStringList hucreler; // 4 texts (2 in a two-column row)
    QRgb renk = 0xFF000000;
    bool ikiSutun = false;
    bool operator==(const PuanSatiri &) const = default;
};

// Header with the four nicks in small letters, one row per hand 1..kacinciEl, the
// seat totals, and with partners the totals of seats 0+1 and 2+3 in two columns.
std::vector<PuanSatiri> PuanTablosuSatirlari(const OyunOrtakModel &m, const std::array<QString, 4> &nickler);
// The final table's last row, in two columns: "Kazanan" and the winner, the seat with the lowest
// total (with partners the side with the lower sum, both nicks); equal lowest totals name each.
PuanSatiri KazananSatiri(const OyunOrtakModel &m, const std::array<QString, 4> &nickler);

class TfrPuanTablosu : public QWidget
{
public:
    // cezatablosu: the title reads "Ceza Tablosu" (UI text 537), else "Puan Tablosu" (531).
    TfrPuanTablosu(double xcarpan, double ycarpan, int katmanNo, bool cezatablosu, QWidget *parent = nullptr);

    void satirEkle(TSatirTur tur, const QString &s1, const QString &s2, const QString &s3, const QString &s4,
                   QRgb yaziRenk, bool ikiSutun);
    void satirlariEkle(const std::vector<PuanSatiri> &satirlar);

    // Where the rows come from (the table frame's grid, with the final table's winner row).
    // While the table is open it follows the scores: yenile puts in the rows the source gives
    // now when they differ from the rows shown.
    std::function<std::vector<PuanSatiri>()> satirKaynagi;
    void yenile();

    // The OK button closes the layer (the owner frees the frame).
    std::function<void(int)> katmanKapat;

    QString baslik() const;
    int satirSayisi() const;
    // The texts of a row (for tests and accessibility).
    QStringList satirMetinleri(int satir) const;
    // The texts of a row as its cells show them now (cut with an ellipsis where a column is too
    // narrow).
    QStringList gosterilenMetinler(int satir) const;

private:
    int m_katman;
    double m_xc, m_yc;
    int m_fontPx; // the button's and the cells' font size (12 x the vertical factor)
    QLabel *m_baslik;
    QListWidget *m_liste;
    QPushButton *m_tamam;
    std::vector<PuanSatiri> m_satirlar; // the rows shown
    std::vector<QStringList> m_metinler;
    std::vector<QList<QLabel *>> m_hucreler; // the cells of each row
};
