#pragma once

// The banner advert layer. No advert network serves this client, so the banner advertises the
// service's own applications: it takes the first other-apps entry of the remote settings (or
// the new app), shows its picture and text, and a click opens its store address in the browser
// (http and https only; the remote settings refuse any other address). It raises the events an
// advert component raises (will load, did load, did fail, resize); with no entry to show, a load
// fails and nothing is ever shown. Owned by the adverts (TReklamlar), a child of the shell.
// Main thread only.

#include "shell/WebdenAyar.h"

#include <QWidget>

#include <functional>
#include <optional>

class QPushButton;
namespace ui {
class ImageWidget;
class LabelWidget;
} // namespace ui

class TReklamBanner : public QWidget
{
    Q_OBJECT
public:
    // The size kinds of an advert banner.
    enum class Boyut { Small, Medium, Large, Auto };

    TReklamBanner(QWidget *ebeveyn, double xcarpan, double ycarpan);

    void setBoyut(Boyut b);
    void setBirimId(const QString &id) { m_birimId = id; }
    // Loads the banner from these entries (the first with an openable address wins).
    void Yukle(const QList<TDigerUygulamalar> &uygulamalar, const std::optional<TDigerUygulamalar> &yeni);
    bool yuklendi() const { return m_icerik.has_value(); }
    const std::optional<TDigerUygulamalar> &icerik() const { return m_icerik; }
    // The banner's click.
    void Tiklandi();

    // Opens an address (the browser by default; tests replace it).
    std::function<bool(const QString &)> adresAc;

signals:
    void willLoad();
    void didLoad();
    void didFail();

protected:
    void mouseReleaseEvent(QMouseEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    // The text label, made on the first advert's arrival.
    ui::LabelWidget &yazi();
    void yaziyiYerlestir();

    double m_x = 1;
    double m_y = 1;
    Boyut m_boyut = Boyut::Small;
    QString m_birimId;
    std::optional<TDigerUygulamalar> m_icerik;
    ui::ImageWidget *m_resim = nullptr;
    ui::LabelWidget *m_yazi = nullptr; // null until the first advert arrives
};
