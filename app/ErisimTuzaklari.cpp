#include "app/ErisimTuzaklari.h"

#include "common/KesinTimer.h"
#include "ui/base/Erisilebilirlik.h"
#include "ui/dialogs/frMyMsgDialog.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLoggingCategory>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QWidget>

Q_LOGGING_CATEGORY(lcUygulama, "dedo.app")

namespace {

const QSet<QString> kTuzaklar = {QStringLiteral("bildirim"), QStringLiteral("bos"),   QStringLiteral("genel"),
                                 QStringLiteral("ortu"),     QStringLiteral("satir"), QStringLiteral("gizli"),
                                 QStringLiteral("halka"),    QStringLiteral("liste"), QStringLiteral("rol"),
                                 QStringLiteral("secim")};

// A window of the client beside the main form that never takes the keyboard from it (a window
// manager would otherwise hand it the focus when it comes).
void yanPencere(QWidget *w, const QString &ad, const QRect &alan)
{
    w->setAttribute(Qt::WA_ShowWithoutActivating);
    w->setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    w->setAccessibleName(ad);
    w->setWindowTitle(ad);
    w->setGeometry(alan);
    w->show();
}

class TErisimTuzaklari : public QObject
{
public:
    TErisimTuzaklari(QWidget *anaForm, const QSet<QString> &tuzaklar)
        : QObject(anaForm), m_anaForm(anaForm), m_tuzaklar(tuzaklar)
    {
        if (m_tuzaklar.contains(QStringLiteral("bildirim"))) {
            m_bildirimSaati.setInterval(50);
            connect(&m_bildirimSaati, &QTimer::timeout, this, [this] { bildirimiYenile(); });
            m_bildirimSaati.start();
        }
        if (m_tuzaklar.contains(QStringLiteral("bos")))
            yanPencere(new QDialog(anaForm), QStringLiteral("Boş iletişim"), QRect(1000, 560, 160, 90));
        if (m_tuzaklar.contains(QStringLiteral("genel"))) {
            auto *d = new QDialog(anaForm);
            auto *l = new QLabel(QStringLiteral("Bilgi"), d);
            l->setGeometry(10, 10, 140, 30);
            yanPencere(d, QStringLiteral("Pencere 2"), QRect(1000, 680, 160, 90));
        }
        if (m_tuzaklar.contains(QStringLiteral("ortu")))
            ortuKur();
        if (m_tuzaklar.contains(QStringLiteral("liste"))) {
            // A row read as an item of a list that is none: a bare holder named "Menü".
            auto *d = new QDialog(anaForm);
            auto *menu = new QWidget(d);
            menu->setAccessibleName(QStringLiteral("Menü"));
            menu->setGeometry(10, 10, 140, 70);
            auto *satir = new QWidget(menu);
            satir->setAccessibleName(QStringLiteral("Rol denemesi satırı"));
            satir->setGeometry(0, 0, 140, 30);
            ui::ErisimTanimi t;
            t.rol = QAccessible::ListItem;
            ui::erisimTanimla(satir, std::move(t));
            yanPencere(d, QStringLiteral("Rol denemesi"), QRect(1000, 440, 160, 90));
        }
        if (m_tuzaklar.contains(QStringLiteral("rol"))) {
            // A chat transcript that takes the keyboard as a label.
            auto *d = new QDialog(anaForm);
            auto *l = new QLabel(QStringLiteral("Yazışma alanı"), d);
            l->setFocusPolicy(Qt::StrongFocus);
            l->setGeometry(10, 10, 140, 70);
            yanPencere(d, QStringLiteral("Sohbet denemesi"), QRect(1000, 320, 160, 90));
        }
        if (m_tuzaklar.contains(QStringLiteral("secim"))) {
            // A radio button with a picture beside it named after it and its state.
            auto *d = new QDialog(anaForm);
            auto *r = new QRadioButton(QStringLiteral("Erkek"), d);
            r->setChecked(true);
            r->setGeometry(40, 10, 110, 30);
            auto *resim = new QLabel(d);
            resim->setAccessibleName(QStringLiteral("Erkek: seçili"));
            resim->setGeometry(10, 10, 30, 30);
            yanPencere(d, QStringLiteral("Seçim denemesi"), QRect(1000, 200, 160, 90));
        }
        if (m_tuzaklar.contains(QStringLiteral("satir")) || m_tuzaklar.contains(QStringLiteral("gizli"))) {
            m_taramaSaati.setInterval(100);
            connect(&m_taramaSaati, &QTimer::timeout, this, [this] { tara(); });
            m_taramaSaati.start();
        }
        if (m_tuzaklar.contains(QStringLiteral("halka")))
            qApp->installEventFilter(this);
    }

protected:
    // halka: Tab on a question's "İptal" answers the question as its time-out does: it goes, and
    // the keyboard with it to what lies behind.
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        const auto *k = static_cast<QKeyEvent *>(e);
        if (k->key() != Qt::Key_Tab || k->modifiers() != Qt::NoModifier)
            return false;
        TfrMyMsgDialog *soru = nullptr;
        for (QWidget *w = o->isWidgetType() ? static_cast<QWidget *>(o) : nullptr; w && !soru; w = w->parentWidget())
            soru = qobject_cast<TfrMyMsgDialog *>(w);
        if (!soru || o != soru->BIptal)
            return false;
        soru->Cevapla(drIptal);
        return true;
    }

private:
    // The old notice goes at once (its objects vanish under whoever reads them) and a new one
    // comes in its place.
    void bildirimiYenile()
    {
        delete m_bildirim.data();
        auto *w = new QWidget(m_anaForm, Qt::ToolTip | Qt::FramelessWindowHint);
        ui::ErisimTanimi t;
        t.rol = QAccessible::AlertMessage;
        ui::erisimTanimla(w, std::move(t));
        auto *l = new QLabel(QStringLiteral("Deneme bildirimi geldi"), w);
        l->setGeometry(6, 6, 188, 28);
        m_bildirim = w;
        yanPencere(w, QStringLiteral("Deneme bildirimi"), QRect(1040 + int(++m_bildirimSayisi % 4), 20, 200, 40));
    }

    // A dialog over the main form's top left corner whose button never takes the keyboard: the
    // focus stays on the form behind it.
    void ortuKur()
    {
        auto *d = new QWidget(m_anaForm);
        d->setObjectName(QStringLiteral("ErisimTuzagiOrtu"));
        d->setAccessibleName(QStringLiteral("Örtü"));
        ui::ErisimTanimi t;
        t.rol = QAccessible::Dialog;
        ui::erisimTanimla(d, std::move(t));
        d->setAutoFillBackground(true);
        d->setGeometry(40, 40, 220, 110);
        d->setFocusPolicy(Qt::NoFocus);
        auto *b = new QPushButton(QStringLiteral("Anladım"), d);
        b->setFocusPolicy(Qt::NoFocus);
        b->setGeometry(60, 60, 100, 30);
        auto *l = new QLabel(QStringLiteral("Örtü iletişimi"), d);
        l->setGeometry(10, 10, 200, 30);
        d->show();
        d->raise();
        m_ortu = d;
        // Whatever screen comes up lies under it.
        m_ortuSaati.setInterval(100);
        connect(&m_ortuSaati, &QTimer::timeout, this, [this] {
            if (m_ortu)
                m_ortu->raise();
        });
        m_ortuSaati.start();
    }

    void tara()
    {
        const bool satir = m_tuzaklar.contains(QStringLiteral("satir"));
        const bool gizli = m_tuzaklar.contains(QStringLiteral("gizli"));
        const QWidgetList hepsi = QApplication::allWidgets();
        for (QWidget *w : hepsi) {
            if (satir && w->objectName() == QLatin1String("YaziSatir") &&
                w->accessibleName() != QLatin1String("Satır"))
                w->setAccessibleName(QStringLiteral("Satır"));
            // The painted chat areas of the room and the table (the messenger's are of another class).
            if (gizli && w->inherits("TYazismaAlani") && !w->isHidden())
                w->hide();
        }
    }

    QPointer<QWidget> m_anaForm;
    const QSet<QString> m_tuzaklar;
    QPointer<QWidget> m_bildirim;
    QPointer<QWidget> m_ortu;
    unsigned m_bildirimSayisi = 0;
    TKesinTimer m_bildirimSaati{this};
    TKesinTimer m_taramaSaati{this};
    TKesinTimer m_ortuSaati{this};

public:
    ~TErisimTuzaklari() override { delete m_bildirim.data(); }
};

} // namespace

void ErisimTuzaklariniKur(QWidget *anaForm)
{
    const QString deger = qEnvironmentVariable("DEDO_ERISIM_TUZAKLARI").trimmed();
    if (deger.isEmpty() || !anaForm)
        return;
    QSet<QString> tuzaklar;
    for (const QString &ad : deger.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString t = ad.trimmed();
        if (kTuzaklar.contains(t))
            tuzaklar.insert(t);
        else
            qCWarning(lcUygulama) << "unknown accessibility plant:" << t;
    }
    qCInfo(lcUygulama) << "accessibility plants on:" << QStringList(tuzaklar.begin(), tuzaklar.end());
    new TErisimTuzaklari(anaForm, tuzaklar);
}
