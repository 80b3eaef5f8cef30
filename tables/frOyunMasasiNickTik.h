#pragma once

// The player menu of the online table: shown when a player's score badge is tapped, with the
// player's nick as title and up to four rows (another player: private message, remove from the
// table, vote to remove, send food or drink; the user's own badge: my points, change icon) and
// a Cancel button. It only reports the chosen row (and the nick) to the surface, which closes it
// and carries the action out. Hosted by the dialog module as a frame dialog on layer 1, which
// owns and frees it. Main thread only.

#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>

class TMyButtonRect;
namespace ui {
class LabelWidget;
class RectWidget;
} // namespace ui

class TfrOyunMasasiNickTik : public QWidget
{
    Q_OBJECT
public:
    // Row ids: 1 private message, 2 remove, 3 vote to remove, 4 my points, 5 change icon, 6 gift.
    using TSecildi = std::function<void(uint8_t seciliNo, const QString &nick)>;
    // kendim: the user's own badge; sahip: the user owns the table; kackisilik: the table's
    // seats; yiyecekIcecek: the gift row is offered. tekilNo: the dialog module's next unique
    // number, which makes the menu's name ("frOyunMasasiNickT" and the number).
    TfrOyunMasasiNickTik(QWidget *parent, const QString &Nick, bool kendim, bool sahip, bool oyunBasladi,
                         int kackisilik, bool yiyecekIcecek, double xcarpan, double ycarpan, TSecildi secildi,
                         int tekilNo);

    // After the dialog gave the frame its size: shares the height among the visible bands.
    void SonradanAyarla();

    QString nick() const { return m_nick; }
    TMyButtonRect *satir(uint8_t id) const;
    // The ids of the rows shown, top to bottom.
    QList<uint8_t> gorunenSatirlar() const;

protected:
    void resizeEvent(QResizeEvent *) override;

private:
    QString m_nick;
    double m_xc = 1, m_yc = 1;
    TSecildi m_secildi;
    ui::RectWidget *m_rectEnUst = nullptr;
    ui::LabelWidget *m_lBaslik = nullptr;
    ui::RectWidget *m_recAlt = nullptr;
    TMyButtonRect *m_bIptal = nullptr;
    QList<TMyButtonRect *> m_satirlar;
};
