#pragma once

// The remote view: shows the camera frames of one peer, each received JPEG frame replacing the
// picture (decoded through the network picture decoder, with the camera frame's limits). Up to
// three features float over the picture as buttons: a filter that dims the picture until asked
// for it unfiltered, an image complaint that hands a snapshot to the owner, and a watch button.
// A description label can cover the view instead. Owned by its creator's widget tree (private
// panel, messenger chat window, table tile); main thread only.

#include "camera/KameraYonetici.h"
#include "common/MemoryStream.h"
#include "ui/base/AlphaColor.h"
#include "ui/base/Clock.h"

#include <QImage>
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

using TKamerailetisimiKopartIzleClickProc = std::function<void(const QString &Nick, bool kopart)>;
using TGoruntuSikayetProc = std::function<void(const QString &Nicki, const QImage &bmp)>;

class TfrKarsiKameraGosterici : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kGizleMs = 5000;
    static constexpr float kFiltreOpaklik = 0.22f;

    TfrKarsiKameraGosterici(QWidget *zemin, const QString &TekilIsim, TKameraYonetici *KameraYonetici, int w, int h,
                            ui::AlphaColor zeminrenk, uint8_t dilindis, const QString &KarsininNicki,
                            const QString &Aciklama, TKamerailetisimiKopartIzleClickProc iletisimiKopartIzleClickProc,
                            TGoruntuSikayetProc GoruntuSikayetProc, bool filtreOlayiVar, bool SikayetOlayiVar,
                            bool izlebutonuVar, ui::Clock &clock = ui::systemClock());
    ~TfrKarsiKameraGosterici() override;

    // Shows a received frame; returns whether it was drawn (a frame that does not decode, or
    // arrives while frozen, leaves the picture as it was).
    bool JpgStreamGoster(const TMemoryStream &stream);
    void ZeminRengineGec(bool resimCizildiFalseYap);
    QImage BirKareBmpVer();
    bool Getiletisimde() const;
    void SetKarsininNicki(const QString &nick) { KarsininNicki = nick; }
    void SetAciklama(const QString &Aciklama);
    void SetIzlemeyeActim(bool deger);
    void ButonlariGoster(bool deger);
    void WindowsIcinButonFontRenkAyar();
    // A watch request is out: the watch button stays disabled until the owner lifts it (the
    // acceptance) or another button of the view is used, which enables all three again.
    void SetIzleIstegiBekliyor(bool deger);

    // Handlers (tests and assistive technology press them like a tap).
    void BfiltreClick();
    void BSikayetClick();
    void BiletisimiKapatClick();
    void imageMouseDown();
    void GizleTimerTimer();

    bool Filtreli() const { return filtreli; }
    bool ResimCizildi() const { return resimcizildi; }
    bool IzlemeyeActim() const { return izlemeyeActim; }
    // Set by the owner while a complaint confirmation is open: frames are dropped.
    bool GoruntuSikayeti = false;

    ui::RectWidget *recZemin = nullptr;
    TKameraResmi *image = nullptr;
    TMyButtonRect *Bfiltre = nullptr;
    TMyButtonRect *BSikayet = nullptr;
    TMyButtonRect *BiletisimiKapat = nullptr;
    ui::LabelWidget *LAciklama = nullptr;

protected:
    void resizeEvent(QResizeEvent *) override;

private:
    void SetPeerButtonsEnabled(bool deger);
    void BringPeerButtonsToFront();
    void yerlestir();

    QString KarsininNicki;
    TKamerailetisimiKopartIzleClickProc iletisimiKopartIzleClickProc;
    TGoruntuSikayetProc GoruntuSikayetProc;
    uint8_t dilindis;
    ui::AlphaColor zeminrenk;
    bool filtreli = true;
    bool filtreOlayiVar;
    bool SikayetOlayiVar;
    bool izlebutonuVar;
    bool izlemeyeActim = false;
    bool izleIstegiBekliyor = false;
    bool ButonlarGozuksunDurumunda = false;
    bool resimcizildi = false;
    QPointer<TKameraYonetici> KameraYonetici;
    QRecursiveMutex Kritik;
    std::unique_ptr<ui::Timer> m_gizleTimer;
};
