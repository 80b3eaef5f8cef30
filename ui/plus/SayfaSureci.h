#pragma once

// The page view the program shows: a place on the form, with the page itself drawn by the page
// viewer, a small program of its own (webview/, dedo_sayfa) started when the view is made. The
// viewer's window is kept over this widget's place on the screen: it follows the widget's moves,
// sizes and visibility and those of its window. The view offers what the page users reach by
// name: the loadFinished(bool) signal and the url property (the address shown, after any
// redirect). When the viewer cannot be started or ends early the widget shows a plain notice and a
// pending load ends as failed. The channel to the viewer is framed in lines of a bounded length,
// and only http and https addresses are taken from it. What the viewer says is believed only as
// far as the protocol goes: it is ready once, and a load ends once (one loadFinished for a load
// the view asked for or the viewer said began; at most one for all the lines of one read). The
// commands waiting for the viewer to read them are bounded: a viewer that stops reading is ended
// (the notice shows) and what was waiting is freed. Freeing the view never waits for the viewer:
// it is told to quit and killed in the background after a short grace. Owned by its parent
// widget. Main thread only.

#include "common/SatirCercevesi.h"

#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <cstdint>
#include <optional>

class QLabel;
class QProcess;

class TSayfaSureci : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QUrl url READ url)
public:
    // How long a viewer let go has to quit before it is killed.
    static constexpr int kKapanmaPayiMs = 2000;
    // The most command bytes kept for the viewer beyond what its pipe holds; past it the viewer,
    // which has stopped reading, is ended.
    static constexpr qint64 kEnCokBekleyenYazi = 256 * 1024;

    // `program` is the viewer's path.
    TSayfaSureci(const QString &program, QWidget *parent, int kapanmaPayiMs = kKapanmaPayiMs);
    ~TSayfaSureci() override;

    // Loads an http or https address (others are ignored).
    void setUrl(const QUrl &adres);
    QUrl url() const { return m_adres; }
    // Forgets the viewer's cookies, cache and history.
    void temizle();
    // True while the viewer runs.
    bool calisiyor() const;
    // The viewer's process id (0 when none runs), and the over-long lines it sent, for diagnostics.
    qint64 surecNo() const;
    uint64_t dusenSatir() const { return m_dusenSatir; }
    // Command bytes written but not yet taken by the viewer's pipe (at most kEnCokBekleyenYazi).
    qint64 bekleyenYazi() const;

    // The viewer program in the usual places (DEDO_PLUGIN_DIR, the program's plugins folder, the
    // build's); empty when it is not there.
    static QString GostericiYolu();

signals:
    void loadFinished(bool ok);

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;
    void moveEvent(QMoveEvent *olay) override;
    void resizeEvent(QResizeEvent *olay) override;
    void showEvent(QShowEvent *olay) override;
    void hideEvent(QHideEvent *olay) override;

private:
    void gonder(const QByteArray &satir);
    void oku();
    // Acts on one event line; the result of a load it ends.
    std::optional<bool> olay(const QByteArray &satir);
    void adresAl(const QByteArray &metin);
    void yerlestir();
    void bitti();

    QProcess *m_surec = nullptr;
    QLabel *m_uyari = nullptr;
    QPointer<QWidget> m_pencere; // the window whose moves the viewer follows
    TSatirCercevesi m_cerceve;
    int m_kapanmaPayiMs;
    uint64_t m_dusenSatir = 0;
    QByteArray m_sonYer;
    QUrl m_adres;
    bool m_yukleniyor = false;
    bool m_hazir = false;
    bool m_gorunur = false;
};
