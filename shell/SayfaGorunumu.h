#pragma once

// The page view the in-app page viewer and the social sign-in drive: a widget, a way to load an
// address, and the end of each page load with the address the view shows then (after any
// redirect). The program's view is the web view plugin (Qt WebEngine); where the plugin cannot
// be loaded it is a plain notice that never loads anything, and tests hand in their own view.
// Only http and https addresses are loaded. Owned by the viewer frame. Main thread only.

#include <QObject>
#include <QUrl>

#include <functional>
#include <memory>

class QWidget;

class ISayfaGorunumu : public QObject
{
    Q_OBJECT
public:
    ~ISayfaGorunumu() override = default;
    // The view's widget (owned by whoever it was created for).
    virtual QWidget *Widget() = 0;
    // Loads an http or https address; anything else is refused (false).
    virtual bool Yukle(const QUrl &adres) = 0;
    // The address shown now.
    virtual QUrl Adres() const = 0;
    // Forgets cookies and cached pages of the view (after a sign-in).
    virtual void Temizle() = 0;

signals:
    // A page load ended (ok false: it failed).
    void yuklemeBitti(bool ok);
};

// Makes a page view with its widget under this parent.
using TSayfaGorunumuFabrikasi = std::function<std::unique_ptr<ISayfaGorunumu>(QWidget *parent)>;

// The program's page view (the web view plugin, or the notice without it).
std::unique_ptr<ISayfaGorunumu> VarsayilanSayfaGorunumu(QWidget *parent);
