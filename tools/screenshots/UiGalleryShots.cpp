// The toolkit's gallery: every control of ui/controls in its states (buttons normal, selected,
// marked, disabled, transparent and pressed; picture buttons; edits; a shadowed panel; the tab
// strip; a scrolled list; the chat area at two scales).

#include "tools/screenshots/ShotAreas.h"

#include "ui/controls/MyButtonRect.h"
#include "ui/controls/YazismaAlani.h"
#include "ui/controls/ImageButtons.h"
#include "ui/controls/MyEdit.h"
#include "ui/controls/PlatformServices.h"
#include "ui/controls/frTabBaslik.h"
#include "ui/controls/MyVertScrollBox.h"

#include <QCoreApplication>
#include <QFile>
#include <QMouseEvent>

using namespace ui;

namespace {

// The canvas is the label's parent, so callers can drop the returned pointer. The box is a fixed
// 620 by 18, and every heading has to fit in it.
LabelWidget *title(QWidget *canvas, const QString &text, int x, int y)
{
    auto *l = new LabelWidget(text, canvas);
    l->setFontSize(13);
    l->setBold(true);
    l->setColor(0xFF203040);
    l->setGeometry(x, y, 620, 18);
    return l;
}

// A box of its own so that controls aligned to Client or Top can be placed freely.
QWidget *slot(QWidget *canvas, int x, int y, int w, int h)
{
    auto *s = new QWidget(canvas);
    s->setGeometry(x, y, w, h);
    // The canvas is already on show when slots are made, and Qt keeps a child added to a visible
    // parent hidden until it is shown itself.
    s->show();
    return s;
}

// Puts one button in a 130 by 34 slot, which it fills through Align::Client. Callers step x by
// 140, so neighbours stand 10 px apart. The returned pointer lets the caller put the button into a
// further state.
TMyButtonRect *button(QWidget *canvas, const QString &caption, int x, int y, TMyButtonRectTur tur, bool transparent,
                      const Clock &clock)
{
    QWidget *s = slot(canvas, x, y, 130, 34);
    auto *b = new TMyButtonRect(caption, QStringLiteral("gb") + caption, 0, tur, s, Align::Client,
                                Qt::AlignHCenter, 13, 0, 0xFFF8F8F8, 0xFF36B8E8, 0xFFFFC038, nullptr, transparent,
                                true, {}, clock);
    // A Client control takes its size from its slot, so the slot is laid out once the button is in
    // it.
    DockLayout::realign(s);
    return b;
}

} // namespace

namespace screenshots {

// Builds every control on one stack canvas, has the canvas walked for accessible names, then grabs
// it. Everything made with new hangs below the canvas and goes with it.
QImage renderUiGallery(const ShotContext &ctx)
{
    // The clock and the image source are declared before the canvas, so they are destroyed after
    // it. Controls that were given either one never outlive it; moving the canvas above them would
    // break that.
    FakeClock clock;
    MapImageSource images;
    // Controls ask for these pictures by name, so a key changed here has to be changed in the
    // calls below as well.
    images.insert(QStringLiteral("btn_normal"), makePlaceholderImage(48, 48, 0xFF2E7D32, QStringLiteral("N")));
    images.insert(QStringLiteral("btn_pressed"), makePlaceholderImage(48, 48, 0xFF1B5E20, QStringLiteral("P")));
    images.insert(QStringLiteral("light"), makePlaceholderImage(32, 32, 0xFFFFB300, QStringLiteral("★")));
    images.insert(QStringLiteral("two_1"), makePlaceholderImage(60, 40, 0xFF5C6BC0));
    images.insert(QStringLiteral("two_2"), makePlaceholderImage(60, 40, 0xFFE53935));
    // The loadByName and TikidurumluResim calls below pass names but no source, so they depend on
    // this default. It points at a local object and has to be taken back before the function
    // returns.
    setDefaultImageSource(&images);

    RectWidget canvas;
    canvas.setFillColor(0xFFE9EEF3);
    // The lowest slot ends at 644 + 200 = 844 and the widest at 10 + 940 = 950, which leaves a
    // small border. The tool compares each picture with the size declared for its shot, so a new
    // size here must be declared there too.
    canvas.resize(960, 860);
    canvas.show();

    // Buttons in their states.
    title(&canvas, QStringLiteral("TMyButtonRect: normal, seçili, mesaj, kapalı, şeffaf, basılı"), 10, 8);
    button(&canvas, QStringLiteral("Normal"), 10, 30, TMyButtonRectTur::brtButton, false, clock);
    button(&canvas, QStringLiteral("Seçili"), 150, 30, TMyButtonRectTur::brtButton, false, clock)->SetSeciliyim(true);
    button(&canvas, QStringLiteral("Mesaj"), 290, 30, TMyButtonRectTur::brtButton, false, clock)->SetMesajGeldi(true);
    TMyButtonRect *off = button(&canvas, QStringLiteral("Kapalı"), 430, 30, TMyButtonRectTur::brtButton, false, clock);
    // The mark is set once before disabling and once after, so the picture covers both orders.
    off->SetMesajGeldi(true);
    off->SetEnable(false);
    off->SetMesajGeldi(true); // ignored while disabled: stays grey
    button(&canvas, QStringLiteral("Şeffaf"), 570, 30, TMyButtonRectTur::brtButton, true, clock);
    // No release follows the press, so the button is still held down when the canvas is grabbed.
    button(&canvas, QStringLiteral("Basılı"), 710, 30, TMyButtonRectTur::brtButton, false, clock)
        ->MyMouseDown(Qt::LeftButton, {}, 2, 2);

    // Picture buttons.
    title(&canvas, QStringLiteral("TIsikliResim, MyRoundRect, TMyImageButton, TikidurumluResim"), 10, 74);
    QWidget *s1 = slot(&canvas, 10, 96, 200, 40);
    auto *ir = new TIsikliResim(s1, QStringLiteral("Sesli sohbet"), QStringLiteral("iSes"), 13, 8,
                                TMyButtonRectTur::brtListeElamani, Align::Client, 0xFFFFFFFF, 0xFF36B8E8, 0xFFFFC038,
                                4, 4, nullptr, false, true, 0, clock);
    ir->image->loadByName(QStringLiteral("light"));
    QWidget *s2 = slot(&canvas, 220, 96, 44, 40);
    // This constructor takes no caption, so the button holds a picture only.
    auto *ir2 = new TIsikliResim(s2, QStringLiteral("iYalniz"), TMyButtonRectTur::brtButton, Align::Client,
                                 0xFFFFFFFF, 0xFF36B8E8, 0xFFFFC038, 4, 4, nullptr, false, true, 1, clock);
    ir2->image->loadByName(QStringLiteral("light"));
    ir2->setAccessibleName(QStringLiteral("Yalnız oyna")); // a picture-only button is named by what it does
    ir2->SetSeciliyim(true);
    QWidget *s3 = slot(&canvas, 280, 96, 150, 40);
    // The pointer is not kept because the slot is the parent and owns the control.
    new MyRoundRect(QStringLiteral("Oda listesi"), 0, s3, 13, nullptr, clock);
    QWidget *s4 = slot(&canvas, 440, 96, 150, 40);
    (new MyRoundRect(QStringLiteral("Basılı"), 0, s4, 13, nullptr, clock))->MyMouseDown(1, 1);
    QWidget *s5 = slot(&canvas, 600, 96, 200, 40);
    (new MyRoundRectImageli(QStringLiteral("Kişi satırı"), 0, s5, 13, nullptr, nullptr,
                            makePlaceholderImage(30, 30, 0xFFD81B60, QStringLiteral("x")), 30, clock))
        ->SetResimEylemAdi(QStringLiteral("Sil")); // the picture reads "Kişi satırı: Sil"
    auto *ib1 = new TMyImageButton(QStringLiteral("b1"), &canvas, &images, 810, 94, 44, 44,
                                   QStringLiteral("btn_normal"), QStringLiteral("btn_pressed"), nullptr);
    ib1->setAccessibleName(QStringLiteral("Tamam"));
    // Same pictures as its neighbour; this one receives the press below, so the normal and pressed
    // pictures stand side by side.
    auto *ib = new TMyImageButton(QStringLiteral("b2"), &canvas, &images, 862, 94, 44, 44,
                                  QStringLiteral("btn_normal"), QStringLiteral("btn_pressed"), nullptr);
    ib->setAccessibleName(QStringLiteral("Geri"));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                      Qt::LeftButton, {});
    // sendEvent delivers at once, so the event can live on the stack and the button has handled it
    // before the next line. As no release is sent, the pressed picture stays.
    QCoreApplication::sendEvent(ib, &press);
    // This control and the next share both picture names and differ in the flag after the parent,
    // so each state is seen once. At 70 px wide, the one at x = 10 ends at 80 and the next starts
    // at 90.
    new TikidurumluResim(0, &canvas, false, QStringLiteral("two_1"), QStringLiteral("two_2"), 70, 40, 10, 146,
                         nullptr, nullptr, QImage(), QImage(), QStringLiteral("Hazır"), 13, false, nullptr);
    new TikidurumluResim(1, &canvas, true, QStringLiteral("two_1"), QStringLiteral("two_2"), 70, 40, 90, 146,
                         nullptr, nullptr, QImage(), QImage(), QStringLiteral("Basılı"), 13, false, nullptr);

    // Edits and a shadowed panel.
    title(&canvas, QStringLiteral("TMyEdit (boş, dolu), gölge"), 180, 144);
    QWidget *e1 = slot(&canvas, 180, 166, 200, 34);
    // This edit is given no text, so it is drawn empty.
    new TMyEdit(e1, Align::Client, true, QStringLiteral("Nick giriniz"), 15, 10, false, 34);
    // The text holds tags on purpose: the picture shows whether the edit keeps them as typed
    // characters or reads them as markup.
    QWidget *e2 = slot(&canvas, 390, 166, 200, 34);
    (new TMyEdit(e2, Align::Client, true, QStringLiteral("Şifre"), 15, 10, false, 34))
        ->setText(QStringLiteral("<b>yazı</b>"));
    auto *panel = new RectWidget(&canvas);
    panel->setGeometry(610, 160, 150, 44);
    panel->setGradient(0xFFF7F7F7, 0xFFC0C0C0);
    panel->setCornerRadius(8, 8);
    AddShadowEffect(panel, 45, 5, 0.6, 0.2);
    auto *pl = new LabelWidget(QStringLiteral("Gölgeli panel"), panel);
    pl->setAlignment(Qt::AlignCenter);
    pl->setFontSize(13);
    // The label was built without an alignment, so it is docked here. It then fills the panel, and
    // AlignCenter puts the words in the middle of it.
    DockLayout::place(pl, panel, Align::Client);

    // Tab strip: selected, marked, shortened captions.
    title(&canvas, QStringLiteral("TfrTabBaslik: 5 başlık, seçili, mesaj, kısaltılmış"), 10, 214);
    // Five captions crowd this 400 px strip, one of them long; the second strip has the same width
    // and only two, for comparison.
    QWidget *ts = slot(&canvas, 10, 236, 400, 43);
    auto *strip = new TfrTabBaslik(QStringLiteral("frTab"), ts, 120, 2, 4, 4, 13, 10, nullptr, clock);
    strip->setAccessibleName(QStringLiteral("Sekmeler"));
    // The strip gets its width from the slot before any caption is added.
    DockLayout::realign(ts);
    strip->BaslikEkle(QStringLiteral("Genel Sohbet"), 1);
    strip->BaslikEkle(QStringLiteral("Ayşe"), 2);
    strip->BaslikEkle(QStringLiteral("Masa 12"), 0);
    strip->BaslikEkle(QStringLiteral("UzunBirNickAdı"), 2);
    strip->BaslikEkle(QStringLiteral("Can"), 0);
    QWidget *ts2 = slot(&canvas, 430, 236, 400, 43);
    auto *strip2 = new TfrTabBaslik(QStringLiteral("frTab2"), ts2, 120, 2, 4, 4, 13, 10, nullptr, clock);
    strip2->setAccessibleName(QStringLiteral("Sekmeler 2"));
    DockLayout::realign(ts2);
    strip2->BaslikEkle(QStringLiteral("Genel"), 1);
    strip2->BaslikEkle(QStringLiteral("Özel"), 0);

    // Scroll box with list rows, scrolled, bar shown.
    title(&canvas, QStringLiteral("TMyVertScrollBox: kaydırılmış"), 10, 290);
    QWidget *sbSlot = slot(&canvas, 10, 312, 300, 300);
    auto *box = new TMyVertScrollBox(sbSlot, nullptr, clock);
    box->setAccessibleName(QStringLiteral("Satırlar"));
    DockLayout::realign(sbSlot);
    box->GorunurOlduBarlariAyarla();
    for (int i = 0; i < 40; ++i) {
        // Rows are made without a parent and handed over by AddObj. The caption carries the index
        // and a derived score: row 7 reads 1500 + 37 * 7 = 1759. Odd and even rows differ in
        // background.
        auto *row = new TMyButtonRect(QStringLiteral("Nick %1   puan %2").arg(i).arg(1500 + 37 * i),
                                      QStringLiteral("sbrow%1").arg(i), i, TMyButtonRectTur::brtListeElamani,
                                      nullptr, Align::None, Qt::AlignLeft, 13, 8, i % 2 ? 0xFFFFFFFF : 0xFFF2F5F8,
                                      0xFF36B8E8, 0xFFFFC038, nullptr, false, false, {}, clock);
        row->resize(280, 36);
        // A 36 px row with 1 px above and below needs 38 px, so 40 rows need 1520 px in a 300 px
        // slot and there is plenty to scroll.
        box->AddObj(row, 1, QMarginsF(0, 1, 0, 1));
        // Rows 7 and 9 are picked to be in view after the scroll of 150: at 38 px each they lie
        // between 266 and 380, inside the stretch from 150 to 450.
        if (i == 7)
            row->SetMesajGeldi(true);
        if (i == 9)
            row->SetSeciliyim(true);
    }
    // The position is set directly on the physics object, after all rows are in. The ground's
    // height and layout are then redone, so they run with the final position and row count.
    box->physics().setPosition(-150);
    box->ZeminYukseklikYenidenSetEt(box->contentHeight());
    DockLayout::realign(box->GetLyZemin());

    // Chat area.
    title(&canvas, QStringLiteral("TYazismaAlani: renkli parçalar, ikonlar, kalın, yatık"), 330, 290);
    QWidget *chatSlot = slot(&canvas, 330, 312, 620, 300);
    auto *bg = new RectWidget(chatSlot);
    bg->setFillColor(0xFFFFFFFF);
    DockLayout::place(bg, chatSlot, Align::Client);
    auto *chat = new TYazismaAlani(bg, nullptr, 1.5, 1.5, nullptr, 50, false, false, ChatMetrics{}, clock);
    DockLayout::place(chat, bg, Align::Client);
    // The outer slot is laid out before the inner background, because the chat's size comes from
    // the background and the background's from the slot. Both are done before text is added, so
    // lines meet the real width.
    DockLayout::realign(chatSlot);
    DockLayout::realign(bg);
    const QImage ikon = makePlaceholderImage(17, 17, 0xFF43A047, QStringLiteral("☺"));
    for (int i = 0; i < 2; ++i) {
        // The call without a line starts a new one and returns its handle; passing that handle to
        // later calls adds pieces to the same line. Here name, message and icon form one line.
        TYaziSatir l = chat->YaziEkle(true, QStringLiteral("Ali%1:").arg(i), true, 0xFF1565C0, true, false);
        chat->YaziEkle(l, QStringLiteral("merhaba millet, nasılsınız?"), true, 0xFF000000, false, false);
        chat->ikonEkle(l, ikon);
    }
    TYaziSatir uzun = chat->YaziEkle(true, QStringLiteral("Ayşe:"), true, 0xFF1565C0, true, false);
    // Long enough to wrap in the 620 px area. The icon and the last word are added to the same
    // handle, so the picture shows how pieces go on after wrapped text.
    chat->YaziEkle(uzun,
                   QStringLiteral("akşam dokuzda başlayan turnuvaya katılmak isteyen var mı, iki kişi daha arıyoruz; "
                                  "uzun bir satır alttaki satırlarda sürer"),
                   true, 0xFF000000, false, false);
    chat->ikonEkle(uzun, ikon);
    chat->YaziEkle(uzun, QStringLiteral("sonu"), true, 0xFFC62828, true, true);
    // A line can also begin with an icon; the text is then added through the handle this returns.
    TYaziSatir l2 = chat->ikonEkle(ikon);
    chat->YaziEkle(l2, QStringLiteral("Veli odaya girdi"), false, 0xFF2E7D32, false, true);
    chat->YaziEkle(QStringLiteral("Sistem: <b>etiketler</b> düz yazı olarak görünür"), true, 0xFFC62828, false,
                   false);
    // The letters include dotted and dotless i in both cases, which show a font or case fault
    // first. The flag after the text alternates, so the two lines differ in size.
    for (int i = 0; i < 2; ++i)
        chat->YaziEkle(QStringLiteral("satır %1 — ğüşiöç ĞÜŞİÖÇ ı I").arg(i + 1), i % 2 == 0, 0xFF424242, false,
                       false);

    // Small scale chat for comparison.
    title(&canvas, QStringLiteral("TYazismaAlani ycarpan 2"), 10, 622);
    QWidget *chat2Slot = slot(&canvas, 10, 644, 940, 200);
    auto *bg2 = new RectWidget(chat2Slot);
    bg2->setFillColor(0xFFFFFFFF);
    DockLayout::place(bg2, chat2Slot, Align::Client);
    // Built like the chat above but with scale 2 in place of 1.5, in a wider and lower slot.
    auto *chat2 = new TYazismaAlani(bg2, nullptr, 2, 2, nullptr, 50, false, false, ChatMetrics{}, clock);
    DockLayout::place(chat2, bg2, Align::Client);
    DockLayout::realign(chat2Slot);
    DockLayout::realign(bg2);
    TYaziSatir big = chat2->YaziEkle(true, QStringLiteral("Büyük:"), true, 0xFF6A1B9A, true, false);
    // This piece and the next share one line and differ in the flag after the text: by their
    // captions, true gives the larger size and false the smaller.
    chat2->YaziEkle(big, QStringLiteral("normal 20 px"), true, 0xFF000000, false, false);
    chat2->YaziEkle(big, QStringLiteral("küçük 16 px"), false, 0xFF000000, false, true);
    chat2->ikonEkle(big, ikon);
    chat2->YaziEkle(QStringLiteral("ikinci satır"), true, 0xFF000000, false, false);
    chat2->OnceBasaSonraSonaGit();

    canvas.update();
    // The walk over the controls needs them alive, so it comes before the canvas goes. The tool
    // reports a shot whose screen was never walked as bad.
    ctx.gezin(&canvas);
    const QImage shot = canvas.grab().toImage();
    // The image source is a local, so the default is cleared while it still exists; later shots
    // would otherwise look up pictures through a dangling pointer.
    setDefaultImageSource(nullptr);
    return shot;
}

} // namespace screenshots
