/*
 * Holds the label and colour of each channel and dresses a button with them. The table is shared,
 * so other widgets that read it by the same 0-based index show matching colours.
 */
#include "channelcolours.h"
#include "logging.h"

#include <QDebug>
#include <QPushButton>

const ChannelColourRow ChannelColourTable[ChannelColourCount] = {
        {"CH1", "#FF0000"},  {"CH2", "#FFBF27"},  {"CH3", "#9F70FF"},  {"CH4", "#FF2294"},
        {"CH5", "#0060FF"},  {"CH6", "#FBF0A8"},  {"CH7", "#78FBD0"},  {"CH8", "#FE7FFF"},
        {"CH9", "#00E318"},  {"CH10", "#0DFCFF"}, {"CH11", "#C9DB47"}, {"CH12", "#5064FF"},
        {"CH13", "#FF621F"}, {"CH14", "#92DB5B"}, {"CH15", "#20A8FF"}, {"CH16", "#FF608E"},
};

void applyChannelButtonStyle(QPushButton *button, int index)
{
    // Checked before the table is read; a null button is logged and skipped like a bad index.
    if (!button || index < 0 || index >= ChannelColourCount) {
        qCDebug(lcControl) << "applyChannelButtonStyle error!!!!" << index;
        return;
    }
    const ChannelColourRow &row = ChannelColourTable[index];
    button->setText(QString::fromLatin1(row.label));
    button->setCheckable(true);
    // The single arg() call fills all three %1 places. Index 4 gives CH5 with #0060FF as frame
    // and, when checked, as fill.
    button->setStyleSheet(
            QStringLiteral(
                    "QPushButton{border:1px solid %1;background-color:#1A1818;color:#999999; "
                    "width:40px;height:11px;font:10px Roboto;}QPushButton:checked{border-color:"
                    "%1;background-color:%1;color:#1A1818;}")
                    .arg(QLatin1String(row.colour)));
}
