#pragma once

// The rows of an offer list (the friend offers page, a page of search results): keeps them in
// order in their scroll box and frees a row on the next timer turn after its own click asked to
// go, never inside that click. A callback hears when such a removal left the list empty. Owned
// by the page or dialog that hosts the scroll box (a member, so it goes before the box does);
// main thread.

#include <QPointer>
#include <QString>
#include "common/KesinTimer.h"
#include <QTimer>

#include <functional>
#include <vector>

class TMyVertScrollBox;
class TRecTeklifSatir;

class TTeklifSatirListesi
{
public:
    // sb: the box the rows live in; s: the screen's scale (row margins); bosaldi: called after a
    // deferred removal took the last row.
    TTeklifSatirListesi(TMyVertScrollBox *sb, double s, std::function<void()> bosaldi);
    ~TTeklifSatirListesi();
    TTeklifSatirListesi(const TTeklifSatirListesi &) = delete;
    TTeklifSatirListesi &operator=(const TTeklifSatirListesi &) = delete;

    // Appends a row (created on the box's ground) and shows it.
    void Ekle(TRecTeklifSatir *satir);
    // Deferred removal of a row; the latest request of a turn wins.
    void BeniYokEt(TRecTeklifSatir *satir);
    // The row of a nick (as received), or null.
    TRecTeklifSatir *Bul(const QString &nick) const;
    // Takes a row away and frees it at once (a packet's turn, never inside the row's own click);
    // bosalirsaBildir: the callback hears when it was the last row.
    void Cikar(TRecTeklifSatir *satir, bool bosalirsaBildir);
    // Frees every row at once, without the callback.
    void HepsiniTemizle();
    // Sets the box's ground height anew from the rows (after a turn of the screen).
    void ZeminYukseklikBastanAyarla();

    int Sayi() const { return int(m_liste.size()); }
    TRecTeklifSatir *Satir(int i) const { return (i >= 0 && i < Sayi()) ? m_liste[size_t(i)] : nullptr; }

private:
    void yokEtTimerTimer();

    TMyVertScrollBox *m_sb;
    double m_s;
    std::function<void()> m_bosaldi;
    std::vector<TRecTeklifSatir *> m_liste;
    TKesinTimer m_yokEtTimer;
    QPointer<TRecTeklifSatir> m_gSatir;
};
