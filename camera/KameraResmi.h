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

// A button floating over a camera picture: font size 16, height 30, the given width, light
// face; `tik` runs on a tap and `basti` on every press (before the tap is decided).
TMyButtonRect *KameraButonuOlustur(QWidget *zemin, const QString &metin, const QString &ad, int w,
                                   std::function<void()> tik, std::function<void()> basti);
