#pragma once

// The registered-login tab of the login host: the saved-nicks button, the nick and password
// edits with their remember checks, "Şifremi Unuttum" and the OK picture. It checks what was
// typed, hands nick, password and the remember choices to the host and lets the host send the
// login on the next turn; a refused login brings a new tab back with the nick and the choices
// kept and the password empty. It may fill itself from the last saved login and log in at once
// when the start screen's remember-me switch is on. Created afresh each time; owned by the
// login host. Main thread only.

#include "ui/dialogs/DialogTypes.h"

#include <QString>
#include "common/KesinTimer.h"
#include <QTimer>
#include <QWidget>

class TfrGriZemin;
class TfrOyunAltYapi;
class TMyEdit;
namespace ui {
class ImageWidget;
class LabelWidget;
} // namespace ui

class TfrTabKayitliGiris : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kEnUzunNick = 15;
    static constexpr int kEnUzunSifre = 15;

    // hata: back after a refused login (restore what was typed); kayitGucellemeGirisi: the first
    // step of updating the registration; geciciAutoGiris: log in at once with the nick and
    // password of the previous connection.
    TfrTabKayitliGiris(TfrGriZemin &frGriZ, TfrOyunAltYapi &frAltYapi, QWidget *zemin, bool hata,
                       bool kayitGucellemeGirisi, bool geciciAutoGiris);
    ~TfrTabKayitliGiris() override;

    void Cb1Click();
    void cb2Click();
    void iTamamMouseDown();
    void iTamamMouseUp();
    void iTamamMouseLeave();
    void iDigerNicklerMouseDown();
    void iDigerNicklerMouseUp();
    void iDigerNicklerMouseLeave();
    void LSifremiUnuttumMouseDown();
    void FrameMouseDown();
    void TamamaBasTimerTimer();
    // Checks the fields and, when they pass, lets the host send the login. True when passed on.
    bool TamamaBas();
    // The forgot-password answer (the input dialog's result).
    void SifremiUnuttumCevap(TDialogResult_ sonuc, const QString &deger);
    // Fills nick (and, unless this is an update login, password) from the last used saved login.
    void SonGirilenleDoldur();

    bool kayitGucellemeGirisiMi() const { return kayitGucellemeGirisi; }
    bool otomatikGiris() const { return m_auto; }

    TfrGriZemin &frGriZ;
    TfrOyunAltYapi &frAltYapi;
    TMyEdit *ENick = nullptr;
    TMyEdit *EParola = nullptr;
    bool hatirla1 = true;
    bool hatirla2 = true;
    bool tamambasili = false;
    bool digerNickBasili = false;

    QWidget *LayoutUst = nullptr;
    QWidget *LayoutSol = nullptr;
    QWidget *LayoutSag = nullptr;
    QWidget *LayoutDigerNickler = nullptr;
    QWidget *LayoutNick = nullptr;
    QWidget *LayoutSifre = nullptr;
    QWidget *LayoutSifremiUnuttum = nullptr;
    QWidget *Layout2 = nullptr;
    QWidget *LayoutTamam = nullptr;
    ui::ImageWidget *iDigerNickler = nullptr;
    ui::ImageWidget *Cb1 = nullptr;
    ui::ImageWidget *cb2 = nullptr;
    ui::ImageWidget *iTamam = nullptr;
    ui::LabelWidget *LSifremiUnuttum = nullptr;
    TKesinTimer TamamaBasTimer{this};

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;

private:
    QWidget *satir(const char *ad, int yukseklik, int altBosluk);
    void erisimiTanimla();
    void sekmeSirasiniKur();
    void hatirlaResimleri();
    void resimYukle(ui::ImageWidget *resim, const QString &ad);

    bool kayitGucellemeGirisi = false;
    bool m_auto = false;
};
