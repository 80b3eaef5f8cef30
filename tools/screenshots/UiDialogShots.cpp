// The dialogs of ui/: the layered dialog module's kinds (message, hints, confirmation, input, a
// caller's frame) over a plain main form, and the Plus dialogs over a screen context.

#include "tools/screenshots/ShotAreas.h"

#include "ui/base/Clock.h"
#include "ui/base/ImageSource.h"
#include "ui/base/LabelWidget.h"
#include "ui/base/RectWidget.h"
#include "ui/controls/MyEdit.h"
#include "ui/dialogs/DmMyDialog.h"
#include "ui/dialogs/frMyInputDialog.h"
#include "ui/plus/DialogYonetici.h"
#include "ui/plus/Ekran.h"
#include "ui/plus/frBrowserDialog.h"
#include "ui/plus/frCoktanSecimDialog.h"
#include "ui/plus/frHintDialogPlus.h"
#include "ui/plus/frInputDialogPlus.h"
#include "ui/plus/frMemoDialog.h"
#include "ui/plus/frMsgDialogPlus.h"
#include "ui/plus/frOnlineAramaDlg.h"
#include "ui/plus/frRenkSecimPlus.h"
#include "ui/plus/frShowMsgDialogPlus.h"
#include "ui/plus/frYuzeyDialogPlus.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace screenshots {

namespace {

// Objects released with deleteLater wait for a DeferredDelete event, which processEvents alone
// does not deliver here. A null receiver sends these events for all objects at once, so teardown
// can finish in a fixed order.
void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// A main form 800 x 480 with a field and a button behind the dialogs, and the dialog module.
struct DmOrtam
{
    // Declared first so that it is destroyed last, after the dialog module that is given it.
    // Nothing in this struct advances it.
    ui::FakeClock clock;
    std::unique_ptr<QWidget> window;
    std::unique_ptr<TDmMyDialog> dm;

    DmOrtam()
    {
        window = std::make_unique<QWidget>();
        window->setObjectName(QStringLiteral("MainForm"));
        window->resize(800, 480);
        // The selector names the form by its object name, so the green stays off the child widgets
        // and the dialogs.
        window->setStyleSheet(QStringLiteral("#MainForm { background: #2E7D5B; }"));
        auto *arkadaki = new QLineEdit(window.get());
        arkadaki->setGeometry(20, 20, 200, 30);
        arkadaki->setPlaceholderText(QStringLiteral("Nick ara"));
        arkadaki->setAccessibleName(QStringLiteral("Nick ara")); // named by its purpose, as a real screen does
        auto *dugme = new QPushButton(QStringLiteral("Arka"), window.get());
        dugme->setGeometry(300, 200, 200, 80);
        window->show();
        // Keyboard focus takes effect only in the active window, so the window is shown and
        // activated before the field asks for focus. The dialogs then open over a form whose field
        // had the focus.
        QApplication::setActiveWindow(window.get());
        arkadaki->setFocus();
        // The factors are the form's size over 480 x 320: about 1.67 across and 1.5 down. The size
        // that follows is passed with 480 before 800.
        dm = std::make_unique<TDmMyDialog>(window.get(), nullptr, 800.0 / 480.0, 480.0 / 320.0, 480, 800, 1, true,
                                           clock);
    }
    ~DmOrtam()
    {
        // The module goes first, then the objects it left for deferred deletion, and the window
        // they may stand on last.
        dm.reset();
        flushDeletes();
        window.reset();
    }
};

// A main form w x h with a surface covering it and a screen context for it.
struct PlusOrtam
{
    ui::FakeClock clock;
    // The global default image source points at this member, so the destructor must clear that
    // pointer before the member dies.
    ui::MapImageSource resimler;
    std::unique_ptr<QWidget> form;
    QWidget *zemin = nullptr;
    std::unique_ptr<TEkran> ekran;

    PlusOrtam()
    {
        form = std::make_unique<QWidget>();
        form->setObjectName(QStringLiteral("MainForm"));
        form->setStyleSheet(QStringLiteral("#MainForm { background: #2E7D5B; }"));
        zemin = new QWidget(form.get());
        zemin->setObjectName(QStringLiteral("zemin"));
        TEkranOrtam o;
        o.platform = BuildIdentity::kPlatform;
        o.clock = &clock;
        o.uygulamaKlavyesi = false;
        ekran = std::make_unique<TEkran>(form.get(), zemin, ptExeTest, wtXHDPI, 800, 480, nullptr, nullptr, nullptr,
                                         nullptr, false, false, QStringLiteral("KelvozListem"), nullptr, 1, nullptr,
                                         nullptr, o);
        // The same 800 x 480 that TEkran is given above; change the two together.
        zemin->setGeometry(0, 0, 800, 480);
        // The keys are the image names renderPlusDialog passes to its dialogs; a key renamed here
        // must be renamed there too.
        resimler.insert(QStringLiteral("secili"), ui::makePlaceholderImage(36, 36, 0xFF1E9E3E, QStringLiteral("✓")));
        resimler.insert(QStringLiteral("secilidegil"), ui::makePlaceholderImage(36, 36, 0xFFB0B0B0));
        resimler.insert(QStringLiteral("kapat"), ui::makePlaceholderImage(34, 34, 0xFFC03030, QStringLiteral("X")));
        resimler.insert(QStringLiteral("kapat_b"), ui::makePlaceholderImage(34, 34, 0xFF801010, QStringLiteral("X")));
        ui::setDefaultImageSource(&resimler);
        auto *arka = new QLabel(QStringLiteral("Kelvoz listem: arkadaşlar, gruplar, sohbetler"), zemin);
        arka->setGeometry(20, 20, 600, 40);
        arka->setStyleSheet(QStringLiteral("color: white; font-size: 22px;"));
    }
    ~PlusOrtam()
    {
        // The dialogs are ended while their screen context still exists. The fake clock does not
        // move by itself, so it is stepped once for anything due on it, and the deferred deletes
        // are then delivered before ekran goes.
        ekran->getDialogYonetici()->TumunuYokEt();
        clock.advance(1);
        flushDeletes();
        ekran.reset();
        flushDeletes();
        form.reset();
        ui::setDefaultImageSource(nullptr);
    }
    // Shows the form only now, with the dialog already built on it, and handles the waiting events
    // so that the grab sees the finished layout.
    QImage resim(const ShotContext &ctx)
    {
        form->show();
        QCoreApplication::processEvents();
        ctx.gezin(form.get());
        return form->grab().toImage();
    }
};

// The web page dialog's stand-in view: no page loads here.
TWebGorunumFabrikasi sahteGorunum()
{
    // Two callbacks stand in for a browser: olustur makes a label as the view, and yukle writes
    // the address into it instead of fetching anything.
    TWebGorunumFabrikasi f;
    f.olustur = [](QWidget *parent) -> QWidget * {
        auto *l = new QLabel(QStringLiteral("(sayfa)"), parent);
        l->setAlignment(Qt::AlignCenter);
        l->setStyleSheet(QStringLiteral("background: white; color: #555; font-size: 20px;"));
        return l;
    };
    // The view comes back as a plain QWidget; the cast yields null for a null pointer or another
    // type, and the call then does nothing.
    f.yukle = [](QWidget *g, const QUrl &u) {
        if (auto *l = qobject_cast<QLabel *>(g))
            l->setText(u.toString());
    };
    return f;
}

} // namespace

// Opens one dialog over a fresh DmOrtam, grabs the window and closes the dialog before the
// environment is torn down.
QImage renderDmDialog(const ShotContext &ctx, DmDialogKind kind)
{
    DmOrtam o;
    TDmMyDialog *dm = o.dm.get();
    switch (kind) {
    case DmDialogKind::Message:
        dm->MyShowMessage(QStringLiteral("Sunucu ile bağlantınız koptu. Lütfen tekrar bağlanınız."), 0, 1);
        break;
    case DmDialogKind::Hint:
        dm->MyShowHint(QStringLiteral("Masaya oturmak için boş bir koltuğa dokunun."), 0, ztZeminTiklanamaz, 1);
        break;
    case DmDialogKind::HintPassthrough:
        dm->MyShowHint(QString(), nullptr, nullptr, QStringLiteral("Arkası kullanılabilir bildirim"), 0,
                       ztZeminTiklanabilir, 1);
        break;
    case DmDialogKind::Confirm:
        // The callback is empty because the picture needs the open question, not its answer.
        dm->MyMsgdialog(QStringLiteral("Uygulamadan çıkmak istediğinize emin misiniz?"), 0, QStringLiteral("c"),
                        nullptr, [](const QString &, TDialogResult_) {}, 1);
        break;
    case DmDialogKind::Input:
        dm->MyInputDialog(QStringLiteral("Şifrenizi giriniz"), 0, QStringLiteral("i"), 15, false, true, nullptr,
                          [](const QString &, TDialogResult_, const QString &) {}, 1);
        // The cast is unchecked: frame 1 must be the input dialog opened just above. Real key
        // events go to the edit, so the text passes through its own key handling rather than being
        // set directly.
        QTest::keyClicks(static_cast<TfrMyInputDialog *>(dm->GetFrame(1, false))->EMesaj, QStringLiteral("Deneme"));
        break;
    case DmDialogKind::Frame: {
        auto *icerik = new ui::RectWidget;
        icerik->setWindowTitle(QStringLiteral("Çağıranın çerçevesi")); // every caller's frame has a title
        // With no fill of its own, the rectangle lets the dialog's background show behind the
        // text.
        icerik->setFillEnabled(false);
        auto *yazi = new ui::LabelWidget(QStringLiteral("Çağıranın çerçevesi"), icerik);
        yazi->setFontSize(24);
        yazi->setAlignment(Qt::AlignCenter);
        // The same 600 x 200 as passed to MyFrameDialog, so the centred text falls in the middle
        // of the frame.
        yazi->setGeometry(0, 0, 600, 200);
        dm->MyFrameDialog(icerik, 0, 0, true, 1, 0, 600, 200, true);
        break;
    }
    }
    ctx.gezin(o.window.get());
    QImage img = o.window->grab().toImage();
    // The image holds its own pixels by now, so closing the dialogs cannot change it.
    dm->frYokEtHepsi();
    flushDeletes();
    return img;
}

// The dialogs are created with new and mostly no pointer is kept: they register with the surface
// and screen context they are given, and the PlusOrtam destructor ends them after the picture is
// returned.
QImage renderPlusDialog(const ShotContext &ctx, PlusDialogKind kind)
{
    PlusOrtam o;
    QWidget *zemin = o.zemin;
    TEkran *ekran = o.ekran.get();
    switch (kind) {
    case PlusDialogKind::Hint:
        new TfrHintDialogPlus(zemin, QStringLiteral("h"), ekran, QStringLiteral("Mesajınız gönderildi"), 0,
                              ztZeminTiklanamaz);
        break;
    case PlusDialogKind::ShowMsg:
        new TfrShowMsgDialogPlus(zemin, QStringLiteral("m"), ekran, QStringLiteral("Arkadaşlık isteğiniz gönderildi."),
                                 0, nullptr);
        break;
    case PlusDialogKind::Msg:
        new TfrMsgDialogPlus(zemin, QStringLiteral("o"), ekran,
                             QStringLiteral("Bu kişiyi listenizden silmek istediğinize emin misiniz?"), 0, nullptr, 0,
                             50);
        break;
    case PlusDialogKind::Input:
        new TfrInputDialogPlus(zemin, QStringLiteral("i"), ekran, QStringLiteral("Yeni grup adı"), 0, nullptr, 20,
                               false, true, 0, false, QStringLiteral("Okul"));
        break;
    case PlusDialogKind::RenkSecim:
        (new TfrRenkSecimPlus(zemin, QStringLiteral("r"), ekran, 0, nullptr))->SonradanAyarla();
        break;
    case PlusDialogKind::Yuzey: {
        auto *icerik = new QLabel(QStringLiteral("Barındırılan çerçeve"));
        icerik->setAlignment(Qt::AlignCenter);
        icerik->setStyleSheet(QStringLiteral("background: #F7F7F7; border: 2px solid #507ECA; font-size: 24px;"));
        // Centred by hand on the 800 x 480 surface: (800 - 400) / 2 = 200 and (480 - 200) / 2 =
        // 140.
        icerik->setGeometry(200, 140, 400, 200);
        new TfrYuzeyDialogPlus(zemin, QStringLiteral("y"), ekran, icerik, nullptr, ztZeminTiklanamaz);
        break;
    }
    case PlusDialogKind::Browser:
        new TfrBrowserDialog(zemin, QStringLiteral("b"), ekran, QStringLiteral("https://www.example.com/"),
                             sahteGorunum());
        break;
    case PlusDialogKind::CoktanSecim:
        // The current choice repeats the second option's text exactly, so the two strings must be
        // changed together.
        new TfrCoktanSecimDialog(QStringLiteral("cs"), zemin, ekran, QStringLiteral("Meşgul"),
                                 {QStringLiteral("Çevrimiçi"), QStringLiteral("Meşgul"), QStringLiteral("Dışarıda")},
                                 QStringLiteral("Durumunuz"), QStringLiteral("secili"), QStringLiteral("secilidegil"),
                                 nullptr, nullptr, 0, 0, QStringLiteral("bilgi"));
        break;
    case PlusDialogKind::Memo: {
        auto *m = new TfrMemoDialog(QStringLiteral("memo"), zemin, ekran, QStringLiteral("Kullanıcı sözleşmesi"),
                                    QStringLiteral("Kabul"), QStringLiteral("Kapat"), nullptr);
        // The two literals join into one paragraph without a line break, so any break in the
        // picture comes from wrapping.
        m->M1->setPlainText(QStringLiteral("Bu metin bir kullanıcı sözleşmesinin ilk satırlarıdır. Satırlar "
                                           "pencerenin genişliğine göre kaydırılır."));
        break;
    }
    case PlusDialogKind::OnlineArama: {
        auto *a = new TfrOnlineAramaDlg(QStringLiteral("ara"), zemin, ekran, QStringLiteral("Nick ara"), 15,
                                        QStringLiteral("kapat"), QStringLiteral("kapat_b"), nullptr,
                                        [](const QString &, const QString &y, QListWidget *lb) {
                                            lb->clear();
                                            for (int i = 1; i <= 3; ++i)
                                                lb->addItem(y.toUpper() + QString::number(i));
                                        });
        a->setText(QStringLiteral("ali"));
        break;
    }
    }
    return o.resim(ctx);
}

} // namespace screenshots
