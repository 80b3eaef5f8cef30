#include "ui/controls/MyEdit.h"

#include "common/CodePage.h"
#include "common/KesinTimer.h"
#include "common/Rounding.h"
#include "ui/UiLog.h"

#include <QLabel>
#include <QValidator>

namespace {

// The one place the rules of an edit's text live: every character the wire's code page cannot
// carry, and every one the field's own rule refuses, is left out wherever the text comes from
// (typing, pasting, setText, assistive technology or voice input through the accessibility
// interface); the rest of the text stays, and the cursor moves back by what was left out before
// it.
class TCodePageSuzgeci : public QValidator
{
public:
    TCodePageSuzgeci(QObject *parent, std::function<void()> reddedildi)
        : QValidator(parent), m_reddedildi(std::move(reddedildi))
    {
    }

    void kuralKoy(std::function<bool(QChar)> kabul, std::function<void()> reddedildi)
    {
        m_kabul = std::move(kabul);
        m_kuralReddetti = std::move(reddedildi);
    }

    State validate(QString &metin, int &imlec) const override
    {
        qsizetype i = 0;
        while (i < metin.size() && kalir(metin.at(i)))
            ++i;
        if (i == metin.size())
            return Acceptable;
        QString temiz = metin.left(i);
        int yeniImlec = imlec;
        bool kodSayfasi = false;
        bool kural = false;
        for (; i < metin.size(); ++i) {
            const QChar c = metin.at(i);
            if (kalir(c)) {
                temiz += c;
                continue;
            }
            (CodePageCarries(c) ? kural : kodSayfasi) = true;
            if (i < imlec)
                --yeniImlec;
        }
        metin = temiz;
        imlec = std::max(0, yeniImlec);
        if (kodSayfasi && m_reddedildi)
            m_reddedildi();
        if (kural && m_kuralReddetti)
            m_kuralReddetti();
        return Acceptable;
    }

private:
    bool kalir(QChar c) const { return CodePageCarries(c) && (!m_kabul || m_kabul(c)); }

    std::function<void()> m_reddedildi;
    std::function<bool(QChar)> m_kabul;
    std::function<void()> m_kuralReddetti;
};

} // namespace

const char *const TMyEdit::MyEditStyleSheet =
    "QLineEdit { background: #FFFFFF; border: 1px solid #9AA7B8; border-radius: 6px;"
    " padding: 1px 6px; selection-background-color: #36B8E8; }"
    "QLineEdit:focus { border: 2px solid #36B8E8; }"
    "QLineEdit:disabled { background: #E6E6E6; color: #808080; }";

const char *const TMyEdit::MyEditTextStyleSheet = "QLineEdit:enabled { color: #202020; }";

TMyEdit::TMyEdit(QWidget *parent, ui::Align align, bool styleiptal, const QString &TextPrompt, int maxlen_,
                 int Fsize, bool /*Aownernil: the parent always owns the edit here*/, qreal LayoutH,
                 TMyOnTyping onTyping)
    : QLineEdit(nullptr), MyOnTyping(std::move(onTyping))
{
    setObjectName(QStringLiteral("MyEdit"));
    // A colour in a style sheet outweighs the palette. With styleiptal the text's colour is the
    // palette's, so the colour an owner gives it (a chat line's chosen colour) shows while typing;
    // it starts as the style's. A disabled edit stays grey whatever its owner chose.
    if (styleiptal) {
        setStyleSheet(QString::fromLatin1(MyEditStyleSheet));
        QPalette p = palette();
        p.setColor(QPalette::Active, QPalette::Text, QColor(0x20, 0x20, 0x20));
        p.setColor(QPalette::Inactive, QPalette::Text, QColor(0x20, 0x20, 0x20));
        setPalette(p);
    } else {
        setStyleSheet(QString::fromLatin1(MyEditStyleSheet) + QString::fromLatin1(MyEditTextStyleSheet));
    }
    setPlaceholderText(TextPrompt);
    // The prompt says what goes in; where a screen gives none, it names the edit itself.
    if (!TextPrompt.isEmpty())
        setAccessibleName(TextPrompt);
    QFont f = font();
    f.setPixelSize(std::max(1, FontSizeFor(Fsize, LayoutH)));
    setFont(f);
    if (parent)
        ui::DockLayout::place(this, parent, align);
    maxlen = maxlen_;
    // A limit of 0 or less means no limit.
    setMaxLength(maxlen > 0 ? maxlen : 32767);
    setValidator(new TCodePageSuzgeci(this, [this] { karakterReddedildi(); }));
}

void TMyEdit::setKarakterKurali(std::function<bool(QChar)> kabul, std::function<void()> reddedildi)
{
    static_cast<TCodePageSuzgeci *>(const_cast<QValidator *>(validator()))
            ->kuralKoy(std::move(kabul), std::move(reddedildi));
    // The text already there passes it too.
    if (const QString eski = text(); !eski.isEmpty()) {
        setText(QString());
        setText(eski);
    }
}

QString TMyEdit::KarakterReddiMetni() { return QStringLiteral("Bu karakter kullanılamaz."); }

void TMyEdit::karakterReddedildi()
{
    ++m_reddedilen;
    qCInfo(lcUi) << "characters the code page cannot carry were left out of an edit";
    // Queued: the hint is shown once the edit holds its new text.
    QMetaObject::invokeMethod(this, [this] { IpucuGoster(KarakterReddiMetni(), kIpucuSuresiMs); }, Qt::QueuedConnection);
}

void TMyEdit::IpucuGoster(const QString &metin, int ms)
{
    QWidget *pencere = window();
    if (!isVisible() || pencere == this)
        return;
    // A label of the edit's window just under the edit, over whatever lies there (the next
    // field), that never takes a press: a click meant for the control under it reaches that
    // control, and the hint stays until its time is up.
    if (!m_ipucu) {
        m_ipucu = new QLabel(pencere);
        m_ipucu->setObjectName(QStringLiteral("KarakterIpucu"));
        m_ipucu->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_ipucu->setStyleSheet(QStringLiteral("QLabel { background: #FFFFDC; color: #202020;"
                                              " border: 1px solid #9AA7B8; padding: 2px 4px; }"));
        auto *saat = new TKesinTimer(m_ipucu);
        saat->setObjectName(QStringLiteral("KarakterIpucuSaati"));
        saat->setSingleShot(true);
        QLabel *ipucu = m_ipucu;
        connect(saat, &QTimer::timeout, ipucu, &QWidget::hide);
    } else if (m_ipucu->parentWidget() != pencere) {
        m_ipucu->setParent(pencere);
    }
    m_ipucu->setText(metin);
    m_ipucu->adjustSize();
    m_ipucu->move(mapTo(pencere, QPoint(0, height())));
    m_ipucu->show();
    m_ipucu->raise();
    if (auto *saat = m_ipucu->findChild<QTimer *>(QStringLiteral("KarakterIpucuSaati")))
        saat->start(std::max(1, ms));
}

void TMyEdit::hideEvent(QHideEvent *e)
{
    if (m_ipucu)
        m_ipucu->hide(); // it goes with the field's screen
    QLineEdit::hideEvent(e);
}

TMyEdit::~TMyEdit()
{
    MyOnTyping = nullptr;
    delete m_ipucu.data(); // it lies on the window, not on the edit
}

int TMyEdit::FontSizeFor(int Fsize, qreal LayoutH)
{
    int size = Fsize;
    if (LayoutH > 20) {
        const int byHeight = RoundToInt(LayoutH * 16.0 / 34.0);
        if (byHeight > size)
            size = byHeight;
    }
    return size;
}

void TMyEdit::SonradanFontDuzelt()
{
    const int byHeight = RoundToInt(height() * 16.0 / 34.0);
    if (byHeight > font().pixelSize()) {
        QFont f = font();
        f.setPixelSize(byHeight);
        setFont(f);
    }
}
