#pragma once

// A child widget that shows one of our pictures stretched over itself, rendered at its own
// device-pixel size (crisp at any scale). Never takes the pointer.

#include "okey/OkeyResources.h"

#include <QWidget>

class ResimKutusu : public QWidget
{
public:
    explicit ResimKutusu(QWidget *parent);
    // Shows the picture (a null pointer shows nothing). The picture is not owned.
    void setResim(const OkeyResim *resim);
    const OkeyResim *resim() const { return m_resim; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    const OkeyResim *m_resim = nullptr;
};

// A stroked rectangle with an opacity (drop-target frames), or a filled one (highlights).
class CerceveKutusu : public QWidget
{
public:
    CerceveKutusu(QWidget *parent, QColor renk, float kalinlik, float opaklik, bool dolu);
    float kalinlik() const { return m_kalinlik; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QColor m_renk;
    float m_kalinlik;
    float m_opaklik;
    bool m_dolu;
};
