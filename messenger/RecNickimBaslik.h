#pragma once

// The bar at the top of the messenger's contact list: the own nick with gender, age and city,
// the paid-member star, the own state's icon, the menu icon (own-nick menu and state list, shown
// in a popup it owns) and, when the panel gives a close procedure, the close icon. The panel
// keeps the own paid flag and state here. Owned by the panel's list page; main thread.

#include "ui/controls/MyButtonRect.h"

#include <QAbstractButton>
#include <QPointer>
#include <QWidget>

#include <functional>

class TMyPopUp;

// A small pressable icon (menu, close); to assistive technology a push button with its name.
class TMsnIkonDugmesi : public QAbstractButton
{
    Q_OBJECT
public:
    TMsnIkonDugmesi(const QString &ikonAdi, const QString &erisimAdi, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    QString m_ikon;
};

class TRecNickimBaslik : public QWidget
{
    Q_OBJECT
public:
    using TYokEdinceCagirProc = std::function<void(int id)>;

    // s: the scale factor; menuTiklandi: the menu icon's tap when no popup was open; KapatProc:
    // the panel's close request (none: no close icon).
    TRecNickimBaslik(QWidget *zemin, double s, std::function<void()> menuTiklandi, std::function<void()> KapatProc);
    ~TRecNickimBaslik() override;

    void setNick(const QString &deger);
    void setYasCinsiyetResimSehir(uint8_t yas, uint8_t cinsiyet, uint8_t resmiVarmi, const QString &sehir);
    void setParali(uint8_t deger);
    bool getParali() const { return parali == 1; }
    void setOnlineDurum(uint8_t deger);
    uint8_t getOnlineDurum() const { return onlineDurum; }
    QString Baslik() const;
    bool YildizGorunur() const { return parali == 1; }

    void popUpOlusturGoster(TLbChange secimEvent, const QStringList &secenekler, int mesajGeldiYapIndis);
    bool popUpYokEt();
    void popUpGizle();
    void PopupYokEtTimerdan(TYokEdinceCagirProc YokEdinceProc, int YokEdinceCagirProcId);
    TMyPopUp *Popup() const { return MyPopup; }
    TMsnIkonDugmesi *MenuIkonu() const { return iRmenu; }
    TMsnIkonDugmesi *KapatIkonu() const { return iRKapat; }

protected:
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    double m_s;
    QString Nick;
    uint8_t yas = 0;
    uint8_t cinsiyet = 0;
    QString sehir;
    uint8_t parali = 0;
    uint8_t onlineDurum = 1;
    uint8_t resmiVarmi = 0;
    std::function<void()> m_menuTiklandi;
    std::function<void()> KapatProc;
    TMsnIkonDugmesi *iRmenu = nullptr;
    TMsnIkonDugmesi *iRKapat = nullptr;
    TMyPopUp *MyPopup = nullptr;
};
