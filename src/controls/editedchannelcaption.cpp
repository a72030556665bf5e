#include "editedchannelcaption.h"

#include "channelcolours.h"
#include "popupstyle.h"

#include <QEvent>
#include <QLabel>

namespace {

// The gap between the caption's parts.
constexpr int CaptionGap = 6;

// The look of the window's other captions (the crossover editor's), the
// name as bold as its strip's head shows it, the number in the dark text
// of a checked chart button on its channel's colour (property "ch").
const QString &captionStyle()
{
    static const QString style = [] {
        QString sheet = QStringLiteral(
                "QLabel#captionWord{font:13px Roboto;color:rgb(143,142,142);}"
                "QLabel#captionName{font:bold 13px Roboto;color:#FFFFFF;}"
                "QLabel#captionNumber{font:bold 12px Roboto;color:#1A1818;border-radius:3px;"
                "padding-left:5px;padding-right:5px;}");
        for (int ch = 0; ch < ChannelColourCount; ++ch)
            sheet += QStringLiteral("QLabel#captionNumber[ch=\"%1\"]{background-color:%2;}")
                             .arg(ch)
                             .arg(QLatin1String(ChannelColourTable[ch].colour));
        return sheet;
    }();
    return style;
}

QLabel *captionLabel(const char *name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

EditedChannelCaption::EditedChannelCaption(QWidget *parent)
    : QWidget(parent)
{
    setStyleSheet(captionStyle());
    m_word = captionLabel("captionWord", this);
    m_number = captionLabel("captionNumber", this);
    m_name = captionLabel("captionName", this);
    m_word->setText(tr("正在编辑"));
    // It names what the editors act on; presses go to the ground below.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    refit();
}

void EditedChannelCaption::setChannel(int ch, const QString &name)
{
    if (ch < 0 || ch >= ChannelColourCount)
        return;
    const QString number = QString::fromLatin1(ChannelColourTable[ch].label);
    const QString shown = name == number ? QString() : name;
    if (ch == m_channel && m_name->text() == shown)
        return;
    m_channel = ch;
    m_number->setText(number);
    PopupStyle::setVariant(m_number, "ch", ch);
    m_name->setText(shown);
    refit();
}

void EditedChannelCaption::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_word->setText(tr("正在编辑"));
        refit();
    }
    QWidget::changeEvent(event);
}

void EditedChannelCaption::setLead(int lead)
{
    if (lead == m_lead)
        return;
    m_lead = lead;
    refit();
}

QSize EditedChannelCaption::sizeHint() const
{
    return QSize(m_extent, CaptionHeight);
}

// Each part as wide as its text and its margins, side by side.
void EditedChannelCaption::refit()
{
    int x = m_lead;
    for (QLabel *part : {m_word, m_number, m_name}) {
        part->setVisible(!part->text().isEmpty());
        if (part->isHidden())
            continue;
        part->ensurePolished();
        part->adjustSize();
        PopupStyle::fitText(part);
        const int h = part == m_number ? qMin(part->height(), CaptionHeight - 2) : CaptionHeight;
        part->setGeometry(x, (CaptionHeight - h) / 2, part->width(), h);
        x += part->width() + CaptionGap;
    }
    m_extent = qMax(m_lead, x - CaptionGap);
    updateGeometry();
    resize(sizeHint());
}
