#pragma once

// The desktop form of one messenger chat: a small fixed-size window (Escape closes the chat's menu
// when it is on show, else the form as its close button does) that hosts its chat window
// TLyOzel, opens a little shifted from the centre, reports its activation to the panel (and
// keeps checking every 600 ms until it is the active window), and on the user's close cuts the
// chat's camera link and frees the chat window. Created by the chat window on desktop
// platforms; frees itself when closed; main thread.

#include "messenger/LyOzel.h"

#include <QPointer>
#include "common/KesinTimer.h"
#include <QTimer>
#include <QWidget>

#include <functional>

class TfrmOzel : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kGenislik = 445;
    static constexpr int kYukseklik = 427;

    // The form's events reach the panel through its chat window.
    TfrmOzel(TLyOzel *LyOzel, const QString &captionStr);
    ~TfrmOzel() override;

    // The form is the active window.
    bool EnUsttekiFormBenMiyim() const;
    void FormActiveCalistir(bool onformActiveden);
    // The chat window goes by itself: the form forgets it.
    void LyOzeliBirak();
    // The first show's move on a screen of geometry r, rnd giving the random steps (0 to 99).
    void YerDegistir(const QRect &r, const std::function<int()> &rnd);
    // Where the active window is asked: the open-chats set the chat belongs to (none: the
    // application).
    void setOzeller(TLyOzeller *ozeller) { m_ozeller = ozeller; }

protected:
    bool event(QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    TKesinTimer Timer1{this};
    bool ilkShow = true;
    QPointer<TLyOzel> m_lyOzel;
    QPointer<TLyOzeller> m_ozeller;
};
