#pragma once

// The page view the program shows: a place on the form, with the page itself drawn by the page
// viewer, a small program of its own (webview/, dedo_sayfa) started when the view is made. The
// viewer's window is kept over this widget's place on the screen: it follows the widget's moves,
// sizes and visibility and those of its window. The view offers what the page users reach by
// name: the loadFinished(bool) signal and the url property (the address shown, after any
// redirect). When the viewer cannot be started or ends early the widget shows a plain notice and a
// pending load ends as failed. Owned by its parent widget. Main thread only.

#include <QPointer>
#include <QUrl>
#include <QWidget>

class QLabel;
class QProcess;

class TSayfaSureci : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QUrl url READ url)
public:
    // `program` is the viewer's path.
    TSayfaSureci(const QString &program, QWidget *parent);
    ~TSayfaSureci() override;

    // Loads an http or https address (others are ignored).
    void setUrl(const QUrl &adres);
    QUrl url() const { return m_adres; }
    // Forgets the viewer's cookies, cache and history.
    void temizle();
    // True while the viewer runs.
    bool calisiyor() const;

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
    void olay(const QByteArray &satir);
    void yerlestir();
    void bitti();

    QProcess *m_surec = nullptr;
    QLabel *m_uyari = nullptr;
    QPointer<QWidget> m_pencere; // the window whose moves the viewer follows
    QByteArray m_tampon;
    QByteArray m_sonYer;
    QUrl m_adres;
    bool m_yukleniyor = false;
    bool m_gorunur = false;
};
