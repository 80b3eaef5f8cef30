#pragma once

// The sign-up choice: the social sign-up (in the in-app viewer, or the service's web sign-up
// page in the browser when the remote settings ask for it) or the e-mail sign-up. This desktop
// build's start screen goes straight to the e-mail sign-up; the choice is shown where the
// social sign-up is offered. A frame dialog on layer 1; the layered dialog module owns and frees
// it. Main thread only.

#include "shell/SayfaGorunumu.h"

#include <QWidget>

class TfrOyunAltYapi;
namespace ui {
class LabelWidget;
class RectWidget;
} // namespace ui

class TfrUyeOlSecimi : public QWidget
{
    Q_OBJECT
public:
    TfrUyeOlSecimi(QWidget *Owner, TfrOyunAltYapi &AltYapi, TSayfaGorunumuFabrikasi fabrika = {});

    // Shows the choice on layer 1.
    static TfrUyeOlSecimi *Goster(TfrOyunAltYapi &AltYapi, TSayfaGorunumuFabrikasi fabrika = {});

    bool webModu() const;
    void UstSecildi();
    void AltSecildi();

    TfrOyunAltYapi &AltYapi;
    ui::RectWidget *RectEnUst = nullptr;
    ui::LabelWidget *LBaslik = nullptr;
    ui::RectWidget *RecUst = nullptr;
    ui::LabelWidget *LBaslik1 = nullptr;
    ui::LabelWidget *LAciklama1 = nullptr;
    ui::RectWidget *RecAyirac = nullptr;
    ui::RectWidget *Recalt = nullptr;
    ui::LabelWidget *LBaslik2 = nullptr;
    ui::LabelWidget *LAciklama2 = nullptr;
    bool Basili = false;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    TSayfaGorunumuFabrikasi m_fabrika;
};
