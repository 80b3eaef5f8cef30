// The layered dialogs to assistive technology and on the keyboard: each announces itself as a
// dialog or an alert with its message, names every control, and can be answered with Tab,
// Enter or Space and, where it has a cancel, Escape.

#include "ui/base/Clock.h"
#include "ui/base/Erisilebilirlik.h"
#include "ui/dialogs/DmMyDialog.h"
#include "ui/dialogs/frMyInputDialog.h"
#include "ui/dialogs/frMyMsgDialog.h"
#include "ui/dialogs/MyDialogFrame.h"
#include "ui/dialogs/DialogKlavyesi.h"

#include "tests/support/DialogPenceresi.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <vector>

namespace {

struct Cevap
{
    QString id;
    int sonuc = -1;
    QString deger;
};

class DialogErisimTest : public DialogPenceresiTest
{
protected:
    // Deferred closes run, then the result queue.
    void bitir()
    {
        clock.advance(0);
        silinenleriSil();
        clock.advance(TDmMyDialog::kProcGorevMs);
    }
    TMyDialogResultProc_ sonucKaydet()
    {
        return [this](const QString &id, TDialogResult_ s) { cevaplar.push_back({id, int(s), {}}); };
    }
    TMyInputDialogResultProc_ inputKaydet()
    {
        return [this](const QString &id, TDialogResult_ s, const QString &d) { cevaplar.push_back({id, int(s), d}); };
    }
    static QWidget *odak() { return QApplication::focusWidget(); }
    // The key goes where a key press of the person would go: to the focused widget.
    static void tus(Qt::Key k, Qt::KeyboardModifiers m = {}) { QTest::keyClick(odak(), k, m); }

    std::vector<Cevap> cevaplar;
};

// The first object under i with this name that assistive technology counts as showing.
QAccessibleInterface *erisimdeBulGorunur(QAccessibleInterface *i, const QString &ad, int derinlik = 0)
{
    if (!i || derinlik > 60 || i->state().invisible)
        return nullptr;
    if (i->text(QAccessible::Name) == ad)
        return i;
    for (int k = 0; k < i->childCount(); ++k)
        if (QAccessibleInterface *c = erisimdeBulGorunur(i->child(k), ad, derinlik + 1))
            return c;
    return nullptr;
}

} // namespace

TEST_F(DialogErisimTest, EveryFrameAnnouncesItselfAndNamesItsControls)
{
    struct Durum
    {
        const char *ad;
        std::function<void()> ac;
        QAccessible::Role rol;
        ui::ErisimMetni tur;
        QString mesaj;
    };
    auto *cerceve = new QWidget;
    auto *cerceveDugme = new QPushButton(QStringLiteral("Seç"), cerceve);
    Q_UNUSED(cerceveDugme);
    cerceve->setAccessibleName(QStringLiteral("Diğer Uygulamalar"));
    const std::vector<Durum> durumlar = {
        {"mesaj", [&] { dm->MyShowMessage(QStringLiteral("Bağlantı koptu"), 0, 1); }, QAccessible::AlertMessage,
         ui::ErisimMetni::Mesaj, QStringLiteral("Bağlantı koptu")},
        {"ipucu", [&] { dm->MyShowHint(QStringLiteral("Masa bulunamadı"), 0, ztZeminTiklanamaz, 1); },
         QAccessible::AlertMessage, ui::ErisimMetni::Bilgi, QStringLiteral("Masa bulunamadı")},
        {"onay",
         [&] {
             dm->MyMsgdialog(QStringLiteral("Çıkmak istiyor musunuz?"), 0, QStringLiteral("c"), nullptr, sonucKaydet(),
                             1);
         },
         QAccessible::Dialog, ui::ErisimMetni::Onay, QStringLiteral("Çıkmak istiyor musunuz?")},
        {"girdi",
         [&] {
             dm->MyInputDialog(QStringLiteral("Nickiniz"), 0, QStringLiteral("n"), 15, false, true, nullptr,
                               inputKaydet(), 1);
         },
         QAccessible::Dialog, ui::ErisimMetni::MetinGirisi, QStringLiteral("Nickiniz")},
        {"cerceve", [&] { dm->MyFrameDialog(cerceve, 0, 0.5, true, 1); }, QAccessible::Dialog,
         ui::ErisimMetni::Pencere, QString()},
    };
    for (const Durum &d : durumlar) {
        d.ac();
        TMyDialogFrame *f = dm->GetFrame(1, false);
        ASSERT_TRUE(f) << d.ad;
        QAccessibleInterface *i = QAccessible::queryAccessibleInterface(f);
        EXPECT_EQ(i->role(), d.rol) << d.ad;
        if (QString(d.ad) == QLatin1String("cerceve"))
            EXPECT_EQ(i->text(QAccessible::Name), QStringLiteral("Diğer Uygulamalar"));
        else
            EXPECT_EQ(i->text(QAccessible::Name), ui::erisimMetni(d.tur, 1)) << d.ad;
        EXPECT_EQ(i->text(QAccessible::Description), d.mesaj) << d.ad;
        // Nothing in the dialog goes unnamed; its buttons are found by name and role.
        EXPECT_TRUE(ui::isimsizKontroller(f).isEmpty()) << d.ad;
        for (QPushButton *b : f->findChildren<QPushButton *>()) {
            QAccessibleInterface *bi = QAccessible::queryAccessibleInterface(b);
            EXPECT_EQ(bi->role(), QAccessible::PushButton);
            EXPECT_FALSE(bi->text(QAccessible::Name).isEmpty()) << d.ad;
        }
        dm->frYokEt(1);
        bitir();
    }
}

TEST_F(DialogErisimTest, ConfirmationByKeyboard)
{
    struct Durum
    {
        const char *ad;
        std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> tuslar;
        int sonuc;
    };
    const std::vector<Durum> durumlar = {
        {"enter on OK", {{Qt::Key_Return, {}}}, drTamam},
        {"space on OK", {{Qt::Key_Space, {}}}, drTamam},
        {"tab then enter on Cancel", {{Qt::Key_Tab, {}}, {Qt::Key_Return, {}}}, drIptal},
        {"tab then space on Cancel", {{Qt::Key_Tab, {}}, {Qt::Key_Space, {}}}, drIptal},
        {"escape", {{Qt::Key_Escape, {}}}, drIptal},
    };
    for (const Durum &d : durumlar) {
        cevaplar.clear();
        dm->MyMsgdialog(QStringLiteral("Emin misiniz?"), 0, QStringLiteral("k"), nullptr, sonucKaydet(), 1);
        auto *f = static_cast<TfrMyMsgDialog *>(dm->GetFrame(1, false));
        ASSERT_TRUE(f);
        ASSERT_EQ(odak(), f->BTamam) << d.ad;
        for (const auto &t : d.tuslar)
            tus(t.first, t.second);
        bitir();
        ASSERT_EQ(cevaplar.size(), 1u) << d.ad;
        EXPECT_EQ(cevaplar[0].sonuc, d.sonuc) << d.ad;
    }
}

TEST_F(DialogErisimTest, InputBoxByKeyboard)
{
    dm->MyInputDialog(QStringLiteral("Yeni nick"), 0, QStringLiteral("g"), 15, false, true, nullptr, inputKaydet(), 1);
    auto *f = static_cast<TfrMyInputDialog *>(dm->GetFrame(1, false));
    ASSERT_TRUE(f);
    ASSERT_EQ(odak(), f->EMesaj);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(f->EMesaj)->text(QAccessible::Name), QStringLiteral("Yeni nick"));
    QTest::keyClicks(f->EMesaj, QStringLiteral("ayse"));
    tus(Qt::Key_Tab);
    ASSERT_EQ(odak(), f->BTamam);
    tus(Qt::Key_Return);
    bitir();
    ASSERT_EQ(cevaplar.size(), 1u);
    EXPECT_EQ(cevaplar[0].sonuc, int(drTamam));
    EXPECT_EQ(cevaplar[0].deger, QStringLiteral("ayse"));

    // Return in the edit presses "Tamam" with what was typed.
    cevaplar.clear();
    dm->MyInputDialog(QStringLiteral("Nick"), 0, QStringLiteral("NezamanGirdi"), 15, false, true, nullptr,
                      inputKaydet(), 1);
    f = static_cast<TfrMyInputDialog *>(dm->GetFrame(1, false));
    ASSERT_TRUE(f);
    ASSERT_EQ(odak(), f->EMesaj);
    QTest::keyClicks(f->EMesaj, QStringLiteral("deneme"));
    tus(Qt::Key_Return);
    bitir();
    ASSERT_EQ(cevaplar.size(), 1u);
    EXPECT_EQ(cevaplar[0].id, QStringLiteral("NezamanGirdi"));
    EXPECT_EQ(cevaplar[0].sonuc, int(drTamam));
    EXPECT_EQ(cevaplar[0].deger, QStringLiteral("deneme"));
    EXPECT_EQ(dm->GetFrame(1, false), nullptr);

    // Escape from the edit cancels.
    cevaplar.clear();
    dm->MyInputDialog(QStringLiteral("Yeni nick"), 0, QStringLiteral("g"), 15, false, true, nullptr, inputKaydet(), 1);
    QTest::keyClicks(odak(), QStringLiteral("x"));
    tus(Qt::Key_Escape);
    bitir();
    ASSERT_EQ(cevaplar.size(), 1u);
    EXPECT_EQ(cevaplar[0].sonuc, int(drIptal));
}

TEST_F(DialogErisimTest, EscapeAnswersACancelOrALoneOk)
{
    // A message box's lone OK is its close key: Escape answers it as OK does and reports the same.
    std::vector<QString> tamamlar;
    dm->MyShowMessage(QStringLiteral("m"), nullptr, [&](const QString &id) { tamamlar.push_back(id); },
                      QStringLiteral("Cihaza kayıtlı nickiniz yok"), 0, 1);
    QPointer<TMyDialogFrame> m = dm->GetFrame(1, false);
    ASSERT_TRUE(m && m->isAncestorOf(odak()));
    tus(Qt::Key_Escape);
    EXPECT_TRUE(!m || m->isHidden());
    bitir();
    EXPECT_EQ(tamamlar, std::vector<QString>{QStringLiteral("m")});
    // A question answers Escape as its cancel.
    dm->MyMsgdialog(QStringLiteral("Emin misiniz?"), 0, QStringLiteral("soru"), nullptr, sonucKaydet(), 1);
    tus(Qt::Key_Escape);
    bitir();
    ASSERT_EQ(cevaplar.size(), 1u);
    EXPECT_EQ(cevaplar[0].sonuc, int(drIptal));

    // A toast that closes on a background tap closes on Escape; one that does not stays.
    dm->MyShowHint(QStringLiteral("kapanır"), 0, ztZemineTiklanincaBeniYokEt, 2);
    QPointer<TMyDialogFrame> h = dm->GetFrame(2, false);
    h->setFocus();
    tus(Qt::Key_Escape);
    EXPECT_TRUE(h->isHidden());
    dm->MyShowHint(QStringLiteral("kalır"), 0, ztZeminTiklanamaz, 3);
    QPointer<TMyDialogFrame> h2 = dm->GetFrame(3, false);
    h2->setFocus();
    tus(Qt::Key_Escape);
    EXPECT_FALSE(h2->isHidden());

    // A hosted frame closes on Escape when a background tap would close it.
    auto *c1 = new QWidget;
    new QPushButton(QStringLiteral("Tamam"), c1);
    TfrMyFrameDialog *f1 = dm->MyFrameDialog(c1, 0, 0.5, false, 4);
    ASSERT_EQ(odak()->parentWidget(), c1);
    tus(Qt::Key_Escape);
    EXPECT_FALSE(f1->isHidden());
    dm->frYokEt(4);
    bitir();
    auto *c2 = new QWidget;
    new QPushButton(QStringLiteral("Tamam"), c2);
    TfrMyFrameDialog *f2 = dm->MyFrameDialog(c2, 0, 0.5, true, 4);
    tus(Qt::Key_Escape);
    EXPECT_TRUE(f2->isHidden());
}

// While a dialog holds the form, assistive technology finds nothing behind it showing and can
// press nothing there (a button behind an open dialog was pressed through it); the dialog's own
// controls work, and when it goes the screen behind comes back.
TEST_F(DialogErisimTest, NothingBehindAnOpenDialogIsShowingOrPressable)
{
    int basildi = 0;
    auto *arka = new QWidget(window.get());
    arka->setGeometry(10, 10, 120, 40);
    ui::erisimDugmesi(arka, QStringLiteral("Masadakilere Kapat"), [&] { ++basildi; });
    arka->show();
    QAccessibleInterface *ai = QAccessible::queryAccessibleInterface(arka);
    ASSERT_TRUE(ai && ai->actionInterface());
    EXPECT_FALSE(ai->state().invisible);
    ai->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(basildi, 1);

    dm->MyMsgdialog(QStringLiteral("Çıkmak istiyor musunuz?"), 0, QStringLiteral("soru"), nullptr, sonucKaydet(), 1);
    auto *soru = dynamic_cast<TfrMyMsgDialog *>(dm->GetFrame(1, false));
    ASSERT_TRUE(soru);
    EXPECT_TRUE(ui::erisimdeOrtulu(arka));
    EXPECT_TRUE(ai->state().invisible);
    ai->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(basildi, 1);
    QAccessibleInterface *pencere = QAccessible::queryAccessibleInterface(window.get());
    EXPECT_EQ(erisimdeBulGorunur(pencere, QStringLiteral("Masadakilere Kapat")), nullptr);
    EXPECT_FALSE(ui::erisimdeOrtulu(soru->BTamam));
    EXPECT_FALSE(ui::erisimdeOrtulu(window.get()));
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(soru->BTamam)->state().invisible);

    dm->frYokEt(1);
    bitir();
    EXPECT_FALSE(ui::erisimdeOrtulu(arka));
    EXPECT_FALSE(ai->state().invisible);
    ai->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(basildi, 2);
}

// Plain Qt widgets behind an open dialog (a push button, an edit, a label, a list view) are
// neither showing nor pressable through assistive technology either, and come back with the
// screen when the dialog goes; what Qt says of them otherwise (role, name) stays Qt's.
TEST_F(DialogErisimTest, PlainWidgetsBehindAnOpenDialogAreNeitherShowingNorPressable)
{
    int basildi = 0;
    auto *dugme = new QPushButton(QStringLiteral("Masadakilere Aç"), window.get());
    dugme->setGeometry(10, 10, 120, 30);
    QObject::connect(dugme, &QPushButton::pressed, [&] { ++basildi; });
    auto *edit = new QLineEdit(window.get());
    edit->setAccessibleName(QStringLiteral("Mesaj"));
    edit->setGeometry(10, 50, 120, 30);
    auto *etiket = new QLabel(QStringLiteral("Başlat"), window.get());
    etiket->setGeometry(10, 90, 120, 30);
    auto *liste = new QListWidget(window.get());
    liste->setAccessibleName(QStringLiteral("Odalar"));
    liste->addItem(QStringLiteral("Oda Değiştir"));
    liste->setGeometry(10, 130, 120, 60);
    struct Durum { QWidget *w; QAccessible::Role rol; };
    const std::vector<Durum> arkadakiler = {{dugme, QAccessible::PushButton}, {edit, QAccessible::EditableText},
                                            {etiket, QAccessible::StaticText}, {liste, QAccessible::List}};
    for (const Durum &d : arkadakiler)
        d.w->show();
    QAccessibleInterface *dugmeAi = QAccessible::queryAccessibleInterface(dugme);
    ASSERT_TRUE(dugmeAi && dugmeAi->actionInterface());
    dugmeAi->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(basildi, 1);
    // (Qt presses a push button for assistive technology with an animated click: pressed at
    // once, released a moment later.)
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dugme->isDown(); }));
    for (const Durum &d : arkadakiler) {
        QAccessibleInterface *i = QAccessible::queryAccessibleInterface(d.w);
        ASSERT_TRUE(i) << d.w->metaObject()->className();
        EXPECT_EQ(i->role(), d.rol) << d.w->metaObject()->className();
        EXPECT_FALSE(i->state().invisible) << d.w->metaObject()->className();
    }

    dm->MyMsgdialog(QStringLiteral("Çıkmak istiyor musunuz?"), 0, QStringLiteral("soru"), nullptr, sonucKaydet(), 1);
    ASSERT_TRUE(dynamic_cast<TfrMyMsgDialog *>(dm->GetFrame(1, false)));
    for (const Durum &d : arkadakiler) {
        QAccessibleInterface *i = QAccessible::queryAccessibleInterface(d.w);
        EXPECT_TRUE(i->state().invisible) << d.w->metaObject()->className();
        EXPECT_FALSE(i->state().focusable) << d.w->metaObject()->className();
        EXPECT_EQ(i->role(), d.rol) << d.w->metaObject()->className();
    }
    EXPECT_FALSE(dugmeAi->text(QAccessible::Name).isEmpty());
    dugmeAi->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(basildi, 1);
    EXPECT_FALSE(dugme->isDown());
    QAccessibleInterface *pencere = QAccessible::queryAccessibleInterface(window.get());
    EXPECT_EQ(erisimdeBulGorunur(pencere, QStringLiteral("Masadakilere Aç")), nullptr);

    dm->frYokEt(1);
    bitir();
    for (const Durum &d : arkadakiler)
        EXPECT_FALSE(QAccessible::queryAccessibleInterface(d.w)->state().invisible) << d.w->metaObject()->className();
    dugmeAi->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(basildi, 2);
}

// A toast that holds the form takes the keyboard focus itself: no focus ring is drawn round the
// whole window for it.
TEST_F(DialogErisimTest, NoRingRoundTheWindowWhileAToastHasTheFocus)
{
    QTest::keyClick(window.get(), Qt::Key_Shift); // the user works the keyboard
    dm->MyShowHint(QStringLiteral("Lütfen bekleyiniz"), 0, ztZeminTiklanamaz, 1);
    TMyDialogFrame *f = dm->GetFrame(1, false);
    ASSERT_TRUE(f);
    QCoreApplication::processEvents();
    for (QWidget *halka : window->findChildren<QWidget *>(QStringLiteral("dedo_odak_halkasi")))
        EXPECT_FALSE(halka->isVisible() && halka->size().width() >= window->width() - 8 &&
                     halka->size().height() >= window->height() - 8)
            << "a ring of " << halka->width() << " x " << halka->height() << " round "
            << (halka->parentWidget() ? halka->parentWidget()->objectName().toStdString() : std::string());
}
