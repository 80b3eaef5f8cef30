#include "ui/SonradanFreeEdici.h"

#include "ui/controls/MyEdit.h"

#include <QLineEdit>

TSonradanFreeEdici::TSonradanFreeEdici(QWidget *mainFrame, int kontrolZamanMs, ui::Clock &clock)
    : m_mainFrame(mainFrame), m_clock(clock)
{
    Timer = m_clock.createTimer(this);
    Timer->setHandler([this] { Supur(); });
    Timer->start(kontrolZamanMs);
}

TSonradanFreeEdici::~TSonradanFreeEdici()
{
    Timer->stop();
    std::vector<TSonraFreeEt> liste;
    liste.swap(sonraUcurListe);
    for (TSonraFreeEt &e : liste)
        serbestBirak(e);
}

void TSonradanFreeEdici::serbestBirak(TSonraFreeEt &e)
{
    QWidget *w = e.Nesne.data();
    e.Nesne.clear();
    delete w; // QPointer: a control freed elsewhere meanwhile is not freed twice
}

void TSonradanFreeEdici::ListeyeEkle(QWidget *Nesne, quint32 ucurmaZaman)
{
    if (!Nesne)
        return;
    // Take the focus (and with it the keyboard) away from the control first.
    if (QWidget *odak = Nesne->window()->focusWidget(); odak && (odak == Nesne || Nesne->isAncestorOf(odak)))
        odak->clearFocus();
    Nesne->hide();
    // No event of it may reach its former owner any more (not even the emptying below).
    Nesne->blockSignals(true);
    if (auto *edit = qobject_cast<QLineEdit *>(Nesne))
        edit->clear();
    if (auto *myEdit = qobject_cast<TMyEdit *>(Nesne))
        myEdit->MyOnTyping = nullptr;
    Nesne->setParent(nullptr);
    sonraUcurListe.push_back(TSonraFreeEt{m_clock.nowMs(), Nesne, ucurmaZaman});
}

void TSonradanFreeEdici::Supur()
{
    const qint64 simdi = m_clock.nowMs();
    for (std::size_t i = 0; i < sonraUcurListe.size();) {
        TSonraFreeEt &e = sonraUcurListe[i];
        if (simdi - e.zaman > qint64(e.NezamanUcur)) {
            TSonraFreeEt alinan = e;
            sonraUcurListe.erase(sonraUcurListe.begin() + std::ptrdiff_t(i));
            serbestBirak(alinan);
        } else {
            ++i;
        }
    }
}
