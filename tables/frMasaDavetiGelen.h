#pragma once

// The incoming table invitation: who invites to which table (two text lines the table-event
// dispatcher composes), with accept and decline. Accepting hands the table number to the shell,
// which closes every dialog and goes to watch that table; declining (or ten seconds without an
// answer) sends the refusal to the inviter and closes the dialog; "Tamam" held down when the
// ten seconds end still accepts on its release. It arrives unasked: it takes the keyboard on its
// text, and Return or Space pressed there answer nothing (ui/dialogs/SorulmamisSoru.h). Hosted by
// the dialog module on layer 1, which frees it. Main thread only.

#include "ui/base/Clock.h"

#include <QWidget>

#include <cstdint>
#include <memory>

class IMasaOrtami;
class TMyButtonRect;
namespace ui {
class LabelWidget;
class Timer;
} // namespace ui

class TfrMasaDavetiGelen : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kZamanAsimiMs = 10000;
    // How long after its time "Tamam" still held down is looked at again.
    static constexpr int kBasiliBeklemeMs = 250;

    TfrMasaDavetiGelen(IMasaOrtami &ortam, uint8_t masano, const QString &Nick, const QString &str1,
                       const QString &str2, ui::Clock &saat = ui::systemClock());
    ~TfrMasaDavetiGelen() override;

    void BTamamClick();
    void BiptalClick();
    void Timer1Timer();

    QString satir1() const;
    QString satir2() const;
    TMyButtonRect *tamamButonu() const { return m_tamam; }
    bool zamanlayiciCalisiyor() const;

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    IMasaOrtami &m_ortam;
    double xcarpan = 1, ycarpan = 1;
    QString Nick;
    uint8_t masano = 0;
    bool m_cevaplandi = false;
    QWidget *m_ust = nullptr;
    ui::LabelWidget *m_baslik = nullptr;
    ui::LabelWidget *L1 = nullptr;
    ui::LabelWidget *L2 = nullptr;
    double m_l2Boyut = 12; // the description's own font size, before it shrinks to fit
    QWidget *m_alt = nullptr;
    TMyButtonRect *m_tamam = nullptr;
    TMyButtonRect *m_iptal = nullptr;
    std::unique_ptr<ui::Timer> Timer1;
};
