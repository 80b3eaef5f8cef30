#pragma once

// The messenger's privacy dialog: who may see the last login date (three radio rows), hiding
// from online searches and refusing every friend offer (two check rows), "Kaydet" and "Kapat";
// Up, Down, Home and End go from row to row. The start-up setting's dialog is made alike.
// Saving sends packet 69 only when a value differs from those received. The panel hosts it in
// a Plus surface dialog whose background cannot be tapped and closes it through that dialog
// (its close procedure); without one it frees itself. Main thread.

#include <QWidget>

#include <cstdint>
#include <functional>

class TMsnSecimSatiri;
class TMyButtonRect;

class TfrGizlilik : public QWidget
{
    Q_OBJECT
public:
    // kaydet(giris, gizle, teklif) sends; called only when something changed.
    TfrGizlilik(QWidget *zemin, double s, uint8_t girisGizlilik, uint8_t aramalardaGozukme, uint8_t hickimseGonderemez,
                std::function<void(uint8_t, uint8_t, uint8_t)> kaydet);

    void BKaydetClick();
    void BKapatClick();
    TMsnSecimSatiri *Satir(const QString &ad) const;
    // The host's close (the surface dialog's); without one the dialog frees itself.
    void setKapatProc(std::function<void()> f) { m_kapatProc = std::move(f); }
    // The surface dialog's callbacks: nothing changes with the orientation; centred in the host.
    void OrientationChanged() {}
    void Ortala();

protected:
    void resizeEvent(QResizeEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;

private:
    void radyoSec(TMsnSecimSatiri *r);
    void kapat();

    double m_s;
    std::function<void()> m_kapatProc;
    uint8_t girisGizlilik, aramalardaGozukme, hickimseGonderemez;
    std::function<void(uint8_t, uint8_t, uint8_t)> m_kaydet;
    QWidget *recZemin = nullptr;
    TMsnSecimSatiri *Rb0 = nullptr, *Rb2 = nullptr, *Rb1 = nullptr;
    TMsnSecimSatiri *iRCbGozukme = nullptr, *iRCbHickimse = nullptr;
    TMsnSecimSatiri *seciliN = nullptr;
    TMyButtonRect *BKaydet = nullptr, *BKapat = nullptr;
};

// The start-up dialog: one check row "Odaya girince otomatik olarak çalış" kept in the
// messenger's start-up file (section "start", key "auto", default 1). Hosted and closed like
// the privacy dialog.
class TfrBaslatmaAyari : public QWidget
{
    Q_OBJECT
public:
    // iniName: the start-up file (empty on phones: nothing is read or written).
    TfrBaslatmaAyari(QWidget *zemin, double s, const QString &iniName);
    void BKaydetClick();
    void BKapatClick();
    TMsnSecimSatiri *Satir() const { return iR; }
    // The start-up file under the user's caches folder: klvz/kvlist.ini.
    static QString BaslatmaDosyasi();
    void setKapatProc(std::function<void()> f) { m_kapatProc = std::move(f); }
    void OrientationChanged() {}
    void Ortala();

protected:
    void resizeEvent(QResizeEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;

private:
    void kapat();

    double m_s;
    std::function<void()> m_kapatProc;
    QString iniName;
    QWidget *recZemin = nullptr;
    TMsnSecimSatiri *iR = nullptr;
    TMyButtonRect *BKaydet = nullptr, *BKapat = nullptr;
};
