#pragma once

#include "ui/controls/MyButtonRect.h"

class QImage;

// Loads the picture named KaynakAdi into image, from the image cache when hafizadanYukle.
using THafizadanKaynaktanImageyeYukleProc =
    std::function<void(const QString &KaynakAdi, ui::ImageWidget *image, bool hafizadanYukle)>;

// A white rounded row with a centred caption, used as a row of list boxes. A list item named by
// its caption to assistive technology.
class MyRoundRect : public ui::RectWidget, public ui::IErisilebilir
{
    Q_OBJECT
public:
    static constexpr ui::AlphaColor PressedFill = 0xFF798BBE;

    MyRoundRect(const QString &str, int index, QWidget *zemin, int fontS, TLbChange LbChange,
                const ui::Clock &clock = ui::systemClock());
    ~MyRoundRect() override;

    ui::LabelWidget *GetMyLabel() const { return MyLabel; }

    void MyMouseDown(qreal X, qreal Y);
    void MyMouseMove(qreal X, qreal Y);
    void MyMouseUp(qreal X, qreal Y);
    void MyMouseLeave();
    // Runs what a tap runs.
    void activate();

    QAccessible::Role erisimRolu() const override { return QAccessible::ListItem; }
    QString erisimAdi() const override;
    void erisimDurumu(QAccessible::State &s) const override { s.pressed = bastim; }
    QStringList erisimEylemleri() const override;
    void erisimEylemiYap(const QString &eylem) override;
    bool erisimYapragi() const override { return true; }

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void leaveEvent(QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

    int index = 0;
    TLbChange LbChange;
    ui::AlphaColor zeminRenk = 0;
    ui::AlphaColor yaziRenk = 0;
    bool bastim = false;
    ui::LabelWidget *MyLabel = nullptr;

private:
    void restore();
    ui::TapClassifier m_tap;
};

// A MyRoundRect with a clickable picture at its right (the picture lives in zemin, beside it).
// To assistive technology the row and its picture carry one name: the row's (an explicit
// setAccessibleName, else its caption); the picture is a push button that reads that name
// followed by what it does (SetResimEylemAdi, e.g. "ali: Sil"), or the row's name alone.
class MyRoundRectImageli : public MyRoundRect
{
    Q_OBJECT
public:
    MyRoundRectImageli(const QString &str, int index, QWidget *zemin, int fontS, TLbChange LbChange,
                       TLbChange imageClicked, const QImage &bmp, int imageW,
                       const ui::Clock &clock = ui::systemClock());
    ~MyRoundRectImageli() override;

    // What a tap on the picture does, in a word or two ("Sil").
    void SetResimEylemAdi(const QString &ad);
    // The picture's accessible name (an explicit name set on the picture itself still wins).
    QString resimErisimAdi() const;

    ui::ImageWidget *image = nullptr;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    TLbChange imageClicked;
    bool m_imagePressed = false;
    QString m_resimEylemAdi;
};

// A picture that shows a second picture while pressed; both loaded by resource name. A push
// button to assistive technology; its owner names it (setAccessibleName) by what it does.
class TMyImageButton : public ui::ImageWidget
{
    Q_OBJECT
public:
    // frAltYapi: where pictures come from (the shell's image cache); nullptr uses the default.
    TMyImageButton(const QString &id, QWidget *zemin, ui::ImageSource *frAltYapi, int x, int y, int w, int h,
                   const QString &kaynak, const QString &basincaKaynak, TMouseUpProc MouseUpProc);
    ~TMyImageButton() override;

    bool isPressed() const { return basili; }
    // Runs what a tap runs.
    void activate();

    QAccessible::Role erisimRolu() const override { return QAccessible::PushButton; }
    void erisimDurumu(QAccessible::State &s) const override { s.pressed = basili; }
    QStringList erisimEylemleri() const override;
    void erisimEylemiYap(const QString &eylem) override;
    bool erisimYapragi() const override { return true; }

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void leaveEvent(QEvent *e) override;

private:
    void load(const QString &name);
    void leave();
    ui::ImageSource *frAltYapi;
    bool basili = false;
    QString kaynak, basincaKaynak;
    TMouseUpProc MouseUpProc;
    QString id;
};

// A two-state picture (normal and pressed, given as bitmaps or names) with an optional caption.
// A push button to assistive technology, named by its caption or by its owner; a picture held
// in its pressed state reads as checked.
class TikidurumluResim : public ui::ImageWidget
{
    Q_OBJECT
public:
    TikidurumluResim(int Indis, QWidget *Pparent, bool ResimBasiliDurumda, const QString &ResimStr1,
                     const QString &ResimStr2, qreal W, qreal H, qreal X, qreal Y, TOnResimClicked OnResimClicked,
                     THafizadanKaynaktanImageyeYukleProc KaynaktanYukleProc, const QImage &Bmp1, const QImage &Bmp2,
                     const QString &YaziStr, qreal yaziFont, bool scrollVarmi, TBasiliDurumChange BasiliDurumProc,
                     bool TiklandigiGibiKalsin = false, const ui::Clock &clock = ui::systemClock());
    ~TikidurumluResim() override;

    void resimBastanAyarla(bool resimbasilidurumda, const QString &resimStr1, const QString &resimStr2);
    // New pictures for the normal and the pressed state (e.g. rendered for a new size); the
    // state shown stays.
    void bitmapleriAyarla(const QImage &Bmp1, const QImage &Bmp2);
    // 1 shows the normal picture, any other value the pressed one, loaded by name from the
    // default image source.
    void setResim(quint8 BirMiIkiMi);
    ui::LabelWidget *getLabel() const { return lYazi; }
    bool isPressed() const { return basili; }
    int shownState() const { return m_shown; } // 1 or 2 (0: nothing shown yet)

    void MyMouseDown(qreal X, qreal Y);
    void MyMouseMove(qreal X, qreal Y);
    void MyMouseUp(qreal X, qreal Y);
    void MyMouseLeave();
    // Runs what a tap runs.
    void activate();

    QAccessible::Role erisimRolu() const override { return QAccessible::PushButton; }
    QString erisimAdi() const override;
    void erisimDurumu(QAccessible::State &s) const override;
    QStringList erisimEylemleri() const override;
    void erisimEylemiYap(const QString &eylem) override;
    bool erisimYapragi() const override { return true; }

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void leaveEvent(QEvent *e) override;

private:
    void show12(int which, bool testEmptyName);

    TBasiliDurumChange BasiliDurumProc;
    int indis = 0;
    QString resimStr1, resimStr2;
    bool resimbasilidurumda = false;
    bool basili = false;
    TOnResimClicked OnResimClicked;
    THafizadanKaynaktanImageyeYukleProc KaynaktanYukleProc;
    QImage bmp1, bmp2;
    ui::LabelWidget *lYazi = nullptr;
    bool scrollVarmi = false;
    ui::TapClassifier m_tap;
    int m_shown = 0;
};
