#pragma once

// The icon picker: a scrolling grid of the avatars the user may choose (all 135 for paid
// members of kind 1, else 1 to 22 with a "more" button that leads to the membership offer), OK
// and Cancel. The current avatar starts selected; OK with another one sends the change, shows it
// on the room screen and tells the table. What it needs from the shell comes in
// TIkonSecmeBaglami. Shown by the room screen on dialog layer 1, which owns it. Main thread only.

#include <QImage>
#include <QWidget>

#include <functional>
#include <vector>

class QScrollArea;
class TDmMyDialog;
class TIsikliResim;
class TMyButtonRect;
namespace ui {
class RectWidget;
} // namespace ui

struct TIkonSecmeBaglami
{
    TDmMyDialog *dialog = nullptr;
    int tekilNo = 0;
    // The user: paid-member kind, current avatar, nick, and whether he sits at a table.
    uint8_t ParaliCesitNom = 0;
    int ImageNom = 0;
    QString Nickim;
    std::function<bool()> masadaMi;
    // Sends the change (the session stores the number as the user's avatar first).
    std::function<void(int ikonNo)> ikonDegistirdimGonder;
    // Avatar n (1..135) at the asked size; an empty picture for others.
    std::function<QImage(int ikonNo)> ikon;
    // The room screen's own-icon picture shows the new avatar.
    std::function<void(int ikonNo)> kendiIkonunuGoster;
    // The game side's screen-event hook (event 43 with the nick and the number), when set.
    std::function<void(const QString &nick, const QString &ikonNo)> masayaBildir;
    // The membership offer screen.
    std::function<void()> superOlun;
    // The offer of membership is hidden for this game, platform and build kind.
    bool uyelikTeklifiGizli = false;
};

class TfrIkonSecmeEkrani : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kTumIkonlar = 135;
    static constexpr int kUyeOlmayanIkonlar = 22;

    TfrIkonSecmeEkrani(TIkonSecmeBaglami baglam, double xcarpan, double ycarpan);
    ~TfrIkonSecmeEkrani() override;

    void ButonGenislikAyarla();
    void BTamamClick();
    void BIptalClick();
    void BdahafazlasiClick();
    void IkonTiklandi(TIsikliResim *kutu);

    int KutuAdet() const { return int(kutular.size()); }
    TIsikliResim *Kutu(int i) const { return kutular.at(size_t(i)); }
    TIsikliResim *Secili() const { return secili; }
    // The number of a box (from its name "iRIkonSec<n>"); 0 when it has none.
    static int KutuNumarasi(const TIsikliResim *kutu);

    ui::RectWidget *recAlt = nullptr;
    TMyButtonRect *BTamam = nullptr;
    TMyButtonRect *Bdahafazlasi = nullptr;
    TMyButtonRect *BIptal = nullptr;
    QScrollArea *Sb = nullptr;

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    TIkonSecmeBaglami m_baglam;
    double xcarpan, ycarpan;
    double kutuw;
    QWidget *m_icerik = nullptr;
    TIsikliResim *secili = nullptr;
    std::vector<TIsikliResim *> kutular;
};
