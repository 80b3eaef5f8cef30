/*
 * Draws a camera picture and builds the widgets that lie on and around it. A view first creates
 * the ground with its picture, then places buttons and text lines over it using the same parent
 * mechanism. Taps and presses come back through callbacks, which may be empty. The widgets belong
 * to their Qt parents, so the returned pointers are valid only as long as those parents keep them.
 */
#include "camera/KameraResmi.h"

#include "ui/base/LabelWidget.h"
#include "ui/base/RectWidget.h"

#include <QMouseEvent>
#include <QPainter>

TKameraResmi::TKameraResmi(QWidget *parent, ui::AlphaColor zemin, const QString &ad)
    : QWidget(parent), m_zemin(zemin), m_ad(ad)
{
    setObjectName(QStringLiteral("image"));
    setAccessibleName(ad);
}

void TKameraResmi::setResim(const QImage &r)
{
    m_resim = r;
    update();
}

void TKameraResmi::temizle()
{
    m_resim = QImage();
    update();
}

void TKameraResmi::setOpaklik(qreal o)
{
    // Clamped, so 1.4 is kept as 1.0 and -0.2 as 0.0.
    m_opaklik = qBound(0.0, o, 1.0);
    update();
}

void TKameraResmi::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), QColor::fromRgba(m_zemin));
    if (m_resim.isNull())
        return;
    // Set after the background fill, so the ground stays at its own colour and a lower opacity
    // fades the picture towards it.
    p.setOpacity(m_opaklik);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.drawImage(rect(), m_resim);
}

void TKameraResmi::mousePressEvent(QMouseEvent *e)
{
    // Accepting the press keeps it from travelling on to the parent widgets, even when no callback
    // is set.
    e->accept();
    if (m_basildi)
        m_basildi();
}

#include "ui/controls/MyButtonRect.h"

#include <QEvent>
#include <QPointer>

namespace {
// Reports every press on the watched widget.
class TBasmaIzleyici : public QObject
{
public:
    TBasmaIzleyici(QObject *parent, std::function<void()> f) : QObject(parent), m_f(std::move(f)) {}

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // The callback runs first, then the base filter lets the event through, so the button
        // still sees the press and can decide the tap.
        if (e->type() == QEvent::MouseButtonPress && m_f)
            m_f();
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> m_f;
};
} // namespace

TMyButtonRect *KameraButonuOlustur(QWidget *zemin, const QString &metin, const QString &ad, int w,
                                   std::function<void()> tik, std::function<void()> basti)
{
    auto *b = new TMyButtonRect(metin, ad, 0, TMyButtonRectTur::brtButton, zemin, ui::Align::None, Qt::AlignCenter, 16,
                                0, 0xFFF8F8F8, 0xFF36B8E8, 0xFFFFC038,
                                [tik](QObject *, int, const QString &) {
                                    if (tik)
                                        tik();
                                },
                                false, true, QString());
    b->setObjectName(ad);
    b->resize(w, 30);
    b->SetTextFontColor(0xFFFFFFFF);
    // The button is the parent of its filter, so both are destroyed together.
    b->installEventFilter(new TBasmaIzleyici(b, std::move(basti)));
    return b;
}

TKameraZemini KameraZeminiOlustur(QWidget *sahip, ui::AlphaColor zeminrenk, const QString &ad,
                                  std::function<void()> basildi)
{
    TKameraZemini z;
    z.recZemin = new ui::RectWidget(sahip);
    z.recZemin->setObjectName(QStringLiteral("recZemin"));
    z.recZemin->setFillColor(zeminrenk);
    // The picture gets the same colour as the rectangle, so an empty picture cannot be told from
    // its ground.
    z.image = new TKameraResmi(z.recZemin, zeminrenk, ad);
    z.image->setBasildi(std::move(basildi));
    return z;
}

ui::LabelWidget *KameraYazisiOlustur(QWidget *zemin, const QString &metin, const QString &ad)
{
    auto *l = new ui::LabelWidget(metin, zemin);
    l->setObjectName(ad);
    l->setFontSize(16);
    l->setColor(0xFFFFFFFF);
    l->setAlignment(Qt::AlignCenter);
    // Without this the label would take the presses meant for the picture below it.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

void KameraButonlariSiyahYap(std::initializer_list<TMyButtonRect *> butonlar)
{
    for (TMyButtonRect *b : butonlar)
        b->SetTextFontColor(0xFF000000);
}

void KameraButonlariEtkin(std::initializer_list<TMyButtonRect *> butonlar, bool deger)
{
    // Entries are dereferenced directly, so the list must not hold a null button.
    for (TMyButtonRect *b : butonlar)
        b->SetEnable(deger);
}
