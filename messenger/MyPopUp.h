#pragma once

// The small popup menu of the messenger (and of any screen that wants one): a white rounded
// rectangle with a drop shadow holding a vertical stack of entries, one per text, with
// consecutive ids from the first id given; Tab, and Up, Down, Home and End, go from entry to
// entry (the entry reached comes into view). It grows by one entry for each entry added, never
// past the screen's usable size (then the entries scroll), keeps itself on the screen when shown
// near a point, and reports a chosen entry through its selection callback; it never closes
// itself (Escape closes it alone, as its user asks through ui::menuKatmani). Owned by its parent
// (zemin); main thread.

#include "ui/controls/MyButtonRect.h"

#include <QWidget>

class QScrollArea;

class TMyPopUp : public QWidget
{
    Q_OBJECT
public:
    TMyPopUp(QWidget *zemin, const QString &Tekilisim, int idBaslangic, double W, double TelscreenW,
             double TelscreenH, double xCarpan, double yCarpan, TLbChange secimEvent, bool golgeVarMi,
             int satirHCarpan, int yaziFontCarpan);
    ~TMyPopUp() override;

    void Ekle(const QString &YaziStr, bool mesajGeldiYap);
    void Goster(double X, double Y, bool absoluteKullan, bool satirHCikart);
    void GizliIseGosterGosteriyorsaGizle(double X, double Y, bool absoluteKullan);
    void Gizle() { hide(); }
    // The keyboard goes to the marked entry (the current choice), or else to the first.
    void OdakVer();
    // Tab goes from once into the entries, one by one, and from the last on to what followed once.
    void SekmeSirasinaKoy(QWidget *once);

    int Adet() const { return adet; }
    int SonId() const { return sonid; }
    // The entry with that id (tests, the screenshot tool), or null.
    TMyButtonRect *Eleman(int id) const;

protected:
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void yerlestir();

    QScrollArea *Sb = nullptr;
    QWidget *m_icerik = nullptr;
    QList<TMyButtonRect *> m_elemanlar;
    int adet = 0;
    int sonid = 0;
    double satirH = 0;
    double TelscreenW = 0;
    double TelscreenH = 0;
    double xCarpan = 1;
    double yCarpan = 1;
    TLbChange secimEvent;
    int yaziF = 12;
};
