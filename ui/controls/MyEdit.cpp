#include "ui/controls/MyEdit.h"

#include "common/CodePage.h"
#include "common/Rounding.h"
#include "ui/UiLog.h"

#include <QToolTip>
#include <QValidator>

namespace {

// Leaves out every character the wire's code page cannot carry, wherever it comes from
// (typing, pasting, setText); the rest of the text stays, and the cursor moves back by what
// was left out before it.
class TCodePageSuzgeci : public QValidator
{
public:
    TCodePageSuzgeci(QObject *parent, std::function<void()> reddedildi)
        : QValidator(parent), m_reddedildi(std::move(reddedildi))
    {
    }

    State validate(QString &metin, int &imlec) const override
    {
        qsizetype i = 0;
        while (i < metin.size() && CodePageCarries(metin.at(i)))
            ++i;
        if (i == metin.size())
            return Acceptable;
        QString temiz = metin.left(i);
        int yeniImlec = imlec;
        for (; i < metin.size(); ++i) {
            if (CodePageCarries(metin.at(i)))
                temiz += metin.at(i);
            else if (i < imlec)
                --yeniImlec;
        }
        metin = temiz;
        imlec = std::max(0, yeniImlec);
        if (m_reddedildi)
            m_reddedildi();
        return Acceptable;
    }

private:
    std::function<void()> m_reddedildi;
};

} // namespace

const char *const TMyEdit::MyEditStyleSheet =
    "QLineEdit { background: #FFFFFF; color: #202020; border: 1px solid #9AA7B8; border-radius: 6px;"
    " padding: 1px 6px; selection-background-color: #36B8E8; }"
    "QLineEdit:focus { border: 2px solid #36B8E8; }"
    "QLineEdit:disabled { background: #E6E6E6; color: #808080; }";

TMyEdit::TMyEdit(QWidget *parent, ui::Align align, bool styleiptal, const QString &TextPrompt, int maxlen_,
                 int Fsize, bool /*Aownernil: the parent always owns the edit here*/, qreal LayoutH,
                 TMyOnTyping onTyping)
    : QLineEdit(nullptr), MyOnTyping(std::move(onTyping))
{
    Q_UNUSED(styleiptal); // text settings always come from code; the sheet sets no font
    setObjectName(QStringLiteral("MyEdit"));
    setStyleSheet(QString::fromLatin1(MyEditStyleSheet));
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

QString TMyEdit::KarakterReddiMetni() { return QStringLiteral("Bu karakter kullanılamaz."); }

void TMyEdit::karakterReddedildi()
{
    ++m_reddedilen;
    qCInfo(lcUi) << "characters the code page cannot carry were left out of an edit";
    // Queued: the hint is shown once the edit holds its new text.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (isVisible())
                QToolTip::showText(mapToGlobal(QPoint(0, height())), KarakterReddiMetni(), this);
        },
        Qt::QueuedConnection);
}

TMyEdit::~TMyEdit() { MyOnTyping = nullptr; }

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
