#pragma once

#include "ui/base/Base.h"
#include "ui/controls/TapClassifier.h"

#include <QPointer>

#include <functional>

class QObject;

// The kinds of a pressable rectangle.
enum class TMyButtonRectTur { brtButton = 0, brtListeElamani = 1, brtTabBaslik = 2 };

// Callbacks of the pressable controls.
using TLbChange = std::function<void(QObject *Sender, int indis, const QString &str)>;
using TGenelClickEvent = std::function<void(const QString &id, QObject *sender)>;
using TMouseUpProc = std::function<void(const QString &id)>;
using TOnResimClicked = std::function<void(int indis, bool basilihalinde)>;
using TBasiliDurumChange = std::function<void(int indis, bool basildi)>;

// A tappable rectangle with an optional caption: list rows, menu entries, buttons and tab
// headers. Three background colours (normal, selected, message mark) and a grey disabled look;
// it decides itself whether a release is a tap or the end of a scroll gesture. Owned by its
// parent (zemin). The caption is plain text. To assistive technology it is a push button, a
// list item or a page tab (by kind) named by its caption; Tab reaches it and Enter or Space
// presses it.
class TMyButtonRect : public ui::RectWidget, public ui::IErisilebilir
{
    Q_OBJECT
public:
    static constexpr ui::AlphaColor DisabledColor = 0xFF808080;

    TMyButtonRect(const QString &str, const QString &nameStr, int index, TMyButtonRectTur Tur, QWidget *zemin,
                  ui::Align PAlign, Qt::Alignment PTextAlign, int fontS, int txtmarginleft, ui::AlphaColor renk,
                  ui::AlphaColor secilirenk, ui::AlphaColor mesajgeldiRenk, TLbChange LbChange, bool transparan,
                  bool radiusVarMi, const QString &tekilID, const ui::Clock &clock = ui::systemClock());
    // Creates the caption label only when MyLabelVarMi is true; the caption is kept in myText.
    TMyButtonRect(bool MyLabelVarMi, const QString &str, const QString &nameStr, int index, TMyButtonRectTur Tur,
                  QWidget *zemin, ui::Align PAlign, Qt::Alignment PTextAlign, int fontS, int txtmarginleft,
                  ui::AlphaColor renk, ui::AlphaColor secilirenk, ui::AlphaColor mesajgeldiRenk, TLbChange LbChange,
                  bool transparan, bool radiusVarMi, const QString &tekilID,
                  const ui::Clock &clock = ui::systemClock());
    ~TMyButtonRect() override;

    // Press handlers; owners call them to pass on pointer events of child controls.
    void MyMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, qreal X, qreal Y);
    void MyMouseMove(Qt::KeyboardModifiers Shift, qreal X, qreal Y);
    void MyMouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, qreal X, qreal Y);
    void MyMouseLeave();
    // The rule that tells a tap from a drag (by default the kind's: a list element's or a
    // button's); rows of a list the pointer drags take TapKind::ScrollRow.
    void SetTapKind(ui::TapKind k) { m_tap.setKind(k); }
    // Runs what a tap runs (a press and a release in the middle); nothing while disabled.
    void activate();
    // The control whose tap runs now (pressed with the pointer, the keyboard or assistive
    // technology), none between taps: a dialog the tap opens gives the keyboard back to it.
    static QWidget *SimdiBasilan();

    void SetMyText(const QString &str);
    void SetLabelText(const QString &str);
    QString GetMyText() const { return myText; }
    ui::LabelWidget *GetMyLabel() const { return MyLabel; }
    void SetTextFontColor(ui::AlphaColor renk);
    void SetTextAlign(Qt::Alignment PTextAlign, int MarginLeft);

    void SetMesajGeldi(bool deger);
    bool GetMesajGeldi() const { return mesajgeldi; }
    void SetSeciliyim(bool deger);
    bool GetSeciliyim() const { return seciliyim; }
    void SetEnable(bool deger);
    bool GetEnabled() const { return isEnabled(); }
    int GetIndex() const { return index; }
    void setRenk(ui::AlphaColor Renk);
    void SetZeminRenk(ui::AlphaColor renk) { setRenk(renk); }
    QString getTekilID() const { return TekilID; }
    void setTekilID(const QString &ID) { TekilID = ID; }

    bool isPressed() const { return bastim; }
    ui::AlphaColor GetRenk() const { return renk; }
    ui::AlphaColor GetSeciliRenk() const { return secilirenk; }

    QAccessible::Role erisimRolu() const override;
    QString erisimAdi() const override;
    QString erisimAciklamasi() const override;
    void erisimDurumu(QAccessible::State &s) const override;
    QStringList erisimEylemleri() const override;
    void erisimEylemiYap(const QString &eylem) override;
    bool erisimYapragi() const override { return true; }

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void leaveEvent(QEvent *e) override;
    // Called for a tap after the message mark was cleared; the default calls LbChange.
    virtual void tapped();

private:
    void init(bool labelVarMi, const QString &str, const QString &nameStr, int index, TMyButtonRectTur Tur,
              QWidget *zemin, ui::Align PAlign, Qt::Alignment PTextAlign, int fontS, int txtmarginleft,
              ui::AlphaColor renk, ui::AlphaColor secilirenk, ui::AlphaColor mesajgeldiRenk, TLbChange LbChange,
              bool transparan, bool radiusVarMi, const QString &tekilID);
    void paintByState();              // the fill rule: disabled, message, selected, normal
    void paintAfterRelease(bool tap); // the release rule
    void showFill(ui::AlphaColor c);
    void cancelPress();

    int index = 0;
    TLbChange LbChange;
    bool bastim = false;
    TMyButtonRectTur Tur = TMyButtonRectTur::brtButton;
    bool mesajgeldi = false;
    bool seciliyim = false;
    ui::AlphaColor renk = 0, secilirenk = 0, mesajgeldiRenk = 0;
    ui::LabelWidget *MyLabel = nullptr;
    QString myText;
    QString TekilID;
    bool transparan = false;
    ui::TapClassifier m_tap;
};

// A pressable rectangle carrying a picture (the "light"), with or without a caption beside it.
class TIsikliResim : public TMyButtonRect
{
    Q_OBJECT
public:
    // Picture only.
    TIsikliResim(QWidget *parent, const QString &namestr, TMyButtonRectTur RectTur, ui::Align Align,
                 ui::AlphaColor zeminrenk, ui::AlphaColor secilirenk, ui::AlphaColor mesajgeldirenk, qreal imarginX,
                 qreal imarginY, TGenelClickEvent clickEvent, bool transparan, bool radiusVarMi, int indexi,
                 const ui::Clock &clock = ui::systemClock());
    // Picture and caption (a caption label only when yazistr is not empty).
    TIsikliResim(QWidget *parent, const QString &yazistr, const QString &namestr, int fontS, int textmarginleft,
                 TMyButtonRectTur RectTur, ui::Align Align, ui::AlphaColor zeminrenk, ui::AlphaColor secilirenk,
                 ui::AlphaColor mesajgeldirenk, qreal imarginX, qreal imarginY, TGenelClickEvent clickEvent,
                 bool transparan, bool radiusVarMi, int indexi, const ui::Clock &clock = ui::systemClock());
    ~TIsikliResim() override;

    ui::ImageWidget *image = nullptr; // the picture, set by the owner
    bool Checked = false;             // kept for the owner's use
    void setClickEvent(TGenelClickEvent e) { clickEvent = std::move(e); }
    // Shown to assistive technology as an on/off switch: a check box with the state of Checked;
    // toggling it is a tap. yaprak: no child of it is listed (its caption names it instead).
    void anahtarOlarakTanit(bool yaprak);
    // Shown to assistive technology as one choice of a group (a radio button) with the state of
    // Checked; pressing it is a tap. The owner keeps the group's one choice and tells of a change
    // with secimDegisti.
    void secenekOlarakTanit(bool yaprak);
    // Checked changed: assistive technology is told.
    void secimDegisti();

protected:
    void tapped() override;
    void resizeEvent(QResizeEvent *e) override;

private:
    void makeImage(bool withCaption, qreal imarginX, qreal imarginY);
    TGenelClickEvent clickEvent;
    bool m_withCaption = false;
};
