/*
 * Wraps the widget made by the web view factory as an ISayfaGorunumu. The constructor forwards the
 * widget's load-finished signal, found by name, to yuklemeBitti; Yukle checks an address before
 * passing it to the factory's loader. The widget is held by a QPointer, so the methods still work
 * after its parent has deleted it.
 */
#include "shell/SayfaGorunumu.h"

#include "shell/ShellLog.h"
#include "shell/WebdenAyar.h"
#include "ui/plus/Ekran.h"
#include "ui/plus/SayfaSureci.h"
#include "ui/plus/frBrowserDialog.h"

#include <QLabel>
#include <QMetaMethod>
#include <QPointer>

namespace {

// The plugin's view: its load-finished signal and url property are reached by name, so the
// shell does not link the web engine.
class TEklentiSayfaGorunumu : public ISayfaGorunumu
{
public:
    explicit TEklentiSayfaGorunumu(QWidget *parent)
    {
        // Kept as a member because Yukle needs the loader that belongs to this widget.
        m_fabrika = VarsayilanWebGorunumFabrikasi();
        m_widget = m_fabrika.olustur(parent);
        // A widget without this signal gives -1; nothing is connected and yuklemeBitti is then not
        // emitted.
        const int i = m_widget ? m_widget->metaObject()->indexOfSignal("loadFinished(bool)") : -1;
        if (i >= 0)
            connect(m_widget.data(), m_widget->metaObject()->method(i), this,
                    metaObject()->method(metaObject()->indexOfSignal("yuklemeBitti(bool)")));
    }
    QWidget *Widget() override { return m_widget.data(); }
    bool Yukle(const QUrl &adres) override
    {
        if (!m_widget || !IsOpenableWebAddress(adres.toString())) {
            qCWarning(lcShell) << "a page that is not http or https was not loaded";
            return false;
        }
        m_fabrika.yukle(m_widget.data(), adres);
        return true;
    }
    // A widget without a url property yields an empty address, as a deleted one does.
    QUrl Adres() const override { return m_widget ? m_widget->property("url").toUrl() : QUrl(); }
    void Temizle() override
    {
        // The cast gives null for a deleted widget or one of another class, and the call then does
        // nothing.
        if (auto *v = qobject_cast<TSayfaSureci *>(m_widget.data()))
            v->temizle();
    }

private:
    TWebGorunumFabrikasi m_fabrika;
    QPointer<QWidget> m_widget;
};

} // namespace

std::unique_ptr<ISayfaGorunumu> VarsayilanSayfaGorunumu(QWidget *parent)
{
    return std::make_unique<TEklentiSayfaGorunumu>(parent);
}
