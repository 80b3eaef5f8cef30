/*
 * Builds the backdrop of a table surface from two nested widgets, a tiled image under zemin and a
 * tint rectangle inside that image. AddTableBackgroundLayer reads the shell's look during the
 * call, so a later change there does not reach a layer already made. A helper object owned by the
 * layer listens for zemin's resize events and hands the new size down, layer first, then tint.
 */
#include "tables/MasaArkaPlani.h"

#include "tables/IAltYapiKabuk.h"
#include "tables/TablesLog.h"
#include "ui/base/ImageWidget.h"
#include "ui/base/RectWidget.h"

#include <QEvent>
#include <algorithm>
#include <QPointer>

namespace {

// Keeps the layer as large as the zemin and the tint as large as the layer.
class TZemineYayici : public QObject
{
public:
    TZemineYayici(QWidget *zemin, ui::ImageWidget *katman, ui::RectWidget *renk)
        : QObject(katman), m_zemin(zemin), m_katman(katman), m_renk(renk)
    {
        // The filter reports later resizes, so yay also runs once here to take the size zemin
        // already has.
        zemin->installEventFilter(this);
        yay();
    }
    ~TZemineYayici() override
    {
        // The helper dies with its layer, possibly while zemin itself is being destroyed; the
        // guarded pointer may then be null.
        if (m_zemin)
            m_zemin->removeEventFilter(this);
    }

    bool eventFilter(QObject *nesne, QEvent *olay) override
    {
        if (nesne == m_zemin && olay->type() == QEvent::Resize)
            yay();
        return QObject::eventFilter(nesne, olay);
    }

private:
    void yay()
    {
        if (!m_zemin || !m_katman)
            return;
        m_katman->setGeometry(m_zemin->rect());
        if (m_renk)
            m_renk->setGeometry(m_katman->rect());
    }

    QPointer<QWidget> m_zemin;
    QPointer<ui::ImageWidget> m_katman;
    QPointer<ui::RectWidget> m_renk;
};

} // namespace

ui::ImageWidget *AddTableBackgroundLayer(QWidget *zemin, IAltYapiKabuk *frOyunAltYapi)
{
    if (!zemin || !frOyunAltYapi)
        return nullptr;
    const TMasaGorunumu &g = frOyunAltYapi->MasaGorunumu();

    // The tiled pattern: the default one from the image cache, a custom one read afresh.
    auto *katman = new ui::ImageWidget(zemin);
    katman->setObjectName(QStringLiteral("MasaArkaPlani"));
    katman->setWrapMode(ui::ImageWidget::WrapMode::Tile);
    // The name decides both the suffix and the cache flag: kVarsayilanDesen takes KaynakStrVer()
    // and true, a different name KaynakStrVer2() and false.
    const bool varsayilan = g.backPatternKaynakStr == masaarkaplani::kVarsayilanDesen;
    const QString ad = g.backPatternKaynakStr +
                       (varsayilan ? frOyunAltYapi->KaynakStrVer() : frOyunAltYapi->KaynakStrVer2());
    const QImage desen = frOyunAltYapi->KaynaktanBitmapeYukle(ad, varsayilan);
    if (desen.isNull())
        qCWarning(lcTables) << "table background pattern missing:" << ad; // the tint alone then
    else
        katman->setImage(desen);
    katman->setHitTest(false);

    // The tint over it.
    auto *renk = new ui::RectWidget(katman);
    renk->setObjectName(QStringLiteral("MasaArkaPlaniRengi"));
    renk->setStroke(ui::colors::Null, 0);
    renk->setFillColor(g.oyunZeminRenk);
    if (g.oyunZeminGradientVar)
        renk->setGradient(masaarkaplani::kGradyanBas, masaarkaplani::kGradyanSon, QPointF(1, 1), QPointF(0, 0));
    renk->setOpacity(std::clamp<qreal>(g.oyunZeminOpacity, 0.0, 1.0));
    renk->setAttribute(Qt::WA_TransparentForMouseEvents);

    new TZemineYayici(zemin, katman, renk);
    // Goes beneath the children zemin already has; show is needed because a child added to a
    // visible parent starts hidden.
    katman->lower();
    katman->show();
    renk->show();
    return katman;
}

ui::RectWidget *MasaArkaPlaniRengi(ui::ImageWidget *katman)
{
    return katman ? katman->findChild<ui::RectWidget *>(QStringLiteral("MasaArkaPlaniRengi"), Qt::FindDirectChildrenOnly)
                  : nullptr;
}
