#pragma once

// The local preview: a 160 x 120 frame that shows the user's own camera. Opening it registers it
// with a camera manager, which runs the camera while any preview is registered and copies each
// accepted sample into it; the manager's JPEG frames are drawn from a preview's picture. Three
// buttons float over the picture (open/close, front/back, close the camera link with the peer),
// shown on a tap and hidden again after 5 seconds. While the camera does not deliver, and on a
// machine without a camera also while closed, the preview says "Kamera Yok", in the widest band
// of the picture that no key on show covers (both read at once). Owned by its creator's widget
// tree; main thread only (the picture is guarded by Kritik all the same).

#include "camera/IKameraGosterici.h"
#include "camera/KameraYonetici.h"
#include "ui/base/AlphaColor.h"
#include "ui/base/Clock.h"

#include <QMutex>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class TKameraResmi;
class TKameraYonetici;
class TMyButtonRect;
namespace ui {
class LabelWidget;
class RectWidget;
} // namespace ui

using TKamerailetisimiKopartClickProc = std::function<void(const QString &Nick)>;
using TKameraActimKapattimProc = std::function<void(bool actim)>;

class TfrKameraGosterici : public QWidget, public IKameraGosterici
{
    Q_OBJECT
public:
    static constexpr int kGizleMs = 5000;

    TfrKameraGosterici(QWidget *zemin, const QString &TekilIsim, TKameraYonetici *yonetici, ui::AlphaColor zeminrenk,
                       uint8_t dilindis, const QString &KarsininNicki,
                       TKamerailetisimiKopartClickProc KamerailetisimiKopartClickProc,
                       TKameraActimKapattimProc KameraActimKapattimProc, bool iletisimiKapatButonuGosterme,
                       ui::Clock &clock = ui::systemClock());
    ~TfrKameraGosterici() override;

    bool KapaliiseOtomatikAc();
    void AciksaOtomatikKapat();
    bool AcikMi() const { return acik; }
    bool GetBmpSetEdildi() const;
    void SetBmpSetEdildi(bool deger) override;
    void GostericiListesindenCikart();
    void ButonlariGoster(bool deger);
    // True: while the preview is closed "Aç" stays on show (a screen whose purpose is opening
    // the camera never leaves a black frame with nothing to press).
    void AcKapatHepGorunsun(bool deger);
    void KameraAcikDegilseButonlariGoster();
    void WindowsIcinButonFontRenkAyar();
    int GetW() const;
    int GetH() const;
    // The current picture drawn into a frame-sized picture; false (and `bmp` untouched) when
    // the preview is closed.
    bool BirKareBuBmpyeCiz(QImage &bmp);
    QByteArray BirKareJpgStreamVer() override;
    void KareKopyala(const QImage &ornek) override;
    void KameraDurumu(bool varmis) override;

    // Handlers (tests and assistive technology press them like a tap).
    void BAcKapatClick();
    void BFrontBackClick();
    void BiletisimiKapatClick();
    void imageMouseDown();
    void GizleTimerTimer();

    // The hardware check before a user's open and its message (replaceable in tests).
    std::function<bool()> DonanimHizlandirmaVar;
    std::function<void(const QString &)> ModalMesaj;

    ui::RectWidget *recZemin = nullptr;
    TKameraResmi *image = nullptr;
    TMyButtonRect *BAcKapat = nullptr;
    TMyButtonRect *BFrontBack = nullptr;
    TMyButtonRect *BiletisimiKapat = nullptr;
    ui::LabelWidget *LDurum = nullptr;

protected:
    void resizeEvent(QResizeEvent *) override;
    // A key shown or hidden moves the state line clear of it.
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    bool ToggleLocalPreview(bool user);
    void CloseLocalPreview();
    void SetPreviewButtonsEnabled(bool deger);
    void PaintPreviewBackground();
    void yerlestir();
    void durumYazisiniYerlestir();
    // The manager finds no camera on this machine (or there is no manager).
    bool KameraYok() const;

    QPointer<TKameraYonetici> m_yonetici;
    bool iletisimiKapatButonuGosterme;
    ui::AlphaColor zeminrenk;
    bool acik = false;
    bool m_acKapatHepGorunur = false;
    uint8_t dilindis;
    bool bmpSetEdildimi = false;
    mutable QMutex bmpSetKritik;
    QString KarsininNicki;
    TKamerailetisimiKopartClickProc KamerailetisimiKopartClickProc;
    TKameraActimKapattimProc KameraActimKapattimProc;
    QRecursiveMutex Kritik;
    std::unique_ptr<ui::Timer> m_gizleTimer;
};
