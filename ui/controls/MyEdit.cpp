#include "ui/controls/MyEdit.h"

#include "common/Rounding.h"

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
