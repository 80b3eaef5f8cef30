#pragma once

#include "ui/base/DockLayout.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include <functional>

using TMyOnTyping = std::function<void()>;

// The one text-entry control of the client: its own look ("MyEditstyle"), a prompt, a length
// limit and a font that grows with the height of the row it sits in. Every text goes out in the
// wire's single-byte code page, so the edit takes no character the code page cannot carry (an
// emoji, a letter of another alphabet): typed or pasted, such characters are left out and a
// short hint under the edit says so (the hint takes no press: a click on the field under it
// reaches that field). A field may add its own rule of the characters it takes; whatever sets
// the text passes both rules, assistive technology included. GUI thread.
class TMyEdit : public QLineEdit
{
    Q_OBJECT
public:
    // The style sheet that stands for the "MyEditstyle" style.
    static const char *const MyEditStyleSheet;
    // The style's text colour, added to the sheet unless the edit's text settings come from code.
    static const char *const MyEditTextStyleSheet;

    // The parent owns the edit. styleiptal: text settings come from code, not from the style (the
    // text's colour is the palette's, so an owner's setPalette shows).
    TMyEdit(QWidget *parent, ui::Align align, bool styleiptal, const QString &TextPrompt, int maxlen, int Fsize,
            bool Aownernil = false, qreal LayoutH = 0, TMyOnTyping MyOnTyping = nullptr);
    ~TMyEdit() override;

    // The font size for a row of height LayoutH: Fsize, or LayoutH x 16 / 34 (rounded, halves to
    // even) when LayoutH is above 20 and that is larger.
    static int FontSizeFor(int Fsize, qreal LayoutH);

    // Raises the font size to match the edit's present height (never lowers it).
    void SonradanFontDuzelt();

    int fontPixelSize() const { return font().pixelSize(); }
    // The hint shown when characters are left out.
    static QString KarakterReddiMetni();
    // How many times characters were left out (tests and the hint's timing).
    int reddedilenSayisi() const { return m_reddedilen; }
    // The field's own rule: the characters it takes (digits only for an age). Whatever sets the
    // text passes it, as it passes the code page's; reddedildi (may be empty) is told when
    // characters were left out by this rule.
    void setKarakterKurali(std::function<bool(QChar)> kabul, std::function<void()> reddedildi);
    // The hint under the edit while it shows (none before the first refusal).
    QLabel *karakterIpucu() const { return m_ipucu.data(); }
    static constexpr int kIpucuSuresiMs = 10000;
    // Shows `metin` as the edit's hint just under it for `ms` (on the precise timer): a label of
    // the edit's window that never takes a press, so the field and the one under the hint stay
    // usable. The code page's refusal shows KarakterReddiMetni for kIpucuSuresiMs; a field's own
    // rule may show its own text (the sign-up age). Nothing while the edit is hidden.
    void IpucuGoster(const QString &metin, int ms);
    // Stored for the owner; the edit never calls it.
    TMyOnTyping MyOnTyping;

protected:
    void hideEvent(QHideEvent *e) override;

private:
    void karakterReddedildi();

    int maxlen = 0;
    int m_reddedilen = 0;
    QPointer<QLabel> m_ipucu;
};
