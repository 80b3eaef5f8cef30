#pragma once

// The offline-message composer: recipient (15 characters at most) and message (240) edits,
// Send and Cancel, and the note on how long an unread message stays stored. Send hands both
// texts to the session's offline-message check-and-send; a refusal is shown as a hint on layer
// 2, a sent message as "Mesajınız sunucuya gönderildi" in the composer's own layer. Shown by the
// room side in a frame dialog; the dialog module owns it. Main thread only.

#include <QWidget>

#include <cstdint>
#include <functional>

class TDmMyDialog;
class TMyButtonRect;
class TMyEdit;
namespace ui {
class LabelWidget;
class RectWidget;
} // namespace ui

class TfrOfflineMesajYaz : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kKimeEnFazla = 15;
    static constexpr int kMesajEnFazla = 240;

    // The session's check-and-send of an offline message: empty when sent, else the refusal.
    using TGonder = std::function<QString(const QString &Kime, const QString &Mesaj)>;

    // tekilNo: the shell's next unique name number.
    TfrOfflineMesajYaz(TDmMyDialog *dialog, TGonder gonder, double xcarpan, double ycarpan, int tekilNo,
                       const QString &KimeStr, uint8_t katmanNumarasi);
    ~TfrOfflineMesajYaz() override;

    void SonradanAyarla();
    void BgonderClick();
    void BIptalClick();

    ui::RectWidget *RectEnUst = nullptr;
    ui::LabelWidget *LBaslik = nullptr;
    ui::RectWidget *recAlt = nullptr;
    TMyButtonRect *Bgonder = nullptr;
    TMyButtonRect *BIptal = nullptr;
    QWidget *LyNicki = nullptr, *LyMesaj = nullptr, *LyAciklama = nullptr;
    ui::LabelWidget *LAciklama = nullptr;
    TMyEdit *EKime = nullptr;
    TMyEdit *EMesaj = nullptr;

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    TDmMyDialog *m_dialog;
    TGonder m_gonder;
    double xcarpan, ycarpan;
    uint8_t katmanNumarasi;
};
