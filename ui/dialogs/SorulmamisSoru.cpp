#include "ui/dialogs/SorulmamisSoru.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace ui {

namespace {

// Kept as a child of the question: its text, and the keys that text lets by. On the text a key
// the user meant for something else goes nowhere: not to the text, not up to the question or its
// window, nor to a shortcut of the screen behind.
class TSoruBekcisi : public QObject
{
public:
    static constexpr const char *kAd = "dedo_sorulmamis_soru";

    explicit TSoruBekcisi(QWidget *soru) : QObject(soru) { setObjectName(QLatin1String(kAd)); }

    QWidget *metin() const { return m_metin.data(); }
    void metinAta(QWidget *metin)
    {
        if (m_metin == metin)
            return;
        if (m_metin)
            m_metin->removeEventFilter(this);
        m_metin = metin;
        metin->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (o != m_metin.data())
            return false;
        switch (e->type()) {
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            if (gecer(*static_cast<QKeyEvent *>(e)))
                return false;
            e->accept(); // a shortcut override accepted: the key comes here, and stops
            return true;
        default:
            return false;
        }
    }

private:
    // The deliberate steps: Tab and Shift+Tab to a key of the question, Escape to decline.
    static bool gecer(const QKeyEvent &k)
    {
        if (k.key() == Qt::Key_Escape)
            return true;
        return (k.key() == Qt::Key_Tab || k.key() == Qt::Key_Backtab) && (k.modifiers() & ~Qt::ShiftModifier) == 0;
    }

    QPointer<QWidget> m_metin;
};

TSoruBekcisi *soruBekcisi(const QWidget *w)
{
    if (!w)
        return nullptr;
    for (QObject *c : w->children())
        if (c->objectName() == QLatin1String(TSoruBekcisi::kAd))
            return static_cast<TSoruBekcisi *>(c);
    return nullptr;
}

} // namespace

void sorulmamisSoru(QWidget *soru, QWidget *metin, int dil)
{
    if (!soru || !metin || (metin != soru && !soru->isAncestorOf(metin)))
        return;
    TSoruBekcisi *b = soruBekcisi(soru);
    if (!b)
        b = new TSoruBekcisi(soru);
    b->metinAta(metin);
    metin->setFocusPolicy(Qt::StrongFocus);
    if (metin->accessibleDescription().isEmpty())
        metin->setAccessibleDescription(sorulmamisSoruIpucu(dil));
    // A question that took the keyboard of its window on one of its keys gives it to its text
    // (also in a window the user is not in now: the keyboard lands there when he comes back).
    QWidget *odak = soru->window()->focusWidget();
    if (odak && odak != metin && (odak == soru || soru->isAncestorOf(odak)))
        metin->setFocus(Qt::OtherFocusReason);
}

QWidget *sorulmamisSoruMetni(const QWidget *dialog)
{
    if (!dialog)
        return nullptr;
    TSoruBekcisi *b = soruBekcisi(dialog);
    if (!b) {
        // The screen a dialog hosts, at any depth.
        const QList<QObject *> l = dialog->findChildren<QObject *>(QLatin1String(TSoruBekcisi::kAd));
        for (QObject *o : l)
            if (static_cast<TSoruBekcisi *>(o)->metin()) {
                b = static_cast<TSoruBekcisi *>(o);
                break;
            }
    }
    QWidget *m = b ? b->metin() : nullptr;
    return m && m->isEnabled() && m->isVisibleTo(dialog) ? m : nullptr;
}

QWidget *soruyaGoreOdak(const QWidget *dialog, QWidget *hedef)
{
    if (QWidget *m = sorulmamisSoruMetni(dialog))
        return m;
    return hedef;
}

QString sorulmamisSoruIpucu(int dil)
{
    return dil == 2 ? QStringLiteral("Press Tab to move to an answer")
                    : QStringLiteral("Cevaplamak için Tab ile bir tuşa geçin");
}

} // namespace ui
