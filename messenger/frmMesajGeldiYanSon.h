#pragma once

// The messenger's arrival notice on desktops: a small borderless stay-on-top window at the
// lower right corner of the screen with one line ("Mesajınız var", a contact's login, a drop).
// A fresh notice blinks (drawn, dark, drawn, dark, then drawn from 4 s; a dark step leaves the
// window on show and shapes it down to nothing, so the blink costs assistive technology nothing)
// and closes 5 s later; a second notice while one is up changes its text and colour, stops the blinking and
// restarts the 5 s countdown. A click shows the main form and closes the notice. To assistive
// technology an alert named by its line, told once per line. Owned by the
// open-chats set, which it tells when it goes; main thread.

#include "ui/base/AlphaColor.h"

#include <QPointer>
#include "common/KesinTimer.h"
#include <QTimer>
#include <QWidget>

#include <functional>

class QLabel;

class TfrmMesajGeldiYanSon : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kGenislik = 234;
    static constexpr int kYukseklik = 41;

    // gitti: called from the destructor (the set forgets the notice); anaForm: the form a click
    // brings up.
    TfrmMesajGeldiYanSon(const QString &Mesaj, ui::AlphaColor renk, QWidget *anaForm, std::function<void()> gitti);
    ~TfrmMesajGeldiYanSon() override;

    void YanSonBasla(const QString &Mesaj, ui::AlphaColor renk, bool zatenYanipSonuyor);
    QString Mesaj() const;
    bool Yanipsonuyor() const { return timerYanson.isActive(); }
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
    TKesinTimer timerYanson{this};
    TKesinTimer timerKapan{this};
    int adet = 0;
    bool m_duyurulacak = false; // the line is not told yet
    QPointer<QWidget> m_anaForm;
    std::function<void()> m_gitti;
};
