#pragma once

// The messenger's arrival notice on desktops: a small borderless stay-on-top window at the
// lower right corner of the screen with one line ("Mesajınız var", a contact's login, a drop).
// A fresh notice blinks (drawn, dark, drawn, dark, then drawn from 4 s; a dark step leaves the
// window on show and shapes it down to nothing, so the blink costs assistive technology nothing)
// and closes 5 s later; a second notice while one is up changes its text and colour, stops the blinking and
// restarts the 5 s countdown. A click shows the main form and closes the notice. Each step is on
// the screen when the step has run: the window system gets the new shape at once (on X11 a
// shape request would otherwise wait in the connection's buffer until the program next talked
// to the server, and a dark second could pass unseen). The steps run on the clock it is given.
// To assistive technology an alert named by its line, told once per line. Owned by the
// open-chats set, which it tells when it goes; main thread.

#include "ui/base/AlphaColor.h"
#include "ui/base/Clock.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;

class TfrmMesajGeldiYanSon : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kGenislik = 234;
    static constexpr int kYukseklik = 41;

    static constexpr int kYansonMs = 1000; // a blink step
    static constexpr int kKapanMs = 5000;  // from the last step (or a second notice) to the close

    // gitti: called from the destructor (the set forgets the notice); anaForm: the form a click
    // brings up; saat: the clock of its steps.
    TfrmMesajGeldiYanSon(const QString &Mesaj, ui::AlphaColor renk, QWidget *anaForm, std::function<void()> gitti,
                         ui::Clock &saat = ui::systemClock());
    ~TfrmMesajGeldiYanSon() override;

    void YanSonBasla(const QString &Mesaj, ui::AlphaColor renk, bool zatenYanipSonuyor);
    QString Mesaj() const;
    bool Yanipsonuyor() const { return timerYanson->isActive(); }
    // The timers' steps (tests call them in place of waiting).
    void YansonAdim();
    void Tiklandi();

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    void konumla();
    void duyur();
    void sondur(bool sonuk);

    QLabel *LMesaj = nullptr;
    ui::AlphaColor m_renk = 0xFFFFC038;
    std::unique_ptr<ui::Timer> timerYanson;
    std::unique_ptr<ui::Timer> timerKapan;
    int adet = 0;
    bool m_duyurulacak = false; // the line is not told yet
    QPointer<QWidget> m_anaForm;
    std::function<void()> m_gitti;
};
