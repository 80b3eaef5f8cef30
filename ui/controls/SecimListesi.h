#pragma once

// The list of choices of an option's value row (the game length's "Bitiş: 3", a table's point
// limit): a column of list rows, one per choice, that opens over the dialog holding the row. It is
// a popup of the menu layer (ui::menuKatmani), so Escape inside it, or anywhere in the dialog
// while it is on show, closes it alone and leaves the choice as it was; it opens with the keyboard
// on the choice the row shows, and when it goes with the keyboard in it (Escape, or a choice
// made with Enter) the keyboard goes back to the row that opened it; Up, Down, Home and End move
// between its choices. To assistive technology it
// is a list named by the option. Made hidden; owned by its holder (zemin); main thread only.

#include "ui/base/Erisilebilirlik.h"
#include "ui/base/RectWidget.h"
#include "ui/controls/MyButtonRect.h"

#include <QPointer>
#include <QStringList>

#include <vector>

class TSecimListesi : public ui::RectWidget, public ui::IErisilebilir
{
    Q_OBJECT
public:
    // The list is named ad and its rows satirOnEki + their number, counted from idBaslangic; each
    // row is w wide and satirH high, its text fontS pixels; a tap (or Enter) on a row calls
    // secildi with the row, its number and its text. acan: the row that opens the list; baslik:
    // what assistive technology calls the list.
    TSecimListesi(QWidget *zemin, const QString &ad, const QString &satirOnEki, const QString &baslik,
                  const QStringList &secenekler, int idBaslangic, int w, int satirH, int fontS, TLbChange secildi,
                  QWidget *acan);

    // Shows the list at p in its holder, over everything there, with the keyboard on the row
    // whose text is secili (on the first when none is).
    void Goster(QPoint p, const QString &secili);
    // Row i, the first 0; null past the last.
    TMyButtonRect *Eleman(int i) const;

    QAccessible::Role erisimRolu() const override { return QAccessible::List; }
    QString erisimAdi() const override { return m_baslik; }

protected:
    void hideEvent(QHideEvent *e) override;

private:
    QString m_baslik;
    QPointer<QWidget> m_acan;
    std::vector<TMyButtonRect *> m_elemanlar;
};
