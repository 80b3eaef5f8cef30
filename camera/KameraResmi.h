#pragma once

// The picture of a camera view: paints its image stretched over itself at an opacity, or the
// background colour while it has none, and reports presses to its owner. The views keep their
// picture here and guard it with their own lock. Owned by its view; main thread only.

#include "ui/base/AlphaColor.h"
#include "ui/base/Erisilebilirlik.h"

#include <QImage>
#include <QWidget>

#include <functional>

class TKameraResmi : public QWidget, public ui::IErisilebilir
{
    Q_OBJECT
public:
    TKameraResmi(QWidget *parent, ui::AlphaColor zemin, const QString &ad);

    void setResim(const QImage &r);
    const QImage &resim() const { return m_resim; }
    void temizle();
    void setOpaklik(qreal o);
    qreal opaklik() const { return m_opaklik; }
    void setBasildi(std::function<void()> f) { m_basildi = std::move(f); }

    QAccessible::Role erisimRolu() const override { return QAccessible::Graphic; }
    QString erisimAdi() const override { return m_ad; }

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;

private:
    QImage m_resim;
    ui::AlphaColor m_zemin;
    qreal m_opaklik = 1.0;
    QString m_ad;
    std::function<void()> m_basildi;
};

class TMyButtonRect;
namespace ui {
class LabelWidget;
class RectWidget;
} // namespace ui

// A button floating over a camera picture: font size 16, height 30, the given width, light
// face; `tik` runs on a tap and `basti` on every press (before the tap is decided).
TMyButtonRect *KameraButonuOlustur(QWidget *zemin, const QString &metin, const QString &ad, int w,
                                   std::function<void()> tik, std::function<void()> basti);

// The ground of every camera view: a rectangle in the background colour filling the owner, with
// the picture on it (named `ad` for assistive technology); `basildi` runs on a tap.
struct TKameraZemini
{
    ui::RectWidget *recZemin = nullptr;
    TKameraResmi *image = nullptr;
};
TKameraZemini KameraZeminiOlustur(QWidget *sahip, ui::AlphaColor zeminrenk, const QString &ad,
                                  std::function<void()> basildi);

// A white centred line over a camera picture (its state or a description) that lets taps
// through to the picture.
ui::LabelWidget *KameraYazisiOlustur(QWidget *zemin, const QString &metin, const QString &ad);

// The floating buttons of a view: black captions (desktop platforms), enabled or not.
void KameraButonlariSiyahYap(std::initializer_list<TMyButtonRect *> butonlar);
void KameraButonlariEtkin(std::initializer_list<TMyButtonRect *> butonlar, bool deger);
